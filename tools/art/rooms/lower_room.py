"""The lower room's pieces beyond its furniture levels: the paint colours of
its furniture, the repainted and found walls, the city's lamp upgrades, the
water purifier, the light switch, the watering can, the turtle and the
goldfish, the souvenir shelf with the ten souvenirs, and the marble hidden
by the ladder."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import *  # noqa: E402,F401,F403
import furniture_down as fd  # noqa: E402
from furniture_up import shadow  # noqa: E402
from rooms import wall, CW, CH, FLOOR_Y  # noqa: E402

DOWN = "UI/Roomdown/"

# What each picture is, for docs/art-inventory.md (the rooms' inventory reads it).
USE = {
    DOWN + "head_window_colour(280x210)": "the front window at its top level in paint colours 1-5 (frame = colour - 1); "
                                          "colour 0 is head_window's last frame",
    DOWN + "back_window_colour(220x220)": "the back window the same way",
    DOWN + "light_colour(150x130)": "the lamp at its top level in paint colours 1-5 (both lamp pictures)",
    DOWN + "head_carpet_colour(230x200)": "mat 1 at its top level: 0 white, for the three tinted colours; 1 the forest's; 2 the sea's",
    DOWN + "back_carpet_colour(200x80)": "mat 2 the same way", DOWN + "back_shelf_colour(240x130)": "the shelf the same way",
    DOWN + "head_tvdown_colour(350x150)": "the drawer's own colours: 0 the forest's, 1 the sea's (its first three are tints)",
    DOWN + "light_up(150x130)": "the lamp bought in the city: 0 a glass dome on brass (lightmaxlv 1), 1 three brass lights (2)",
    DOWN + "purifier": "the water purifier on the back view's wall once bought (its touch area is its lower part)",
    DOWN + "switch(60x90)": "the light switch by the door once bought: 0 off, 1 on (the second night look)",
    DOWN + "watering_can": "the watering can on the floor once bought and put out",
    DOWN + "turtle": "the turtle, tinted by its colour", DOWN + "goldfish": "the goldfish alone, tinted by its colour",
    DOWN + "goldfish_bowl": "the goldfish's bowl, behind it", DOWN + "goldfish_glass": "the bowl's shine, over the fish",
    DOWN + "treasure2": "treasure 2, a marble by the ladder's foot, until found",
    DOWN + "goods_shelf": "the souvenir shelf on the front view's wall; the souvenir stands on it",
    DOWN + "desk_goods(100x100)": "the ten souvenirs, frame = entry (setoutgoods - 1): park picture, building model, "
                                  "flyer mascot, food truck, parasol, shell jar, bottle with a note, the squirrel's pine "
                                  "cone, forest sign, the first outing's ticket",
}
for _k in (1, 2, 3):
    USE[DOWN + "back_wallre0%d" % _k] = "repainted wall %d, layer 1 (back view)" % _k
    USE[DOWN + "head_wallre0%d" % _k] = "repainted wall %d, layer 2 (front view)" % _k
USE.update({DOWN + "forest_wall1": "the forest's wall, layer 2 (front)", DOWN + "forest_wall2": "the forest's wall, layer 1 (back)",
            DOWN + "sea_wall": "the sea's wall, layer 1 (back)", DOWN + "sea_wall2": "the sea's wall, layer 2 (front)"})


# ------------------------------------------------------- paint colours --
def colour_sheets(out):
    """Each list the game picks a colour from: the own top look is the level
    sheet's last frame; these hold the others."""
    top = {"head_window": 8, "back_window": 8, "light": 4}
    sheet(280, 210, 5, lambda s, i: fd.head_window(s, top["head_window"], fd.PAINT[i + 1])).save(
        out + "/" + DOWN + "head_window_colour(280x210).svg")
    sheet(220, 220, 5, lambda s, i: fd.back_window(s, top["back_window"], fd.PAINT[i + 1])).save(
        out + "/" + DOWN + "back_window_colour(220x220).svg")
    sheet(150, 130, 5, lambda s, i: fd.light(s, top["light"], fd.PAINT[i + 1])).save(
        out + "/" + DOWN + "light_colour(150x130).svg")
    # The first three colours of the mats and the shelf are tints of a white piece.
    tinted = lambda draw: (lambda s, i: draw(s, 4, [fd.TINT, fd.PAINT[4], fd.PAINT[5]][i]))
    sheet(230, 200, 3, tinted(fd.head_carpet)).save(out + "/" + DOWN + "head_carpet_colour(230x200).svg")
    sheet(200, 80, 3, tinted(fd.back_carpet)).save(out + "/" + DOWN + "back_carpet_colour(200x80).svg")
    sheet(240, 130, 3, tinted(fd.shelf)).save(out + "/" + DOWN + "back_shelf_colour(240x130).svg")
    # The drawer's first three are tints of its own look; these are the forest's and the sea's.
    sheet(350, 150, 2, lambda s, i: fd.drawer(s, 4, fd.PAINT[4 + i])).save(out + "/" + DOWN + "head_tvdown_colour(350x150).svg")


