"""The kitchen's food, drawn once each and embedded at every size: the ten
dishes and the eight seasonal ones (120 x 120, the plate's centre at 60, 74),
the ten ingredients and the eight seasonal ones (100 x 100), the four season
marks (48 x 48)."""

import math

from menukit import *       # noqa: F401,F403

SCARF = P["scarf"]
SCARF_SHADE = P["scarf-shade"]
SWEATER = P["sweater"]
SWEATER_SHADE = P["sweater-shade"]


# ---------------------------------------------------------------- vessels
def plate(s, cx=60, cy=78, rx=50, ry=20, fill=PAPER):
    s.ellipse(cx, cy + 4, rx, ry, fill=CREAM_SHADE, stroke=None)
    s.ellipse(cx, cy, rx, ry, fill=fill, sw=W_DETAIL)
    s.ellipse(cx, cy - 2, rx - 14, ry - 7, fill=None, stroke=CREAM_SHADE, sw=2.5)


def bowl(s, cx=60, top=62, w=84, h=40, fill=MIST, shade=MIST_SHADE):
    x0 = cx - w / 2
    s.path("M%s %s h%s q0 %s -%s %s h-%s q-%s 0 -%s -%sz"
           % (f(x0), f(top), f(w), f(h * 0.9), f(w * 0.22), f(h), f(w * 0.56), f(w * 0.22), f(w * 0.22), f(h)),
           fill=fill, sw=W_DETAIL)
    s.path("M%s %s q%s %s %s 0" % (f(x0 + 10), f(top + 14), f(w / 2 - 10), f(h * 0.55), f(w - 20)),
           stroke=shade, sw=2.5)
    s.rect(cx - 16, top + h - 2, 32, 8, rx=3, fill=shade, sw=2.5)


def rim(s, cx, top, w, fill):
    s.ellipse(cx, top, w / 2, 7, fill=fill, sw=W_DETAIL)


def glass(s, cx=60, top=40, w=56, h=62, fill=PALE):
    s.path("M%s %s h%s l-8 %s q-2 6 -8 6 h-%s q-6 0 -8 -6z" % (f(cx - w / 2), f(top), f(w), f(h - 6), f(w - 32)),
           fill=fill, sw=W_DETAIL)
    s.line(cx - w / 2 + 10, top + 10, cx - w / 2 + 15, top + h - 14, stroke=PAPER, sw=3)


# ---------------------------------------------------------------- bits
def rice(s, cx, cy, w, h):
    s.path("M%s %s q%s -%s %s 0z" % (f(cx - w / 2), f(cy), f(w / 2), f(h * 2), f(w)), fill=PAPER, sw=W_DETAIL)
    for dx, dy in ((-12, -8), (2, -14), (14, -6), (-4, -3), (8, -1)):
        s.ellipse(cx + dx, cy + dy, 3, 2, fill=CREAM_SHADE, stroke=None)


def carrot_bits(s, pts):
    for x, y in pts:
        s.rect(x - 3.5, y - 3.5, 7, 7, rx=2, fill=SWEATER, sw=2.5)


def green_bits(s, pts, fill=LEAF):
    for x, y in pts:
        s.circle(x, y, 3.5, fill=fill, sw=2.5)


def egg_white(s, cx, cy, k=1.0):
    s.path("M%s %s q%s -%s %s -%s q%s %s %s %s q%s %s -%s %s q-%s 0 -%s -%sz"
           % (f(cx - 30 * k), f(cy), f(6 * k), f(16 * k), f(26 * k), f(14 * k), f(22 * k), f(-4 * k), f(32 * k),
              f(10 * k), f(8 * k), f(14 * k), f(26 * k), f(8 * k), f(16 * k), f(22 * k), f(4 * k)),
           fill=PAPER, sw=W_DETAIL)
    s.circle(cx + 2 * k, cy - 3 * k, 10 * k, fill=GLOW, sw=W_DETAIL)
    s.circle(cx - 1 * k, cy - 6 * k, 3 * k, fill=GLOW_LIGHT, stroke=None)


def ham_slice(s, cx, cy, r=9):
    s.circle(cx, cy, r, fill=BLUSH, sw=2.5)
    s.circle(cx - 2, cy - 2, r * 0.35, fill=PAPER, stroke=None)


