"""Ending 3, the seaside: the bus to the sea, shells in the sand, a blue
conch, and the waves heard in it."""

import math

from kit import *          # noqa: F401,F403
from pages import page

import loading

WAVES = [(0, 0.35), (1, 0.35), (2, 0.35), (1, 0.35)]


def seaside(defs, k, horizon=330, shore=470):
    out = [sky(defs, "mist", "sky-pale", TOP, horizon)]
    out.append(cloud(180, 110, 300, 70, "sky-pale", "ink", 4))
    out.append(cloud(500, 170, 220, 50, "sky-pale", "ink", 4))
    # the sea: deep far away, lighter towards the shore
    out.append(shape("M12,%s L628,%s L628,%s L12,%s Z" % (n(horizon), n(horizon), n(shore + 20), n(shore + 20)),
                     defs.linear([(0, "rain-deep"), (1, "rain")], 0, horizon, 0, shore), None))
    out.append(line("M12,%s L628,%s" % (n(horizon), n(horizon)), "ink", 4))
    rnd = random.Random(4)
    for i in range(9):
        x = rnd.uniform(40, 560)
        y = horizon + 20 + i * (shore - horizon - 40) / 9
        dx = math.sin(k * math.pi / 2 + i) * 10
        out.append(line("M%s q12,-8 24,0 q12,8 24,0" % pt((x + dx, y)), "mist", 3))
    # the foam line moves up and down the sand
    f = shore + [0, 8, 16, 8][k % 4]
    out += band([(LEFT, f + 20), (160, f + 4), (330, f + 16), (480, f), (RIGHT, f + 14)], "wood-light", "ink", 4)
    out.append(shape("M12,%s C120,%s 220,%s 330,%s C430,%s 520,%s 628,%s" % (
        n(f + 6), n(f - 14), n(f + 2), n(f + 2), n(f - 12), n(f - 14), n(f)), None, "sky-pale", 6))
    out.append(shape("M12,%s C160,%s 300,%s 628,%s L628,748 L12,748 Z" % (n(f + 150), n(f + 130), n(f + 160),
                                                                        n(f + 140)), "cream", None))
    return out


@page("endSea", 1, WAVES)
def sea1(k, defs):
    out = seaside(defs, k)
    # the bus that brought him, waiting at the road by the dunes
    out.append(rect(380, 360, 230, 110, "blush", 22, "ink", 4))
    for i in range(4):
        out.append(rect(396 + i * 52, 378, 40, 38, "sky-pale", 8, "ink", 3))
    out.append(rect(380, 432, 230, 14, "cream", 4, "ink", 3))
    for x in (424, 566):
        out.append(ellipse(x, 472, 20, 20, "ink-soft", "ink", 4))
        out.append(ellipse(x, 472, 8, 8, "mist", None))
    pose = Pose(arms="umbrella", eyes="open", look=(-3, -1), brows="relaxed", mouth="smile", blush=1, tilt=-2,
                ground="")

    out.append(ellipse(220, 706, 80, 10, "ink", None, opacity=0.15))
    out.append(him(pose, 220, 710, 0.8, upper_front=lambda: [loading.umbrella(-3)[0]],
                   upper_behind=lambda: [loading.umbrella(-3)[1]]))
    for i in range(4):
        out.append(ellipse(150 - i * 40, 730 - i * 6, 10, 5, "wood-light-shade", None))
    out += rain(2, k / 4, (LEFT, TOP, RIGHT, BOTTOM), 50, "sky-pale", 0.6, 40, 3,
                lambda x, y: not (136 < x < 460 and y > 146))
    return out


@page("endSea", 2, WAVES)
def sea2(k, defs):
    out = seaside(defs, k, 250, 380)
    rnd = random.Random(12)
    for i in range(8):
        out.append(shell(rnd.uniform(60, 580), rnd.uniform(560, 720), rnd.uniform(0.55, 0.8),
                         ["blush", "paper", "cream-shade", "lavender"][i % 4], rnd.uniform(-30, 30)))
    for i in range(5):
        out.append(ellipse(560 - i * 46, 700 - i * 26, 11, 6, "wood-light-shade", None))
    pose = Pose(arms="hold", eyes="half", look=(-2, 6), brows="relaxed", mouth="smile_small", tilt=-6, ground="",
                scarf=False)
    out.append(ellipse(330, 676, 80, 10, "ink", None, opacity=0.15))
    out.append(him(pose, 330, 680, 0.9, upper_front=lambda: [shell(180, 346, 1.0, "blush", 10)]))
    out += rain(8, k / 4, (LEFT, TOP, RIGHT, BOTTOM), 40, "sky-pale", 0.6, 40, 3)
    return out


@page("endSea", 3, [(0, 0.4), (1, 0.4), (2, 0.4), (3, 0.4)])
def sea3(k, defs):
    out = seaside(defs, k, 200, 300)
    out.append(glow_fill(defs, 320, 470, 200, "lamp-light", 0.5))
    pose = Pose(arms="cup", eyes="sparkle", look=(0, 5), brows="raised", mouth="open_smile", blush=1, ground="",
                tilt=-3)

    def held():
        return [conch(180, 318, 0.78, -70, shine=False),
                sparkle(262, 296 - (k % 2) * 6, 10 if k % 2 == 0 else 6, "paper"),
                sparkle(100, 316 + (k % 2) * 4, 6 if k % 2 == 0 else 9, "paper")]
    out.append(him(pose, 320, 880, 1.55, upper_front=held))
    out += rain(5, k / 4, (LEFT, TOP, RIGHT, BOTTOM), 30, "sky-pale", 0.6, 40, 3)
    return out


@page("endSea", 4, [(0, 0.45), (1, 0.45), (2, 0.45), (3, 0.45)])
def sea4(k, defs):
    out = seaside(defs, k, 220, 360)
    pose = Pose(arms="ear", eyes="closed", brows="relaxed", mouth="smile", blush=1, tilt=8, ground="")

    def at_ear():
        return [conch(270, 178, 0.5, -20)]
    out.append(him(pose, 300, 860, 1.4, upper_front=at_ear))
    # the waves he hears, far away
    cx, cy = 420, 340
    for i in range(3):
        r = 60 + ((i * 36 + k * 12) % 108)
        a0, a1 = math.radians(-42), math.radians(42)
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        d = "M%s A%s %s 0 0 1 %s" % (pt(p0), n(r), n(r), pt(p1))
        out.append(line(d, "rain-deep", 8))
        out.append(line(d, "paper", 4))
    out += rain(3, k / 4, (LEFT, TOP, RIGHT, BOTTOM), 30, "sky-pale", 0.6, 40, 3)
    return out