# ---------------------------------------------------------------- walls --
def repainted_wall(view, k):
    """The three wall colours of the city's reform shop over the room's own
    top wall: tea-rose stripes, sky check, lavender with sprigs."""
    s = Svg(CW, CH)
    if k == 1:
        s.rect(0, 0, CW, CH, fill=CREAM, stroke=None)
        for x in range(0, CW, 72):
            s.rect(x + 20, 0, 32, CH, fill=BLUSH, stroke=None, opacity=0.55)
            s.line(x + 20, 0, x + 20, FLOOR_Y, stroke=PAPER, sw=3)
    elif k == 2:
        s.rect(0, 0, CW, CH, fill=PALE, stroke=None)
        for x in range(0, CW, 80):
            s.rect(x + 28, 0, 24, FLOOR_Y, fill=MIST, stroke=None)
        for y in range(60, FLOOR_Y, 80):
            s.rect(0, y, CW, 24, fill=MIST, stroke=None)
            for x in range(0, CW, 80):
                s.rect(x + 28, y, 24, 24, fill=MIST_SHADE, stroke=None)
        for x in range(40, CW, 80):
            for y in range(72, FLOOR_Y - 40, 160):
                s.path(drop_d(x, y, 6), fill=RAIN, stroke=None)
    else:
        s.rect(0, 0, CW, CH, fill=PALE, stroke=None)
        s.rect(0, 0, CW, FLOOR_Y, fill=s.lin([(0, PALE), (1, MIST)]), stroke=None)
        for j, y in enumerate(range(70, 620, 92)):
            for i, x in enumerate(range(30 + (j % 2) * 46, CW, 92)):
                s.path("M%d %d q-10 -16 0 -28 q10 12 0 28z" % (x, y), fill=LAVENDER, stroke=None)
                s.path("M%d %d q8 -4 14 -14" % (x, y), stroke=LEAF_SHADE, sw=3)
        s.rect(0, 640, CW, FLOOR_Y - 640, fill=LAVENDER, stroke=INK, sw=3)
        for x in range(14, CW - 60, 100):
            s.rect(x, 670, 86, FLOOR_Y - 700, rx=8, fill=None, stroke=PALE, sw=4)
        s.rect(0, 630, CW, 16, fill=DEEP, stroke=INK, sw=3)
    s.rect(0, FLOOR_Y - 26, CW, 26, fill=WOOD, stroke=INK, sw=3)
    s.line(0, FLOOR_Y - 18, CW, FLOOR_Y - 18, stroke=LIGHT_WOOD, sw=3)
    return s


def forest_wall(view):
    """The forest's wall: moss green boards with ivy climbing, ferns at the skirting."""
    s = Svg(CW, CH)
    r = Rng(41 if view == "head" else 43)
    x = 0
    while x < CW:
        w = int(r.uniform(56, 74))
        s.rect(x, 0, w, FLOOR_Y, fill=r.choice([LEAF, LEAF_SHADE, LEAF]), stroke=SOFT_INK, sw=3)
        x += w
    for vx in ((70, 640) if view == "head" else (110, 600)):
        pts = [(vx + 24 * math.sin(y / 70.0), y) for y in range(FLOOR_Y - 30, 60, -40)]
        s.path(smooth_d(pts, closed=False), stroke=DARK_WOOD, sw=4)
        for i, (px, py) in enumerate(pts):
            side = 1 if i % 2 else -1
            s.path("M%s %s q%s -14 %s -4 q%s 10 %s 4z" % (f(px), f(py), f(side * 12), f(side * 26), f(-side * 12), f(-side * 26)),
                   fill=LEAF if i % 3 else LIGHT_WOOD, sw=2.5)
    for fx in range(20, CW, 110):
        for a in (-50, -20, 20, 50):
            with s.group("rotate(%d %d %d)" % (a, fx, FLOOR_Y - 24)):
                s.path("M%d %d q-8 -40 0 -70 q8 30 0 70z" % (fx, FLOOR_Y - 24), fill=LEAF_SHADE, sw=2.5)
    s.rect(0, FLOOR_Y - 26, CW, 26, fill=DARK_WOOD, stroke=INK, sw=3)
    return s


