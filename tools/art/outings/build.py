#!/usr/bin/python3
"""Builds the base looks of the four outing places (UI/Outing): for each of
the park, the city, the forest and the seaside a front and a back view (the
land, drawn over a sky), the night shade of each view with the glow of its
lamps and windows, and the skies by day and by night that all four share;
and their section of docs/art-inventory.md.

    /usr/bin/python3 tools/art/outings/build.py

Every picture is the whole 720 x 1280 canvas. A land picture is transparent
where its sky shows. The character stands at (0, -255) as at home, his feet
near game y -480 (picture y 1120), on open ground in every view; the places'
own pieces (stalls, visitors, the walks' arrows) are drawn by the outing
Parts over these, in the scene's Things groups.
"""

import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from svgkit import *  # noqa: E402,F401,F403
import svgkit  # noqa: E402

OUT = "UI/Outing/"
CW, CH = 720, 1280
HORIZON = 600           # where land meets sky in the open places (game y 40)


def save(s, name):
    s.save(os.path.join(svgkit.RES, OUT + name + ".svg"))
    return OUT + name


# ------------------------------------------------------------------ skies
def cloud(s, cx, cy, w, h, fill, stroke=INK):
    """A soft cloud with a flat base: three bumps over the base line."""
    x0, x1, base = cx - w / 2, cx + w / 2, cy + h / 2
    d = "M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 1 %s %s A%s %s 0 0 1 %s %s A%s %s 0 0 1 %s %s Z" % (
        f(x0), f(base), f(h * 0.5), f(h * 0.5), f(x0 + w * 0.22), f(cy - h * 0.1),
        f(h * 0.75), f(h * 0.75), f(cx + w * 0.12), f(cy - h * 0.35),
        f(h * 0.6), f(h * 0.6), f(x1 - w * 0.12), f(cy),
        f(h * 0.5), f(h * 0.5), f(x1), f(base))
    s.path(d, fill=fill, stroke=stroke, sw=W_MAIN)


def streaks(s, seed, box, count, color=MIST, opacity=0.5, length=34):
    r = Rng(seed)
    x0, y0, x1, y1 = box
    for _ in range(count):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        s.line(x, y, x - length * 0.25, y + length, stroke=color, sw=3, stroke_opacity=opacity)


def sky(view, night):
    s = Svg(CW, CH)
    if night:
        s.rect(0, 0, CW, CH, fill=s.lin([(0, NIGHT_DEEP), (0.55, NIGHT), (1, DEEP_SHADE)]), stroke=None)
        r = Rng(5 if view == "front" else 7)
        for _ in range(34):
            x, y = r.uniform(16, CW - 16), r.uniform(120, 560)
            s.circle(x, y, r.choice([2.5, 3, 3.5]), fill=GLOW_LIGHT, stroke=None)
        mx, my, mr = (560 if view == "front" else 170), 230, 36
        halo = s.rad([(0, GLOW, 0.45), (0.5, GLOW, 0.18), (1, GLOW, 0)], mx, my, 110, user=True)
        s.circle(mx, my, 110, fill=halo, stroke=None)
        # a crescent: the full disc less a disc moved aside
        s.path("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %s Z" % (
            f(mx + mr * 0.3), f(my - mr * 0.95), f(mr), f(mr), f(mx + mr * 0.3), f(my + mr * 0.95),
            f(mr * 0.78), f(mr * 0.78), f(mx + mr * 0.3), f(my - mr * 0.95)), fill=GLOW_LIGHT, sw=W_MAIN)
        for cx, cy, w in ((200, 330, 220), (470, 420, 180)) if view == "front" else ((480, 340, 240), (180, 450, 170)):
            cloud(s, cx, cy, w, 46, NIGHT, DEEP_SHADE)
        streaks(s, 11 if view == "front" else 13, (0, 120, CW, 760), 46, RAIN, 0.45)
    else:
        s.rect(0, 0, CW, CH, fill=s.lin([(0, RAIN), (0.5, MIST), (1, PALE)]), stroke=None)
        for cx, cy, w in ((170, 220, 260), (520, 330, 220), (300, 470, 180)) if view == "front" else (
                (520, 230, 280), (190, 350, 200), (420, 480, 170)):
            cloud(s, cx, cy, w, 56, PALE)
        streaks(s, 17 if view == "front" else 19, (0, 110, CW, 760), 50, PAPER, 0.55)
    return s


