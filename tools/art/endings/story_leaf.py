"""Ending 0, the leaves: autumn in the park, one leaf brighter than the rest
falls into his hands, and he keeps it in his book."""

import math

from kit import *          # noqa: F401,F403
from pages import page

RAIN3 = [(0, 0.18), (1, 0.18), (2, 0.18)]


def autumn_park(defs, phase, horizon=470):
    out = [sky(defs, "mist", "sky-pale")]
    out.append(cloud(150, 120, 260, 70, "sky-pale", "ink", 4))
    out.append(cloud(500, 90, 230, 60, "sky-pale", "ink", 4))
    out += band([(LEFT, horizon - 60), (200, horizon - 90), (420, horizon - 70), (RIGHT, horizon - 100)], "mist-shade")
    out += tree(330, horizon - 10, 150, 58, "sweater", "sweater-shade")
    out += tree(100, horizon + 10, 210, 80, "sweater-shade", "wood")
    out += tree(560, horizon, 190, 74, "scarf", "scarf-shade")
    out += grass_ground(horizon)
    # the path through the park
    out.append(shape("M280,%s C300,%s 250,%s 170,748 L430,748 C420,%s 360,%s 330,%s Z" % (
        n(horizon + 2), n(horizon + 80), n(horizon + 170), n(horizon + 170), n(horizon + 80), n(horizon + 2)),
        "wood-light", "ink", 4))
    return out


def leaves_on_ground(seed, box, count, colors=AUTUMN):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    out = []
    for i in range(count):
        out.append(maple(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(9, 13), rnd.uniform(-60, 60),
                         colors[i % len(colors)], "ink-soft", 2.5))
    return out


def falling(seed, k, frames, box, count, size=(12, 18), colors=AUTUMN):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    out = []
    for i in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        t = (k / frames) * 2 * math.pi
        dx = math.sin(t + i) * 14
        dy = k * 16
        rot = rnd.uniform(-40, 40) + math.sin(t + i * 1.7) * 30
        out.append(maple(x + dx, y + dy, rnd.uniform(*size), rot, colors[i % len(colors)], "ink-soft", 3))
    return out


def basket(cx, cy):
    out = []
    for i, (x, y, col, r) in enumerate(((-30, -22, "scarf", -20), (0, -30, "sweater", 10), (28, -20, "lamp", 35),
                                        (-12, -14, "sweater-shade", -50), (16, -12, "wood", 60))):
        out.append(maple(cx + x, cy + y, 16, r, col, "ink-soft", 3))
    d = "M%s L%s L%s Q%s %s L%s Q%s %s Z" % (pt((cx - 62, cy - 14)), pt((cx + 62, cy - 14)), pt((cx + 50, cy + 44)),
                                          pt((cx + 48, cy + 52)), pt((cx + 38, cy + 52)), pt((cx - 38, cy + 52)),
                                          pt((cx - 48, cy + 52)), pt((cx - 50, cy + 44)))
    out.append(shape(d, "wood-light", "ink", 4))
    for k in range(1, 4):
        y = cy - 14 + k * 16
        out.append(line("M%s L%s" % (pt((cx - 60 + k * 3.5, y)), pt((cx + 60 - k * 3.5, y))), "wood-light-shade", 3))
    for k in range(-2, 3):
        out.append(line("M%s L%s" % (pt((cx + k * 22, cy - 12)), pt((cx + k * 18, cy + 50))), "wood-light-shade", 3))
    out.append(rect(cx - 66, cy - 22, 132, 14, "wood", 7, "ink", 3.5))
    return out


