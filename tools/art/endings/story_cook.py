"""Ending 2, cooking: the first burnt egg, ten dishes, and how food you make
yourself tastes better."""

import random

import furniture_down
from kit import *          # noqa: F401,F403
from pages import page


def spatula():
    """Held in his right hand (open hand of the gesture pose)."""
    return [line("M236,330 L282,262", "ink", 10), line("M236,330 L282,262", "wood", 5),
            group([rect(-16, -30, 32, 40, "ink-soft", 6, "ink", 3.5),
                   line("M-6,-22 L-6,2 M6,-22 L6,2", "ink", 2.5)], "translate(288 252) rotate(34)")]


def steamed_eggs(x, y, s=1.0):
    return [shape("M%s L%s L%s L%s Z" % (pt((x - 40 * s, y - 44 * s)), pt((x + 40 * s, y - 44 * s)), pt((x + 32 * s, y)),
                                        pt((x - 32 * s, y))), "blush", "ink", 4),
            ellipse(x, y - 44 * s, 40 * s, 10 * s, "lamp-light", "ink", 3.5),
            ellipse(x - 10 * s, y - 46 * s, 6 * s, 3 * s, "leaf", None),
            ellipse(x + 12 * s, y - 43 * s, 5 * s, 2.5 * s, "lamp-shade", None)]


@page("endcook", 1, [(0, 0.16), (1, 0.16), (2, 0.16)] * 2 + [(3, 0.7)])
def cook1(k, defs):
    out = kitchen(defs)
    # the early range: two burners, the egg on the right one
    sv, d = embed_room(furniture_down.gasrange, 2, 210, 200, 120, 326, 1.55, "gr")
    defs.items.append(d) if d else None
    out.append(sv)
    pose = Pose(arms="gesture", eyes="open" if k < 3 else "happy", look=(-4, 4), brows="worried" if k < 3 else "relaxed",
                mouth="wobbly" if k < 3 else "smile", blush=1, tilt=-3, ground="",
                extras=("sweat",) if k < 3 else ())
    out.append(ellipse(484, 708, 100, 12, "ink", None, opacity=0.15))
    out.append(him(pose, 484, 712, 0.86, upper_front=spatula))
    out += frying_pan(338, 432, 1.0, True, True, k if k < 3 else None)
    if k < 3:
        out += steam_curls(338, 392, k, 1.0, 2, "paper")
    return out


def stir_fry(x, y, s=1.0):
    out = plate(x, y, 70 * s)
    rnd = random.Random(int(x))
    for i in range(9):
        col = ["sweater-shade", "scarf", "leaf", "lamp"][i % 4]
        out.append(rect(x - 40 * s + rnd.uniform(0, 70) * s, y - 16 * s + rnd.uniform(-8, 6) * s, 16 * s, 10 * s, col, 4,
                        "ink", 2.5, extra='transform="rotate(%s %s %s)"' % (n(rnd.uniform(-40, 40)), n(x), n(y))))
    return out


def tofu(x, y, s=1.0):
    out = plate(x, y, 70 * s)
    for dx, dy in ((-24, -10), (4, -14), (30, -8), (-8, 0), (18, 2)):
        out.append(rect(x + dx * s - 13 * s, y + dy * s - 13 * s, 26 * s, 20 * s, "lamp-light", 5, "ink", 3))
        out.append(rect(x + dx * s - 13 * s, y + dy * s + 1 * s, 26 * s, 6 * s, "lamp-shade", 3, None))
    return out


def sausage_bread(x, y, s=1.0):
    out = plate(x, y, 70 * s)
    out.append(shape("M%s C%s %s %s C%s %s %s Z" % (pt((x - 50 * s, y - 6 * s)), pt((x - 50 * s, y - 40 * s)),
                                                   pt((x + 50 * s, y - 40 * s)), pt((x + 50 * s, y - 6 * s)),
                                                   pt((x + 30 * s, y + 4 * s)), pt((x - 30 * s, y + 4 * s)),
                                                   pt((x - 50 * s, y - 6 * s))), "wood-light", "ink", 3.5))
    out.append(rect(x - 44 * s, y - 28 * s, 88 * s, 16 * s, "scarf", 8, "ink", 3))
    out.append(line("M%s q6,-6 12,0 t12,0 t12,0 t12,0" % pt((x - 26 * s, y - 30 * s)), "lamp", 3))
    return out


def cold_soup(x, y, s=1.0):
    out = bowl(x, y, s, "sky-pale", "soup")
    for dx in (-20, 6, 26):
        out.append(ellipse(x + dx * s, y - 42 * s, 9 * s, 5 * s, "leaf", "ink", 2.5))
        out.append(ellipse(x + dx * s, y - 42 * s, 4 * s, 2 * s, "paper", None))
    out.append(ellipse(x - 30 * s, y - 46 * s, 5 * s, 3 * s, "sky-pale", "ink", 2))
    return out


@page("endcook", 2, [(0, 0.3), (1, 0.3), (2, 0.3)])
def cook2(k, defs):
    out = kitchen(defs)
    out.append(glow_fill(defs, 320, 60, 260, "lamp", 0.5))
    out.append(line("M320,52 L320,96", "ink", 4))
    out.append(shape("M270,130 Q320,80 370,130 Z", "lamp", "ink", 4))
    for x0 in (40, 430):
        out.append(rect(x0, 150, 170, 16, "wood-light", 6, "ink", 4))
        for i, col in enumerate(("rain", "blush", "leaf")):
            out += mug(x0 + 34 + i * 52, 150, 0.55, col, None, deco=None)
    out += table_front(200)
    # the ten dishes, one after another, all on one table
    out += plate(120, 320, 70) + fried_egg(120, 312, 0.75)
    out += bowl(320, 330, 0.85, "rain", "rice", k)
    out += stir_fry(520, 320)
    out += sandwich_plate(100, 470)
    out += tofu(250, 470, 0.9)
    out += sausage_bread(400, 470, 0.9)
    out += steamed_eggs(548, 490, 0.9)
    out += bowl(130, 650, 0.85, "lavender", "soup", (k + 1) % 3)
    out += cold_soup(320, 650, 0.85)
    out += bowl(510, 650, 0.85, "leaf", "rice", (k + 2) % 3)
    return out


def sandwich_plate(x, y):
    return plate(x, y, 62) + sandwich(x, y - 2, 0.8)


@page("endcook", 3, [(0, 0.5), (1, 0.25), (2, 0.25), (1, 0.25), (2, 0.25), (3, 0.8)])
def cook3(k, defs):
    out = kitchen(defs)
    mouth = {0: "smile", 1: "cat", 2: "smile", 3: "open_smile"}[k]
    pose = Pose(arms="spoon", eyes="happy", brows="happy", mouth=mouth, blush=2 if k < 3 else 3, tilt=4 if k % 2 else -2,
                ground="", extras=(("hearts", 0.2 + k * 0.2),) if k == 3 else ())

    def spoon():
        return [line("M212,302 L238,250", "ink", 9), line("M212,302 L238,250", "silver", 4),
                ellipse(242, 240, 11, 14, "silver", "ink", 3.5, extra='transform="rotate(26 242 240)"')]
    out.append(him(pose, 320, 830, 1.3, upper_front=spoon))
    out += table_front(590)
    out += bowl(320, 660, 1.2, "rain", "rice", k % 3)
    out += plate(140, 650, 70)
    out += fried_egg(140, 642, 0.7, True)
    out += mug(520, 660, 0.9, "cream", (k + 1) % 3)
    return out