# ------------------------------------------------------------------ shapes
def ridge(s, y, amp, seed, fill, stroke=INK, bottom=CH, step=40):
    r = Rng(seed)
    pts = [(-20, y)]
    x = -20
    while x < CW + 20:
        x += step
        pts.append((x, y + r.uniform(-amp, amp)))
    d = smooth_d(pts, closed=False) + " L%d %d L-20 %d Z" % (CW + 20, bottom, bottom)
    s.path(d, fill=fill, stroke=None)
    if stroke:
        s.path(smooth_d(pts, closed=False), stroke=stroke, sw=W_MAIN)


def tree(s, x, base, h, r, leaf=LEAF, shade=LEAF_SHADE):
    s.path("M%s %s q4 %s 2 %s h%s q-2 %s 4 %s z" % (f(x - 14), f(base), f(-h * 0.5), f(-h), f(24), f(h * 0.5), f(h)),
           fill=WOOD, sw=W_MAIN)
    top = base - h
    for bx, by, br in ((x, top, r), (x - r * 0.72, top + r * 0.45, r * 0.72), (x + r * 0.72, top + r * 0.4, r * 0.76)):
        s.ellipse(bx, by, br, br * 0.9, fill=leaf, sw=W_MAIN)
    s.ellipse(x + r * 0.5, top + r * 0.5, r * 0.42, r * 0.28, fill=shade, stroke=None)


def pine(s, x, base, h, w, fill=LEAF_SHADE):
    s.rect(x - 8, base - 40, 16, 40, rx=4, fill=WOOD_SHADE, sw=W_DETAIL)
    for k in range(3):
        y0 = base - 30 - k * h / 3.2
        ww = w * (1 - k * 0.25)
        s.path("M%s %s L%s %s L%s %s Z" % (f(x - ww / 2), f(y0), f(x), f(y0 - h / 2.2), f(x + ww / 2), f(y0)),
               fill=fill, sw=W_MAIN)


def lamp_post(s, x, base, h):
    s.rect(x - 7, base - h, 14, h, rx=5, fill=NIGHT, sw=W_DETAIL)
    s.rect(x - 18, base - 12, 36, 14, rx=5, fill=NIGHT, sw=W_DETAIL)
    s.path("M%s %s h44 l-8 -46 h-28z" % (f(x - 22), f(base - h)), fill=GLOW_LIGHT, sw=W_DETAIL)
    s.path("M%s %s h52 l-26 -20z" % (f(x - 26), f(base - h - 46)), fill=NIGHT, sw=W_DETAIL)


def bench(s, x, base, w=200):
    for lx in (x - w / 2 + 22, x + w / 2 - 22):
        s.rect(lx - 7, base - 44, 14, 44, rx=5, fill=WOOD_SHADE, sw=W_DETAIL)
    s.rect(x - w / 2, base - 56, w, 16, rx=7, fill=WOOD, sw=W_MAIN)
    for y in (base - 106, base - 84):
        s.rect(x - w / 2 + 6, y, w - 12, 15, rx=7, fill=WOOD, sw=W_MAIN)
    for lx in (x - w / 2 + 28, x + w / 2 - 28):
        s.rect(lx - 6, base - 112, 12, 62, rx=5, fill=WOOD_SHADE, sw=W_DETAIL)


