"""The upper room's own pieces besides its furniture sheets: the five wall
colours of both wall layers, the decorations (scarf, summer hat, map), the two
treasures hidden in the room, the pets (the marimo in its four colours, the
rabbit drawn pale to take its tints) and the dish left after a delivery.

Picture coordinates are SVG (y down); the game positions are in
docs/art-inventory.md."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import *  # noqa: E402,F401,F403
from ui import heart, drop_shape  # noqa: E402
import rooms  # noqa: E402
import upper_ui  # noqa: E402

CW, CH, FLOOR_Y = rooms.CW, rooms.CH, rooms.FLOOR_Y


# ------------------------------------------------------------ wall colours --
def skirting(s, col):
    s.rect(-2, FLOOR_Y - 26, CW + 4, 26, fill=col, stroke=INK, sw=3)
    s.line(0, FLOOR_Y - 18, CW, FLOOR_Y - 18, stroke=PAPER, sw=2, stroke_opacity=0.6)


def wall_colour(kind, view):
    """A wall painted in one of the reform colours, or the forest or sea wall."""
    s = Svg(CW, CH)
    head = view == "head"
    if kind == 1:
        # sky blue with white cloud stencils and a picture rail
        s.rect(-2, -2, CW + 4, CH + 4, fill=s.lin([(0, MIST), (1, PALE)]), stroke=None)
        r = Rng(31 if head else 37)
        for j, y in enumerate(range(70, 640, 120)):
            for i, x in enumerate(range(40 + (j % 2) * 70, CW, 140)):
                cx, cy = x + r.uniform(-8, 8), y + r.uniform(-6, 6)
                for dx, dy, rr in ((-16, 4, 12), (0, -4, 16), (17, 4, 12)):
                    s.circle(cx + dx, cy + dy, rr, fill=PAPER, stroke=None, opacity=0.9)
        s.rect(-2, 640, CW + 4, 14, fill=PAPER, stroke=INK, sw=3)
        s.rect(-2, 654, CW + 4, FLOOR_Y - 654, fill=RAIN, stroke=None)
        for x in range(30, CW, 60):
            s.line(x, 668, x, FLOOR_Y - 34, stroke=DEEP, sw=3, stroke_opacity=0.5)
        skirting(s, DEEP)
    elif kind == 2:
        # blush pink with little hearts, a cream wainscot below
        s.rect(-2, -2, CW + 4, CH + 4, fill=CREAM, stroke=None)
        for j, y in enumerate(range(50, 620, 80)):
            for i, x in enumerate(range(30 + (j % 2) * 45, CW, 90)):
                heart(s, x, y, 9, fill=BLUSH, sw=2.5)
        for x in range(0, CW, 90):
            s.line(x + 45, 0, x + 45, 620, stroke=BLUSH, sw=3, stroke_opacity=0.5)
        s.rect(-2, 620, CW + 4, FLOOR_Y - 620, fill=BLUSH, stroke=INK, sw=3)
        for x in range(14, CW - 60, 100):
            s.rect(x, 650, 86, FLOOR_Y - 700, rx=10, fill=None, stroke=BLUSH_SHADE, sw=4)
        s.rect(-2, 610, CW + 4, 16, fill=PAPER, stroke=INK, sw=3)
        skirting(s, BLUSH_SHADE)
    elif kind == 3:
        # lavender with a lattice of thin lines and small stars
        s.rect(-2, -2, CW + 4, CH + 4, fill=s.lin([(0, PALE), (1, MIST)]), stroke=None)
        for x in range(-CH, CW + CH, 72):
            s.line(x, 0, x + 640, 640, stroke=LAVENDER, sw=3, stroke_opacity=0.6)
            s.line(x + 640, 0, x, 640, stroke=LAVENDER, sw=3, stroke_opacity=0.6)
        for j, y in enumerate(range(36, 640, 72)):
            for x in range(36 + (j % 2) * 36, CW, 72):
                s.circle(x, y, 4, fill=GLOW, stroke=None)
        s.rect(-2, 640, CW + 4, FLOOR_Y - 640, fill=LAVENDER, stroke=INK, sw=3)
        s.rect(-2, 632, CW + 4, 14, fill=PAPER, stroke=INK, sw=3)
        skirting(s, DEEP)
    elif kind == 4:
        # the forest wall: a mural of birches and ferns over moss green
        s.rect(-2, -2, CW + 4, CH + 4, fill=s.lin([(0, PALE), (0.55, MIST), (1, LEAF)]), stroke=None)
        r = Rng(7 if head else 11)
        for i in range(7):
            x = 30 + i * 110 + r.uniform(-20, 20)
            w = r.uniform(18, 30)
            s.rect(x, -10, w, FLOOR_Y, fill=PAPER, stroke=SOFT_INK, sw=3)
            for y in range(60, FLOOR_Y - 60, 70):
                yy = y + r.uniform(-20, 20)
                s.line(x + 3, yy, x + w * 0.6, yy + 4, stroke=INK, sw=3)
            for k in range(3):
                cy = 120 + k * 160 + r.uniform(-30, 30)
                s.ellipse(x + w / 2 + (30 if k % 2 else -30), cy, 44, 26, fill=LEAF if k % 2 else LEAF_SHADE, stroke=None, opacity=0.9)
        for x in range(0, CW, 46):
            for k in range(5):
                a = -math.pi / 2 + (k - 2) * 0.45
                s.line(x + 20, FLOOR_Y - 26, x + 20 + 50 * math.cos(a), FLOOR_Y - 26 + 50 * math.sin(a), stroke=LEAF_SHADE, sw=4)
        skirting(s, DARK_WOOD)
    else:
        # the sea wall: sky over soft waves, gulls and a lighthouse far away
        s.rect(-2, -2, CW + 4, CH + 4, fill=s.lin([(0, PALE), (1, MIST)]), stroke=None)
        for k, y in enumerate(range(560, FLOOR_Y, 46)):
            col = (RAIN, MIST_SHADE, DEEP)[k % 3]
            d = "M-10 %d" % y + "".join(" q30 -16 60 0 t60 0" for _ in range(7))
            s.path(d + " V%d H-10Z" % (FLOOR_Y), fill=col, stroke=None)
        if head:
            s.rect(600, 400, 34, 160, fill=PAPER, stroke=INK, sw=3)
            for y in (430, 480, 530):
                s.rect(600, y, 34, 14, fill=BLUSH, stroke=None)
            s.path("M592 400 L617 370 L642 400Z", fill=BLUSH_SHADE, stroke=INK, sw=3)
        else:
            s.path("M90 540 h90 l-16 22 h-58z", fill=PAPER, stroke=INK, sw=3)
            s.line(135, 540, 135, 470, stroke=INK, sw=3)
            s.path("M138 476 l34 52 h-34z", fill=CREAM, stroke=INK, sw=3)
        for x, y in ((140, 120), (200, 90), (520, 200), (580, 160)):
            s.path("M%d %d q10 -10 20 0 q10 -10 20 0" % (x, y), stroke=SOFT_INK, sw=3)
        skirting(s, DEEP)
    return s


# ------------------------------------------------------------- decorations --
def peg(s, x, y):
    s.circle(x, y, 8, fill=WOOD, sw=W_DETAIL)
    s.circle(x - 2, y - 2, 2.5, fill=LIGHT_WOOD, stroke=None)


def scarf():
    """The winter scarf hung over its peg: two knitted ends, berry with cream stripes."""
    s = Svg(130, 200)
    col, shade = P["scarf"], P["scarf-shade"]
    # the loop over the peg, then the two ends, the back one shorter
    s.path("M34 30 Q65 0 96 30 L92 44 Q65 22 38 44 Z", fill=shade, sw=W_MAIN)
    for x0, bottom, lean in ((70, 150, 6), (34, 172, -4)):
        s.path("M%d 34 L%d 34 L%d %d L%d %d Z" % (x0, x0 + 28, x0 + 28 + lean, bottom, x0 + lean, bottom), fill=col, sw=W_MAIN)
        for y in range(56, bottom - 10, 26):
            t = (y - 34) / float(bottom - 34)
            s.line(x0 + 3 + lean * t, y, x0 + 25 + lean * t, y, stroke=CREAM, sw=6)
        for k in range(4):
            x = x0 + 4 + k * 7 + lean
            s.line(x, bottom + 2, x + (1 if lean > 0 else -1), bottom + 18, stroke=shade, sw=3)
        s.line(x0 + 14, 40, x0 + 14 + lean, bottom - 6, stroke=shade, sw=2.5, stroke_opacity=0.8)
    peg(s, 65, 16)
    return s


def summer_hat():
    """A straw hat with a blue ribbon and a daisy, on its peg."""
    s = Svg(160, 110)
    peg(s, 80, 16)
    s.ellipse(80, 78, 70, 20, fill=GLOW_LIGHT, sw=W_MAIN)
    s.path("M40 76 Q40 30 80 30 Q120 30 120 76 Z", fill=GLOW_LIGHT, sw=W_MAIN)
    s.path("M42 62 Q80 70 118 62 L119 72 Q80 80 41 72 Z", fill=RAIN, sw=W_DETAIL)
    for k in range(5):
        a = k * 2 * math.pi / 5
        s.circle(106 + 7 * math.cos(a), 64 + 7 * math.sin(a), 5, fill=PAPER, sw=2)
    s.circle(106, 64, 4, fill=GLOW, stroke=None)
    for x in range(50, 112, 12):
        s.line(x, 40, x + 4, 58, stroke=GLOW_SHADE, sw=2.5)
    return s


def wall_map():
    """The treasure map pinned on the wall once the six treasures are found."""
    s = Svg(180, 130)
    with s.group("translate(6 8) scale(0.3)"):
        with line_scale(1 / 0.3):
            upper_ui.town_map(s, 0, 0, 560, 380)
    for x, y in ((14, 16), (166, 18)):
        s.circle(x, y, 6, fill=BLUSH, sw=2.5)
    return s


def treasure(i):
    """Two small finds that catch the eye: a brass key, a blue glass marble."""
    s = Svg(70, 60)
    if i == 0:
        s.circle(22, 34, 12, fill=None, stroke=GLOW_SHADE, sw=6)
        s.circle(22, 34, 12, fill=None, stroke=INK, sw=2.5)
        s.rect(32, 30, 28, 8, rx=3, fill=GLOW, sw=2.5)
        s.rect(48, 38, 6, 9, rx=2, fill=GLOW, sw=2.5)
        s.rect(40, 38, 5, 7, rx=2, fill=GLOW, sw=2.5)
    else:
        s.circle(34, 36, 17, fill=s.rad([(0, PALE), (0.6, RAIN), (1, DEEP)], 0.35, 0.35, 0.7), sw=W_DETAIL)
        s.path("M26 30 q6 -8 14 -6", stroke=PAPER, sw=3)
    # the twinkle that gives it away
    s.raw(sparkle(56 if i == 0 else 54, 14, 10))
    return s


# ------------------------------------------------------------------- pets --
MARIMO = [(LEAF, LEAF_SHADE), (GLOW, GLOW_SHADE), (BLUSH, BLUSH_SHADE), (LAVENDER, DEEP)]


def marimo(s, i):
    """The marimo in its glass jar, one frame a colour."""
    ball, shade = MARIMO[i]
    s.ellipse(45, 96, 34, 6, fill=INK, stroke=None, fill_opacity=0.15)
    s.path("M16 30 Q14 96 45 96 Q76 96 74 30 Z", fill=PALE, sw=W_MAIN)
    s.path("M18 46 Q45 52 72 46 Q74 90 45 92 Q16 90 18 46 Z", fill=MIST, stroke=None)
    s.circle(45, 72, 18, fill=ball, sw=W_DETAIL)
    for k in range(10):
        a = k * math.pi / 5
        s.line(45 + 12 * math.cos(a), 72 + 12 * math.sin(a), 45 + 17 * math.cos(a), 72 + 17 * math.sin(a), stroke=shade, sw=2.5)
    s.circle(40, 68, 2, fill=INK, stroke=None)
    s.circle(50, 68, 2, fill=INK, stroke=None)
    s.path("M42 76 q3 3 6 0", stroke=INK, sw=2)
    s.rect(12, 22, 66, 12, rx=6, fill=WOOD, sw=W_DETAIL)
    s.path("M26 54 q-4 12 0 24", stroke=PAPER, sw=3)
    for x, y in ((60, 52), (64, 44)):
        s.circle(x, y, 3, fill=PAPER, stroke=None, opacity=0.8)


def rabbit():
    """A round rabbit loafing on the floor; drawn pale, so its colours are tints."""
    s = Svg(130, 110)
    s.ellipse(66, 100, 52, 7, fill=INK, stroke=None, fill_opacity=0.15)
    s.ellipse(70, 74, 48, 28, fill=PAPER, sw=W_MAIN)
    s.circle(112, 86, 10, fill=PAPER, sw=W_DETAIL)
    # ears
    for dx, rot in ((-8, -18), (6, 8)):
        with s.group("rotate(%d %d %d)" % (rot, 40 + dx, 40)):
            s.ellipse(40 + dx, 26, 9, 24, fill=PAPER, sw=W_DETAIL)
            s.ellipse(40 + dx, 28, 4, 16, fill=P["blush"], stroke=None, fill_opacity=0.55)
    s.circle(40, 62, 24, fill=PAPER, sw=W_MAIN)
    s.circle(32, 58, 3, fill=INK, stroke=None)
    s.ellipse(24, 66, 5, 3, fill=BLUSH, stroke=None, fill_opacity=0.55)
    s.path("M18 64 q3 4 6 0", stroke=INK, sw=2.5)
    s.ellipse(44, 96, 10, 5, fill=PAPER, sw=2.5)
    s.ellipse(92, 98, 12, 5, fill=PAPER, sw=2.5)
    return s


def dirty_dish():
    """The dish left after a delivery: crumbs, a smear and a fork."""
    s = Svg(110, 64)
    s.ellipse(54, 42, 48, 16, fill=PAPER, sw=W_MAIN)
    s.ellipse(54, 40, 28, 8, fill=None, stroke=CREAM_SHADE, sw=3)
    s.path("M34 40 q10 -6 22 -2 q10 4 18 -2", stroke=GLOW_SHADE, sw=4, stroke_opacity=0.8)
    for x, y in ((44, 44), (62, 36), (70, 44), (50, 36)):
        s.circle(x, y, 2.5, fill=WOOD, stroke=None)
    s.line(84, 14, 70, 40, stroke=SOFT_INK, sw=4)
    for dx in (-4, 0, 4):
        s.line(86 + dx, 6, 84 + dx, 16, stroke=SOFT_INK, sw=2.5)
    return s


def build(out):
    up = out + "/UI/Roomup"
    for kind in (1, 2, 3):
        wall_colour(kind, "head").save("%s/head_wallre_0%d.svg" % (up, kind))
        wall_colour(kind, "back").save("%s/back_wallre_0%d.svg" % (up, kind))
    for kind, name in ((4, "forest"), (5, "sea")):
        wall_colour(kind, "head").save("%s/%s_wall1.svg" % (up, name))
        wall_colour(kind, "back").save("%s/%s_wall2.svg" % (up, name))
    scarf().save(up + "/scarf.svg")
    summer_hat().save(up + "/summer_hat.svg")
    wall_map().save(up + "/map.svg")
    for i in range(2):
        treasure(i).save("%s/treasure%d.svg" % (up, i))
    sheet(90, 104, 4, marimo).save(up + "/marimo(90x104).svg")
    rabbit().save(up + "/rabbit.svg")
    dirty_dish().save(up + "/dish.svg")


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else "resources")
