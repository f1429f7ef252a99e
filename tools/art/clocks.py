#!/usr/bin/python3
"""The pictures of the home clocks: the seasons' falling flakes (eight
tumbling frames each), the cat at the window, the airplane, two balloons,
the spider with its thread, the star of the night, the lower room's leaf
plant in its five stages with its tag, unread mark, harvest bubble and note
(English and Russian), and two dust bunnies.

    /usr/bin/python3 tools/art/clocks.py

writes resources/UI/Clock/*.svg and the section "## Home clocks" of
docs/art-inventory.md. Needs python3-fonttools (for the note's words).
"""

import math
import os
import re
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, _HERE)
sys.path.insert(0, os.path.join(_HERE, "rooms"))
from svgkit import *  # noqa: E402,F401,F403
from svgkit import Svg, f, RES, DOCS  # noqa: E402
import ui  # noqa: E402

OUT = os.path.join(RES, "UI", "Clock")
SKY_PALE = PALE


def pts_d(points, closed=True):
    """A smooth closed (or open) curve through the points."""
    m = len(points)
    if m < 3:
        return "M%s %s L%s %s" % (f(points[0][0]), f(points[0][1]), f(points[-1][0]), f(points[-1][1]))
    out = ["M%s %s" % (f(points[0][0]), f(points[0][1]))]
    seq = points + [points[0]] if closed else points
    n = len(seq)
    for i in range(n - 1):
        p0 = seq[i - 1] if i > 0 else (seq[-2] if closed else seq[0])
        p1, p2 = seq[i], seq[i + 1]
        p3 = seq[i + 2] if i + 2 < n else (seq[1] if closed else seq[-1])
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    if closed:
        out.append("Z")
    return " ".join(out)


def poly_d(points, closed=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if closed else "")


# ------------------------------------------------------------------ flakes --
# A flake tumbles as it falls: each frame turns it a little and squeezes it
# across as it flips, showing its shaded back for half the turn. The shapes
# are transformed point by point, so the outlines keep their weight.
FLAKE = 72


class Tumble:
    def __init__(self, k):
        phase = k * math.pi / 4
        c = math.cos(phase)
        self.sx = (1 if c >= 0 else -1) * (0.3 + 0.7 * abs(c))
        self.back = c < -0.01
        self.turn = math.radians(k * 30)

    def __call__(self, p):
        x, y = (p[0] - FLAKE / 2) * self.sx, p[1] - FLAKE / 2
        ct, st = math.cos(self.turn), math.sin(self.turn)
        return (FLAKE / 2 + x * ct - y * st, FLAKE / 2 + x * st + y * ct)

    def all(self, pts):
        return [self(p) for p in pts]


def ellipse_pts(cx, cy, rx, ry, n=16, rot=0.0):
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * math.cos(rot) - y * math.sin(rot), cy + x * math.sin(rot) + y * math.cos(rot)))
    return out


def petal(s, t):
    """Spring: a cherry petal with the notch at its tip."""
    c = FLAKE / 2
    shape = [(c, c + 24), (c - 14, c + 12), (c - 19, c - 4), (c - 14, c - 18), (c - 5, c - 25), (c, c - 19),
             (c + 5, c - 25), (c + 14, c - 18), (c + 19, c - 4), (c + 14, c + 12)]
    s.path(pts_d(t.all(shape)), fill=BLUSH_SHADE if t.back else BLUSH, sw=W_DETAIL)
    s.path(pts_d(t.all([(c, c + 16), (c - 3, c), (c, c - 12)]), closed=False), stroke=PAPER, sw=3)
    if not t.back:
        s.path(pts_d(t.all([(c - 11, c - 8), (c - 8, c - 16)]), closed=False), stroke=PAPER, sw=3)


def hydrangea(s, t):
    """Summer: a floret of the rainy season's hydrangea."""
    c = FLAKE / 2
    fill = MIST_SHADE if t.back else RAIN
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        px, py = c + 12 * math.cos(a), c + 12 * math.sin(a)
        s.path(pts_d(t.all(ellipse_pts(px, py, 13, 10, 14, a))), fill=fill, sw=W_DETAIL)
        hx, hy = c + 15 * math.cos(a), c + 15 * math.sin(a)
        s.path(pts_d(t.all([(hx - 3 * math.sin(a), hy + 3 * math.cos(a)),
                            (hx + 3 * math.sin(a), hy - 3 * math.cos(a))]), closed=False), stroke=PALE, sw=3)
    s.path(pts_d(t.all(ellipse_pts(c, c, 5, 5, 10))), fill=GLOW_LIGHT, sw=W_DETAIL)