@page("endleaf", 1, RAIN3 * 2)
def leaf1(k, defs):
    out = autumn_park(defs, k / 3)
    out += bench(520, 640, 190)
    out += leaves_on_ground(4, (60, 520, 600, 720), 16)
    pose = Pose(arms="hold", eyes="open", look=(3, -4), brows="raised", mouth="smile", scarf=True, wind=4, ground="",
                tilt=-4)
    out.append(ellipse(250, 708, 90, 12, "ink", None, opacity=0.15))
    out.append(him(pose, 250, 712, 0.84, upper_front=lambda: basket(180, 350)))
    out += falling(11, k, 3, (60, 60, 600, 420), 9)
    out += rain(5, k / 3, (LEFT, TOP, RIGHT, BOTTOM), 40, "sky-pale", 0.55, 46, 3)
    return out


@page("endleaf", 2, [(0, 0.5), (1, 0.5), (2, 0.5), (1, 0.5)])
def leaf2(k, defs):
    out = [sky(defs, "mist", "sky-pale")]
    # under the big tree: its trunk, its crown above, the far park behind
    out += band([(LEFT, 430), (220, 400), (420, 420), (RIGHT, 390)], "mist-shade")
    out += tree(520, 470, 140, 60, "sweater", "sweater-shade")
    out += grass_ground(470)
    out += leaves_on_ground(8, (40, 500, 600, 720), 14)
    out.append(shape("M40,748 C60,600 70,420 60,40 L150,40 C140,420 150,600 180,748 Z", "wood", "ink", 4))
    out.append(line("M100,700 C104,560 108,420 102,160", "wood-shade", 3))
    out.append(canopy(120, 9, "sweater-shade", 3, 30))
    out.append(canopy(76, 7, "sweater", 5, 34))
    rnd = random.Random(2)
    for i in range(9):
        out.append(maple(rnd.uniform(40, 600), rnd.uniform(30, 90), rnd.uniform(12, 16), rnd.uniform(-40, 40),
                         ["lamp", "scarf", "sweater-shade"][i % 3], "ink-soft", 2.5))
    out += falling(3, k, 3, (180, 110, 600, 420), 6, (11, 15), ["wood-light-shade", "wood", "sweater-shade"])
    pose = Pose(arms="cup", eyes="open", look=(0, 4), brows="raised", mouth="o_small" if k == 0 else "smile",
                blush=1, scarf=True, wind=3, ground="", tilt=-3 + k)
    out.append(glow_fill(defs, 330, 470, 130, "lamp", 0.6))

    def held():
        rot = -20 + (k - 1) * 12
        return [maple(180 + (k - 1) * 6, 334 - abs(k - 1) * 4, 28, rot, "scarf", "blush-shade", 4),
                sparkle(236, 276 - k * 6, 9 - k, "lamp-light"),
                sparkle(126, 296 + k * 4, 6 + k, "lamp-light")]
    out.append(him(pose, 340, 840, 1.36, upper_front=held))
    out += rain(9, k / 3, (LEFT, TOP, RIGHT, BOTTOM), 34, "sky-pale", 0.6, 46, 3)
    return out


@page("endleaf", 3, RAIN3 * 3 + [(3, 0.1), (0, 0.18), (1, 0.18), (2, 0.18)])
def leaf3(k, defs):
    out, floor = attic(defs, True, (k % 3) / 3, True, (90, 110, 290, 420))
    out.append(night(0.35))
    out.append(glow_fill(defs, 520, 420, 320, "lamp", 0.5))
    # the desk lamp
    out.append(rect(522, 450, 14, 110, "wood-dark", 6, "ink", 4))
    out.append(shape("M476,456 L496,380 L562,380 L582,456 Z", "lamp-light", "ink", 4))
    pose = Pose(arms="book", eyes="closed" if k == 3 else "soft", look=(0, 5), brows="relaxed", mouth="smile", blush=1,
                tilt=-4, ground="")
    out.append(him(pose, 330, 830, 1.28))
    out += table_front(560)
    # the open book with the red leaf pressed in it
    out += open_book(300, 630, 300, 110, "rain-deep")
    out.append(maple(372, 626, 30, 18, "scarf", "blush-shade", 3.5))
    out.append(maple(226, 640, 18, -30, "sweater", "ink-soft", 3))
    out += mug(520, 650, 1.0, "cream", k % 3)
    return out