def sea_wall(view):
    """The sea's wall: white boards over sea-blue wainscot, a rope and shells."""
    s = Svg(CW, CH)
    s.rect(0, 0, CW, CH, fill=PAPER, stroke=None)
    for x in range(0, CW, 64):
        s.line(x, 0, x, 600, stroke=MIST, sw=3)
    s.rect(0, 600, CW, FLOOR_Y - 600, fill=RAIN, stroke=INK, sw=3)
    for x in range(0, CW, 48):
        s.line(x, 604, x, FLOOR_Y - 26, stroke=DEEP, sw=3)
    pts = [(x, 590 + 12 * math.sin(x / 60.0)) for x in range(-10, CW + 20, 20)]
    s.path(smooth_d(pts, closed=False), stroke=LIGHT_WOOD_SHADE, sw=6)
    r = Rng(53 if view == "head" else 59)
    for x in range(50, CW, 150):
        y = 590 + 12 * math.sin(x / 60.0) + 24
        if r.next() % 2:
            s.path("M%d %d l-14 -4 q14 -24 28 0z" % (x, y), fill=CREAM, sw=2.5)
            for dx in (-7, 0, 7):
                s.line(x, y - 1, x + dx, y - 13, stroke=CREAM_SHADE, sw=2.5)
        else:
            pts = []
            for k in range(10):
                a = -math.pi / 2 + k * math.pi / 5
                rr = 14 if k % 2 == 0 else 6
                pts.append((x + rr * math.cos(a), y - 10 + rr * math.sin(a)))
            s.poly(pts, fill=BLUSH, sw=2.5)
    # far gulls over the boards
    for gx, gy in ((160 if view == "head" else 520, 200), (560 if view == "head" else 210, 330)):
        s.path("M%d %d q12 -12 24 0 q12 -12 24 0" % (gx, gy), stroke=MIST_SHADE, sw=4)
    s.rect(0, FLOOR_Y - 26, CW, 26, fill=PAPER, stroke=INK, sw=3)
    return s


def walls(out):
    for k in (1, 2, 3):
        # Layer 1 is the back view's wall, layer 2 the front view's.
        repainted_wall("back", k).save(out + "/%sback_wallre0%d.svg" % (DOWN, k))
        repainted_wall("head", k).save(out + "/%shead_wallre0%d.svg" % (DOWN, k))
    forest_wall("head").save(out + "/" + DOWN + "forest_wall1.svg")
    forest_wall("back").save(out + "/" + DOWN + "forest_wall2.svg")
    sea_wall("back").save(out + "/" + DOWN + "sea_wall.svg")
    sea_wall("head").save(out + "/" + DOWN + "sea_wall2.svg")