def mushroom(s, x, y, k=1.0, cap=WOOD):
    s.rect(x - 4 * k, y - 2 * k, 8 * k, 12 * k, rx=3 * k, fill=CREAM, sw=2.5)
    s.path("M%s %s q%s -%s %s 0z" % (f(x - 11 * k), f(y), f(11 * k), f(16 * k), f(22 * k)), fill=cap, sw=2.5)


def chestnut(s, x, y, k=1.0):
    s.path("M%s %s q%s -%s %s 0 q%s %s -%s %s q-%s 0 -%s -%sz"
           % (f(x - 11 * k), f(y), f(11 * k), f(22 * k), f(22 * k), f(2 * k), f(12 * k), f(11 * k), f(12 * k),
              f(9 * k), f(11 * k), f(12 * k)), fill=WOOD, sw=2.5)
    s.path("M%s %s q%s %s %s 0" % (f(x - 9 * k), f(y + 3 * k), f(9 * k), f(6 * k), f(18 * k)), stroke=CREAM, sw=2.5)


def prawn(s, x, y, k=1.0, flip=False):
    d = -1 if flip else 1
    s.path("M%s %s q%s -%s %s %s q-%s %s -%s %s"
           % (f(x - 14 * k * d), f(y - 6 * k), f(20 * k * d), f(12 * k), f(24 * k * d), f(10 * k),
              f(10 * k * d), f(14 * k), f(24 * k * d), f(2 * k)), stroke=BLUSH_SHADE, sw=9 * k)
    s.path("M%s %s q%s -%s %s %s q-%s %s -%s %s"
           % (f(x - 14 * k * d), f(y - 6 * k), f(20 * k * d), f(12 * k), f(24 * k * d), f(10 * k),
              f(10 * k * d), f(14 * k), f(24 * k * d), f(2 * k)), stroke=BLUSH, sw=5 * k)
    s.path("M%s %s l-%s -%s m0 %s l-%s -%s" % (f(x - 14 * k * d), f(y - 6 * k), f(6 * k * d), f(6 * k),
                                            f(6 * k), f(6 * k * d), f(2 * k)), stroke=INK, sw=2.5)


def clam(s, x, y, k=1.0, fill=CREAM):
    s.path("M%s %s q%s -%s %s 0 q-%s %s -%s 0z" % (f(x - 12 * k), f(y), f(12 * k), f(18 * k), f(24 * k),
                                                  f(12 * k), f(8 * k), f(12 * k)), fill=fill, sw=2.5)
    for dx in (-5, 0, 5):
        s.line(x + dx * k, y - 1 * k, x + dx * 0.4 * k, y - 10 * k, stroke=SOFT_INK, sw=2.5)


def bun(s, x, y, k=1.0):
    s.path("M%s %s q%s -%s %s 0 q0 %s -%s %s h-%s q-%s 0 -%s -%sz"
           % (f(x - 16 * k), f(y), f(16 * k), f(26 * k), f(32 * k), f(6 * k), f(6 * k), f(6 * k), f(20 * k),
              f(6 * k), f(6 * k), f(6 * k)), fill=PAPER, sw=W_DETAIL)
    s.path("M%s %s q%s -%s %s 0" % (f(x - 5 * k), f(y - 9 * k), f(5 * k), f(5 * k), f(10 * k)), stroke=CREAM_SHADE, sw=2.5)


def octopus_leg(s, x, y, k=1.0, d=1):
    s.path("M%s %s q%s %s %s %s q%s %s %s -%s"
           % (f(x), f(y), f(8 * k * d), f(10 * k), f(2 * k * d), f(16 * k), f(-6 * k * d), f(6 * k),
              f(-6 * k * d), f(2 * k)), stroke=BLUSH_SHADE, sw=7 * k)
    s.path("M%s %s q%s %s %s %s" % (f(x), f(y), f(8 * k * d), f(10 * k), f(2 * k * d), f(16 * k)),
           stroke=BLUSH, sw=3.5 * k)


def steam(s, x, y, k=1.0):
    for dx in (-14, 0, 14):
        s.path("M%s %s q-%s -%s 0 -%s q%s -%s 0 -%s"
               % (f(x + dx * k), f(y), f(7 * k), f(7 * k), f(14 * k), f(7 * k), f(7 * k), f(14 * k)),
               stroke=PALE, sw=4)


# ---------------------------------------------------------------- dishes
def d_fried_egg(s):
    plate(s)
    egg_white(s, 60, 74)


