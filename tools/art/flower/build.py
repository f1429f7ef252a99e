#!/usr/bin/python3
"""Builds the flower's pictures (UI/Seed): the grown flower and its pot in
the five colours the park shop sells, each with its locked picture, drawn
over the pot's stage sheet (UI/Roomdown/head_flowerseed) so that they stand
where it stands; the watering can in its first and new looks, empty and
full; the watering window, the colour window and the colour button; and
their section of docs/art-inventory.md.

    /usr/bin/python3 tools/art/flower/build.py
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
import furniture_down       # noqa: E402  (the pot the stages stand in)
import lower_room           # noqa: E402  (the room's first watering can)
from furniture_up import shadow  # noqa: E402

S = "UI/Seed/"
HEADING = "## Flower"
BASE = 162  # the pot's foot in the stage sheet's frames

# Petals and heart of the flower's colours: its own blush, lavender, white,
# sky blue, sunflower.
FLOWER = [(BLUSH, GLOW), (LAVENDER, GLOW_LIGHT), (PAPER, GLOW), (RAIN, GLOW_LIGHT), (GLOW, WOOD)]
POT = [BLUSH, RAIN, LEAF, CREAM, LAVENDER]


def lock(s, x, y):
    s.rect(x - 13, y - 2, 26, 22, rx=5, fill=SOFT_INK, sw=W_DETAIL)
    s.path("M%s %s v-8 q0 -10 9 -10 q9 0 9 10 v8" % (f(x - 9), f(y - 2)), stroke=INK, sw=W_DETAIL)
    s.circle(x, y + 8, 3, fill=PAPER, stroke=None)


def bloom(s, i):
    """The grown flower without its pot: a tall stem, broad leaves and one
    big bloom with a bud beside it."""
    locked = i >= len(FLOWER)
    petal, heart = (MIST, MIST_SHADE) if locked else FLOWER[i]
    leaf = MIST_SHADE if locked else LEAF
    stem = MIST_SHADE if locked else LEAF_SHADE
    top = BASE - 46 - 92
    s.path("M50 %d C44 %d 56 %d 50 %d" % (BASE - 46, BASE - 80, BASE - 110, top), stroke=stem, sw=4)
    for y, d in ((BASE - 62, -1), (BASE - 76, 1), (BASE - 96, -1), (BASE - 108, 1)):
        s.path("M50 %d q%d -14 %d -6 q%d 10 %d 6z" % (y, 14 * d, 28 * d, -8 * d, -28 * d), fill=leaf, sw=W_DETAIL)
    s.path("M50 %d q14 -8 22 -24" % (BASE - 90), stroke=stem, sw=3)
    s.ellipse(72, BASE - 118, 6, 9, fill=petal, sw=2.5)
    for k in range(7):
        a = -math.pi / 2 + k * 2 * math.pi / 7
        s.ellipse(50 + math.cos(a) * 13, top + 6 + math.sin(a) * 13, 10, 7, fill=petal, sw=W_DETAIL)
    s.circle(50, top + 6, 8, fill=heart, sw=W_DETAIL)
    if locked:
        lock(s, 50, top + 2)


def coloured_pot(s, i):
    locked = i >= len(POT)
    shadow(s, 50, BASE, 36, 5)
    furniture_down.pot(s, 50, BASE, 60, 40, MIST if locked else POT[i])
    s.ellipse(50, BASE - 44, 28, 4, fill=DARK_WOOD, stroke=None)
    if not locked:
        s.path("M%d %d q10 -6 20 0 q10 6 20 0" % (30, BASE - 22), stroke=PAPER, sw=3)
    else:
        lock(s, 50, BASE - 26)


def can(s, i):
    """The watering can: 0 the first look empty, 1 full; 2 the new look
    empty, 3 full (water drops from its rose)."""
    if i < 2:
        kit.embed(s, lower_room.watering_can(), 36, 30, 1.0, exact=True)
    else:
        shadow(s, 34, 54, 28, 4)
        s.path("M12 52 h36 q4 0 4 -4 l2 -24 h-46 l2 24 q0 4 2 4z", fill=BLUSH, sw=W_MAIN)
        s.path("M54 30 l12 -12 l3 3 l-12 14z", fill=BLUSH, sw=W_DETAIL)
        s.ellipse(67, 16, 5, 7, fill=BLUSH_SHADE, sw=2.5)
        s.path("M16 24 q16 -22 32 0", stroke=GLOW_SHADE, sw=4)
        for k in range(5):
            a = k * 2 * math.pi / 5
            s.circle(30 + math.cos(a) * 5, 38 + math.sin(a) * 5, 3.5, fill=PAPER, stroke=None)
        s.circle(30, 38, 2.5, fill=GLOW, stroke=None)
    if i % 2 == 1:
        s.ellipse(30, 24, 16, 3, fill=RAIN, stroke=None)
        for x, y in ((64, 28), (69, 34)):
            ui.drop_shape(s, x, y, 3, MIST, sw=2.5)


def ic_can(s, x, y):
    kit.embed(s, sheet_frame(can, 3, 72, 60), x, y, 0.62, exact=True)


def ic_palette(s, x, y, k=1.0):
    s.path("M%s %s q%s 0 %s %s q0 %s %s %s q%s 0 %s %s q0 %s %s %s h%s q%s 0 %s %s q0 %s %s %sz"
           % (f(x + 2 * k), f(y - 20 * k), f(-22 * k), f(-22 * k), f(20 * k), f(22 * k), f(22 * k), f(22 * k),
              f(6 * k), f(6 * k), f(-6 * k), f(-6 * k), f(6 * k), f(-6 * k), f(6 * k), f(8 * k), f(8 * k),
              f(-12 * k), f(-18 * k), f(-26 * k), f(-18 * k)), fill=PAPER, sw=W_DETAIL)
    for (dx, dy), c in zip(((-10, -8), (2, -12), (12, -4), (-12, 6)), (BLUSH, GLOW, RAIN, LEAF)):
        s.circle(x + dx * k, y + dy * k, 4 * k, fill=c, sw=2)


def sheet_frame(draw, i, w, h):
    s = Svg(w, h)
    draw(s, i)
    return s


def water_window():
    s = pieces.card(560, 440, pieces.big(ic_can, 1.4))
    s.rect(60, 196, 440, 70, rx=30, fill=CREAM, stroke=CREAM_SHADE, sw=3)
    return s


def colour_window():
    s = pieces.card(600, 700, pieces.big(ic_palette, 1.4))
    for x in (150, 450):
        s.rect(x - 110, 130, 220, 360, rx=30, fill=CREAM, stroke=CREAM_SHADE, sw=3)
    return s


def colour_button():
    s = Svg(56, 56)
    s.circle(28, 30, 24, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.circle(28, 27, 24, fill=CREAM, sw=W_DETAIL)
    ic_palette(s, 26, 28, 0.72)
    return s


USE = {
    S + "flower_colour(100x170)": "the grown flower without its pot, over the pot's stage sheet: frames 0-4 its colours "
                                  "(blush, lavender, white, sky blue, sunflower), 5 a colour not bought",
    S + "pot_colour(100x170)": "the pot in its colours (blush, sky blue, leaf, cream, lavender), 5 a colour not bought",
    S + "can(72x60)": "the watering can by the drawer: 0 the first look empty, 1 full; 2 the new look (a colour "
                      "bought) empty, 3 full",
    S + "water_window": "the watering window: the prices' plaque at its middle",
    S + "colour_window": "the colour window: the flower's column at the left, the pot's at the right",
    S + "btn_colour": "the colour button by the pot, once a colour is bought",
}


INTRO = ("Made by `tools/art/flower/build.py`; the stages of the pot are the room's sheet "
         "`UI/Roomdown/head_flowerseed(100x170)` (in the rooms' section). Words are the scene's.")


def section(paths):
    return svgkit.inventory_section(HEADING, INTRO, USE, paths)


def build():
    out = []
    out.append(save(sheet(100, 170, len(FLOWER) + 1, bloom), S + "flower_colour(100x170)"))
    out.append(save(sheet(100, 170, len(POT) + 1, coloured_pot), S + "pot_colour(100x170)"))
    out.append(save(sheet(72, 60, 4, can), S + "can(72x60)"))
    out.append(save(water_window(), S + "water_window"))
    out.append(save(colour_window(), S + "colour_window"))
    out.append(save(colour_button(), S + "btn_colour"))
    return out


def main():
    svgkit.write_section(HEADING, section(build()))


if __name__ == "__main__":
    main()