def flowers(s, x, base, n, seed):
    r = Rng(seed)
    s.ellipse(x, base, 22 * n / 2 + 20, 18, fill=WOOD_SHADE, sw=W_DETAIL)
    for i in range(n):
        fx = x - 11 * n + 22 * i + 11
        fy = base - 14 - r.uniform(0, 16)
        s.line(fx, base - 4, fx, fy, stroke=LEAF_SHADE, sw=3)
        c = r.choice([BLUSH, GLOW, LAVENDER, PAPER])
        for k in range(5):
            a = k * 2 * math.pi / 5
            s.circle(fx + 6 * math.cos(a), fy + 6 * math.sin(a), 5, fill=c, stroke=INK, sw=2.5)
        s.circle(fx, fy, 3.5, fill=GLOW_SHADE, stroke=None)


def puddle(s, x, y, rx):
    s.ellipse(x, y, rx, rx * 0.22, fill=MIST, sw=W_DETAIL)
    s.ellipse(x - rx * 0.15, y - 1, rx * 0.5, rx * 0.08, fill=PALE, stroke=None)


def grass_tufts(s, seed, box, count):
    r = Rng(seed)
    x0, y0, x1, y1 = box
    for _ in range(count):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        s.path("M%s %s l-5 -12 M%s %s l1 -14 M%s %s l6 -11" % (f(x - 3), f(y), f(x), f(y), f(x + 3), f(y)),
               stroke=LEAF_SHADE, sw=3)


# The windows lit at night, by picture: the land records them as it draws its
# houses, its night shade lights them over the veil.
LIT = {}
_lit = []


def building(s, x, base, w, h, fill, seed, roof=DARK_WOOD, lit=False):
    s.rect(x, base - h, w, h, rx=6, fill=fill, sw=W_MAIN)
    s.rect(x - 6, base - h - 10, w + 12, 14, rx=5, fill=roof, sw=W_DETAIL)
    r = Rng(seed)
    cols = max(1, int((w - 20) / 34))
    gap = (w - cols * 22) / (cols + 1)
    y = base - h + 24
    while y < base - 90:
        for k in range(cols):
            wx = x + gap + k * (22 + gap)
            on = r.next() % 3 != 0
            s.rect(wx, y, 22, 28, rx=3, fill=(GLOW_LIGHT if on else PALE) if lit else PALE, sw=2.5)
            if on:
                _lit.append((wx, y))
        y += 48


def awning(s, x, y, w, colour):
    n = max(3, int(w / 36))
    d = "M%s %s H%s L%s %s" % (f(x), f(y), f(x + w), f(x + w + 10), f(y + 40))
    for i in range(n):
        xa = x + w + 10 - (w + 20) * (i + 1) / n
        d += " Q%s %s %s %s" % (f(xa + (w + 20) / n / 2), f(y + 58), f(xa), f(y + 40))
    s.path(d + " Z", fill=colour, sw=W_MAIN)
    for i in range(1, n):
        xa = x + w * i / n
        s.line(xa, y + 2, xa - 4 + 8 * i / n, y + 38, stroke=PAPER, sw=5)


def shop(s, x, base, w, h, colour, seed):
    s.rect(x, base - h, w, h, rx=6, fill=CREAM, sw=W_MAIN)
    s.rect(x + 14, base - h + 70, w - 28, h - 110, rx=6, fill=MIST, sw=W_DETAIL)
    s.path("M%s %s l%s %s" % (f(x + 24), f(base - h + 80), f(20), f(60)), stroke=PALE, sw=5)
    s.rect(x + w - 60, base - 110, 40, 110, rx=5, fill=WOOD, sw=W_DETAIL)
    s.circle(x + w - 28, base - 56, 4, fill=GLOW, stroke=None)
    awning(s, x + 4, base - h + 12, w - 8, colour)


def rock(s, x, y, w, h, fill=MIST_SHADE):
    s.path("M%s %s q%s %s %s %s q%s %s %s %s z" % (f(x - w / 2), f(y), f(w * 0.1), f(-h * 1.2), f(w * 0.55), f(-h),
                                                   f(w * 0.45), f(h * 0.1), f(w * 0.45), f(h)), fill=fill, sw=W_MAIN)


