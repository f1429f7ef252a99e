"""The city's food truck: the truck parked at the corner (its seller at the
hatch) and the vegetable crate beside it, stocked and sold out, for the
street; the truck's four dishes and the crate's three vegetables as sheets
of 140 x 112 frames, in the order Rules/city_food numbers them; the awning
over the window's list and the tray a dish is eaten from.

Where the truck and the crate stand is FOOD below, the same numbers as
resources/scenes/parts/CityFront.json.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "city"))

from citykit import *  # noqa: E402,F401,F403
import citykit as ck   # noqa: E402

OUT = "UI/CityFood/"
FW, FH = 140, 112

# (centre x, centre y, width, height) in scene pixels: the truck in front of
# the yellow-awning shop, the crate on the kerb at its back end, both clear
# of his face and of the treasure beside them.
FOOD = {
    "Truck": (240, -142, 230, 190),
    "Crate": (145, -278, 96, 76),
}


def shadow(s, cx, cy, rx, ry=7):
    s.ellipse(cx, cy, rx, ry, fill=c("cream-shade"), stroke=None, opacity=0.8)


def stripes(s, x, y, w, h, n, a, b):
    """An awning: n scalloped stripes of two colours across (x, y, w, h)."""
    step = w / n
    for i in range(n):
        x0 = x + i * step
        s.path("M%s %s H%s V%s Q%s %s %s %s Z" % (f(x0), f(y), f(x0 + step), f(y + h), f(x0 + step / 2),
                                                 f(y + h + step * 0.45), f(x0), f(y + h)),
               fill=c(a if i % 2 == 0 else b), stroke=None)
    s.rect(x, y, w, h, fill=None, sw=W_DETAIL)
    s.path("M%s %s" % (f(x), f(y + h)) + "".join(
        " Q%s %s %s %s" % (f(x + (i + 0.5) * step), f(y + h + step * 0.45), f(x + (i + 1) * step), f(y + h))
        for i in range(n)), fill=None, sw=W_DETAIL)


def hot_dog(s, cx, cy, k=1.0):
    s.path("M%s %s q%s %s %s 0 q%s %s %s 0 z" % (f(cx - 30 * k), f(cy), f(30 * k), f(26 * k), f(60 * k),
                                               f(-30 * k), f(-10 * k), f(-60 * k)), fill=c("wood-light"), sw=W_MAIN)
    s.rect(cx - 36 * k, cy - 12 * k, 72 * k, 14 * k, rx=7 * k, fill=c("blush-shade"), sw=W_DETAIL)
    s.path("M%s %s q%s %s %s 0 t%s 0 t%s 0" % (f(cx - 26 * k), f(cy - 6 * k), f(7 * k), f(-6 * k), f(14 * k),
                                             f(14 * k), f(14 * k)), stroke=c("lamp"), sw=3 * k)


def burger(s, cx, cy, k=1.0):
    """A burger drawn round (cx, cy), 88 k wide: the truck's sign and its dish 2."""
    def at(x, y):
        return f(cx + (x - 70) * k), f(cy + (y - 62) * k)
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (*at(26, 60), *at(26, 24), *at(70, 24), *at(114, 24), *at(114, 60)),
           fill=c("sweater"), sw=W_MAIN * min(1, k * 2))
    s.rect(cx - 46 * k, cy + 2 * k, 92 * k, 8 * k, rx=4 * k, fill=c("leaf"), sw=W_DETAIL * min(1, k * 2))
    s.rect(cx - 46 * k, cy + 8 * k, 92 * k, 12 * k, rx=6 * k, fill=c("wood-dark"), sw=W_DETAIL * min(1, k * 2))
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (*at(26, 82), *at(26, 100), *at(70, 100), *at(114, 100), *at(114, 82)),
           fill=c("sweater-shade"), sw=W_MAIN * min(1, k * 2))


# ------------------------------------------------------------------ the street

def wheel(s, x, y):
    s.circle(x, y, 17, fill=c("ink-soft"), sw=W_MAIN)
    s.circle(x, y, 7, fill=c("silver-light"), sw=W_DETAIL)


