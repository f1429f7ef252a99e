"""Shared pieces of the park's pictures: where everything stands (the same
numbers as resources/scenes/parts/ParkFront.json and ParkBack.json), the
seasons' tones, and small drawing helpers on the art's one library.

Scene positions are reference pixels with the origin at the canvas centre
and y up, as the scene files write them; `X` and `Y` turn them into the
picture's own coordinates (720 x 1280, y down).
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, ART)
sys.path.insert(0, os.path.join(ART, "rooms"))
sys.path.insert(0, os.path.join(ART, "menu"))
sys.path.insert(0, os.path.join(ART, "endings"))

from menukit import *         # noqa: E402,F401,F403  (Svg, tones, words, fit, paragraph, panel, embed ...)
import menukit as mk          # noqa: E402
import svgkit as svglib       # noqa: E402
import kit as ek              # noqa: E402  (the ending stories' props: benches, swings, trees, lamps)

W, H = 720, 1280


def X(x):
    return x + W / 2


def Y(y):
    return H / 2 - y


# The playground (front view): (centre x, centre y, width, height) in scene pixels.
FRONT = {
    "Swing": (-250, -150, 200, 260),
    "Slide": (250, -190, 190, 240),
    "Signpost": (290, -25, 130, 90),
    "Seesaw": (-245, -395, 210, 110),
    "Sandpit": (-225, -560, 250, 120),
    "Bucket": (-60, -590, 75, 80),
    "Treasure": (125, -305, 50, 56),
    "LeafPlant": (110, -470, 90, 120),
}
# Leaves fall at whole world units (lx -6..2, ly -4 or -3) from this point,
# and the first of all at (74, -261) pixels from it.
LEAVES = (-40, -330)
# The market (back view).
BACK = {
    "Stall": (-235, -150, 250, 300),
    "Spot": (235, -235, 240, 170),
    "Seller": (235, -150, 140, 250),
    "Parasol": (235, -170, 230, 300),
    "NightVisitor": (235, -165, 240, 310),
    "Bench": (-230, -540, 240, 130),
    "NoteEntrance": (-235, -380, 200, 150),
}
# Where the character stands in both views (as in the rooms): his feet.
HIM_FEET = (0, -545)
HORIZON = 70          # the grass meets the trees here (scene y)

SEASONS = ("spring", "summer", "autumn", "winter")
# The pictures of each season, at the paths the park loads them from.
SEASON_SUFFIX = {"spring": " (3)", "summer": "", "autumn": " (4)", "winter": " (2)"}

# Foliage, ground and sky by season.
TONES = {
    "spring": {"crown": "blush", "crown2": "leaf", "shade": "blush-shade", "grass": "leaf", "grass2": "leaf-dark",
               "sky": ("sky-pale", "mist"), "far": "mist-shade", "ground": "cream"},
    "summer": {"crown": "leaf", "crown2": "leaf", "shade": "leaf-dark", "grass": "leaf", "grass2": "leaf-dark",
               "sky": ("sky-pale", "mist"), "far": "mist-shade", "ground": "cream"},
    "autumn": {"crown": "sweater", "crown2": "sweater-shade", "shade": "wood-shade", "grass": "wood-light",
               "grass2": "wood-light-shade", "sky": ("cream", "mist"), "far": "mist-shade", "ground": "cream"},
    "winter": {"crown": "paper", "crown2": "sky-pale", "shade": "mist-shade", "grass": "paper", "grass2": "sky-pale",
               "sky": ("mist", "sky-pale"), "far": "mist", "ground": "sky-pale"},
}


def c(name):
    return svglib.P.get(name, name)


def box(name, table):
    """The (x0, y0, x1, y1) of a thing in picture coordinates."""
    cx, cy, w, h = table[name]
    return X(cx - w / 2), Y(cy + h / 2), X(cx + w / 2), Y(cy - h / 2)


def rnd(seed):
    return random.Random(seed)


def rain(s, seed, count, box_=(0, 0, W, H), color=MIST, opacity=0.5, length=46, skip=None):
    """Slanted streaks falling down-left (the light's side), as in the rooms."""
    r = rnd(seed)
    x0, y0, x1, y1 = box_
    for _ in range(count):
        x, y = r.uniform(x0 + 10, x1 + 20), r.uniform(y0 + 10, y1 - length - 10)
        if skip and skip(x, y):
            continue
        ln = length * r.uniform(0.7, 1.15)
        s.line(x, y, x - ln * 0.25, y + ln, stroke=color, sw=3, stroke_opacity=round(opacity * r.uniform(0.75, 1.0), 2))


def placed(s, parts_fn, x, y, k=1.0):
    """Props of the ending stories (their own coordinates), placed at x, y and
    scaled, their lines keeping their weight."""
    s.raw(ek.placed(parts_fn, x, y, k))


def soft_shadow(s, cx, cy, rx, ry):
    s.ellipse(cx, cy, rx, ry, fill=INK, stroke=None, opacity=0.15)


def tree(s, cx, base, h, r, crown, shade, trunk=WOOD, seed=1, snow=False):
    """A round tree of three blobs on a curved trunk."""
    s.path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
        f(cx - 13), f(base), f(cx - 9), f(base - h * 0.3), f(cx - 9), f(base - h * 0.55), f(cx - 6), f(base - h * 0.75),
        f(cx + 6), f(base - h * 0.75), f(cx + 9), f(base - h * 0.55), f(cx + 9), f(base - h * 0.3), f(cx + 13),
        f(base)), fill=trunk, sw=W_MAIN)
    top = base - h
    blobs = [(cx - r * 0.68, top + r * 0.45, r * 0.72), (cx + r * 0.7, top + r * 0.42, r * 0.74), (cx, top, r)]
    for bx, by, br in blobs:
        s.ellipse(bx, by, br, br * 0.88, fill=crown, sw=W_MAIN)
    s.ellipse(cx + r * 0.5, top + r * 0.55, r * 0.42, r * 0.26, fill=shade, stroke=None)
    if snow:
        for bx, by, br in blobs:
            s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                f(bx - br * 0.75), f(by - br * 0.35), f(bx), f(by - br * 1.15), f(bx + br * 0.75), f(by - br * 0.35),
                f(bx), f(by - br * 0.6), f(bx - br * 0.75), f(by - br * 0.35)), fill=PAPER, sw=W_DETAIL)