def shell(s, x, y, k=1.0, fill=CREAM):
    s.path("M%s %s l%s %s q%s %s %s 0z" % (f(x), f(y), f(-12 * k), f(-4 * k), f(12 * k), f(-24 * k), f(24 * k)),
           fill=fill, sw=2.5)
    for dx in (-6, 0, 6):
        s.line(x, y - 1, x + dx * k, y - 13 * k, stroke=CREAM_SHADE, sw=2.5)


def starfish(s, x, y, r=14):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.42
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    s.poly(pts, fill=BLUSH, sw=2.5)


def fern(s, x, base, k=1.0):
    for a in (-60, -30, 0, 30, 60):
        with s.group("rotate(%d %s %s)" % (a, f(x), f(base))):
            s.path("M%s %s q%s %s 0 %s q%s %s 0 %s z" % (f(x), f(base), f(-9 * k), f(-30 * k), f(-64 * k),
                                                        f(9 * k), f(34 * k), f(64 * k)), fill=LEAF_SHADE, sw=2.5)


def mushroom(s, x, base, k=1.0):
    s.rect(x - 6 * k, base - 18 * k, 12 * k, 18 * k, rx=4, fill=PAPER, sw=2.5)
    s.path("M%s %s q%s %s %s 0z" % (f(x - 17 * k), f(base - 16 * k), f(17 * k), f(-28 * k), f(34 * k)), fill=BLUSH, sw=2.5)
    s.circle(x - 5 * k, base - 26 * k, 3 * k, fill=PAPER, stroke=None)
    s.circle(x + 6 * k, base - 22 * k, 2.5 * k, fill=PAPER, stroke=None)


# ------------------------------------------------------------------ places
def park(view):
    s = Svg(CW, CH)
    ridge(s, HORIZON - 30, 18, 3 if view == "front" else 4, MIST_SHADE)
    for x in range(-10, CW + 40, 70):
        s.ellipse(x, HORIZON + 10, 48, 36, fill=LEAF_SHADE, sw=W_MAIN)
    ridge(s, HORIZON + 40, 10, 5, LEAF)
    s.rect(-2, 1080, CW + 4, 202, fill=LEAF_SHADE, stroke=None)
    if view == "front":
        # the path from the gate into the park, a bench, a lamp, flowers, the playground far off
        s.path("M230 1282 C270 1060 330 900 350 %d L380 %d C410 900 480 1060 540 1282 Z" % (HORIZON + 50, HORIZON + 50),
               fill=LIGHT_WOOD, sw=W_MAIN)
        s.path("M300 1200 q20 -60 40 -90 M460 1220 q-20 -70 -44 -100", stroke=LIGHT_WOOD_SHADE, sw=3)
        # the slide and a swing far away
        s.path("M500 700 v-60 M522 700 v-60", stroke=INK, sw=6)
        s.path("M516 640 q40 30 64 58 h20 v10 h-30 q-24 -30 -58 -56z", fill=GLOW, sw=W_DETAIL)
        s.rect(492, 632, 38, 10, rx=4, fill=BLUSH, sw=W_DETAIL)
        tree(s, 96, 900, 380, 120)
        tree(s, 650, 760, 200, 70)
        lamp_post(s, 610, 1000, 260)
        bench(s, 560, 1060, 190)
        flowers(s, 130, 1010, 5, 3)
        flowers(s, 610, 1150, 3, 5)
        puddle(s, 200, 1160, 54)
        grass_tufts(s, 7, (20, 720, 700, 1260), 30)
    else:
        # the pond with its little bridge, reeds, a gazebo across the water
        s.ellipse(360, 820, 330, 96, fill=RAIN, sw=W_MAIN)
        s.ellipse(330, 806, 240, 58, fill=MIST, stroke=None)
        for x in (150, 260, 420, 540):
            s.path("M%d 812 q40 -8 80 0" % x, stroke=PALE, sw=3)
        s.path("M150 760 q210 -120 420 0", stroke=INK, sw=W_MAIN)
        s.path("M150 760 q210 -120 420 0 v16 q-210 -116 -420 0z", fill=WOOD, sw=W_DETAIL)
        for x in range(190, 540, 50):
            y = 760 - 120 * (1 - ((x - 360) / 210.0) ** 2) * 0.5
            s.line(x, y, x, y - 40, stroke=WOOD_SHADE, sw=4)
        s.path("M150 720 q210 -120 420 0", stroke=WOOD_SHADE, sw=5)
        # the gazebo
        s.rect(440, 560, 12, 60, rx=4, fill=PAPER, sw=W_DETAIL)
        s.rect(528, 560, 12, 60, rx=4, fill=PAPER, sw=W_DETAIL)
        s.path("M420 566 L490 516 L560 566 Z", fill=BLUSH, sw=W_MAIN)
        for x in (70, 640):
            for k in range(4):
                s.path("M%d 880 q%d -60 %d -110" % (x + k * 10, -6 + k * 4, -4 + k * 3), stroke=LEAF_SHADE, sw=4)
                s.ellipse(x + k * 10 - 3, 770 - k * 6, 5, 14, fill=WOOD, sw=2.5)
        tree(s, 80, 700, 200, 76)
        tree(s, 640, 680, 180, 64)
        lamp_post(s, 110, 1040, 240)
        flowers(s, 560, 1000, 4, 9)
        puddle(s, 480, 1150, 50)
        grass_tufts(s, 9, (20, 900, 700, 1260), 26)
    return s