def ginkgo(s, t):
    """Autumn: a golden ginkgo leaf on its stalk."""
    c = FLAKE / 2
    fan = [(c, c + 4), (c - 9, c - 4), (c - 20, c - 12), (c - 24, c - 20), (c - 16, c - 26), (c - 6, c - 27),
           (c, c - 21), (c + 6, c - 27), (c + 16, c - 26), (c + 24, c - 20), (c + 20, c - 12), (c + 9, c - 4)]
    s.path(pts_d(t.all([(c, c + 2), (c + 1, c + 14), (c + 5, c + 25)]), closed=False), stroke=INK, sw=6)
    s.path(pts_d(t.all([(c, c + 2), (c + 1, c + 14), (c + 5, c + 25)]), closed=False), stroke=GLOW_SHADE, sw=3)
    s.path(pts_d(t.all(fan)), fill=GLOW_SHADE if t.back else GLOW, sw=W_DETAIL)
    for dx in (-12, 0, 12):
        s.path(pts_d(t.all([(c + dx * 0.2, c), (c + dx, c - 20)]), closed=False), stroke=GLOW_SHADE, sw=2.5)


def snowflake(s, t):
    """Winter: a six-armed snowflake, pale with an ink rim."""
    c = FLAKE / 2
    arms = []
    for k in range(6):
        a = k * math.pi / 3
        ux, uy = math.cos(a), math.sin(a)
        arms.append([(c, c), (c + 25 * ux, c + 25 * uy)])
        for r, side in ((14, 1), (14, -1)):
            bx, by = c + r * ux, c + r * uy
            b2 = a + side * math.pi / 4
            arms.append([(bx, by), (bx + 8 * math.cos(b2), by + 8 * math.sin(b2))])
    for width, color in ((8.5, INK), (4, SKY_PALE if t.back else PAPER)):
        for seg in arms:
            s.path(pts_d(t.all(seg), closed=False), stroke=color, sw=width)
    s.path(pts_d(t.all(ellipse_pts(c, c, 6, 6, 6))), fill=MIST, sw=W_DETAIL)


def flake_sheet(draw):
    s = Svg(FLAKE * 8, FLAKE)
    for k in range(8):
        with s.group("translate(%d 0)" % (k * FLAKE)):
            draw(s, Tumble(k))
    return s


# ------------------------------------------------------------ the window --
def cat():
    """The cat sitting on the outside sill, looking in. Its bottom is the sill
    line, hidden by the window's frame."""
    s = Svg(60, 66)
    # tail curling up at its right
    s.path("M44 64 Q58 60 56 46 Q55 38 50 36", stroke=INK, sw=8)
    s.path("M44 64 Q58 60 56 46 Q55 38 50 36", stroke=LIGHT_WOOD, sw=4)
    s.path("M12 66 Q8 48 16 38 Q30 30 44 38 Q52 48 48 66 Z", fill=LIGHT_WOOD, sw=W_DETAIL)
    s.path("M22 66 Q20 52 30 46 Q40 52 38 66 Z", fill=CREAM, stroke=None)
    # head and ears
    s.path("M12 18 L10 4 L22 11 Z", fill=LIGHT_WOOD, sw=W_DETAIL)
    s.path("M48 18 L50 4 L38 11 Z", fill=LIGHT_WOOD, sw=W_DETAIL)
    s.path("M13 14 L12 8 L18 11 Z", fill=BLUSH, stroke=None)
    s.path("M47 14 L48 8 L42 11 Z", fill=BLUSH, stroke=None)
    s.ellipse(30, 24, 20, 16, fill=LIGHT_WOOD, sw=W_DETAIL)
    s.path("M24 10 Q30 13 36 10", stroke=LIGHT_WOOD_SHADE, sw=3)
    s.ellipse(30, 30, 9, 6, fill=CREAM, stroke=None)
    for x in (22, 38):
        s.circle(x, 23, 3.2, fill=INK, stroke=None)
        s.circle(x + 1, 22, 1.2, fill=PAPER, stroke=None)
    s.path("M28 28 L32 28 L30 30.5 Z", fill=BLUSH_SHADE, stroke=None)
    s.path("M26 32 Q28 34.5 30 32 Q32 34.5 34 32", stroke=INK, sw=2.5)
    for side in (-1, 1):
        s.path("M%s 30 l%s -1.5 M%s 33 l%s 1" % (f(30 + side * 12), f(side * 7), f(30 + side * 12), f(side * 7)),
               stroke=SOFT_INK, sw=2.5)
    # front paws on the sill
    s.ellipse(24, 62, 5, 4, fill=CREAM, sw=2.5)
    s.ellipse(36, 62, 5, 4, fill=CREAM, sw=2.5)
    return s