def d_egg_rice(s):
    plate(s)
    rice(s, 60, 80, 70, 22)
    carrot_bits(s, [(46, 70), (66, 64), (74, 73)])
    for x, y in ((54, 64), (70, 76)):
        s.ellipse(x, y, 6, 4, fill=GLOW, sw=2.5)
    ham_slice(s, 40, 78, 5)
    green_bits(s, [(60, 72), (48, 62)])


def d_vegetables(s):
    plate(s)
    for x, y, a in ((40, 74, -20), (56, 70, 15), (78, 76, -10)):
        s.rect(x - 14, y - 4, 28, 8, rx=4, fill=SWEATER, sw=2.5, )
    for x, y in ((48, 80), (70, 68), (84, 80)):
        s.path("M%s %s q8 -8 16 0 q-8 6 -16 0z" % (f(x - 8), f(y)), fill=LEAF, sw=2.5)
    for x, y in ((62, 82), (36, 66)):
        s.path("M%s %s q7 -10 14 0 q-7 6 -14 0z" % (f(x - 7), f(y)), fill=BLUSH_SHADE, sw=2.5)
    for x, y in ((70, 78), (44, 68)):
        s.circle(x, y, 5, fill=LEAF_SHADE, sw=2.5)


def d_sandwich(s):
    plate(s)
    for i, dx in enumerate((-16, 14)):
        x = 60 + dx
        s.path("M%s 86 l22 -46 l22 46z" % f(x - 22), fill=LIGHT_WOOD, sw=W_DETAIL)
        s.path("M%s 82 l18 -38 l18 38z" % f(x - 18), fill=CREAM, stroke=None)
        s.line(x - 16, 78, x + 16, 78, stroke=BLUSH, sw=4)
        s.line(x - 14, 72, x + 14, 72, stroke=GLOW, sw=4)
        s.path("M%s 66 q4 -4 8 0 q4 -4 8 0 q4 -4 8 0" % f(x - 12), stroke=LEAF, sw=3)


def d_tofu(s):
    plate(s)
    for x, y in ((42, 78), (60, 70), (78, 78)):
        s.rect(x - 12, y - 12, 24, 20, rx=5, fill=GLOW_SHADE, sw=W_DETAIL)
        s.rect(x - 8, y - 8, 10, 6, rx=3, fill=GLOW_LIGHT, stroke=None)
    green_bits(s, [(52, 82), (68, 84)])


def d_sausage_bread(s):
    plate(s)
    s.path("M22 78 q38 -34 76 0 q-6 12 -38 12 q-32 0 -38 -12z", fill=LIGHT_WOOD, sw=W_DETAIL)
    s.rect(24, 62, 72, 14, rx=7, fill=BLUSH_SHADE, sw=W_DETAIL)
    s.path("M36 66 l4 6 M52 66 l4 6 M68 66 l4 6 M84 66 l4 6", stroke=BLUSH, sw=3)
    s.path("M30 60 q10 -6 20 0 q10 6 20 0 q10 -6 20 0", stroke=GLOW, sw=3)


def d_steamed_eggs(s):
    s.ellipse(60, 94, 40, 8, fill=CREAM_SHADE, stroke=None)
    s.path("M22 56 h76 q0 34 -14 36 h-48 q-14 -2 -14 -36z", fill=WOOD, sw=W_DETAIL)
    s.path("M26 64 q34 10 68 0", stroke=WOOD_SHADE, sw=2.5)
    s.path("M22 56 q10 -22 38 -20 q28 -2 38 20z", fill=GLOW_LIGHT, sw=W_DETAIL)
    green_bits(s, [(48, 46), (66, 42), (76, 50)], LEAF)
    s.circle(56, 50, 2.5, fill=SWEATER, stroke=None)


def d_seaweed_soup(s):
    bowl(s, fill=CREAM, shade=CREAM_SHADE)
    rim(s, 60, 62, 84, CREAM_SHADE)
    s.path("M30 62 q8 -6 14 2 q6 -8 14 0 q8 -8 14 0 q6 -6 14 0", stroke=LEAF_SHADE, sw=5)
    s.circle(70, 60, 3, fill=PAPER, stroke=None)


