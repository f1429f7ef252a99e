#!/usr/bin/python3
"""Builds the kitchen's pictures (UI/Cook): the dishes and ingredients with
their seasonal ones and the season marks, the dishes' big pictures, the pan
on the flame, the gas range's and the icebox's windows with what their
levels add, the rows and slots, the confirmation, the dirty dish and the
storage's seasonal decorations; and their section of docs/art-inventory.md.

    /usr/bin/python3 tools/art/cook/build.py

Needs python3-fonttools and the game's fonts (fonts-lato, fonts-paratype).
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "menu"))

from menukit import *       # noqa: E402,F401,F403
import menukit as kit       # noqa: E402
import pieces               # noqa: E402
import svgkit               # noqa: E402
import food                 # noqa: E402

C = "UI/Cook/"
HEADING = "## Kitchen"
HOT = {0, 1, 2, 4, 5, 6, 7, 9, 10, 14, 15, 16, 17}  # the dishes served steaming


# ---------------------------------------------------------------- icons
def ic_pan(s, x, y):
    s.ellipse(x - 4, y + 2, 16, 10, fill=SOFT_INK, sw=W_DETAIL)
    s.ellipse(x - 4, y, 11, 6, fill=GLOW, stroke=None)
    s.rect(x + 10, y - 2, 16, 6, rx=3, fill=WOOD, sw=2.5)


def ic_icebox(s, x, y):
    s.rect(x - 13, y - 18, 26, 36, rx=5, fill=PAPER, sw=W_DETAIL)
    s.line(x - 13, y - 4, x + 13, y - 4, stroke=INK, sw=2.5)
    s.line(x + 7, y - 14, x + 7, y - 8, stroke=INK, sw=2.5)
    s.line(x + 7, y + 2, x + 7, y + 10, stroke=INK, sw=2.5)


# ---------------------------------------------------------------- sheets
def dish_frame(s, i):
    kit.embed(s, food.dish(i), 60, 60, 1.0, exact=True)


def ingredient_frame(s, i):
    kit.embed(s, food.ingredient(i), 50, 50, 1.0, exact=True)


def illust(s, i):
    """A dish served: on a checked placemat under a soft lamp glow."""
    s.rect(6, 6, 468, 388, rx=40, fill=GLOW_LIGHT, sw=W_MAIN)
    s.circle(240, 150, 150, fill=GLOW, stroke=None, opacity=0.3)
    s.path(svgkit.rrect_path(60, 250, 360, 110, 30), fill=PAPER, sw=W_DETAIL)
    for x in range(84, 400, 48):
        s.rect(x, 262, 24, 86, rx=6, fill=BLUSH, stroke=None, opacity=0.5)
    s.path(svgkit.rrect_path(60, 250, 360, 110, 30), fill=None, sw=W_DETAIL)
    kit.embed(s, food.dish(i), 240, 200, 2.9)
    if i in HOT:
        food.steam(s, 240, 70, 1.4)
    s.raw(sparkle(92, 92, 12))
    s.raw(sparkle(392, 120, 9))


def pen(s, i):
    """The pan on the flame: the food tossed up (0) and landed with steam (1)."""
    for k, x in enumerate((110, 150, 190)):
        h = 40 if (k + i) % 2 == 0 else 30
        s.path("M%d 246 q-16 -%d 0 -%d q16 %d 0 %dz" % (x, h // 2, h, h // 2, h), fill=GLOW, sw=W_DETAIL)
        s.path("M%d 244 q-7 -%d 0 -%d q7 %d 0 %dz" % (x, h // 4, h // 2, h // 4, h // 2), fill=GLOW_LIGHT,
               stroke=None)
    s.rect(60, 238, 180, 14, rx=6, fill=SOFT_INK, sw=W_DETAIL)
    s.path("M40 176 h200 q-6 42 -46 48 h-108 q-40 -6 -46 -48z", fill=NIGHT, sw=W_MAIN)
    s.ellipse(140, 176, 100, 18, fill=DEEP_SHADE, sw=W_MAIN)
    s.rect(236, 166, 74, 18, rx=9, fill=WOOD, sw=W_DETAIL)
    s.circle(296, 175, 4, fill=DARK_WOOD, stroke=None)
    up = 0 if i == 0 else 1
    bits = [(100, 130, food.carrot_bits), (140, 110, food.green_bits), (180, 135, food.carrot_bits)]
    for x, y, draw in bits:
        draw(s, [(x, y + up * 46)])
    s.ellipse(118 + up * 8, 150 + up * 24, 14, 8, fill=GLOW, sw=2.5)
    s.ellipse(166 - up * 6, 142 + up * 30, 10, 6, fill=BLUSH, sw=2.5)
    if i == 1:
        food.steam(s, 140, 120, 1.3)
    else:
        for x, y in ((84, 96), (204, 90)):
            s.line(x, y, x - 10, y - 12, stroke=INK, sw=3)


def range_part(s, i):
    """What a better gas range brings: kettle, ladle, pot, spatula, salt, pepper."""
    if i == 0:
        s.path("M18 66 q0 -36 26 -36 q26 0 26 36z", fill=RAIN, sw=W_DETAIL)
        s.path("M30 34 q14 -16 28 0", stroke=INK, sw=3)
        s.path("M66 52 l10 -8", stroke=INK, sw=4)
        s.rect(14, 64, 60, 8, rx=4, fill=DEEP, sw=2.5)
    elif i == 1:
        s.line(56, 12, 40, 56, stroke=WOOD, sw=7)
        s.line(56, 12, 40, 56, stroke=LIGHT_WOOD, sw=3)
        s.path("M22 56 q18 -8 34 4 q-4 16 -18 14 q-16 -2 -16 -18z", fill=PALE, sw=W_DETAIL)
    elif i == 2:
        s.rect(14, 32, 52, 38, rx=8, fill=BLUSH, sw=W_DETAIL)
        s.rect(10, 26, 60, 10, rx=5, fill=BLUSH_SHADE, sw=W_DETAIL)
        s.rect(34, 18, 12, 8, rx=3, fill=INK, stroke=None)
        s.path("M22 48 h36", stroke=BLUSH_SHADE, sw=3)
    elif i == 3:
        s.rect(36, 38, 8, 36, rx=4, fill=WOOD, sw=2.5)
        s.rect(26, 10, 28, 30, rx=6, fill=SOFT_INK, sw=W_DETAIL)
        s.path("M33 18 v14 M40 18 v14 M47 18 v14", stroke=SILVER_LIGHT, sw=2.5)
    elif i == 4:
        s.path("M26 30 h28 l4 40 q0 4 -4 4 h-28 q-4 0 -4 -4z", fill=PAPER, sw=W_DETAIL)
        s.rect(26, 18, 28, 14, rx=5, fill=MIST, sw=2.5)
        for x in (34, 40, 46):
            s.circle(x, 25, 1.5, fill=INK, stroke=None)
    else:
        s.path("M30 30 h20 l6 40 q0 4 -4 4 h-24 q-4 0 -4 -4z", fill=WOOD, sw=W_DETAIL)
        s.circle(40, 22, 10, fill=DARK_WOOD, sw=W_DETAIL)
        s.rect(37, 8, 6, 8, rx=3, fill=DARK_WOOD, sw=2.5)


SILVER_LIGHT = P["silver-light"]


def ice_part(s, i):
    """What a better icebox brings: a heart magnet, the bottle rack, the inner
    light, the crisper drawer."""
    if i == 0:
        ui.heart(s, 60, 50, 26, fill=BLUSH, sw=W_DETAIL)
        s.circle(52, 42, 5, fill=PAPER, stroke=None)
    elif i == 1:
        s.rect(8, 66, 104, 12, rx=5, fill=MIST_SHADE, sw=W_DETAIL)
        for x, c in ((30, PAPER), (60, LEAF), (90, GLOW_LIGHT)):
            s.path("M%d 66 v-30 l6 -10 v-8 h8 v8 l6 10 v30z" % (x - 10), fill=c, sw=W_DETAIL)
    elif i == 2:
        s.circle(60, 50, 40, fill=GLOW_LIGHT, stroke=None, opacity=0.5)
        s.rect(40, 36, 40, 20, rx=10, fill=GLOW_LIGHT, sw=W_DETAIL)
    else:
        s.rect(8, 20, 104, 62, rx=10, fill=PALE, sw=W_DETAIL)
        s.rect(40, 30, 40, 8, rx=4, fill=MIST_SHADE, stroke=None)
        food.green_bits(s, [(30, 66), (44, 62), (76, 66), (90, 62)], LEAF)


def season(s, i):
    food.season_mark(s, i)


# ---------------------------------------------------------------- windows
def gasrange_window():
    s = pieces.card(640, 900, pieces.big(ic_pan))
    # the range's top: a rail for its utensils over the list
    s.rect(34, 124, 572, 16, rx=8, fill=LIGHT_WOOD_SHADE, sw=W_DETAIL)
    s.rect(40, 150, 560, 640, rx=26, fill=CREAM, stroke=CREAM_SHADE, sw=3)
    return s


def icebox_window():
    s = pieces.card(640, 900, pieces.big(ic_icebox))
    s.rect(40, 180, 560, 560, rx=30, fill=PALE, sw=W_DETAIL)
    s.rect(56, 196, 528, 528, rx=22, fill=None, stroke=MIST, sw=3)
    for y in (430, 630):
        s.rect(60, y, 520, 10, rx=5, fill=MIST_SHADE, stroke=None)
    s.rect(600, 320, 10, 120, rx=5, fill=MIST_SHADE, sw=2.5)
    return s


def dish_row():
    s = Svg(560, 130)
    s.rect(8, 9, 544, 114, rx=34, fill=CREAM_SHADE, stroke=None)
    s.rect(5, 5, 544, 112, rx=34, fill=PAPER, sw=W_MAIN)
    s.circle(70, 61, 48, fill=CREAM, sw=W_DETAIL)
    s.rect(410, 34, 126, 54, rx=26, fill=CREAM, stroke=CREAM_SHADE, sw=3)
    return s


def recipe_tile():
    s = Svg(130, 130)
    s.rect(8, 9, 116, 116, rx=26, fill=CREAM_SHADE, stroke=None)
    s.rect(5, 5, 116, 116, rx=26, fill=PAPER, sw=W_DETAIL)
    return s


def slot():
    s = Svg(160, 170)
    s.ellipse(80, 140, 58, 14, fill=MIST, stroke=None)
    s.circle(80, 80, 60, fill=None, stroke=MIST, sw=3)
    return s


def tab(s, i):
    """The icebox's two pages: ingredients and recipes, 1 the one shown (pressed in)."""
    fill = CREAM_SHADE if i == 1 else PAPER
    s.rect(8, 9, 204, 60, rx=28, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.rect(5, 5, 204, 60, rx=28, fill=fill, sw=W_DETAIL)


def confirm():
    s = pieces.card(560, 500, pieces.big(ic_pan))
    s.circle(280, 180, 70, fill=CREAM, stroke=CREAM_SHADE, sw=3)
    s.rect(120, 300, 320, 56, rx=26, fill=CREAM, stroke=CREAM_SHADE, sw=3)
    return s


def dirty_dish():
    s = Svg(120, 80)
    s.ellipse(60, 66, 50, 10, fill=INK, stroke=None, opacity=0.15)
    for k, y in enumerate((58, 48, 38)):
        s.ellipse(60 + (k % 2) * 4, y, 44 - k * 4, 12, fill=PAPER, sw=W_DETAIL)
    s.ellipse(62, 36, 24, 6, fill=CREAM_SHADE, stroke=None)
    for x, y in ((50, 34), (66, 37), (74, 33)):
        s.circle(x, y, 3, fill=WOOD_SHADE, stroke=None)
    for x, y, r in ((26, 22, 7), (96, 18, 6), (84, 8, 4)):
        s.circle(x, y, r, fill=PALE, sw=2.5)
    return s


# ---------------------------------------------------------------- decorations
def deco_leaf():
    s = Svg(70, 70)
    s.rect(6, 6, 58, 58, rx=14, fill=PAPER, sw=W_DETAIL)
    s.path("M35 12 l5 10 l10 -4 l-4 10 l9 4 l-10 5 l3 9 l-13 -5 l-13 5 l3 -9 l-10 -5 l9 -4 l-4 -10 l10 4z",
           fill=food.SWEATER, sw=2.5)
    s.line(35, 32, 35, 56, stroke=WOOD_SHADE, sw=3)
    return s


def deco_scarf():
    s = Svg(100, 140)
    s.circle(50, 12, 6, fill=WOOD, sw=2.5)
    s.path("M20 24 q30 -16 60 0 q4 10 -4 14 q-26 -10 -52 0 q-8 -4 -4 -14z", fill=food.SCARF, sw=W_DETAIL)
    for x0 in (22, 62):
        s.rect(x0, 34, 18, 90, rx=7, fill=food.SCARF, sw=W_DETAIL)
        for y in (56, 80, 104):
            s.rect(x0 + 2, y, 14, 8, rx=3, fill=CREAM, stroke=None)
        s.path("M%d 124 v10 M%d 124 v10 M%d 124 v10" % (x0 + 4, x0 + 9, x0 + 14), stroke=food.SCARF_SHADE, sw=3)
    return s


def deco_woodflower():
    s = Svg(80, 120)
    s.path("M24 76 h32 l-4 36 q0 4 -4 4 h-16 q-4 0 -4 -4z", fill=RAIN, sw=W_DETAIL)
    s.line(40, 76, 40, 44, stroke=WOOD_SHADE, sw=4)
    s.path("M40 62 q-12 -2 -14 -12 q10 0 14 10", fill=LEAF, sw=2.5)
    for k in range(6):
        a = math.radians(k * 60)
        s.ellipse(40 + 12 * math.cos(a), 30 + 12 * math.sin(a), 8, 8, fill=LIGHT_WOOD, sw=2.5)
    s.circle(40, 30, 7, fill=WOOD, sw=2.5)
    return s


def deco_hat():
    """The summer hat on its peg in the wall."""
    s = Svg(130, 80)
    s.circle(65, 10, 6, fill=WOOD, sw=2.5)
    s.ellipse(65, 56, 58, 14, fill=GLOW_LIGHT, sw=W_DETAIL)
    s.path("M36 54 q0 -40 29 -40 q29 0 29 40z", fill=GLOW_LIGHT, sw=W_DETAIL)
    s.path("M37 44 q28 8 56 0 v8 q-28 8 -56 0z", fill=BLUSH, sw=2.5)
    s.path("M50 30 q15 -6 30 0", stroke=GLOW_SHADE, sw=2.5)
    return s


USE = {
    C + "dish(120x120)": "the dishes: frames 0-9 the ten dishes, 10-17 the seasonal two of spring, summer, autumn, "
                         "winter (the gas range's rows, the recipes, the confirmation)",
    C + "illust(480x400)": "a dish served, in the frames of the dishes: the picture after cooking",
    C + "ingredient(100x100)": "the icebox's ingredients in its slots' order (Rules/icebox), then the two seasonal "
                               "ones of each season",
    C + "season(48x48)": "the season marks: spring, summer, autumn, winter",
    C + "pen(320x260)": "the pan on the flame: 0 the food tossed up, 1 landed with steam",
    C + "gasrange_window": "the gas range's window: the utensils' rail at its top, the four rows below",
    C + "icebox_window": "the icebox's window: the open icebox, two shelves of three slots",
    C + "range_parts(80x80)": "what a better gas range adds to its window: kettle, ladle, pot, spatula, salt, pepper",
    C + "ice_parts(120x100)": "what a better icebox adds: the magnet, the bottle rack, the light, the crisper",
    C + "dish_row": "a dish on the gas range: its picture at the left, the name, the heart price at the right",
    C + "recipe": "a dish on the recipe page", C + "slot": "an icebox slot (the ingredient stands over it)",
    C + "tab(220x72)": "the icebox's page buttons: 0 the page not shown, 1 the one shown",
    C + "confirm": "the cooking confirmation: the dish in the round, the price on the plaque",
    C + "dirty_dish": "the dishes left after cooking, on the kitchen floor by the icebox (back view)",
    C + "deco_leaf": "the storage's autumn leaf sticker, on the icebox door",
    C + "deco_scarf": "the storage's winter scarf, on a peg by the ladder",
    C + "deco_woodflower": "the storage's spring wood flower, on the shelf",
    C + "deco_hat": "the storage's summer hat, on its peg above the shelf",
}


INTRO = ("Made by `tools/art/cook/build.py` (food.py draws each dish and ingredient once; the sheets and the "
         "big pictures embed them). Words are the scene's.")


def section(paths):
    return svgkit.inventory_section(HEADING, INTRO, USE, paths)


def build():
    out = []
    n = len(food.DISHES)
    out.append(save(sheet(120, 120, n, dish_frame), C + "dish(120x120)"))
    out.append(save(sheet(480, 400, n, illust), C + "illust(480x400)"))
    out.append(save(sheet(100, 100, len(food.INGREDIENTS), ingredient_frame), C + "ingredient(100x100)"))
    out.append(save(sheet(48, 48, 4, season), C + "season(48x48)"))
    out.append(save(sheet(320, 260, 2, pen), C + "pen(320x260)"))
    out.append(save(gasrange_window(), C + "gasrange_window"))
    out.append(save(icebox_window(), C + "icebox_window"))
    out.append(save(sheet(80, 80, 6, range_part), C + "range_parts(80x80)"))
    out.append(save(sheet(120, 100, 4, ice_part), C + "ice_parts(120x100)"))
    out.append(save(dish_row(), C + "dish_row"))
    out.append(save(recipe_tile(), C + "recipe"))
    out.append(save(slot(), C + "slot"))
    out.append(save(sheet(220, 72, 2, tab), C + "tab(220x72)"))
    out.append(save(confirm(), C + "confirm"))
    out.append(save(dirty_dish(), C + "dirty_dish"))
    out.append(save(deco_leaf(), C + "deco_leaf"))
    out.append(save(deco_scarf(), C + "deco_scarf"))
    out.append(save(deco_woodflower(), C + "deco_woodflower"))
    out.append(save(deco_hat(), C + "deco_hat"))
    return out


def main():
    svgkit.write_section(HEADING, section(build()))


if __name__ == "__main__":
    main()
