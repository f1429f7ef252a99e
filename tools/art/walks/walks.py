"""The walks' pictures (see build.py)."""

import os

from citykit import *  # noqa: F401,F403
import citykit as ck
import pieces               # noqa: E402  (the menu's dialogs and buttons)
import svgkit

W_OUT = "UI/Walk/"
# The paint cans in the colour panels' numbering (Rules/paint_cans), by the shop's item pictures.
CANS = ["mat1", "mat2", "shelf", "light", "window", "drawer", "book", "bed", "desk", "wall", "rug", "cabinet"]
PLACES = {"forest": {"colour": "leaf", "shade": "leaf-dark"}, "sea": {"colour": "rain", "shade": "rain-deep"}}

# Where the walk's things stand (scene pixels; the same as parts/ForestWalk.json, SeaWalk.json, WalkWindows.json).
SIGN = (0, 215)
SQUIRREL = (200, -400)
SHELLS = (-190, -470)
BOTTLE = (200, -490)
BOX_PLACES = ((-200, -440), (200, -440))


# ------------------------------------------------------------------ the places by season

def forest_view(season):
    s = Svg(W, H)
    pk.mk.embed_file(s, "UI/Outing/forest_front", W / 2, H / 2)
    if season == "spring":
        for x, y in ((90, 230), (300, 120), (520, 200), (650, 120)):
            pk.blossoms(s, x, y, 70, int(x), PAPER, 12)
        pk.petals(s, 81, 22, 0, W, 300, 1240)
        for x in (230, 470):
            for k in range(3):
                s.circle(x + k * 18, 1160 - (k % 2) * 10, 8, fill=BLUSH, sw=2.5)
    elif season == "autumn":
        s.path("M-20 -10 H740 V150 q-90 60 -180 10 q-90 60 -200 0 q-100 60 -200 0 q-80 40 -180 10 Z",
               fill=c("sweater"), sw=W_MAIN)
        pk.fallen_leaves(s, 83, 40, 20, 700, 820, 1260)
    elif season == "winter":
        s.path("M-20 -10 H740 V150 q-90 60 -180 10 q-90 60 -200 0 q-100 60 -200 0 q-80 40 -180 10 Z",
               fill=PALE, sw=W_MAIN)
        s.path("M-10 1080 q180 -40 370 -10 q190 30 370 -10 V1290 H-10 Z", fill=PAPER, sw=W_MAIN)
        for x in (180, 560):
            s.ellipse(x, 784, 64, 18, fill=PAPER, sw=W_DETAIL)
        g = pk.rnd(85)
        for _ in range(60):
            s.circle(g.uniform(10, W - 10), g.uniform(160, 1260), g.choice([3, 3.5, 4.5]), fill=PAPER, stroke=INK,
                     sw=2.5)
    return s


def sea_view(summer):
    s = Svg(W, H)
    pk.mk.embed_file(s, "UI/Outing/sea_front", W / 2, H / 2)
    if summer:
        # a second parasol and a towel: the beach in its season
        s.line(610, 1060, 590, 880, stroke=INK, sw=8)
        s.line(610, 1060, 590, 880, stroke=DARK_WOOD, sw=4)
        s.path("M500 910 q100 -100 200 -30 q-25 0 -50 8 q-25 -5 -50 5 q-25 -4 -50 8 q-25 -4 -50 9z", fill=GLOW, sw=W_MAIN)
        s.rect(380, 1180, 200, 60, rx=10, fill=c("scarf"), sw=W_MAIN)
        for x in (410, 450, 490, 530):
            s.line(x, 1184, x, 1236, stroke=PAPER, sw=5)
    else:
        # a quieter shore: seaweed and driftwood at the waterline
        s.rect(420, 1080, 200, 22, rx=11, fill=c("wood-light"), sw=W_MAIN)
        for x in (120, 330, 600):
            s.path("M%d 860 q10 -30 0 -50 M%d 860 q-12 -26 -4 -46" % (x, x + 10), stroke=LEAF_SHADE, sw=4)
    return s


# ------------------------------------------------------------------ things

def sign_board():
    s = Svg(580, 280)
    for x in (120, 460):
        s.rect(x - 10, 200, 20, 76, rx=6, fill=WOOD_SHADE, sw=W_DETAIL)
    s.rect(10, 10, 560, 210, rx=24, fill=c("wood-light"), sw=W_MAIN)
    s.rect(26, 26, 528, 178, rx=16, fill=CREAM, sw=W_DETAIL)
    for x, y in ((40, 40), (540, 40), (40, 190), (540, 190)):
        s.circle(x, y, 5, fill=WOOD_SHADE, stroke=None)
    return s