# ------------------------------------------------------------ the lamp --
def lamp_upgrade(s, grade):
    """Bought in the city: 1 a glass dome on brass, 2 a three-light brass fitting."""
    cx = 75
    if grade == 0:
        s.line(cx, 0, cx, 30, stroke=GLOW_SHADE, sw=4)
        s.rect(cx - 12, 28, 24, 12, rx=4, fill=GLOW, sw=W_DETAIL)
        s.path("M%d 40 Q%d 40 %d 96 L%d 96 Q%d 40 %d 40Z" % (cx - 12, cx - 58, cx - 60, cx + 60, cx + 58, cx + 12),
               fill=PALE, sw=W_MAIN)
        s.path("M%d 52 Q%d 62 %d 88" % (cx - 28, cx - 40, cx - 44), stroke=PAPER, sw=5)
        s.ellipse(cx, 96, 60, 10, fill=GLOW_SHADE, sw=W_MAIN)
        s.circle(cx, 90, 12, fill=GLOW_LIGHT, sw=W_DETAIL)
        for a in (-1, 1):
            s.circle(cx + a * 48, 96, 4, fill=GLOW, sw=2.5)
        s.path("M%d 106 l0 10 M%d 112 l-4 6 h8z" % (cx, cx), stroke=GLOW_SHADE, sw=3)
        return
    s.line(cx, 0, cx, 34, stroke=GLOW_SHADE, sw=4)
    s.circle(cx, 40, 9, fill=GLOW, sw=W_DETAIL)
    for a, y in ((-1, 62), (0, 72), (1, 62)):
        x = cx + a * 46
        if a:
            s.path("M%d 44 Q%d %d %d %d" % (cx, cx + a * 30, 44, x, y - 12), stroke=GLOW_SHADE, sw=4)
        else:
            s.line(cx, 48, cx, y - 12, stroke=GLOW_SHADE, sw=4)
        s.path("M%d %d h20 l8 26 h-36z" % (x - 10, y - 12), fill=CREAM, sw=W_DETAIL)
        s.ellipse(x, y + 18, 10, 7, fill=GLOW_LIGHT, sw=2.5)
    s.path("M%d 38 q-16 -10 -30 -6 M%d 38 q16 -10 30 -6" % (cx - 8, cx + 8), stroke=GLOW_SHADE, sw=3)


# --------------------------------------------------------------- pieces --
def purifier():
    """The water purifier on the kitchen wall: a tank with a blue and a pink tap."""
    s = Svg(130, 170)
    s.rect(22, 4, 86, 14, rx=6, fill=MIST_SHADE, sw=W_DETAIL)
    s.rect(16, 14, 98, 104, rx=16, fill=PAPER, sw=W_MAIN)
    s.rect(28, 26, 74, 58, rx=10, fill=MIST, sw=W_DETAIL)
    s.path("M30 60 q18 -8 36 0 t34 0 v14 q0 8 -8 8 h-56 q-8 0 -8 -8z", fill=RAIN, stroke=None)
    s.path("M36 36 l10 30", stroke=PALE, sw=5)
    for y in (44, 58, 72):
        s.circle(86, y, 3, fill=PALE, stroke=None)
    s.rect(16, 96, 98, 22, rx=8, fill=CREAM_SHADE, sw=W_DETAIL)
    for x, c in ((44, RAIN), (86, BLUSH)):
        s.rect(x - 10, 100, 20, 12, rx=4, fill=c, sw=2.5)
        s.path("M%d 118 v14 q0 6 6 6" % (x - 2), stroke=INK, sw=W_DETAIL)
        s.rect(x - 6, 116, 12, 14, rx=3, fill=MIST_SHADE, sw=2.5)
    s.path("M44 140 q-3 8 0 12 q3 -4 0 -12z", fill=RAIN, sw=2.5)
    # the jug waiting below
    s.path("M54 166 h34 l-3 -28 h-28z", fill=PALE, sw=W_DETAIL)
    s.path("M88 144 q12 2 8 14 l-8 2", stroke=INK, sw=W_DETAIL)
    s.line(58, 152, 84, 152, stroke=RAIN, sw=3)
    return s


def light_switch(s, on):
    s.rect(8, 8, 44, 74, rx=10, fill=PAPER, sw=W_MAIN)
    s.rect(18, 20, 24, 50, rx=8, fill=CREAM_SHADE, sw=W_DETAIL)
    if on:
        s.rect(20, 22, 20, 26, rx=6, fill=GLOW, sw=W_DETAIL)
        s.circle(30, 15, 3, fill=GLOW_LIGHT, stroke=None)
    else:
        s.rect(20, 44, 20, 24, rx=6, fill=MIST_SHADE, sw=W_DETAIL)
    for y in (14, 76):
        s.circle(30, y if not on or y == 76 else 14, 2.5, fill=SOFT_INK, stroke=None)


def watering_can():
    s = Svg(72, 60)
    shadow(s, 34, 54, 28, 4)
    s.path("M14 52 h34 q4 0 4 -4 v-26 h-42 v26 q0 4 4 4z", fill=LEAF, sw=W_MAIN)
    s.path("M52 30 l14 -14 l3 3 l-14 16z", fill=LEAF, sw=W_DETAIL)
    s.ellipse(67, 14, 5, 7, fill=LEAF_SHADE, sw=2.5)
    s.path("M16 22 q14 -22 30 0", stroke=INK, sw=W_DETAIL)
    s.line(14, 30, 46, 30, stroke=PAPER, sw=3)
    return s