def airplane():
    """A little propeller plane flying to the left."""
    s = Svg(80, 40)
    s.path("M52 14 L64 4 Q70 3 70 8 L66 18 Z", fill=BLUSH, sw=W_DETAIL)
    s.path("M12 20 Q12 12 24 12 H62 Q72 14 72 21 Q70 28 60 28 H22 Q12 28 12 20 Z", fill=PAPER, sw=W_DETAIL)
    s.path("M30 22 L46 22 L40 34 Q37 36 34 34 Z", fill=RAIN, sw=W_DETAIL)
    for x in (26, 34, 42, 50):
        s.circle(x, 18, 2.6, fill=MIST, stroke=DEEP, sw=2.5)
    s.path("M16 16 Q18 20 16 24", stroke=BLUSH, sw=3)
    s.ellipse(9, 20, 3, 3, fill=GLOW, sw=2.5)
    s.path("M7 9 Q9 20 7 31", stroke=SOFT_INK, sw=2.5)
    return s


def balloon(fill, light):
    s = Svg(40, 62)
    s.path("M20 40 Q17 46 21 50 Q25 55 20 60", stroke=SOFT_INK, sw=2.5)
    s.path(pts_d([(20, 38), (9, 30), (5, 18), (9, 7), (20, 3), (31, 7), (35, 18), (31, 30)]), fill=fill, sw=W_DETAIL)
    s.path("M17 38 L23 38 L22 42 L18 42 Z", fill=fill, sw=2.5)
    s.path("M11 17 Q11 10 18 8", stroke=light, sw=4)
    return s


# ---------------------------------------------------------------- the room --
def spider():
    """A round little spider; its thread is a picture of its own above it."""
    s = Svg(80, 56)
    c = 40
    for side in (-1, 1):
        for dx, dy in ((14, -8), (18, 0), (17, 9), (12, 16)):
            x0, y0 = c + side * 10, 28 + dy * 0.4
            x1, y1 = c + side * (10 + dx), 28 + dy - 6
            x2, y2 = c + side * (16 + dx), 28 + dy + 6
            s.path("M%s %s Q%s %s %s %s" % (f(x0), f(y0), f(x1), f(y1), f(x2), f(y2)), stroke=INK, sw=3)
    s.path("M%s 0 L%s 12" % (f(c), f(c)), stroke=SOFT_INK, sw=2.5)
    s.ellipse(c, 29, 15, 16, fill=SOFT_INK, sw=W_MAIN)
    s.path("M%s 21 Q%s 16 %s 15" % (f(c - 9), f(c - 6), f(c - 1)), stroke=LIGHT_WOOD_SHADE, sw=3)
    for x in (c - 6, c + 6):
        s.circle(x, 28, 5, fill=PAPER, sw=2.5)
        s.circle(x + 1, 29, 2.2, fill=INK, stroke=None)
    s.path("M%s 36 Q%s 39 %s 36" % (f(c - 4), f(c), f(c + 4)), stroke=PAPER, sw=2.5)
    s.ellipse(c - 11, 35, 3, 2, fill=BLUSH, stroke=None, opacity=0.6)
    s.ellipse(c + 11, 35, 3, 2, fill=BLUSH, stroke=None, opacity=0.6)
    return s