def d_cucumber_soup(s):
    bowl(s, fill=MIST, shade=MIST_SHADE)
    rim(s, 60, 62, 84, PALE)
    for x in (40, 58, 76):
        s.circle(x, 62, 6, fill=LEAF, sw=2.5)
        s.circle(x, 62, 2.5, fill=PAPER, stroke=None)
    s.path("M48 58 q6 -6 12 0", stroke=LEAF_SHADE, sw=4)
    s.rect(64, 50, 12, 12, rx=3, fill=PAPER, sw=2.5)


def d_mushroom_rice(s):
    plate(s)
    rice(s, 60, 80, 70, 22)
    mushroom(s, 46, 70, 0.8)
    mushroom(s, 70, 66, 0.9)
    carrot_bits(s, [(56, 74), (78, 76)])
    green_bits(s, [(62, 64), (40, 78)])


def d_octopus(s):
    plate(s)
    s.ellipse(60, 76, 36, 10, fill=BLUSH_SHADE, stroke=None)
    for x, d in ((40, 1), (54, -1), (64, 1), (80, -1)):
        octopus_leg(s, x, 62, 1.0, d)
    green_bits(s, [(48, 80), (72, 80)])


def d_mugwort_cake(s):
    plate(s)
    for x, y in ((44, 78), (76, 78), (60, 64)):
        s.ellipse(x, y, 16, 10, fill=LEAF, sw=W_DETAIL)
        s.ellipse(x - 4, y - 3, 6, 3, fill=P["leaf-dark"], stroke=None)
    s.circle(60, 56, 3, fill=CREAM, stroke=None)


def d_watermelon_punch(s):
    bowl(s, fill=PALE, shade=MIST)
    rim(s, 60, 62, 84, BLUSH)
    for x, y in ((40, 60), (56, 56), (72, 60), (84, 58)):
        s.circle(x, y, 6, fill=BLUSH_SHADE, sw=2.5)
    s.path("M42 40 l12 -14 l12 14z", fill=BLUSH, sw=2.5)
    s.path("M42 40 h24", stroke=LEAF, sw=5)


def d_shaved_ice(s):
    glass(s, 60, 52, 64, 52, PALE)
    s.path("M28 54 q32 -44 64 0z", fill=PAPER, sw=W_DETAIL)
    s.path("M44 40 q16 -14 32 0 q-16 8 -32 0z", fill=WOOD_SHADE, sw=2.5)
    for x, y in ((52, 38), (62, 36), (70, 40)):
        s.circle(x, y, 2.5, fill=DARK_WOOD, stroke=None)
    s.circle(46, 48, 4, fill=LEAF, sw=2.5)


def d_chestnuts(s):
    plate(s, fill=CREAM)
    for x, y in ((40, 76), (58, 70), (76, 76), (50, 82), (68, 82)):
        chestnut(s, x, y, 0.9)


def d_prawns(s):
    plate(s)
    s.ellipse(60, 78, 38, 10, fill=CREAM, stroke=None)
    prawn(s, 50, 70)
    prawn(s, 72, 74, 1.0, True)
    s.path("M84 66 q6 -2 8 4", stroke=LEAF, sw=4)


def d_steamed_buns(s):
    s.ellipse(60, 96, 46, 8, fill=CREAM_SHADE, stroke=None)
    s.rect(16, 66, 88, 28, rx=10, fill=LIGHT_WOOD, sw=W_DETAIL)
    s.path("M22 78 h76 M22 86 h76", stroke=LIGHT_WOOD_SHADE, sw=2.5)
    bun(s, 40, 66, 0.9)
    bun(s, 80, 66, 0.9)
    bun(s, 60, 60, 1.0)
    steam(s, 60, 32, 0.7)


def d_clams(s):
    plate(s)
    s.ellipse(60, 78, 36, 10, fill=BLUSH_SHADE, stroke=None)
    for x, y, c in ((44, 76, CREAM), (62, 70, LAVENDER), (78, 78, CREAM), (56, 82, LAVENDER)):
        clam(s, x, y, 0.8, c)
    green_bits(s, [(70, 64)])


DISHES = [d_fried_egg, d_egg_rice, d_vegetables, d_sandwich, d_tofu, d_sausage_bread, d_steamed_eggs,
          d_seaweed_soup, d_cucumber_soup, d_mushroom_rice,
          d_octopus, d_mugwort_cake, d_watermelon_punch, d_shaved_ice, d_chestnuts, d_prawns, d_steamed_buns,
          d_clams]