def turtle():
    """A turtle in its own greens; the game tints it to the colours bought for it."""
    s = Svg(90, 60)
    shadow(s, 45, 54, 34, 4)
    for x in (22, 62):
        s.ellipse(x, 48, 8, 6, fill=LEAF, sw=W_DETAIL)
    s.ellipse(78, 38, 11, 9, fill=LEAF, sw=W_DETAIL)
    s.circle(82, 35, 2.5, fill=INK, stroke=None)
    s.path("M80 42 q3 2 6 0", stroke=INK, sw=2.5)
    s.path("M10 46 q0 -34 34 -36 q34 2 34 36z", fill=LEAF_SHADE, sw=W_MAIN)
    s.path("M44 14 l-12 14 l12 14 l12 -14z", fill=LEAF, sw=2.5)
    for x in (20, 68):
        s.path("M%d 44 l%d -12" % (x, 10 if x < 40 else -10), stroke=SOFT_INK, sw=2.5)
    s.path("M8 46 h74", stroke=INK, sw=W_DETAIL)
    s.path("M10 42 l-6 4 6 2", fill=LEAF, sw=2.5)
    return s


def goldfish():
    """The fish alone (the game tints it); the bowl is drawn behind it."""
    s = Svg(80, 84)
    s.path("M22 46 q14 -16 30 -2 q-14 14 -30 2z", fill=BLUSH, sw=W_DETAIL)
    s.path("M50 44 l12 -10 q-2 10 0 20z", fill=BLUSH_SHADE, sw=2.5)
    s.path("M34 38 q4 -6 10 -4", stroke=BLUSH_SHADE, sw=2.5)
    s.circle(28, 43, 2.5, fill=INK, stroke=None)
    for x, y, rr in ((22, 30, 3), (18, 22, 2.5)):
        s.circle(x, y, rr, fill=None, stroke=PAPER, sw=2.5)
    return s


def goldfish_bowl():
    s = Svg(80, 84)
    shadow(s, 40, 80, 26, 4)
    s.path("M20 10 h40 q-2 6 4 12 q12 14 12 30 q0 26 -36 28 q-36 -2 -36 -28 q0 -16 12 -30 q6 -6 4 -12z",
           fill=MIST, sw=W_MAIN)
    s.path("M8 34 q32 8 64 0 q4 8 4 18 q0 26 -36 28 q-36 -2 -36 -28 q0 -10 4 -18z", fill=PALE, stroke=None)
    for x, c in ((26, LEAF), (40, CREAM), (54, LAVENDER)):
        s.ellipse(x, 72, 7, 4, fill=c, sw=2.5)
    s.path("M40 74 q-6 -14 2 -26", stroke=LEAF_SHADE, sw=3)
    s.ellipse(40, 10, 20, 4, fill=None, stroke=INK, sw=W_DETAIL)
    return s


def goldfish_glass():
    """The bowl's front: its shine over the fish."""
    s = Svg(80, 84)
    s.path("M16 40 q-2 14 6 24", stroke=PAPER, sw=4)
    s.circle(22, 32, 2.5, fill=PAPER, stroke=None)
    return s


def marble():
    s = Svg(48, 48)
    shadow(s, 24, 42, 14, 3)
    s.circle(24, 24, 16, fill=PALE, sw=W_DETAIL)
    s.path("M11 26 q8 -10 14 -2 t13 -2", stroke=BLUSH, sw=4)
    s.path("M14 30 q10 6 20 -2", stroke=RAIN, sw=3)
    s.circle(18, 17, 4, fill=PAPER, stroke=None)
    return s


def goods_shelf():
    s = Svg(170, 70)
    s.rect(8, 14, 154, 14, rx=6, fill=LIGHT_WOOD, sw=W_MAIN)
    s.line(16, 20, 154, 20, stroke=PAPER, sw=3)
    for x in (30, 140):
        s.path("M%d 28 v22 q0 8 8 8" % x if x < 80 else "M%d 28 v22 q0 8 -8 8" % x, stroke=WOOD_SHADE, sw=W_DETAIL)
    # a little label with a star for what it keeps
    s.rect(62, 32, 46, 22, rx=5, fill=CREAM, sw=W_DETAIL)
    sparkle_s = sparkle(85, 43, 7)
    s.raw(sparkle_s)
    return s