def spider_thread():
    s = Svg(10, 480)
    s.line(5, 0, 5, 477, stroke=SOFT_INK, sw=2.5)
    return s


def star_pts(cx, cy, outer, inner):
    out = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / 5
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star():
    s = Svg(64, 64)
    s.circle(32, 33, 27, fill=GLOW_LIGHT, stroke=None, opacity=0.35)
    s.path(pts_d(star_pts(32, 34, 21, 9.5)), fill=GLOW, sw=W_DETAIL)
    s.path(pts_d(star_pts(30, 32, 11, 5)), fill=GLOW_LIGHT, stroke=None)
    s.circle(51, 12, 3, fill=PAPER, stroke=None)
    return s


# ---------------------------------------------------------- the leaf plant --
PW, PH = 150, 180
SHELF_Y = 156


def leaf(s, base, angle, length, width):
    """A pointed leaf from `base` in direction `angle` (radians, 0 = right)."""
    ux, uy = math.cos(angle), math.sin(angle)
    nx, ny = -uy, ux
    bx, by = base
    tip = (bx + ux * length, by + uy * length)
    mid = (bx + ux * length * 0.45, by + uy * length * 0.45)
    outline = [base, (mid[0] + nx * width, mid[1] + ny * width), tip, (mid[0] - nx * width, mid[1] - ny * width)]
    s.path(pts_d(outline), fill=LEAF, sw=W_DETAIL)
    s.path("M%s %s Q%s %s %s %s" % (f(bx), f(by), f(mid[0] + nx * 1.5), f(mid[1] + ny * 1.5),
                                     f(bx + ux * length * 0.8), f(by + uy * length * 0.8)), stroke=LEAF_SHADE, sw=2.5)


# leaves by stage: (angle in degrees from straight up, length, width, stem height)
STAGES = [
    [(-35, 16, 6, 6), (35, 16, 6, 6)],
    [(-50, 26, 9, 10), (45, 28, 9, 14), (-5, 24, 8, 22)],
    [(-60, 32, 11, 10), (55, 34, 11, 14), (-30, 32, 10, 26), (25, 32, 10, 30), (0, 28, 9, 40)],
    [(-70, 36, 12, 8), (68, 38, 12, 12), (-45, 38, 12, 24), (40, 40, 12, 28), (-18, 38, 11, 40), (14, 38, 11, 46),
     (0, 30, 10, 58)],
    [(-78, 40, 13, 8), (76, 40, 13, 12), (-55, 42, 13, 22), (52, 44, 13, 26), (-32, 42, 13, 36), (30, 44, 13, 40),
     (-12, 42, 12, 52), (12, 42, 12, 56), (0, 34, 11, 70)],
]


def leafplant_frame(s, stage):
    cx = PW / 2
    # the little wall shelf with its two brackets
    for x in (cx - 38, cx + 38):
        s.path("M%s %s L%s %s L%s %s Z" % (f(x - 5), f(SHELF_Y + 8), f(x + 5), f(SHELF_Y + 8), f(x), f(SHELF_Y + 20)),
               fill=DARK_WOOD, sw=2.5)
    s.rect(cx - 58, SHELF_Y, 116, 12, rx=5, fill=LIGHT_WOOD, sw=W_DETAIL)
    s.line(cx - 52, SHELF_Y + 4, cx + 52, SHELF_Y + 4, stroke=CREAM, sw=2.5)
    # the pot: cream with a rain-blue band
    top, bottom = 118, SHELF_Y
    s.path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        f(cx - 27), f(top), f(cx + 27), f(top), f(cx + 22), f(bottom - 2), f(cx + 18), f(bottom),
        f(cx - 18), f(bottom), f(cx - 22), f(bottom - 2), f(cx - 27), f(top)), fill=CREAM, sw=W_DETAIL)
    s.path("M%s %s L%s %s" % (f(cx - 25.5), f(top + 16), f(cx + 25.5), f(top + 16)), stroke=RAIN, sw=6)
    s.path("M%s %s L%s %s" % (f(cx + 14), f(top + 4), f(cx + 11), f(bottom - 6)), stroke=CREAM_SHADE, sw=3)
    s.ellipse(cx, top, 27, 5, fill=DARK_WOOD, sw=W_DETAIL)
    leaves = STAGES[stage]
    height = max(h for *_, h in leaves)
    s.path("M%s %s Q%s %s %s %s" % (f(cx), f(top - 2), f(cx - 3), f(top - height / 2), f(cx), f(top - height)),
           stroke=LEAF_SHADE, sw=4)
    for ang, length, width, h in leaves:
        a = math.radians(ang - 90)
        leaf(s, (cx + (1.5 if ang > 0 else -1.5), top - h), a, length, width)
    if stage == 4:
        # ready: a few glints among the leaves
        for x, y, r in ((cx - 40, top - 70, 5), (cx + 44, top - 54, 4), (cx + 8, top - 104, 4)):
            s.raw(ui_sparkle(x, y, r))