def squirrel():
    s = Svg(150, 150)
    pk.soft_shadow(s, 75, 140, 46, 6)
    # the tail: a big curl behind
    s.path("M70 130 C10 130 0 60 40 30 C70 10 100 40 80 60 C66 74 50 64 60 50", fill=c("hair-light"), sw=W_MAIN)
    s.ellipse(88, 104, 30, 34, fill=c("hair"), sw=W_MAIN)
    s.ellipse(96, 70, 24, 22, fill=c("hair"), sw=W_MAIN)
    s.path("M86 52 l4 -16 l10 14", fill=c("hair"), sw=W_DETAIL)
    s.circle(104, 66, 4, fill=INK, stroke=None)
    s.ellipse(92, 110, 14, 18, fill=CREAM, stroke=None)
    s.ellipse(116, 74, 5, 4, fill=BLUSH, stroke=None)
    # the acorn it holds
    s.ellipse(108, 100, 9, 11, fill=c("wood"), sw=2.5)
    s.path("M98 94 q10 -10 20 0 z", fill=DARK_WOOD, sw=2.5)
    return s


def heart():
    s = Svg(70, 64)
    s.path("M35 58 C10 40 4 26 12 16 C20 6 32 10 35 20 C38 10 50 6 58 16 C66 26 60 40 35 58 Z", fill=BLUSH, sw=W_DETAIL)
    s.path("M20 20 q4 -6 10 -2", stroke=PAPER, sw=3)
    return s


def shell_spot():
    s = Svg(170, 110)
    s.ellipse(85, 80, 76, 24, fill=c("cream-shade"), sw=W_DETAIL)
    for x, y, k, col in ((50, 80, 1.0, CREAM), (95, 86, 1.3, BLUSH), (130, 76, 0.9, c("lamp-light"))):
        s.path("M%s %s l%s %s q%s %s %s 0z" % (f(x), f(y), f(-12 * k), f(-4 * k), f(12 * k), f(-24 * k), f(24 * k)),
               fill=col, sw=2.5)
    s.path("M70 40 l6 -14 l6 14 M100 30 l5 -12 l5 12", stroke=SOFT_INK, sw=3)
    return s


def bottle():
    s = Svg(140, 90)
    pk.soft_shadow(s, 70, 80, 50, 6)
    s.path("M20 50 q0 -24 30 -24 h46 l14 10 h12 v16 h-12 l-14 10 h-46 q-30 0 -30 -12 z", fill=MIST, sw=W_MAIN)
    s.rect(118, 34, 14, 20, rx=4, fill=c("wood"), sw=2.5)
    s.rect(46, 36, 40, 18, rx=4, fill=PAPER, sw=2.5)
    s.path("M30 40 q6 -8 16 -8", stroke=PAPER, sw=3)
    return s


def box(kind):
    s = Svg(130, 120)
    pk.soft_shadow(s, 65, 112, 50, 6)
    body, lid = (c("wood"), c("wood-light")) if kind == "forest" else (c("rain"), c("mist"))
    s.rect(14, 44, 102, 66, rx=10, fill=body, sw=W_MAIN)
    s.rect(8, 26, 114, 28, rx=10, fill=lid, sw=W_MAIN)
    s.rect(56, 44, 18, 24, rx=5, fill=c("lamp"), sw=W_DETAIL)
    s.line(24, 80, 106, 80, stroke=c("wood-shade") if kind == "forest" else DEEP, sw=3)
    return s


def arrow(right):
    s = Svg(110, 110)
    s.circle(55, 58, 48, fill=c("cream-shade"), stroke=None)
    s.circle(55, 54, 48, fill=PAPER, sw=W_MAIN)
    d = "M42 30 L70 54 L42 78" if right else "M68 30 L40 54 L68 78"
    s.path(d, fill=None, stroke=DEEP, sw=10)
    return s


def steps_plate():
    s = Svg(170, 76)
    s.rect(4, 8, 162, 64, rx=30, fill=c("cream-shade"), stroke=None)
    s.rect(4, 4, 162, 64, rx=30, fill=PAPER, sw=W_MAIN)
    for k in range(2):
        s.ellipse(34 + k * 14, 40 - k * 12, 7, 10, fill=c("wood"), stroke=None)
    return s


def pill():
    return pieces.pill(220, 84, fill=LEAF, shade=LEAF_SHADE)


def card(w, h, icon):
    return pieces.card(w, h, pieces.big(icon))


def ic_box(s, x, y):
    s.rect(x - 18, y - 6, 36, 22, rx=5, fill=c("wood"), sw=W_DETAIL)
    s.rect(x - 20, y - 14, 40, 10, rx=4, fill=c("wood-light"), sw=W_DETAIL)


def ic_heart(s, x, y):
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(x), f(y + 14), f(x - 22), f(y - 2), f(x - 10), f(y - 20), f(x), f(y - 8), f(x + 10), f(y - 20), f(x + 22),
        f(y - 2), f(x), f(y + 14)), fill=BLUSH, sw=W_DETAIL)


def ic_path(s, x, y):
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - 20), f(y + 16), f(x - 4), f(y - 16), f(x + 4), f(y - 16),
                                             f(x + 20), f(y + 16)), fill=c("wood-light"), sw=W_DETAIL)


def letter():
    s = Svg(600, 560)
    s.rect(10, 14, 580, 536, rx=20, fill=c("cream-shade"), stroke=None)
    s.rect(6, 6, 580, 536, rx=20, fill=PAPER, sw=W_MAIN)
    for y in range(120, 500, 52):
        s.line(50, y, 550, y, stroke=MIST, sw=3)
    s.path("M470 30 q40 0 60 30", stroke=BLUSH, sw=4)
    return s