def truck():
    w, h = FOOD["Truck"][2:]
    s = Svg(w, h)
    shadow(s, w / 2, h - 12, w / 2 - 10, 9)
    # the body, its cab to the right, a stripe along the bottom
    s.rect(8, 44, 170, 118, rx=14, fill=c("paper"), sw=W_MAIN)
    s.path("M170 66 H196 Q214 66 220 92 L224 150 Q224 162 212 162 H170 Z", fill=c("paper"), sw=W_MAIN)
    s.path("M178 74 H194 Q206 74 210 96 V110 H178 Z", fill=c("mist"), sw=W_DETAIL)
    s.path("M184 80 l8 20", stroke=c("sky-pale"), sw=4)
    s.rect(8, 128, 216, 18, fill=c("rain"), stroke=None)
    s.line(8, 128, 224, 128, stroke=INK, sw=W_DETAIL)
    s.line(8, 146, 224, 146, stroke=INK, sw=W_DETAIL)
    s.rect(8, 44, 170, 118, rx=14, fill=None, sw=W_MAIN)
    # the sign on the roof
    s.rect(44, 8, 100, 36, rx=10, fill=c("lamp"), sw=W_MAIN)
    burger(s, 94, 26, 0.32)
    # the hatch: the seller under its awning, the counter
    s.rect(24, 62, 128, 58, rx=6, fill=c("night"), sw=W_DETAIL)
    s.circle(88, 94, 15, fill=c("skin"), sw=W_DETAIL)
    s.path("M72 90 Q74 72 88 72 Q102 72 104 90 Z", fill=c("paper"), sw=W_DETAIL)
    s.rect(70, 86, 36, 6, rx=3, fill=c("paper"), sw=2.5)
    s.circle(83, 96, 2.2, fill=INK, stroke=None)
    s.circle(93, 96, 2.2, fill=INK, stroke=None)
    s.path("M84 102 q4 3 8 0", stroke=INK, sw=2)
    s.path("M64 120 Q70 108 88 108 Q106 108 112 120 Z", fill=c("blush"), sw=W_DETAIL)
    stripes(s, 18, 50, 140, 14, 7, "blush", "paper")
    s.rect(18, 116, 140, 10, rx=4, fill=c("wood-light"), sw=W_DETAIL)
    # a cup and a bun on the counter
    s.rect(32, 102, 14, 16, rx=3, fill=c("sky-pale"), sw=2.5)
    s.path("M126 116 q10 -12 20 0 z", fill=c("wood-light"), sw=2.5)
    wheel(s, 52, 162)
    wheel(s, 190, 162)
    return s