def ui_sparkle(cx, cy, r):
    k = r * 0.3
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(cx), f(cy - r), f(cx + k), f(cy - k), f(cx + r), f(cy), f(cx + k), f(cy + k), f(cx), f(cy + r),
        f(cx - k), f(cy + k), f(cx - r), f(cy), f(cx - k), f(cy - k), f(cx), f(cy - r))
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (d, GLOW_LIGHT, GLOW_SHADE)


def leafplant_sheet():
    s = Svg(PW * 5, PH)
    for k in range(5):
        with s.group("translate(%d 0)" % (k * PW)):
            leafplant_frame(s, k)
    return s


def plant_tag():
    """The plant's paper tag: touching it opens the note."""
    s = Svg(48, 58)
    s.path("M24 3 Q30 3 30 9", stroke=SOFT_INK, sw=2.5)
    s.path("M8 12 L24 6 L40 12 V50 Q40 54 36 54 H12 Q8 54 8 50 Z", fill=PAPER, sw=W_DETAIL)
    s.circle(24, 14, 3, fill=CREAM_SHADE, sw=2.5)
    leaf(s, (17, 33), math.radians(-60), 13, 5)
    for y in (40, 47):
        s.line(14, y, 34, y, stroke=SOFT_INK, sw=2.5)
    return s


def plant_unread():
    s = Svg(30, 30)
    s.circle(15, 15, 11, fill=BLUSH, sw=W_DETAIL)
    s.line(15, 9, 15, 16, stroke=PAPER, sw=3.5)
    s.circle(15, 20.5, 1.8, fill=PAPER, stroke=None)
    return s


def plant_harvest():
    """The bubble that offers the grown plant's hot rain."""
    s = Svg(84, 84)
    s.path("M22 66 L14 80 L34 70 Z", fill=PAPER, sw=W_DETAIL)
    s.circle(44, 41, 34, fill=CREAM_SHADE, stroke=None)
    s.circle(42, 38, 34, fill=PAPER, sw=W_MAIN)
    s.path("M26 70 L33 66", stroke=PAPER, sw=6)
    with s.group("translate(14 12)"):
        ui.icon_hotrain(s, 28, 25)
    return s


NOTE_EN = ("The leaf plant",
           ["I brought it home from the park.",
            "Every five minutes it grows a little,",
            "four times, until it is fully grown.",
            "Pick it when it has grown:",
            "each step gives one hot rain water."],
           "Reading this note makes it start over.")
NOTE_RU = ("Растение из парка",
           ["Я принёс его домой из парка.",
            "Каждые пять минут оно подрастает,",
            "всего четыре раза.",
            "Когда подрастёт, соберите урожай:",
            "за каждую ступень — горячая вода."],
           "Прочтёте записку — начнёт сначала.")
NOTE_W, NOTE_H = 580, 500