def dish(i):
    s = Svg(120, 120)
    DISHES[i](s)
    return s


# ---------------------------------------------------------------- ingredients
def i_egg(s):
    s.path("M50 18 q26 2 26 42 q0 26 -26 26 q-26 0 -26 -26 q0 -40 26 -42z", fill=PAPER, sw=W_MAIN)
    s.ellipse(40, 42, 5, 9, fill=CREAM, stroke=None)


def i_carrot(s):
    s.path("M62 24 q14 6 10 18 l-36 44 q-6 4 -6 -4 l20 -50 q4 -10 12 -8z", fill=SWEATER, sw=W_MAIN)
    s.path("M50 46 l6 3 M44 60 l6 3", stroke=SWEATER_SHADE, sw=3)
    s.path("M66 26 q4 -12 14 -14 M68 28 q10 -4 16 2 M64 24 q-2 -10 4 -14", stroke=LEAF_SHADE, sw=4)


def i_milk(s):
    s.path("M34 36 l8 -14 h16 l8 14 v48 q0 6 -6 6 h-20 q-6 0 -6 -6z", fill=PAPER, sw=W_MAIN)
    s.rect(40, 12, 20, 10, rx=3, fill=RAIN, sw=W_DETAIL)
    s.rect(36, 50, 28, 20, rx=5, fill=MIST, sw=W_DETAIL)
    ui.drop_shape(s, 50, 62, 5, PAPER, sw=2.5)


def i_cucumber(s):
    s.path("M22 66 q30 -46 60 -44 q6 4 0 10 q-26 8 -54 44 q-8 2 -6 -10z", fill=LEAF, sw=W_MAIN)
    for x, y in ((40, 58), (54, 44), (68, 34)):
        s.circle(x, y, 2.5, fill=LEAF_SHADE, stroke=None)
    s.circle(82, 26, 4, fill=GLOW, sw=2.5)


def i_bread(s):
    s.path("M20 56 q0 -30 30 -30 q30 0 30 30 v22 q0 6 -6 6 h-48 q-6 0 -6 -6z", fill=LIGHT_WOOD, sw=W_MAIN)
    s.path("M28 58 q0 -22 22 -22 q22 0 22 22 v18 h-44z", fill=CREAM, stroke=None)
    s.path("M38 46 q12 -6 24 0", stroke=CREAM_SHADE, sw=3)


def i_paprika(s):
    s.path("M50 30 q-30 -4 -28 26 q2 30 28 30 q26 0 28 -30 q2 -30 -28 -26z", fill=BLUSH_SHADE, sw=W_MAIN)
    s.path("M50 32 q-6 22 0 52", stroke=SCARF_SHADE, sw=3)
    s.path("M50 30 q0 -12 10 -16", stroke=LEAF_SHADE, sw=5)
    s.ellipse(36, 48, 4, 8, fill=BLUSH, stroke=None)


def i_seaweed(s):
    s.rect(20, 30, 60, 48, rx=8, fill=LEAF_SHADE, sw=W_MAIN)
    s.path("M28 44 q10 -6 20 0 q10 6 20 0 M28 60 q10 -6 20 0 q10 6 20 0", stroke=LEAF, sw=3)


def i_ham(s):
    s.path("M24 60 q-4 -30 26 -34 q34 -2 30 30 q-2 28 -30 28 q-24 0 -26 -24z", fill=BLUSH, sw=W_MAIN)
    s.circle(42, 48, 6, fill=PAPER, stroke=None)
    s.path("M30 70 q20 10 44 -6", stroke=BLUSH_SHADE, sw=3)


def i_tofu(s):
    s.path("M24 42 l20 -12 h32 v36 l-20 14 h-32z", fill=CREAM_SHADE, sw=W_MAIN)
    s.rect(24, 42, 32, 38, rx=3, fill=PAPER, sw=W_MAIN)
    s.path("M56 42 l20 -12", stroke=INK, sw=W_DETAIL)


def i_mushroom(s):
    mushroom(s, 42, 52, 1.6)
    mushroom(s, 66, 60, 1.2, WOOD_SHADE)


def i_octopus(s):
    s.ellipse(50, 38, 20, 16, fill=BLUSH, sw=W_MAIN)
    for x, d in ((36, -1), (46, 1), (56, -1), (64, 1)):
        octopus_leg(s, x, 50, 1.3, d)
    s.circle(44, 36, 3, fill=INK, stroke=None)
    s.circle(56, 36, 3, fill=INK, stroke=None)