def crate(stocked):
    w, h = FOOD["Crate"][2:]
    s = Svg(w, h)
    shadow(s, w / 2, h - 6, w / 2 - 6)
    if stocked:
        for x, a in ((26, -14), (36, 8)):  # carrots' tops
            s.path("M%d 30 q%d -18 %d -22 M%d 30 q%d -16 %d -20" % (x, a // 2, a, x, -a // 3, -a // 2 + 4),
                   stroke=c("leaf-dark"), sw=3.5)
            s.path("M%d 44 L%d 28 L%d 28 Z" % (x, x - 5, x + 5), fill=c("sweater"), sw=2.5)
        with s.group("rotate(-20 56 32)"):
            s.ellipse(56, 32, 14, 7, fill=c("leaf-dark"), sw=2.5)
        s.path("M70 36 Q66 22 76 20 Q86 22 82 36 Q76 40 70 36 Z", fill=c("scarf"), sw=2.5)
        s.line(76, 20, 77, 14, stroke=c("leaf-dark"), sw=3)
    # the crate, its slats
    s.rect(8, 32, w - 16, h - 42, rx=4, fill=c("wood-light"), sw=W_MAIN)
    for y in (44, 56):
        s.line(12, y, w - 12, y, stroke=c("wood-shade"), sw=3)
    s.line(w / 2, 34, w / 2, h - 12, stroke=c("wood-shade"), sw=3)
    if not stocked:
        # nothing left: the crate stands empty with a paper sign in it
        s.rect(w / 2 - 22, 12, 44, 24, rx=4, fill=c("paper"), sw=W_DETAIL)
        s.path("M%s 18 L%s 30 M%s 18 L%s 30" % (f(w / 2 - 8), f(w / 2 + 8), f(w / 2 + 8), f(w / 2 - 8)),
               stroke=c("ink-soft"), sw=3.5)
    return s


# ------------------------------------------------------------------ the goods

def dish(s, i):
    shadow(s, 70, 98, 46)
    if i == 0:  # a hot dog in its paper boat
        s.path("M18 72 L122 72 L110 96 L30 96 Z", fill=c("paper"), sw=W_MAIN)
        s.path("M30 84 H110", stroke=c("blush"), sw=3)
        hot_dog(s, 70, 62, 1.4)
    elif i == 1:  # a folded crêpe with strawberries and cream
        s.path("M30 96 L70 18 L110 96 Q70 106 30 96 Z", fill=c("lamp-light"), sw=W_MAIN)
        s.path("M44 70 L70 22 L96 70 Q70 62 44 70 Z", fill=c("wood-light"), sw=W_DETAIL)
        for x, y in ((52, 52), (70, 44), (88, 54)):
            s.circle(x, y, 9, fill=c("paper"), sw=2.5)
        for x, y in ((58, 40), (80, 40), (70, 30)):
            s.path("M%d %d q-8 -10 0 -14 q8 4 0 14 z" % (x, y + 8), fill=c("scarf"), sw=2.5)
    elif i == 2:  # a burger, sesame on top
        burger(s, 70, 62)
        for x, y in ((52, 38), (70, 32), (88, 40), (62, 48), (80, 50)):
            s.ellipse(x, y, 3, 1.8, fill=c("paper"), stroke=None)
    else:  # a slice of pizza
        s.path("M22 28 Q70 10 118 28 L70 104 Z", fill=c("lamp"), sw=W_MAIN)
        s.path("M22 28 Q70 10 118 28 L114 36 Q70 20 26 36 Z", fill=c("wood-light"), sw=W_DETAIL)
        for x, y in ((56, 44), (84, 46), (70, 66), (62, 84)):
            s.circle(x, y, 7, fill=c("scarf"), sw=2.5)
        s.circle(84, 70, 4, fill=c("leaf-dark"), stroke=None)


def vegetable(s, i):
    shadow(s, 70, 98, 44)
    if i == 0:  # a carrot, lying with its leaves
        s.path("M30 90 Q24 76 38 68 L112 36 Q120 34 118 44 L50 92 Q40 98 30 90 Z", fill=c("sweater"), sw=W_MAIN)
        for x0, y0 in ((58, 80), (78, 66), (96, 54)):
            s.path("M%d %d l-6 -7" % (x0, y0), stroke=c("sweater-shade"), sw=3)
        for d in ("M34 80 Q14 60 20 38", "M34 80 Q24 56 38 40", "M34 80 Q10 76 8 58"):
            s.path(d, stroke=c("leaf-dark"), sw=4.5)
    elif i == 1:  # a cucumber and its slice
        s.path("M20 70 Q20 50 44 48 L104 42 Q122 42 122 58 Q120 74 102 74 L42 80 Q20 84 20 70 Z",
               fill=c("leaf-dark"), sw=W_MAIN)
        for x, y in ((44, 60), (64, 56), (84, 54), (102, 52)):
            s.circle(x, y, 2.2, fill=c("leaf"), stroke=None)
        s.circle(96, 88, 14, fill=c("leaf"), sw=W_DETAIL)
        s.circle(96, 88, 9, fill=c("paper"), stroke=None)
        for dx, dy in ((-3, -2), (3, -2), (0, 3)):
            s.circle(96 + dx, 88 + dy, 1.4, fill=c("leaf-dark"), stroke=None)
    else:  # a red paprika
        s.path("M70 30 Q100 22 108 50 Q114 84 92 96 Q80 100 70 92 Q60 100 48 96 Q26 84 32 50 Q40 22 70 30 Z",
               fill=c("scarf"), sw=W_MAIN)
        s.path("M70 34 Q62 60 70 90", stroke=c("scarf-shade"), sw=3)
        s.path("M50 44 Q44 60 48 74", stroke=c("paper"), sw=4, opacity=0.7)
        s.path("M62 30 Q66 20 70 22 Q74 20 78 30 Z", fill=c("leaf-dark"), sw=W_DETAIL)
        s.path("M70 22 Q70 12 78 8", stroke=c("leaf-dark"), sw=4.5)


# ------------------------------------------------------------------ the window

def banner():
    s = Svg(560, 60)
    stripes(s, 4, 4, 552, 30, 12, "blush", "paper")
    return s


def tray():
    s = Svg(420, 330)
    s.rect(20, 40, 380, 250, rx=30, fill=c("wood-light"), sw=W_MAIN)
    s.rect(44, 62, 332, 206, rx=18, fill=c("paper"), sw=W_DETAIL)
    # the checked paper on it
    for row in range(6):
        for col in range(10):
            if (row + col) % 2 == 0:
                s.rect(50 + col * 32, 68 + row * 32.5, 32, 32.5, fill=c("blush"), stroke=None, opacity=0.45)
    s.rect(44, 62, 332, 206, rx=18, fill=None, sw=W_DETAIL)
    for x in (112, 308):
        s.rect(x - 26, 28, 52, 22, rx=10, fill=c("wood"), sw=W_DETAIL)
    return s


HEADING = "## City food truck"
INTRO = ("Made by `tools/art/cityfood/build.py`: the food truck at the city's corner with its seller and the vegetable "
         "crate beside it (stocked, and empty once all three are owned), the truck's dishes and the crate's vegetables "
         "(140 x 112 frames, numbered as Rules/city_food), the awning over the window's list and the tray a dish is "
         "eaten from.")


def build():
    out = [
        save(truck(), OUT + "truck"),
        save(crate(True), OUT + "crate"),
        save(crate(False), OUT + "crate_empty"),
        save(sheet(FW, FH, 4, dish), OUT + "dishes(140x112)"),
        save(sheet(FW, FH, 3, vegetable), OUT + "vegetables(140x112)"),
        save(banner(), OUT + "banner"),
        save(tray(), OUT + "dish_tray"),
    ]
    ck.write_section(HEADING, INTRO, out)
    return out