def city(view):
    s = Svg(CW, CH)
    street_y = 900
    if view == "front":
        # houses and shops along the street, the pavement, the crossing
        building(s, -20, 700, 200, 420, RAIN, 3)
        building(s, 200, 640, 170, 460, MIST_SHADE, 5)
        building(s, 390, 700, 190, 380, LAVENDER, 7)
        building(s, 600, 660, 140, 440, RAIN, 9)
        shop(s, -10, 860, 240, 200, BLUSH, 1)
        shop(s, 240, 860, 230, 220, LEAF, 2)
        shop(s, 480, 860, 250, 200, GLOW, 3)
        s.rect(-2, 860, CW + 4, 50, fill=CREAM_SHADE, sw=W_MAIN)
        s.rect(-2, street_y + 6, CW + 4, CH - street_y, fill=SOFT_INK, stroke=None)
        for x in range(40, CW, 120):
            s.rect(x, 1040, 70, 14, rx=6, fill=PAPER, stroke=None)
        for x in range(150, 580, 70):
            s.rect(x, 1120, 40, 150, rx=6, fill=PAPER, stroke=None)
        lamp_post(s, 620, 880, 280)
        # a bus stop sign
        s.rect(90, 700, 10, 170, rx=4, fill=DEEP, sw=W_DETAIL)
        s.circle(95, 690, 30, fill=GLOW, sw=W_MAIN)
        s.rect(80, 680, 30, 20, rx=5, fill=DEEP, stroke=None)
    else:
        # across the river: the skyline, a railing, a bridge, the clock tower
        for x, w, h, c in ((0, 110, 330, MIST_SHADE), (100, 90, 260, RAIN), (180, 120, 400, MIST_SHADE),
                           (300, 100, 300, RAIN), (400, 130, 360, MIST_SHADE), (530, 90, 280, RAIN),
                           (610, 120, 340, MIST_SHADE)):
            building(s, x, 720, w, h, c, x + 11)
        s.rect(330, 300, 70, 420, rx=6, fill=CREAM, sw=W_MAIN)
        s.path("M320 306 L365 230 L410 306 Z", fill=BLUSH, sw=W_MAIN)
        s.circle(365, 360, 26, fill=PAPER, sw=W_MAIN)
        s.path("M365 360 v-16 M365 360 h12", stroke=INK, sw=3)
        s.rect(-2, 720, CW + 4, 140, fill=RAIN, sw=W_MAIN)
        for x in range(20, CW, 90):
            s.path("M%d 760 q24 -10 48 0" % x, stroke=MIST, sw=3)
            s.path("M%d 810 q24 -10 48 0" % (x + 40), stroke=MIST, sw=3)
        s.path("M-10 760 q160 -90 330 0", stroke=INK, sw=W_MAIN)
        s.path("M-10 760 q160 -90 330 0 v18 q-170 -86 -330 0z", fill=CREAM_SHADE, sw=W_DETAIL)
        s.rect(-2, 860, CW + 4, CH - 860, fill=CREAM_SHADE, stroke=None)
        for y in range(900, 1280, 70):
            s.line(0, y, CW, y, stroke=LIGHT_WOOD_SHADE, sw=3)
        for x in range(0, CW, 80):
            s.line(x, 900, x + (0 if x % 160 else 20), 1280, stroke=LIGHT_WOOD_SHADE, sw=3)
        # the railing along the river
        s.rect(-2, 836, CW + 4, 14, rx=6, fill=DEEP, sw=W_DETAIL)
        for x in range(20, CW, 60):
            s.rect(x, 846, 10, 40, rx=4, fill=DEEP, sw=2.5)
        s.rect(-2, 880, CW + 4, 12, rx=5, fill=DEEP, sw=W_DETAIL)
        lamp_post(s, 100, 880, 260)
        lamp_post(s, 620, 880, 260)
        puddle(s, 470, 1100, 60)
    return s