def i_mugwort(s):
    s.path("M50 86 q-2 -30 0 -60", stroke=LEAF_SHADE, sw=4)
    for y, d in ((34, -1), (48, 1), (62, -1), (72, 1)):
        s.path("M50 %d q%d -10 %d -4 q%d 8 %d 4z" % (y, 14 * d, 26 * d, -6 * d, -26 * d), fill=LEAF, sw=W_DETAIL)


def i_watermelon(s):
    s.path("M16 40 q34 60 68 0z", fill=LEAF_SHADE, sw=W_MAIN)
    s.path("M22 40 q28 48 56 0z", fill=BLUSH, stroke=None)
    s.line(16, 40, 84, 40, stroke=INK, sw=W_MAIN)
    for x, y in ((38, 50), (50, 58), (62, 50)):
        s.ellipse(x, y, 2.5, 4, fill=INK, stroke=None)


def i_red_bean(s):
    s.path("M24 52 q26 -30 52 0 v22 q0 8 -8 8 h-36 q-8 0 -8 -8z", fill=CREAM, sw=W_MAIN)
    s.ellipse(50, 52, 26, 8, fill=WOOD_SHADE, sw=W_DETAIL)
    for x, y in ((40, 50), (52, 48), (60, 53)):
        s.ellipse(x, y, 4, 3, fill=DARK_WOOD, stroke=None)
    s.rect(60, 18, 18, 18, rx=4, fill=PALE, sw=W_DETAIL)


def i_chestnut(s):
    chestnut(s, 40, 54, 1.5)
    chestnut(s, 64, 62, 1.2)


def i_prawn(s):
    prawn(s, 44, 46, 1.6)


def i_dough(s):
    s.ellipse(50, 70, 34, 10, fill=CREAM_SHADE, stroke=None)
    s.path("M18 66 q2 -34 32 -36 q30 2 32 36 q-32 10 -64 0z", fill=PAPER, sw=W_MAIN)
    s.path("M36 46 q8 -6 16 -2", stroke=CREAM_SHADE, sw=3)


def i_clam(s):
    clam(s, 38, 60, 1.5, CREAM)
    clam(s, 64, 66, 1.2, LAVENDER)


INGREDIENTS = [i_egg, i_carrot, i_milk, i_cucumber, i_bread, i_paprika, i_seaweed, i_ham, i_tofu, i_mushroom,
               i_octopus, i_mugwort, i_watermelon, i_red_bean, i_chestnut, i_prawn, i_dough, i_clam]


def ingredient(i):
    s = Svg(100, 100)
    INGREDIENTS[i](s)
    return s


# ---------------------------------------------------------------- seasons
def season_mark(s, i):
    s.circle(24, 24, 20, fill=PAPER, sw=W_DETAIL)
    if i == 0:    # spring: a blossom
        for k in range(5):
            a = math.radians(k * 72 - 90)
            s.circle(24 + 8 * math.cos(a), 24 + 8 * math.sin(a), 6, fill=BLUSH, sw=2.5)
        s.circle(24, 24, 3.5, fill=GLOW, stroke=None)
    elif i == 1:  # summer: the sun
        for k in range(8):
            a = math.radians(k * 45)
            s.line(24 + 10 * math.cos(a), 24 + 10 * math.sin(a), 24 + 15 * math.cos(a), 24 + 15 * math.sin(a),
                   stroke=GLOW_SHADE, sw=3)
        s.circle(24, 24, 7, fill=GLOW, sw=2.5)
    elif i == 2:  # autumn: a maple leaf
        s.path("M24 10 l4 8 l8 -3 l-3 8 l7 3 l-8 4 l2 7 l-10 -4 l-10 4 l2 -7 l-8 -4 l7 -3 l-3 -8 l8 3z",
               fill=SWEATER, sw=2.5)
        s.line(24, 24, 24, 38, stroke=WOOD_SHADE, sw=2.5)
    else:         # winter: a snowflake
        for k in range(3):
            a = math.radians(k * 60 + 90)
            s.line(24 - 13 * math.cos(a), 24 - 13 * math.sin(a), 24 + 13 * math.cos(a), 24 + 13 * math.sin(a),
                   stroke=RAIN, sw=3)
        s.circle(24, 24, 3, fill=MIST, sw=2.5)