def colour_picture(place, can):
    tone = PLACES[place]
    s = Svg(200, 170)
    s.path("M30 120 C10 80 40 30 90 36 C120 10 180 30 176 80 C196 110 170 160 120 150 C80 170 40 160 30 120 Z",
           fill=c(tone["colour"]), sw=W_MAIN)
    s.ellipse(70, 70, 18, 10, fill=PAPER, stroke=None, opacity=0.6)
    pk.mk.embed_file(s, "UI/Shop/item_%s(140x112)" % CANS[can], 100, 96, 0.8, frame=0)
    # a can of the colour at the corner
    s.rect(140, 110, 44, 46, rx=8, fill=c(tone["shade"]), sw=W_DETAIL)
    s.rect(136, 104, 52, 12, rx=5, fill=c("silver"), sw=2.5)
    return s


def ingredient(place, lang):
    s = Svg(240, 230)
    if place == "forest":
        s.rect(100, 90, 40, 80, rx=14, fill=PAPER, sw=W_MAIN)
        s.path("M50 100 q70 -110 140 0 z", fill=c("wood"), sw=W_MAIN)
        for x, y in ((90, 70), (130, 60), (150, 86)):
            s.circle(x, y, 8, fill=CREAM, stroke=None)
        name = ("A forest mushroom", "Лесной гриб")
    else:
        for k, x in enumerate((80, 120, 160)):
            s.path("M%d 170 q-30 -50 0 -90 q30 -40 0 -70 q40 30 10 70 q-24 40 10 90 z" % x,
                   fill=c("leaf" if k % 2 else "leaf-dark"), sw=W_DETAIL)
        name = ("Seaweed", "Морская капуста")
    k = 0 if lang == "en" else 1
    words(s, name[k], 120, 214, fit(name[k], 28, 230, lang, True), lang, True, DEEP)
    return s


def window_card(w, h, icon):
    return card(w, h, icon)


# ------------------------------------------------------------------ the walk clip

def walk_clip():
    """The character walking on: the park pose's frames, quicker."""
    path = os.path.join(svgkit.RES, "Anim/mountain.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = [(0, 0.12), (1, 0.12), (2, 0.12), (1, 0.12)]
    with open(path, "w") as fh:
        fh.write('{ "loop": true,\n "frames": [\n')
        fh.write(",\n".join('  {"picture": "UI/Char/char_park(360x560)", "frame": %d, "duration": %s}' % (fr, d)
                            for fr, d in frames))
        fh.write("\n ] }\n")
    return "Anim/mountain"


HEADING = "## Forest and seaside walks"


INTRO = ("Made by `tools/art/walks/build.py`, over the base looks of `## Outings`: the forest path by season "
             "(`mo_back` summer, ` (3)` spring, ` (4)` autumn, ` (2)` winter) and the shore (`sea_background`, "
             "` (2)` summer); the walk's things (sign, squirrel, heart, shell spot, bottle, boxes, arrows, step "
             "plate), the windows (a box's find, the squirrel's and the shells' question, the walk's end, the "
             "bottle's letter), each place's colour for the twelve paint cans, the rare ingredients in both "
             "languages, and the walk clip `Anim/mountain`.")


def build():
    out = []
    for season, suffix in (("spring", " (3)"), ("summer", ""), ("autumn", " (4)"), ("winter", " (2)")):
        out.append(save(forest_view(season), "UI/park_playground/mo_back" + suffix))
    out.append(save(sea_view(False), "UI/city/sea_background"))
    out.append(save(sea_view(True), "UI/city/sea_background (2)"))
    out.append(save(sign_board(), W_OUT + "sign"))
    out.append(save(squirrel(), W_OUT + "squirrel"))
    out.append(save(heart(), W_OUT + "heart"))
    out.append(save(shell_spot(), W_OUT + "shells"))
    out.append(save(bottle(), W_OUT + "bottle"))
    out.append(save(letter(), W_OUT + "letter"))
    for kind in PLACES:
        out.append(save(box(kind), W_OUT + kind + "_box"))
        for can in range(12):
            out.append(save(colour_picture(kind, can), W_OUT + "%s_colour%d" % (kind, can)))
        for lang in LANGS:
            out.append(save(ingredient(kind, lang), W_OUT + kind + "_ingredient" + ("" if lang == "en" else "_ru")))
    out.append(save(arrow(False), W_OUT + "arrow_left"))
    out.append(save(arrow(True), W_OUT + "arrow_right"))
    out.append(save(steps_plate(), W_OUT + "steps"))
    out.append(save(pill(), W_OUT + "button"))
    out.append(save(window_card(560, 560, ic_box), W_OUT + "find_window"))
    out.append(save(window_card(560, 380, ic_heart), W_OUT + "feed_window"))
    out.append(save(window_card(560, 420, ic_path), W_OUT + "end_window"))
    out.append(walk_clip())
    ck.write_section(HEADING, INTRO, out)
    return out