def forest(view):
    s = Svg(CW, CH)
    ridge(s, HORIZON - 80, 30, 21 if view == "front" else 22, MIST_SHADE)
    for x in range(-20, CW + 40, 80):
        pine(s, x, 760, 300, 130, LEAF_SHADE if (x // 80) % 2 else LEAF)
    ridge(s, 760, 12, 23, LEAF)
    s.rect(-2, 1060, CW + 4, 222, fill=LEAF_SHADE, stroke=None)
    if view == "front":
        # the trail between tall trunks
        s.path("M200 1282 C260 1100 420 980 380 780 L420 780 C470 980 520 1120 560 1282 Z", fill=LIGHT_WOOD, sw=W_MAIN)
        for x, w, base in ((150, 36, 800), (520, 40, 800), (250, 26, 760), (460, 28, 760)):
            s.rect(x, -10, w, base + 10, fill=WOOD_SHADE, sw=W_MAIN)
        for x in (180, 560):
            s.ellipse(x, 790, 70, 26, fill=LEAF_SHADE, sw=W_MAIN)
        for x, w in ((30, 70), (640, 80)):
            s.rect(x, -10, w, 1090, fill=WOOD, sw=W_MAIN)
            s.path("M%d 200 q10 300 0 700" % (x + w / 2), stroke=WOOD_SHADE, sw=4)
        s.path("M-20 -10 H740 V150 q-90 60 -180 10 q-90 60 -200 0 q-100 60 -200 0 q-80 40 -180 10 Z",
               fill=LEAF_SHADE, sw=W_MAIN)
        for x in (120, 600):
            fern(s, x, 1100)
        mushroom(s, 160, 1190)
        mushroom(s, 196, 1200, 0.7)
        rock(s, 600, 1210, 110, 50)
        grass_tufts(s, 25, (20, 800, 700, 1260), 24)
    else:
        # a clearing with a stream, stepping stones and a fallen log
        s.path("M-10 900 C160 860 300 960 420 920 C540 880 640 930 730 900 V990 C620 1020 520 970 420 1010 "
               "C300 1050 160 960 -10 1000 Z", fill=RAIN, sw=W_MAIN)
        for x in range(30, CW, 100):
            s.path("M%d 950 q24 -8 48 0" % x, stroke=MIST, sw=3)
        for x, y in ((250, 950), (330, 975), (410, 958)):
            s.ellipse(x, y, 30, 14, fill=MIST_SHADE, sw=W_DETAIL)
        s.rect(470, 1100, 220, 44, rx=22, fill=WOOD, sw=W_MAIN)
        s.ellipse(690, 1122, 18, 22, fill=LIGHT_WOOD, sw=W_DETAIL)
        s.ellipse(690, 1122, 8, 10, fill=None, stroke=WOOD_SHADE, sw=3)
        fern(s, 90, 1120, 1.1)
        mushroom(s, 560, 1100)
        rock(s, 150, 1220, 90, 40)
        grass_tufts(s, 27, (20, 1040, 700, 1260), 20)
    return s


def seaside(view):
    s = Svg(CW, CH)
    if view == "front":
        # the sea to the horizon, the waves' edge, the sand, a pier and a parasol
        s.rect(-2, HORIZON, CW + 4, 220, fill=s.lin([(0, RAIN), (1, MIST)]), stroke=None)
        s.line(-2, HORIZON, CW + 2, HORIZON, stroke=INK, sw=W_MAIN)
        for y in range(HORIZON + 30, 800, 44):
            for x in range(-20, CW, 110):
                s.path("M%d %d q22 -10 44 0" % (x + (y % 3) * 20, y), stroke=PALE, sw=3)
        s.path("M-10 820 q120 -24 240 0 t240 0 t260 0 V1290 H-10 Z", fill=CREAM, sw=W_MAIN)
        s.path("M-10 840 q120 -20 240 0 t240 0 t260 0", stroke=PAPER, sw=5)
        s.rect(-2, 1100, CW + 4, 182, fill=LIGHT_WOOD, stroke=None)
        s.path("M-10 1100 q180 -24 360 0 t380 0", stroke=LIGHT_WOOD_SHADE, sw=4)
        # the pier on its posts, out into the sea
        for x in range(520, 730, 48):
            s.rect(x, 700, 12, 130, rx=4, fill=WOOD_SHADE, sw=W_DETAIL)
        s.rect(500, 690, 240, 20, rx=6, fill=WOOD, sw=W_MAIN)
        # the parasol
        s.line(130, 1020, 150, 780, stroke=INK, sw=8)
        s.line(130, 1020, 150, 780, stroke=DARK_WOOD, sw=4)
        s.path("M30 820 q120 -110 240 -40 q-30 0 -60 10 q-30 -6 -60 6 q-30 -4 -60 10 q-30 -4 -60 14z",
               fill=BLUSH, sw=W_MAIN)
        shell(s, 520, 1000)
        starfish(s, 600, 1160)
        shell(s, 240, 1200, 0.8, BLUSH)
    else:
        # the point with its lighthouse, rocks in the surf, the boardwalk
        s.rect(-2, HORIZON + 20, CW + 4, 240, fill=s.lin([(0, RAIN), (1, MIST)]), stroke=None)
        s.line(-2, HORIZON + 20, CW + 2, HORIZON + 20, stroke=INK, sw=W_MAIN)
        s.path("M-10 560 C100 520 200 560 260 700 L260 860 H-10 Z", fill=MIST_SHADE, sw=W_MAIN)
        s.path("M60 560 L80 300 H140 L160 560 Z", fill=PAPER, sw=W_MAIN)
        for y in (360, 440, 520):
            s.path("M%d %d H%d" % (78 - (y - 300) * 0.05, y, 142 + (y - 300) * 0.05), stroke=BLUSH, sw=14)
        s.rect(70, 250, 80, 50, rx=10, fill=GLOW_LIGHT, sw=W_MAIN)
        s.path("M60 252 L110 210 L160 252 Z", fill=BLUSH, sw=W_MAIN)
        for x in range(300, CW, 110):
            s.path("M%d 700 q22 -10 44 0" % x, stroke=PALE, sw=3)
            s.path("M%d 780 q22 -10 44 0" % (x - 50), stroke=PALE, sw=3)
        rock(s, 420, 840, 120, 60)
        rock(s, 580, 830, 80, 40)
        s.rect(-2, 860, CW + 4, CH - 860, fill=WOOD, stroke=None)
        s.line(-2, 860, CW + 2, 860, stroke=INK, sw=W_MAIN)
        for y in range(900, 1280, 56):
            s.line(0, y, CW, y, stroke=WOOD_SHADE, sw=3)
        s.rect(-2, 836, CW + 4, 12, rx=5, fill=PAPER, sw=W_DETAIL)
        for x in range(10, CW, 70):
            s.rect(x, 800, 10, 50, rx=4, fill=PAPER, sw=2.5)
        s.rect(-2, 796, CW + 4, 12, rx=5, fill=PAPER, sw=W_DETAIL)
        lamp_post(s, 640, 860, 250)
        starfish(s, 200, 1180)
    return s


# Where each view's lamps and lit windows glow at night: (x, y, radius) in picture pixels.
GLOWS = {
    "park_front": [(610, 720, 200)], "park_back": [(110, 780, 190), (490, 560, 90)],
    "city_front": [(620, 580, 210), (120, 760, 150), (360, 760, 160), (600, 780, 150)],
    "city_back": [(100, 600, 190), (620, 600, 190), (365, 360, 90)],
    "forest_front": [(400, 860, 150)], "forest_back": [(360, 960, 160)],
    "sea_front": [(620, 700, 120)], "sea_back": [(110, 275, 230), (640, 590, 190)],
}


def night_shade(name):
    """The place at night: a night veil with the warm glows of its lights on it."""
    s = Svg(CW, CH)
    s.rect(0, 0, CW, CH, fill=NIGHT, stroke=None, opacity=0.45)
    for wx, wy in LIT.get(name, []):
        s.rect(wx, wy, 22, 28, rx=3, fill=GLOW_LIGHT, sw=2.5)
    for x, y, r in GLOWS[name]:
        g = s.rad([(0, GLOW, 0.5), (0.45, GLOW, 0.22), (1, GLOW, 0)], x, y, r, user=True)
        s.circle(x, y, r, fill=g, stroke=None)
    return s


PLACES = (("park", park), ("city", city), ("forest", forest), ("sea", seaside))
HEADING = "## Outings"


def section(paths):
    L = [HEADING, ""]
    L.append("Made by `tools/art/outings/build.py`: the base looks of the outing places, 720 x 1280 each. "
             "A place's scene stacks, per view, the sky (`sky_day_*`, at night `sky_night_*`), the land "
             "(`<place>_<view>`, transparent where the sky shows) and at night the land's shade "
             "(`<place>_<view>_night`: a night veil with the glow of its lamps); the character stands at "
             "(0, -255) on open ground. The places' own pieces go into the scenes' Things groups, over these.")
    L.append("")
    L.append("| scene | place | front view | back view |")
    L.append("|---|---|---|---|")
    L.append("| `park` | park | the path in through the gate, a big tree, a bench and a lamp, flowers, the playground far off | the pond with its bridge, reeds, a gazebo across the water |")
    L.append("| `city` | city | houses over three shops with awnings, the pavement and the crossing, a lamp, the bus stop | the river: the skyline and the clock tower across, a bridge, the railing, two lamps |")
    L.append("| `parkMountain` | forest | the trail between tall trunks under the canopy, ferns, mushrooms | a clearing with a stream, stepping stones, a fallen log |")
    L.append("| `citySea` | seaside | the sea to the horizon, the sand, a pier, a parasol, shells | the point with its lighthouse, rocks in the surf, the boardwalk |")
    L.append("")
    L.append("| path | size |")
    L.append("|---|---|")
    for p in sorted(paths):
        L.append("| `%s` | 720x1280 |" % p)
    return "\n".join(L) + "\n"


def main():
    paths = []
    for view in ("front", "back"):
        paths.append(save(sky(view, False), "sky_day_" + view))
        paths.append(save(sky(view, True), "sky_night_" + view))
    for name, draw in PLACES:
        for view in ("front", "back"):
            del _lit[:]
            paths.append(save(draw(view), "%s_%s" % (name, view)))
            LIT["%s_%s" % (name, view)] = list(_lit)
            paths.append(save(night_shade("%s_%s" % (name, view)), "%s_%s_night" % (name, view)))
    svgkit.write_section(HEADING, section(paths))


if __name__ == "__main__":
    main()