def plant_note(lines):
    """The plant's note with its words; the close mark sits top right."""
    W, H = NOTE_W, NOTE_H
    s = Svg(W, H)
    s.rect(10, 18, W - 20, H - 26, rx=34, fill=CREAM_SHADE, stroke=None)
    s.rect(6, 6, W - 20, H - 26, rx=34, fill=PAPER, sw=W_MAIN)
    s.rect(20, 20, W - 48, H - 54, rx=24, fill=None, stroke=CREAM_SHADE, sw=3)
    for ang, length in ((-40, 30), (10, 34), (55, 28)):
        leaf(s, (W / 2 - 10, 96), math.radians(ang - 90), length, 10)
    s.path("M%s 96 Q%s 104 %s 110" % (f(W / 2 - 10), f(W / 2 - 12), f(W / 2 - 10)), stroke=LEAF_SHADE, sw=3)
    s.circle(W - 58, 48, 24, fill=BLUSH, sw=W_MAIN)
    s.path("M%d %d l18 18 M%d %d l-18 18" % (W - 67, 39, W - 49, 39), stroke=PAPER, sw=5)
    title, body, closing = lines
    ui.words(s, title, W / 2 - 10, 160, 40, "serif-bold", DEEP)
    size = 28
    while size > 20 and max(ui.textpath.measure(ln, "sans", size) for ln in body) > 500:
        size -= 1
    y = 212
    for ln in body:
        ui.words(s, ln, W / 2 - 10, y, size)
        y += 40
    csize = 26
    while csize > 18 and ui.textpath.measure(closing, "serif", csize) > 500:
        csize -= 1
    ui.words(s, closing, W / 2 - 10, y + 18, csize, "serif", WOOD)
    return s


# ------------------------------------------------------------------- dust --
def dust(w, h, seed):
    """A dust bunny: a soft beige tuft with a few curls of fluff."""
    s = Svg(w, h)
    rng = Rng(seed)
    cx, cy, rx, ry = w / 2 - 3, h / 2 + 3, w / 2 - 12, h / 2 - 11
    s.ellipse(cx, h - 6, rx * 0.85, 3.5, fill=INK, stroke=None, opacity=0.15)
    pts = []
    n = 26
    for i in range(n):
        a = 2 * math.pi * i / n
        r = (1.12 if i % 2 == 0 else 0.97) + rng.uniform(-0.04, 0.04)
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    s.path(pts_d(pts), fill=CREAM_SHADE, stroke=SOFT_INK, sw=W_DETAIL)
    s.ellipse(cx - rx * 0.25, cy - ry * 0.3, rx * 0.45, ry * 0.32, fill=CREAM, stroke=None)
    for dx, dy in ((-0.45, 0.25), (0.1, 0.45), (0.45, -0.05)):
        x, y = cx + rx * dx, cy + ry * dy
        s.path("M%s %s q3 -3 6 0" % (f(x), f(y)), stroke=LIGHT_WOOD_SHADE, sw=2.5)
    s.path("M%s %s q5 -6 9 -3" % (f(cx + rx * 1.02), f(cy - ry * 0.45)), stroke=SOFT_INK, sw=2.5)
    return s


# -------------------------------------------------------------- inventory --
HEADING = "## Home clocks"

PICTURES = [
    ("flake_spring(72x72)", "spring flake: a cherry petal tumbling, 8 frames (the back is shaded)"),
    ("flake_summer(72x72)", "summer flake: a hydrangea floret tumbling, 8 frames"),
    ("flake_autumn(72x72)", "autumn flake: a ginkgo leaf tumbling, 8 frames"),
    ("flake_winter(72x72)", "winter flake: a snowflake tumbling, 8 frames"),
    ("cat", "the cat sitting outside the round window; its bottom edge is the sill line, under the frame"),
    ("airplane", "the little airplane crossing the window, flying left"),
    ("balloon1", "balloon 1 (pink), crossing the window to the right"),
    ("balloon2", "balloon 2 (yellow), crossing the window to the left"),
    ("spider", "the spider of the back view; the picture's centre is its body"),
    ("spider_thread", "its thread, drawn above it up to the roof"),
    ("star", "the star that shows while he sleeps, with its glow"),
    ("leafplant(150x180)", "the lower room's leaf plant on its wall shelf, stages 0-4 (4: grown, with glints)"),
    ("plant_tag", "the plant's paper tag: touching it opens the note"),
    ("plant_unread", "the mark on the tag while the note is unread"),
    ("plant_harvest", "the harvest bubble with the hot rain icon, shown while the plant has grown"),
    ("plant_note", "the plant's note with its words; close mark at the top right (centre (232, 202) relative to the note)"),
    ("plant_note_ru", "its Russian picture, the same size"),
    ("dust1", "dust bunny 1"),
    ("dust2", "dust bunny 2"),
]