def blossoms(s, cx, top, r, seed, color=PAPER, count=9):
    g = rnd(seed)
    for _ in range(count):
        a, d = g.uniform(0, math.tau), g.uniform(0, r * 0.9)
        s.circle(cx + math.cos(a) * d * 1.2, top + r * 0.2 + math.sin(a) * d * 0.6, g.uniform(4, 6.5),
                 fill=color, stroke=None)


def snow_cap(s, x0, x1, y, depth=9):
    """A soft line of snow lying on a top edge from x0 to x1 at y."""
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x0 - 3), f(y + 2), f((x0 + x1) / 2), f(y - depth * 2.2),
                                                  f(x1 + 3), f(y + 2), f((x0 + x1) / 2), f(y - depth * 0.4),
                                                  f(x0 - 3), f(y + 2)), fill=PAPER, sw=W_DETAIL)


def fallen_leaves(s, seed, count, x0, x1, y0, y1, colors=("sweater-shade", "lamp", "scarf", "wood")):
    g = rnd(seed)
    for _ in range(count):
        x, y = g.uniform(x0, x1), g.uniform(y0, y1)
        s.raw(ek.maple(x, y, g.uniform(9, 13), g.uniform(0, 360), g.choice(colors), "ink-soft", 2.5))


def petals(s, seed, count, x0, x1, y0, y1):
    g = rnd(seed)
    for _ in range(count):
        x, y = g.uniform(x0, x1), g.uniform(y0, y1)
        a = g.uniform(0, 180)
        with s.group("translate(%s %s) rotate(%s)" % (f(x), f(y), f(a))):
            s.path("M0 -7 Q6 -2 0 7 Q-6 -2 0 -7 Z", fill=BLUSH, stroke=INK, sw=2.5)


def lamp_glow(s, cx, cy, r, inner=0.55):
    s.circle(cx, cy, r, fill=s.rad([(0, GLOW_LIGHT, inner), (0.45, GLOW, inner * 0.45), (1, GLOW, 0)]), stroke=None)


def icon(s, name, cx, cy, r):
    """A currency icon of the menu (rooms/ui.py), centred at cx, cy."""
    with s.group("translate(%s %s)" % (f(cx - r), f(cy - r))):
        mk.ui.ICONS[name](s, r, r)


def save(s, rel):
    return mk.save(s, rel)
