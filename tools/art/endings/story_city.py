"""Ending 6, the city: a wet busy street, the stairs to a rooftop, toy-sized
cars below, and the attic far away in the rain."""

import math

from kit import *          # noqa: F401,F403
from pages import page

import loading

RAIN3 = [(0, 0.16), (1, 0.16), (2, 0.16)]
SHOP_COLOURS = ["blush", "rain", "leaf", "lavender", "lamp", "mist-shade"]


def building(x, base, w, h, fill, windows="lamp-light", roof="wood-dark", seed=0, lit_ratio=0.5, win=22):
    out = [rect(x, base - h, w, h, fill, 8, "ink", 4),
           rect(x - 6, base - h - 10, w + 12, 16, roof, 6, "ink", 3.5)]
    rnd = random.Random(seed)
    cols = max(1, int((w - 16) // (win + 14)))
    rows = max(1, int((h - 40) // (win + 20)))
    gx = (w - cols * win) / (cols + 1)
    for r in range(rows):
        for cc in range(cols):
            lit = rnd.random() < lit_ratio
            out.append(rect(x + gx + cc * (win + gx), base - h + 20 + r * (win + 20), win, win + 4,
                            windows if lit else "mist", 5, "ink", 3))
    return out


def shop_front(x, base, w, h, awning, seed):
    out = [rect(x, base - h, w, h, "cream", 8, "ink", 4)]
    # striped awning
    aw = "M%s L%s L%s" % (pt((x - 8, base - h * 0.62)), pt((x + 10, base - h * 0.8)), pt((x + w - 10, base - h * 0.8)))
    aw += " L%s" % pt((x + w + 8, base - h * 0.62))
    k = 5
    for i in range(k):
        x0 = x - 8 + i * (w + 16) / k
        x1 = x - 8 + (i + 1) * (w + 16) / k
        out.append(shape("M%s L%s L%s Q%s %s Z" % (pt((x0 + 6, base - h * 0.8)), pt((x1 + 6, base - h * 0.8)),
                                                  pt((x1, base - h * 0.62)), pt(((x0 + x1) / 2, base - h * 0.56)),
                                                  pt((x0, base - h * 0.62))),
                         awning if i % 2 == 0 else "paper", "ink", 3.5))
    out.append(rect(x + 14, base - h * 0.5, w * 0.5, h * 0.42, "lamp-light", 6, "ink", 3.5))
    out.append(rect(x + w * 0.66, base - h * 0.48, w * 0.24, h * 0.48, "wood", 6, "ink", 3.5))
    rnd = random.Random(seed)
    for i in range(3):
        out.append(ellipse(x + 30 + i * 22, base - h * 0.16, 8, 8, rnd.choice(SHOP_COLOURS), "ink", 2.5))
    out.append(rect(x - 4, base - h - 8, w + 8, 14, "wood-dark", 6, "ink", 3.5))
    return out


def flyer(x, y, rot, fill="paper"):
    return group([rect(-22, -28, 44, 56, fill, 4, "ink", 3), rect(-14, -18, 28, 16, "blush", 3, None),
                  line("M-14,8 L14,8 M-14,16 L8,16", "ink-soft", 2.5)],
                 "translate(%s %s) rotate(%s)" % (n(x), n(y), n(rot)))


def car(x, y, s, fill, rot=0):
    def draw():
        return [rect(-40, -26, 80, 26, fill, 12, "ink", 3.5),
                shape("M-24,-26 Q-20,-44 -4,-44 L10,-44 Q24,-44 28,-26 Z", fill, "ink", 3.5),
                shape("M-18,-28 Q-16,-40 -6,-40 L-2,-40 L-2,-28 Z", "sky-pale", None),
                shape("M4,-28 L4,-40 L8,-40 Q20,-40 22,-28 Z", "sky-pale", None),
                ellipse(-22, 0, 10, 10, "ink-soft", "ink", 3), ellipse(22, 0, 10, 10, "ink-soft", "ink", 3),
                ellipse(38, -16, 4, 4, "lamp-light", None)]
    return placed(draw, x, y, s, rot)


@page("endCity", 1, RAIN3 * 2)
def city1(k, defs):
    out = [sky(defs, "mist", "sky-pale")]
    out += building(20, 420, 170, 330, "mist-shade", seed=1)
    out += building(430, 420, 190, 360, "rain", seed=2)
    out += building(200, 420, 220, 250, "lavender", seed=3)
    out += shop_front(40, 560, 250, 170, "blush", 4)
    out += shop_front(350, 560, 250, 170, "rain", 5)
    # pavement and the wet street with the lights mirrored in it
    out.append(shape("M12,560 L628,560 L628,748 L12,748 Z", "cream-shade", None))
    out.append(line("M12,560 L628,560", "ink", 4))
    out.append(shape("M12,620 L628,620 L628,748 L12,748 Z", "mist-shade", None))
    out.append(line("M12,620 L628,620", "ink", 4))
    for x in range(40, 640, 120):
        out.append(rect(x, 684, 60, 10, "paper", 5, None))
    for x, col in ((100, "lamp-light"), (420, "lamp-light")):
        out.append(ellipse(x, 650, 60, 8, col, None, opacity=0.45))
    pose = Pose(arms="umbrella", legs=["stand", "step_l", "stand"][k], eyes="open", look=(-4, -3), brows="raised",
                mouth="smile", blush=1, tilt=-3, ground="")
    out.append(ellipse(250, 690, 70, 9, "ink", None, opacity=0.15))
    out.append(him(pose, 250, 694, 0.7, upper_front=lambda: [loading.umbrella(-3)[0]],
                   upper_behind=lambda: [loading.umbrella(-3)[1]]))
    for i, (x, y, r) in enumerate(((520, 300, -20), (90, 260, 24), (560, 620, 40))):
        out.append(flyer(x + k * 10 * (1 if i % 2 else -1), y + k * 8, r + k * 12))
    out += rain(13, k / 3, (LEFT, TOP, RIGHT, BOTTOM), 56, "sky-pale", 0.6, 42, 3,
                lambda x, y: not (170 < x < 440 and y > 250))
    return out


def skyline(base, seed, count, color, lit, tall=(120, 260)):
    rnd = random.Random(seed)
    out = []
    x = LEFT - 10
    while x < RIGHT:
        w = rnd.uniform(60, 110)
        h = rnd.uniform(*tall)
        out += building(max(LEFT, x), base, min(w, RIGHT - max(LEFT, x)), h, color, seed=int(x), lit_ratio=lit, win=16)
        x += w + rnd.uniform(4, 18)
    return out


@page("endCity", 2, RAIN3 * 2)
def city2(k, defs):
    out = [sky(defs, "mist", "sky-pale")]
    out.append(cloud(440, 110, 300, 70, "sky-pale", "ink", 4))
    out += skyline(440, 7, 8, "mist-shade", 0.3, (140, 300))
    # the roof he stands on, with its railing
    out.append(shape("M12,470 L628,470 L628,748 L12,748 Z", "cream-shade", None))
    out.append(line("M12,470 L628,470", "ink", 4))
    for y in (530, 610, 700):
        out.append(line("M12,%s L628,%s" % (n(y), n(y)), "wood-light-shade", 3))
    out.append(rect(460, 330, 150, 150, "wood-light", 10, "ink", 4))
    out.append(rect(500, 370, 70, 110, "wood", 8, "ink", 4))
    out.append(ellipse(556, 426, 5, 5, "lamp", "ink", 2.5))
    pose = Pose(arms="down", eyes="open", look=(-5, 2), brows="raised", mouth="o_small" if k else "smile", blush=1,
                tilt=-5, ground="", sway=-1)
    out.append(ellipse(250, 676, 90, 11, "ink", None, opacity=0.15))
    out.append(him(pose, 250, 680, 0.86))
    # the railing in front of him
    out.append(line("M12,520 L628,520", "ink", 12))
    out.append(line("M12,520 L628,520", "rain", 6))
    for x in range(40, 640, 70):
        out.append(line("M%s,520 L%s,600" % (n(x), n(x)), "ink", 9))
        out.append(line("M%s,520 L%s,600" % (n(x), n(x)), "rain", 4))
    out.append(line("M12,600 L628,600", "ink", 9))
    out.append(line("M12,600 L628,600", "rain", 4))
    out += rain(9, k / 3, (LEFT, TOP, RIGHT, BOTTOM), 50, "sky-pale", 0.6, 42, 3)
    return out


def car_top(x, y, s, fill, rot=0):
    """A toy car seen from above."""
    def draw():
        return [rect(-34, -18, 68, 36, fill, 14, "ink", 3.5),
                rect(-14, -14, 30, 28, "paper", 8, "ink", 3),
                rect(10, -14, 10, 28, "sky-pale", 4, None),
                rect(-20, -14, 8, 28, "sky-pale", 4, None),
                ellipse(32, -11, 3.5, 3.5, "lamp-light", None), ellipse(32, 11, 3.5, 3.5, "lamp-light", None)]
    return placed(draw, x, y, s, rot)


def roof_top(x, y, w, h, fill, shade, ridge="x"):
    """A gabled roof seen from above: two slopes and a ridge."""
    out = [rect(x, y, w, h, fill, 8, "ink", 4)]
    if ridge == "x":
        out.append(rect(x + 4, y + h / 2, w - 8, h / 2 - 4, shade, 6))
        out.append(line("M%s L%s" % (pt((x + 6, y + h / 2)), pt((x + w - 6, y + h / 2))), "ink", 3))
    else:
        out.append(rect(x + w / 2, y + 4, w / 2 - 4, h - 8, shade, 6))
        out.append(line("M%s L%s" % (pt((x + w / 2, y + 6)), pt((x + w / 2, y + h - 6))), "ink", 3))
    out.append(rect(x, y, w, h, "none", 8, "ink", 4))
    return out


def tree_top(x, y, r):
    return [ellipse(x, y, r, r, "leaf", "ink", 3.5), ellipse(x + r * 0.3, y + r * 0.3, r * 0.5, r * 0.45, "leaf-dark", None)]


@page("endCity", 3, [(0, 0.28), (1, 0.28), (2, 0.28)])
def city3(k, defs):
    out = [fill_bleed("cream-shade", None)]
    # seen from the roof: two streets crossing, rooftops, trees, toy cars, umbrellas
    out.append(shape("M12,280 L628,280 L628,380 L12,380 Z", "mist-shade", None))
    out.append(shape("M250,12 L350,12 L350,748 L250,748 Z", "mist-shade", None))
    out.append(line("M12,280 L250,280 M350,280 L628,280 M12,380 L250,380 M350,380 L628,380", "ink", 4))
    out.append(line("M250,12 L250,280 M350,12 L350,280 M250,380 L250,748 M350,380 L350,748", "ink", 4))
    for x in range(30, 640, 56):
        if 230 < x < 360:
            continue
        out.append(rect(x, 327, 28, 6, "paper", 3, None))
    for y in range(30, 700, 56):
        if 260 < y < 400:
            continue
        out.append(rect(297, y, 6, 28, "paper", 3, None))
    for i in range(5):
        out.append(rect(256 + i * 18, 388, 10, 30, "paper", 3, None))
    # rooftops of the four blocks
    out += roof_top(30, 30, 100, 120, "blush", "blush-shade", "y")
    out += roof_top(140, 40, 90, 90, "rain", "rain-deep", "x")
    out += roof_top(30, 160, 200, 100, "lamp", "lamp-shade", "x")
    out += roof_top(370, 30, 120, 110, "leaf", "leaf-dark", "y")
    out += roof_top(500, 30, 110, 230, "wood", "wood-shade", "y")
    out += roof_top(370, 150, 120, 110, "lavender", "mist-shade", "x")
    out += roof_top(30, 400, 120, 140, "rain", "rain-deep", "y")
    out += roof_top(160, 400, 70, 140, "cream", "cream-shade", "y")
    out += roof_top(30, 560, 200, 170, "blush", "blush-shade", "x")
    out += roof_top(370, 400, 240, 110, "lamp", "lamp-shade", "x")
    out += roof_top(370, 620, 120, 110, "wood", "wood-shade", "y")
    for x, y, r in ((556, 570, 30), (530, 660, 24), (590, 700, 20), (195, 140, 16)):
        out += tree_top(x, y, r)
    # toy cars going round, a bus, tiny umbrellas on the pavements
    for x, y, col, rot in ((90 + k * 40, 306, "blush", 0), (540 - k * 36, 354, "lamp", 180), (470 + k * 40, 306, "rain-deep", 0),
                           (150 - k * 40, 354, "leaf", 180)):
        out.append(car_top(x, y, 0.7, col, rot))
    out.append(car_top(276, 560 - k * 44, 0.7, "lavender", -90))
    out.append(car_top(324, 150 + k * 44, 0.7, "paper", 90))
    for x, y, col in ((80 + k * 6, 268, "lamp"), (430 - k * 6, 392, "blush"), (238, 470 + k * 8, "rain"),
                      (362, 200 - k * 8, "leaf"), (540 + k * 5, 268, "lamp"), (238, 120 - k * 6, "scarf")):
        out.append(ellipse(x, y, 13, 13, col, "ink", 3))
        out.append(line("M%s L%s M%s L%s" % (pt((x - 9, y - 9)), pt((x + 9, y + 9)), pt((x + 9, y - 9)),
                                           pt((x - 9, y + 9))), "ink-soft", 2.5))
    out += rain(5, k / 3, (LEFT, TOP, RIGHT, BOTTOM), 30, "sky-pale", 0.6, 30, 3)
    return out


@page("endCity", 4, [(0, 0.4), (1, 0.4), (2, 0.4), (1, 0.4), (0, 1.0), (3, 0.1)])
def city4(k, defs):
    out = [sky(defs, "lavender", "rain", TOP, 520, "mist")]
    out.append(night(0.35))
    out.append(cloud(150, 120, 220, 50, "lavender", "ink", 4))
    # far away on a hill, in the rain: the attic, its window lit
    out += band([(LEFT, 330), (140, 300), (300, 310), (RIGHT, 280)], "rain-deep")
    body, glow = house_small(470, 300, 0.22, 1, False, defs)
    out += body
    out += glow
    out.append(sparkle(530, 206, 10 if k % 2 else 6, "lamp-light"))
    out += skyline(560, 11, 8, "rain-deep", 0.7 if k % 2 else 0.5, (90, 180))
    pose = Pose(arms="down", eyes="happy" if k != 3 else "closed", brows="happy", mouth="smile", blush=2, tilt=4,
                ground="")
    out.append(him(pose, 220, 860, 1.25))
    out.append(line("M12,620 L628,620", "ink", 14))
    out.append(line("M12,620 L628,620", "rain", 7))
    for x in range(40, 640, 70):
        out.append(line("M%s,620 L%s,748" % (n(x), n(x)), "ink", 10))
        out.append(line("M%s,620 L%s,748" % (n(x), n(x)), "rain", 5))
    out += rain(10, (k % 3) / 3, (LEFT, TOP, RIGHT, BOTTOM), 40, "mist", 0.55, 40, 3)
    return out