def inventory_section():
    L = [HEADING, ""]
    L.append("Made by `tools/art/clocks.py` (run `/usr/bin/python3 tools/art/clocks.py`; it rewrites every file "
             "below and this section). Every picture is in `resources/UI/Clock/`.")
    L.append("")
    L.append("Where they are drawn: the cat, the balloons and the airplane are built by the upper room's clock on "
             "the front window's sky (`Room/FrontWall/Outside`), so the rain and the frame are drawn over them; "
             "the flights are cut to a 188 x 116 band across the middle of the pane, whose ends fall under the "
             "round frame. The spider hangs in the back view (built on `Room/BackWall`). The flake and the star "
             "are drawn over the room in both views: the flake comes in at the front window (y = 200) and falls "
             "to the floor (y = -440). In the lower room the plant hangs on the front view's wall under the window "
             "(-150, 72) and the dust bunnies cross the back view's floor (y = -400).")
    L.append("")
    L.append("| picture | frame size | frames | use |\n|---|---|---|---|")
    for name, use in PICTURES:
        txt = open(os.path.join(OUT, name + ".svg"), encoding="utf-8").read()
        m = re.search(r'width="(\d+)" height="(\d+)"', txt)
        W, H = int(m.group(1)), int(m.group(2))
        fm = re.search(r"\((\d+)x(\d+)\)$", name)
        frames = W // int(fm.group(1)) if fm else 1
        size = "%sx%s" % (fm.group(1), fm.group(2)) if fm else "%dx%d" % (W, H)
        L.append("| `UI/Clock/%s` | %s | %d | %s |" % (name, size, frames, use))
    L.append("")
    L.append("The rain at the upper room's windows is the rooms' own sheets `UI/Roomup/head_rain(184x184)` and "
             "`UI/Roomup/back_rain(140x180)`, stepped by the clock every 0.2 s. The ad cover of both rooms is a "
             "plain `night` panel at 75 %, no picture.")
    return "\n".join(L) + "\n\n"


def write_inventory():
    path = os.path.join(DOCS, "art-inventory.md")
    text = open(path, encoding="utf-8").read()
    section = inventory_section()
    i = text.find(HEADING + "\n")
    if i >= 0:
        j = text.find("\n## ", i + len(HEADING))
        text = text[:i] + section + (text[j + 1:] if j >= 0 else "")
    else:
        j = text.find("## Achievements and endings")
        text = text[:j] + section + text[j:] if j >= 0 else text.rstrip("\n") + "\n\n" + section
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def build():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in (("spring", petal), ("summer", hydrangea), ("autumn", ginkgo), ("winter", snowflake)):
        flake_sheet(draw).save(os.path.join(OUT, "flake_%s(%dx%d).svg" % (name, FLAKE, FLAKE)))
    cat().save(os.path.join(OUT, "cat.svg"))
    airplane().save(os.path.join(OUT, "airplane.svg"))
    balloon(BLUSH, PAPER).save(os.path.join(OUT, "balloon1.svg"))
    balloon(GLOW, GLOW_LIGHT).save(os.path.join(OUT, "balloon2.svg"))
    spider().save(os.path.join(OUT, "spider.svg"))
    spider_thread().save(os.path.join(OUT, "spider_thread.svg"))
    star().save(os.path.join(OUT, "star.svg"))
    leafplant_sheet().save(os.path.join(OUT, "leafplant(%dx%d).svg" % (PW, PH)))
    plant_tag().save(os.path.join(OUT, "plant_tag.svg"))
    plant_unread().save(os.path.join(OUT, "plant_unread.svg"))
    plant_harvest().save(os.path.join(OUT, "plant_harvest.svg"))
    plant_note(NOTE_EN).save(os.path.join(OUT, "plant_note.svg"))
    plant_note(NOTE_RU).save(os.path.join(OUT, "plant_note_ru.svg"))
    dust(92, 68, 7).save(os.path.join(OUT, "dust1.svg"))
    dust(80, 60, 11).save(os.path.join(OUT, "dust2.svg"))
    write_inventory()


if __name__ == "__main__":
    build()