# ------------------------------------------------------------- souvenirs --
def souvenir(s, i):
    """The ten souvenirs, each standing on the shelf's plank (y 96)."""
    base = 94
    shadow(s, 50, base, 30, 4)
    if i == 0:  # a framed picture of the park seen from a bench
        s.rect(22, 24, 56, 66, rx=6, fill=WOOD, sw=W_MAIN)
        s.rect(30, 32, 40, 42, rx=3, fill=MIST, sw=W_DETAIL)
        s.path("M30 62 q20 -12 40 0 v12 h-40z", fill=LEAF, stroke=None)
        s.circle(58, 48, 8, fill=LEAF_SHADE, sw=2.5)
        s.line(58, 56, 58, 64, stroke=DARK_WOOD, sw=3)
        s.rect(34, 66, 18, 4, rx=2, fill=WOOD_SHADE, stroke=None)
        s.path("M40 90 l-8 6 M60 90 l8 6", stroke=WOOD_SHADE, sw=3)
    elif i == 1:  # a little model of a tall building
        s.rect(32, 18, 36, 76, rx=4, fill=MIST, sw=W_MAIN)
        s.path("M36 18 l14 -12 14 12", fill=RAIN, sw=W_DETAIL)
        for y in range(28, 82, 12):
            for x in (38, 54):
                s.rect(x, y, 8, 7, rx=1.5, fill=GLOW_LIGHT if (x + y) % 3 else PALE, stroke=None)
        s.rect(44, 82, 12, 12, rx=2, fill=DEEP, stroke=None)
    elif i == 2:  # a mascot in a doll costume with a flyer
        s.ellipse(50, 70, 22, 24, fill=BLUSH, sw=W_MAIN)
        s.circle(50, 36, 18, fill=CREAM, sw=W_MAIN)
        for x in (38, 62):
            s.circle(x, 22, 7, fill=BLUSH, sw=W_DETAIL)
        s.circle(44, 36, 2.5, fill=INK, stroke=None)
        s.circle(56, 36, 2.5, fill=INK, stroke=None)
        s.path("M46 43 q4 3 8 0", stroke=INK, sw=2.5)
        with s.group("rotate(-12 74 62)"):
            s.rect(66, 52, 20, 24, rx=2, fill=PAPER, sw=2.5)
            s.line(70, 60, 82, 60, stroke=RAIN, sw=2.5)
            s.line(70, 67, 80, 67, stroke=RAIN, sw=2.5)
    elif i == 3:  # a food truck miniature
        s.rect(14, 44, 66, 38, rx=8, fill=GLOW, sw=W_MAIN)
        s.path("M80 56 h10 q4 0 4 4 v22 h-14z", fill=GLOW_SHADE, sw=W_DETAIL)
        s.rect(22, 50, 34, 16, rx=3, fill=PALE, sw=2.5)
        s.path("M18 44 q9 -10 18 0 q9 -10 18 0 q9 -10 18 0", fill=BLUSH, sw=2.5)
        for x in (30, 72):
            s.circle(x, 84, 8, fill=INK, sw=2.5)
            s.circle(x, 84, 3, fill=MIST, stroke=None)
    elif i == 4:  # a parasol miniature from the night market
        s.line(50, 30, 50, 92, stroke=DARK_WOOD, sw=4)
        s.path("M14 44 q36 -40 72 0 q-9 -6 -18 0 q-9 -6 -18 0 q-9 -6 -18 0 q-9 -6 -18 0z", fill=BLUSH, sw=W_MAIN)
        s.path("M32 44 q18 -32 18 -30 q0 -2 18 30", stroke=BLUSH_SHADE, sw=2.5)
        s.circle(50, 13, 3, fill=GLOW, sw=2.5)
        for x in (24, 76):
            s.circle(x, 52, 4, fill=GLOW_LIGHT, sw=2.5)
        s.rect(38, 86, 24, 8, rx=3, fill=WOOD, sw=2.5)
    elif i == 5:  # a jar of shells from the sand
        s.rect(28, 34, 44, 58, rx=10, fill=PALE, sw=W_MAIN)
        s.rect(26, 26, 48, 12, rx=4, fill=WOOD, sw=W_DETAIL)
        s.path("M30 74 q20 -8 40 0 v10 q0 8 -8 8 h-24 q-8 0 -8 -8z", fill=LIGHT_WOOD, stroke=None)
        s.path("M40 72 l-7 -2 q7 -12 14 0z", fill=CREAM, sw=2.5)
        s.path("M56 66 q6 -6 10 2 q-4 4 -10 -2z", fill=BLUSH, sw=2.5)
        s.path("M34 40 l4 26", stroke=PAPER, sw=4)
    elif i == 6:  # a bottle with a note inside
        s.path("M42 14 h16 v18 q14 8 14 24 v30 q0 6 -6 6 h-32 q-6 0 -6 -6 v-30 q0 -16 14 -24z", fill=MIST, sw=W_MAIN)
        s.rect(42, 8, 16, 10, rx=3, fill=WOOD, sw=W_DETAIL)
        with s.group("rotate(-10 50 64)"):
            s.rect(36, 52, 28, 20, rx=2, fill=CREAM, sw=2.5)
            s.line(40, 60, 60, 60, stroke=SOFT_INK, sw=2.5)
        s.path("M36 44 l2 34", stroke=PAPER, sw=4)
    elif i == 7:  # the squirrel's present: a pine cone tied with a ribbon
        s.ellipse(50, 62, 22, 30, fill=WOOD, sw=W_MAIN)
        for y in (44, 58, 72):
            s.path("M32 %d q18 10 36 0" % y, stroke=WOOD_SHADE, sw=3)
            s.path("M36 %d l6 8 M64 %d l-6 8" % (y + 2, y + 2), stroke=DARK_WOOD, sw=2.5)
        s.path("M50 32 q-14 -14 -18 -2 q8 6 18 2 q14 -14 18 -2 q-8 6 -18 2z", fill=BLUSH, sw=2.5)
        s.path("M50 32 l-6 14 M50 32 l6 14", stroke=BLUSH_SHADE, sw=3)
    elif i == 8:  # a little wooden sign from the forest path
        s.rect(46, 44, 8, 50, rx=3, fill=WOOD_SHADE, sw=W_DETAIL)
        s.path("M18 22 h56 l10 12 l-10 12 h-56z", fill=LIGHT_WOOD, sw=W_MAIN)
        s.line(26, 30, 66, 30, stroke=SOFT_INK, sw=3)
        s.line(26, 38, 56, 38, stroke=SOFT_INK, sw=3)
        s.path("M40 94 q-4 -10 4 -14 M60 94 q4 -10 -4 -14", stroke=LEAF_SHADE, sw=3)
    else:  # the ticket of the first outing, propped up
        with s.group("rotate(-8 50 60)"):
            s.path("M16 40 h68 v10 a6 6 0 0 0 0 12 v10 h-68 v-10 a6 6 0 0 0 0 -12z", fill=CREAM, sw=W_MAIN)
            s.line(62, 42, 62, 70, stroke=CREAM_SHADE, sw=3)
            s.path(drop_d(38, 60, 6), fill=RAIN, sw=2.5)
            s.line(48, 52, 56, 52, stroke=SOFT_INK, sw=2.5)
            s.line(48, 60, 56, 60, stroke=SOFT_INK, sw=2.5)
            s.raw(heart(73, 56, 5, width=2.5))
        s.rect(40, 82, 20, 12, rx=3, fill=WOOD, sw=W_DETAIL)


def build(out):
    colour_sheets(out)
    walls(out)
    sheet(150, 130, 2, lamp_upgrade).save(out + "/" + DOWN + "light_up(150x130).svg")
    purifier().save(out + "/" + DOWN + "purifier.svg")
    sheet(60, 90, 2, light_switch).save(out + "/" + DOWN + "switch(60x90).svg")
    watering_can().save(out + "/" + DOWN + "watering_can.svg")
    turtle().save(out + "/" + DOWN + "turtle.svg")
    goldfish().save(out + "/" + DOWN + "goldfish.svg")
    goldfish_bowl().save(out + "/" + DOWN + "goldfish_bowl.svg")
    goldfish_glass().save(out + "/" + DOWN + "goldfish_glass.svg")
    marble().save(out + "/" + DOWN + "treasure2.svg")
    goods_shelf().save(out + "/" + DOWN + "goods_shelf.svg")
    sheet(100, 100, 10, souvenir).save(out + "/" + DOWN + "desk_goods(100x100).svg")


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else RES)
