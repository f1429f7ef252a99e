"""The upper room's windows and notices: the title overlay's label, the
one-time notice, the back-again prompts, the box dialog and its level badges,
the map window, the food delivery (window, menus, foods, frames, stamp cards,
the free delivery, the illustration, the help) and the book list (covers,
tabs, headers, pages, level buttons).

Words that belong to a picture are paths (tools/art/textpath); the labels the
game fills in (prices, balances, lines) are texts of the scene.
Run with /usr/bin/python3 (textpath needs python3-fonttools)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import *  # noqa: E402,F401,F403
import ui  # noqa: E402
from ui import words, heart, drop_shape  # noqa: E402

textpath = ui.textpath


def fit(text, font, size, width, smallest=18):
    """The largest size up to `size` at which the line fits `width`."""
    while size > smallest and textpath.measure(text, font, size) > width:
        size -= 1
    return size


def lines_in(s, lines, x, y, size, font="sans", fill=INK, step=None, width=None):
    step = step or size * 1.45
    if width:
        size = min(fit(ln, font, size, width) for ln in lines)
    for i, ln in enumerate(lines):
        words(s, ln, x, y + i * step, size, font, fill)


# ----------------------------------------------------------------- frames --
def paper(s, x, y, w, h, r=34, fill=PAPER, inner=CREAM_SHADE):
    """A paper card with its shadow and an inner line, like every notice."""
    s.rect(x + 4, y + 10, w, h, rx=r, fill=CREAM_SHADE, stroke=None)
    s.rect(x, y, w, h, rx=r, fill=fill, sw=W_MAIN)
    if inner:
        s.rect(x + 14, y + 14, w - 28, h - 28, rx=max(8, r - 12), fill=None, stroke=inner, sw=3)


def window_frame(w, h, band=None):
    """A window over the room: paper with a wooden title band."""
    s = Svg(w, h)
    paper(s, 6, 6, w - 16, h - 20)
    if band:
        s.rect(30, 26, w - 68, band, rx=band / 2, fill=s.lin([(0, LIGHT_WOOD), (1, WOOD)]), sw=W_MAIN)
        s.line(30 + band / 2, 38, w - 38 - band / 2, 38, stroke=CREAM, sw=3)
    return s


def round_icon(draw, base=PAPER, size=110):
    return ui.round_button(draw, base, size)


# --------------------------------------------------------------- buttons --
def check_button(yes):
    """Yes and no without words: a tick on leaf green, a cross on blush."""
    s = Svg(150, 96)
    col, shade = (LEAF, LEAF_SHADE) if yes else (BLUSH, BLUSH_SHADE)
    s.rect(8, 14, 134, 72, rx=36, fill=shade, stroke=None)
    s.rect(8, 8, 134, 72, rx=36, fill=col, sw=W_MAIN)
    s.path("M30 24 Q40 16 56 16", stroke=PAPER, sw=4, stroke_opacity=0.8)
    if yes:
        s.path("M52 46 L68 62 L100 28", stroke=PAPER, sw=9)
    else:
        s.path("M58 28 L92 60 M92 28 L58 60", stroke=PAPER, sw=9)
    return s


def pill_button(w, h, col, shade):
    s = Svg(w, h)
    s.rect(6, 12, w - 12, h - 18, rx=(h - 18) / 2, fill=shade, stroke=None)
    s.rect(6, 6, w - 12, h - 18, rx=(h - 18) / 2, fill=col, sw=W_MAIN)
    s.rect(18, 14, w - 36, (h - 18) / 2 - 8, rx=(h - 18) / 4, fill=PAPER, stroke=None, fill_opacity=0.45)
    return s


def tool_sticker(s, c):
    # a rosette: the stickers and the card's back
    for k in range(8):
        a = k * math.pi / 4
        s.circle(c + 22 * math.cos(a), c - 4 + 22 * math.sin(a), 11, fill=GLOW, sw=3)
    s.circle(c, c - 4, 20, fill=GLOW_LIGHT, sw=3)
    heart(s, c, c - 4, 9, fill=BLUSH, sw=3)
    s.path("M%s %s l-8 26 10 -6 6 10 4 -28" % (f(c - 10), f(c + 12)), fill=BLUSH, sw=3)
    s.path("M%s %s l8 26 -10 -6 -6 10 -4 -28" % (f(c + 10), f(c + 12)), fill=RAIN, sw=3)


def tool_delivery(s, c):
    # a take-away box with a heart sticker and steam
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(c - 30), f(c - 6), f(c + 30), f(c - 6), f(c + 24), f(c + 28), f(c - 24), f(c + 28)),
           fill=LIGHT_WOOD, sw=W_MAIN)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(c - 34), f(c - 16), f(c + 34), f(c - 16), f(c + 30), f(c - 6), f(c - 30), f(c - 6)),
           fill=WOOD, sw=W_DETAIL)
    heart(s, c, c + 11, 9, fill=BLUSH, sw=3)
    for dx in (-12, 12):
        s.path("M%s %s q-6 -7 0 -13 q6 -7 0 -13" % (f(c + dx), f(c - 20)), stroke=MIST_SHADE, sw=3)


def tool_booklist(s, c):
    # an open book with a ribbon marker
    s.path("M%s %s Q%s %s %s %s V%s Q%s %s %s %s Z" % (f(c), f(c - 18), f(c - 18), f(c - 28), f(c - 36), f(c - 22),
                                                      f(c + 20), f(c - 18), f(c + 14), f(c), f(c + 24)), fill=CREAM, sw=W_DETAIL)
    s.path("M%s %s Q%s %s %s %s V%s Q%s %s %s %s Z" % (f(c), f(c - 18), f(c + 18), f(c - 28), f(c + 36), f(c - 22),
                                                      f(c + 20), f(c + 18), f(c + 14), f(c), f(c + 24)), fill=PAPER, sw=W_DETAIL)
    for k in range(3):
        y = c - 10 + k * 9
        s.line(c - 28, y - 3 + k, c - 8, y + 1, stroke=SOFT_INK, sw=2.5)
        s.line(c + 8, y + 1, c + 28, y - 3 + k, stroke=SOFT_INK, sw=2.5)
    s.path("M%s %s v26 l6 -6 6 6 v-26" % (f(c + 14), f(c - 26)), fill=BLUSH, sw=2.5)


# ------------------------------------------------------------- the title --
def touch_label(text, font):
    w = 600
    s = Svg(w, 96)
    s.rect(8, 16, w - 16, 70, rx=35, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.rect(8, 8, w - 16, 70, rx=35, fill=PAPER, sw=W_MAIN)
    drop_shape(s, 52, 52, 11, RAIN, sw=3)
    drop_shape(s, w - 52, 52, 11, RAIN, sw=3)
    size = fit(text, font, 36, w - 150)
    words(s, text, w / 2, 43 + size * 0.36, size, font, DEEP)
    return s


# ------------------------------------------------------------- the notice --
def notice(title, body, more):
    W, H = 620, 760
    s = window_frame(W, H)
    # an envelope with a rain-drop seal and two little flags
    ex, ey = 300, 120
    s.rect(ex - 90, ey - 56, 180, 112, rx=12, fill=CREAM, sw=W_MAIN)
    s.path("M%d %d L%d %d L%d %d" % (ex - 88, ey - 52, ex, ey + 8, ex + 88, ey - 52), fill=None, stroke=INK, sw=W_DETAIL)
    s.circle(ex, ey + 8, 16, fill=BLUSH, sw=W_DETAIL)
    drop_shape(s, ex, ey + 12, 6, PAPER, sw=2.5)
    for fx, col in ((ex - 130, RAIN), (ex + 130, BLUSH)):
        s.line(fx, ey + 40, fx, ey - 40, stroke=WOOD, sw=4)
        s.path("M%d %d h34 l-8 12 8 12 h-34z" % (fx, ey - 40), fill=col, sw=3)
    words(s, title, 300, 258, fit(title, "serif-bold", 40, 520), "serif-bold", DEEP)
    lines_in(s, body, 300, 318, 27, width=520, step=42)
    words(s, more, 300, H - 204, fit(more, "sans", 26, 500), "sans", WOOD)
    return s


# ------------------------------------------------------ back-again prompt --
def park_scene(s, x, y, w, h):
    s.rect(x, y, w, h, rx=24, fill=s.lin([(0, PALE), (1, MIST)]), sw=W_MAIN)
    s.path("M%d %d Q%d %d %d %d T%d %d V%d H%d Z" % (x + 2, y + h * 0.62, x + w * 0.25, y + h * 0.5, x + w * 0.5, y + h * 0.6,
                                                    x + w - 2, y + h * 0.56, y + h - 2, x + 2), fill=LEAF, stroke=None)
    s.rect(x, y, w, h, rx=24, fill=None, sw=W_MAIN)
    # two round trees and a bench
    for tx, r in ((x + w * 0.22, 46), (x + w * 0.78, 56)):
        s.rect(tx - 8, y + h * 0.5, 16, 60, rx=5, fill=WOOD, sw=W_DETAIL)
        s.circle(tx, y + h * 0.42, r, fill=LEAF_SHADE, sw=W_MAIN)
        s.circle(tx - r * 0.3, y + h * 0.38, r * 0.45, fill=LEAF, stroke=None)
    bx, by = x + w * 0.5, y + h * 0.7
    s.rect(bx - 60, by - 30, 120, 14, rx=5, fill=WOOD, sw=W_DETAIL)
    s.rect(bx - 64, by - 12, 128, 12, rx=5, fill=LIGHT_WOOD, sw=W_DETAIL)
    s.line(bx - 50, by, bx - 50, by + 22, stroke=INK, sw=W_DETAIL)
    s.line(bx + 50, by, bx + 50, by + 22, stroke=INK, sw=W_DETAIL)
    # a red umbrella left on the bench
    s.path("M%d %d q30 -34 60 0 z" % (bx - 10, by - 30), fill=BLUSH, sw=W_DETAIL)
    s.line(bx + 20, by - 30, bx + 28, by - 2, stroke=INK, sw=3)
    for k in range(12):
        rx_ = x + 30 + (k * 53) % (w - 60)
        ry_ = y + 20 + (k * 37) % int(h * 0.45)
        s.line(rx_, ry_, rx_ - 4, ry_ + 16, stroke=RAIN, sw=3, stroke_opacity=0.5)


def city_scene(s, x, y, w, h):
    s.rect(x, y, w, h, rx=24, fill=s.lin([(0, MIST), (1, PALE)]), sw=W_MAIN)
    r = Rng(12)
    bx = x + 18
    while bx < x + w - 40:
        bw = int(r.uniform(44, 70))
        bh = int(r.uniform(h * 0.3, h * 0.7))
        col = r.choice([RAIN, MIST_SHADE, DEEP, LAVENDER])
        s.rect(bx, y + h - 18 - bh, bw, bh, rx=6, fill=col, sw=W_DETAIL)
        for wy in range(int(y + h - bh), int(y + h - 30), 24):
            for wx in range(int(bx + 8), int(bx + bw - 12), 16):
                s.rect(wx, wy, 8, 10, rx=2, fill=GLOW_LIGHT if r.next() % 3 else PAPER, stroke=None)
        bx += bw + 6
    s.rect(x + 2, y + h - 26, w - 4, 24, rx=10, fill=SOFT_INK, stroke=None)
    s.rect(x, y, w, h, rx=24, fill=None, sw=W_MAIN)
    # the food truck's striped awning
    tx, ty = x + w * 0.62, y + h - 70
    s.rect(tx, ty, 110, 48, rx=10, fill=PAPER, sw=W_DETAIL)
    for k in range(5):
        s.rect(tx + k * 22, ty - 12, 22, 14, rx=3, fill=BLUSH if k % 2 == 0 else PAPER, sw=2.5)
    s.circle(tx + 22, ty + 50, 9, fill=INK, stroke=None)
    s.circle(tx + 88, ty + 50, 9, fill=INK, stroke=None)


def again_prompt(kind, lines):
    W, H = 620, 640
    s = window_frame(W, H)
    (park_scene if kind == "park" else city_scene)(s, 60, 50, 500, 290)
    lines_in(s, lines, 300, 400, 30, width=520, step=46)
    return s


# --------------------------------------------------------------- box dialog --
def box_dialog():
    W, H = 600, 600
    s = window_frame(W, H)
    # a light spot for the box picture and two rows for the price and balance
    s.ellipse(300, 230, 170, 30, fill=INK, stroke=None, fill_opacity=0.15)
    for y in (316, 378):
        s.rect(150, y, 300, 50, rx=25, fill=CREAM, sw=W_DETAIL)
        heart(s, 184, y + 25, 15, fill=BLUSH, sw=3)
    return s


def level_badges():
    """A heart badge with the love level on it, 0 to 13."""
    def draw(s, i):
        heart(s, 50, 52, 40, fill=BLUSH, sw=W_MAIN)
        t = str(i)
        words(s, t, 50, 64, 34 if i < 10 else 30, "sans-bold", PAPER)
    return sheet(100, 100, 14, draw)


# --------------------------------------------------------------- the map --
def town_map(s, x, y, w, h, marks=True):
    """The treasure map: the town, the park and the sea drawn on old paper."""
    s.path("M%d %d L%d %d L%d %d L%d %d L%d %d L%d %d Z" % (x, y + 10, x + w * 0.5, y, x + w, y + 14, x + w - 8, y + h,
                                                            x + w * 0.45, y + h - 10, x + 6, y + h - 2),
           fill=CREAM, sw=W_MAIN)
    # sea along the right, a river, the park's trees, the city blocks
    s.path("M%d %d Q%d %d %d %d Q%d %d %d %d L%d %d Z" % (x + w * 0.78, y + 14, x + w * 0.7, y + h * 0.4, x + w * 0.8, y + h * 0.6,
                                                         x + w * 0.74, y + h * 0.85, x + w * 0.8, y + h - 4, x + w - 8, y + h),
           fill=MIST, stroke=RAIN, sw=3)
    s.path("M%d %d Q%d %d %d %d T%d %d" % (x + 10, y + h * 0.55, x + w * 0.3, y + h * 0.45, x + w * 0.45, y + h * 0.6,
                                          x + w * 0.76, y + h * 0.62), fill=None, stroke=RAIN, sw=max(3, w / 90))
    r = Rng(5)
    for k in range(9):
        tx, ty = x + w * (0.08 + 0.04 * (k % 3)) + 26 * (k // 3), y + h * (0.16 + 0.07 * (k % 3))
        s.circle(tx, ty, max(4, w / 60), fill=LEAF, sw=2.5)
    for k in range(6):
        bx, by = x + w * 0.35 + (k % 3) * w * 0.09, y + h * 0.72 + (k // 3) * h * 0.09
        s.rect(bx, by, w * 0.07, h * 0.06, rx=3, fill=LAVENDER if k % 2 else RAIN, sw=2.5)
    # the little house with its attic
    hx, hy = x + w * 0.18, y + h * 0.76
    s.rect(hx - w * 0.05, hy - h * 0.04, w * 0.1, h * 0.08, rx=3, fill=WOOD, sw=2.5)
    s.path("M%s %s L%s %s L%s %s Z" % (f(hx - w * 0.065), f(hy - h * 0.04), f(hx), f(hy - h * 0.11), f(hx + w * 0.065),
                                       f(hy - h * 0.04)), fill=BLUSH, sw=2.5)
    if marks:
        # six crosses where the treasures were, a dotted way between them
        spots = [(0.18, 0.68), (0.14, 0.3), (0.4, 0.2), (0.62, 0.34), (0.5, 0.7), (0.86, 0.5)]
        pts = [(x + w * a, y + h * b) for a, b in spots]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            for t in (0.25, 0.5, 0.75):
                s.circle(ax + (bx - ax) * t, ay + (by - ay) * t, max(2, w / 160), fill=SOFT_INK, stroke=None)
        for px, py in pts:
            d = max(7, w / 40)
            s.path("M%s %s l%s %s M%s %s l%s %s" % (f(px - d), f(py - d), f(2 * d), f(2 * d), f(px + d), f(py - d), f(-2 * d), f(2 * d)),
                   stroke=BLUSH_SHADE, sw=max(3, w / 110))


def map_window():
    W, H = 640, 800
    s = window_frame(W, H)
    town_map(s, 50, 60, 540, 660)
    # a compass rose in the corner
    cx, cy = 520, 140
    s.circle(cx, cy, 34, fill=PAPER, sw=W_DETAIL)
    s.path("M%d %d L%d %d L%d %d Z" % (cx, cy - 30, cx + 8, cy, cx - 8, cy), fill=BLUSH, sw=2.5)
    s.path("M%d %d L%d %d L%d %d Z" % (cx, cy + 30, cx + 8, cy, cx - 8, cy), fill=RAIN, sw=2.5)
    return s


# -------------------------------------------------------------- delivery --
def food(s, i):
    """The eight foods on a plate or in a bowl, 150 x 150 each."""
    cx, cy = 75, 82
    if i in (0, 1, 2, 3):
        # home cooking
        if i == 0:  # rice balls
            s.ellipse(cx, cy + 34, 62, 14, fill=PAPER, sw=W_DETAIL)
            for dx in (-26, 26):
                s.path("M%d %d q-28 0 -24 -22 q6 -24 24 -34 q18 10 24 34 q4 22 -24 22z" % (cx + dx, cy + 30), fill=PAPER, sw=W_DETAIL)
                s.rect(cx + dx - 14, cy + 6, 28, 22, rx=4, fill=NIGHT, stroke=None)
            s.circle(cx + 22, cy - 8, 3, fill=BLUSH, stroke=None)
        elif i == 1:  # curry
            s.ellipse(cx, cy + 10, 64, 34, fill=PAPER, sw=W_MAIN)
            s.path("M%d %d q30 -24 60 0 q-8 22 -30 24 q-22 -2 -30 -24z" % (cx - 50, cy + 6), fill=PAPER, sw=W_DETAIL)
            s.path("M%d %d q20 -18 52 -8 q6 20 -10 30 q-30 6 -42 -22z" % (cx, cy - 2), fill=GLOW_SHADE, sw=W_DETAIL)
            s.circle(cx + 20, cy + 6, 6, fill=BLUSH, stroke=None)
            s.circle(cx + 34, cy + 12, 5, fill=LEAF, stroke=None)
        elif i == 2:  # noodle soup
            s.path("M%d %d h116 q-6 54 -58 56 q-52 -2 -58 -56z" % (cx - 58, cy - 12), fill=RAIN, sw=W_MAIN)
            s.ellipse(cx, cy - 12, 58, 14, fill=GLOW_LIGHT, sw=W_DETAIL)
            for k in range(4):
                s.path("M%d %d q8 6 16 0 q8 -6 16 0" % (cx - 40 + k * 14, cy - 14), stroke=GLOW_SHADE, sw=3)
            s.circle(cx - 22, cy - 16, 9, fill=PAPER, stroke=INK, sw=2.5)
            s.circle(cx - 22, cy - 16, 4, fill=GLOW, stroke=None)
            s.line(cx + 30, cy - 50, cx + 60, cy - 10, stroke=WOOD, sw=4)
            s.line(cx + 40, cy - 54, cx + 66, cy - 14, stroke=WOOD, sw=4)
        else:  # omelette rice
            s.ellipse(cx, cy + 22, 66, 22, fill=PAPER, sw=W_DETAIL)
            s.path("M%d %d q0 -54 56 -54 q56 0 56 54z" % (cx - 56, cy + 20), fill=GLOW, sw=W_MAIN)
            s.path("M%d %d q12 -24 40 -26" % (cx - 30, cy - 4), stroke=GLOW_LIGHT, sw=5)
            heart(s, cx + 8, cy - 6, 14, fill=BLUSH_SHADE, sw=2.5)
        steam = i != 0
    else:
        # the cafe
        if i == 4:  # pancakes
            s.ellipse(cx, cy + 34, 60, 12, fill=PAPER, sw=W_DETAIL)
            for k in range(3):
                s.rect(cx - 48, cy + 14 - k * 18, 96, 20, rx=10, fill=LIGHT_WOOD, sw=W_DETAIL)
            s.rect(cx - 14, cy - 36, 28, 14, rx=4, fill=GLOW_LIGHT, sw=2.5)
            s.path("M%d %d q20 10 40 -2 q-4 16 6 30" % (cx - 30, cy - 20), stroke=WOOD_SHADE, sw=4)
        elif i == 5:  # strawberry cake
            s.ellipse(cx, cy + 36, 58, 12, fill=PAPER, sw=W_DETAIL)
            s.path("M%d %d L%d %d L%d %d L%d %d Z" % (cx - 50, cy + 30, cx + 40, cy + 30, cx + 40, cy - 14, cx - 50, cy - 14), fill=CREAM, sw=W_DETAIL)
            s.rect(cx - 50, cy + 4, 90, 8, fill=BLUSH, stroke=None)
            s.path("M%d %d q45 -16 90 0" % (cx - 50, cy - 14), fill=PAPER, sw=W_DETAIL)
            s.path("M%d %d q10 -22 20 0 q-10 10 -20 0z" % (cx - 14, cy - 22), fill=BLUSH, sw=2.5)
            s.path("M%d %d l4 -8 4 8" % (cx - 8, cy - 30), stroke=LEAF_SHADE, sw=3)
        elif i == 6:  # pudding
            s.ellipse(cx, cy + 36, 58, 12, fill=PAPER, sw=W_DETAIL)
            s.path("M%d %d L%d %d Q%d %d %d %d L%d %d Z" % (cx - 44, cy + 32, cx - 30, cy - 18, cx, cy - 28, cx + 30, cy - 18, cx + 44, cy + 32),
                   fill=GLOW_LIGHT, sw=W_MAIN)
            s.path("M%d %d Q%d %d %d %d q-4 14 -14 10 q-8 12 -18 2 q-10 10 -18 -2 q-10 4 -14 -10z" % (cx - 30, cy - 18, cx, cy - 30, cx + 30, cy - 18),
                   fill=WOOD, sw=W_DETAIL)
            s.circle(cx, cy - 34, 8, fill=BLUSH, sw=2.5)
        else:  # parfait
            s.path("M%d %d L%d %d L%d %d L%d %d Z" % (cx - 34, cy - 30, cx + 34, cy - 30, cx + 16, cy + 30, cx - 16, cy + 30),
                   fill=PALE, sw=W_MAIN)
            s.rect(cx - 27, cy - 10, 54, 12, fill=BLUSH, stroke=None)
            s.rect(cx - 21, cy + 10, 42, 10, fill=GLOW_LIGHT, stroke=None)
            s.rect(cx - 6, cy + 30, 12, 16, fill=PALE, sw=W_DETAIL)
            s.ellipse(cx, cy + 48, 26, 6, fill=PALE, sw=W_DETAIL)
            s.path("M%d %d q0 -34 34 -34 q34 0 34 34z" % (cx - 34, cy - 30), fill=PAPER, sw=W_DETAIL)
            s.circle(cx, cy - 62, 10, fill=BLUSH, sw=2.5)
            s.line(cx + 14, cy - 60, cx + 30, cy - 90, stroke=WOOD_SHADE, sw=4)
        steam = False
    if steam:
        for dx in (-18, 6, 30):
            s.path("M%d %d q-7 -8 0 -16 q7 -8 0 -16" % (cx + dx, 30), stroke=MIST_SHADE, sw=3, stroke_opacity=0.9)


def menu_frames():
    """The confirmation's frame by menu: a wooden tray (home cooking), a lace doily (the cafe)."""
    def draw(s, i):
        if i == 0:
            s.rect(14, 40, 272, 226, rx=30, fill=WOOD_SHADE, stroke=None)
            s.rect(10, 32, 272, 226, rx=30, fill=LIGHT_WOOD, sw=W_MAIN)
            s.rect(34, 56, 224, 178, rx=20, fill=CREAM, sw=W_DETAIL)
            for x in (28, 264):
                s.rect(x - 10, 134, 20, 24, rx=8, fill=WOOD, sw=W_DETAIL)
        else:
            for k in range(24):
                a = k * math.pi / 12
                s.circle(148 + 124 * math.cos(a), 150 + 110 * math.sin(a), 20, fill=PAPER, sw=2.5)
            s.ellipse(148, 150, 124, 110, fill=PAPER, stroke=None)
            s.ellipse(148, 150, 104, 92, fill=None, stroke=CREAM_SHADE, sw=3)
            for k in range(12):
                a = k * math.pi / 6
                s.circle(148 + 116 * math.cos(a), 150 + 102 * math.sin(a), 4, fill=BLUSH, stroke=None)
    return sheet(300, 300, 2, draw)


def food_card():
    """The card of one food on a menu: the food on top, its name, price and love below."""
    W, H = 290, 310
    s = Svg(W, H)
    s.rect(10, 16, W - 20, H - 24, rx=26, fill=CREAM_SHADE, stroke=None)
    s.rect(6, 8, W - 20, H - 24, rx=26, fill=PAPER, sw=W_MAIN)
    s.ellipse(W / 2 - 4, 150, 90, 14, fill=CREAM, stroke=None)
    s.rect(34, 238, 96, 40, rx=20, fill=CREAM, sw=W_DETAIL)
    heart(s, 58, 258, 12, fill=BLUSH, sw=2.5)
    s.rect(148, 238, 104, 40, rx=20, fill=GLOW_LIGHT, sw=W_DETAIL)
    s.raw(sparkle(170, 258, 12))
    return s


def menu_button(kind):
    s = Svg(280, 200)
    s.rect(12, 22, 256, 168, rx=30, fill=LIGHT_WOOD_SHADE if kind == 0 else BLUSH_SHADE, stroke=None)
    s.rect(8, 14, 256, 168, rx=30, fill=CREAM if kind == 0 else PAPER, sw=W_MAIN)
    s.rect(22, 28, 228, 140, rx=20, fill=None, stroke=CREAM_SHADE if kind == 0 else BLUSH, sw=3)
    with s.group("translate(62 6) scale(1.05)"):
        with line_scale(1 / 1.05):
            food(s, 3 if kind == 0 else 5)
    return s


def stamp_card(kind):
    W, H = 600, 180
    s = Svg(W, H)
    col = RAIN if kind == 0 else BLUSH
    s.rect(10, 16, W - 20, H - 22, rx=26, fill=CREAM_SHADE, stroke=None)
    s.rect(6, 8, W - 20, H - 22, rx=26, fill=PAPER, sw=W_MAIN)
    s.rect(6, 8, 70, H - 22, rx=26, fill=col, sw=W_MAIN)
    s.rect(40, 10, 36, H - 26, fill=col, stroke=None)
    s.line(76, 12, 76, H - 18, stroke=INK, sw=W_MAIN)
    with s.group("translate(41 %d)" % (H / 2 - 10)):
        if kind == 0:
            s.path("M-16 -4 h32 q-2 22 -16 22 q-14 0 -16 -22z", fill=PAPER, sw=3)
        else:
            heart(s, 0, 4, 14, fill=PAPER, sw=3)
    # ten round slots, two rows of five
    for k in range(10):
        x, y = 126 + (k % 5) * 86, 52 + (k // 5) * 70
        s.circle(x, y, 27, fill=None, stroke=CREAM_SHADE, sw=4)
        s.circle(x, y, 4, fill=CREAM_SHADE, stroke=None)
    return s


def stamp():
    def draw(s, i):
        col, shade = (RAIN, DEEP) if i == 0 else (BLUSH, BLUSH_SHADE)
        s.circle(30, 30, 24, fill=col, sw=W_DETAIL)
        s.circle(30, 30, 17, fill=None, stroke=PAPER, sw=2.5)
        heart(s, 30, 30, 9, fill=PAPER, sw=2.5)
    return sheet(60, 60, 2, draw)


def complete_mark():
    s = Svg(150, 150)
    for k in range(16):
        a = k * math.pi / 8
        s.circle(75 + 56 * math.cos(a), 75 + 56 * math.sin(a), 16, fill=GLOW, sw=3)
    s.circle(75, 75, 56, fill=GLOW, stroke=None)
    s.circle(75, 75, 46, fill=GLOW_LIGHT, sw=W_DETAIL)
    heart(s, 75, 72, 26, fill=BLUSH, sw=W_DETAIL)
    return s


def free_food():
    """What the free delivery brings, one picture a menu."""
    def draw(s, i):
        s.ellipse(130, 176, 110, 16, fill=INK, stroke=None, fill_opacity=0.15)
        # a wrapped gift box of food with a ribbon
        s.rect(40, 70, 180, 104, rx=14, fill=CREAM if i == 0 else PAPER, sw=W_MAIN)
        s.rect(30, 50, 200, 34, rx=12, fill=LIGHT_WOOD if i == 0 else BLUSH, sw=W_MAIN)
        s.rect(118, 50, 24, 124, fill=BLUSH if i == 0 else RAIN, sw=W_DETAIL)
        s.path("M130 50 q-40 -40 -50 -10 q-2 14 50 10 q52 4 50 -10 q-10 -30 -50 10z", fill=BLUSH if i == 0 else RAIN, sw=W_DETAIL)
        with s.group("translate(44 68) scale(0.55)"):
            with line_scale(1 / 0.55):
                food(s, 1 if i == 0 else 6)
    return sheet(260, 200, 2, draw)


def delivery_illust(lines):
    """The delivery on its way: a scooter in the rain under the attic window."""
    W, H = 640, 760
    s = window_frame(W, H)
    x, y, w, h = 50, 46, 540, 460
    s.rect(x, y, w, h, rx=26, fill=s.lin([(0, RAIN), (1, MIST)]), sw=W_MAIN)
    # the house on the left with its lit attic window
    s.rect(x + 30, y + 170, 170, 290, rx=8, fill=CREAM, sw=W_MAIN)
    s.path("M%d %d L%d %d L%d %d Z" % (x + 14, y + 178, x + 115, y + 80, x + 216, y + 178), fill=WOOD, sw=W_MAIN)
    s.circle(x + 115, y + 160, 26, fill=GLOW_LIGHT, sw=W_DETAIL)
    s.line(x + 115, y + 134, x + 115, y + 186, stroke=WOOD, sw=4)
    s.rect(x + 60, y + 330, 60, 130, rx=8, fill=WOOD, sw=W_DETAIL)
    s.circle(x + 108, y + 400, 5, fill=GLOW, stroke=None)
    # the road
    s.rect(x + 2, y + h - 60, w - 4, 58, rx=0, fill=SOFT_INK, stroke=None)
    s.rect(x, y, w, h, rx=26, fill=None, sw=W_MAIN)
    for k in range(5):
        s.rect(x + 40 + k * 110, y + h - 34, 60, 8, rx=4, fill=PAPER, stroke=None, fill_opacity=0.6)
    # the scooter with its box and a rider under a raincoat
    sx, sy = x + 360, y + h - 70
    s.circle(sx - 60, sy, 26, fill=INK, stroke=None)
    s.circle(sx + 70, sy, 26, fill=INK, stroke=None)
    s.circle(sx - 60, sy, 10, fill=MIST_SHADE, stroke=None)
    s.circle(sx + 70, sy, 10, fill=MIST_SHADE, stroke=None)
    s.path("M%d %d Q%d %d %d %d L%d %d L%d %d Q%d %d %d %d Z" % (sx - 90, sy - 10, sx - 80, sy - 50, sx - 20, sy - 48,
                                                              sx + 40, sy - 48, sx + 80, sy - 90, sx + 100, sy - 40, sx + 96, sy - 10),
           fill=BLUSH, sw=W_MAIN)
    s.rect(sx - 110, sy - 130, 86, 80, rx=10, fill=LIGHT_WOOD, sw=W_MAIN)
    heart(s, sx - 67, sy - 90, 16, fill=BLUSH, sw=3)
    s.path("M%d %d q10 -70 50 -70 q34 0 40 60 z" % (sx - 18, sy - 44), fill=GLOW, sw=W_MAIN)
    s.circle(sx + 14, sy - 124, 26, fill=GLOW, sw=W_MAIN)
    s.circle(sx + 22, sy - 120, 15, fill=P["skin"], sw=W_DETAIL)
    s.line(sx + 60, sy - 88, sx + 86, sy - 96, stroke=INK, sw=W_DETAIL)
    for k in range(26):
        rx_ = x + 20 + (k * 67) % (w - 30)
        ry_ = y + 16 + (k * 41) % (h - 120)
        s.line(rx_, ry_, rx_ - 5, ry_ + 20, stroke=PALE, sw=3, stroke_opacity=0.6)
    lines_in(s, lines, 320, 572, 32, width=540, step=48)
    return s


def delivery_help(title, rows):
    """How the delivery works, row by row, each with its little picture."""
    W, H = 640, 900
    s = window_frame(W, H)
    words(s, title, 320, 96, fit(title, "serif-bold", 40, 540), "serif-bold", DEEP)
    size = min(min(fit(ln, "sans", 26, 410) for ln in row) for _, row in rows)
    y = 136
    for icon, row in rows:
        s.circle(104, y + 62, 50, fill=CREAM, sw=W_DETAIL)
        with s.group("translate(%d %d) scale(0.58)" % (104 - 44, y + 62 - 48)):
            with line_scale(1 / 0.58):
                icon(s)
        for i, ln in enumerate(row):
            words(s, ln, 180, y + 40 + i * 36, size, "sans", INK, anchor="start")
        y += 146
    return s


def help_icon_menu(s):
    food(s, 1)


def help_icon_hearts(s):
    heart(s, 75, 80, 44, fill=BLUSH, sw=W_MAIN)


def help_icon_clock(s):
    s.circle(75, 80, 50, fill=PAPER, sw=W_MAIN)
    s.line(75, 80, 75, 46, stroke=INK, sw=5)
    s.line(75, 80, 100, 92, stroke=INK, sw=5)
    s.circle(75, 80, 6, fill=INK, stroke=None)


def help_icon_stamp(s):
    s.circle(75, 80, 44, fill=RAIN, sw=W_MAIN)
    s.circle(75, 80, 32, fill=None, stroke=PAPER, sw=3)
    heart(s, 75, 80, 16, fill=PAPER, sw=3)


def help_icon_dish(s):
    s.ellipse(75, 96, 56, 22, fill=PAPER, sw=W_MAIN)
    s.ellipse(75, 94, 30, 10, fill=None, stroke=MIST, sw=3)
    drop_shape(s, 75, 56, 16, RAIN)


# ---------------------------------------------------------------- book list --
def book_cover(s, w, h, open_):
    if not open_:
        # a closed album: cloth cover, ribbon, a window of rain on the label
        s.rect(70, 150, w - 140, h - 230, rx=24, fill=WOOD_SHADE, stroke=None)
        s.rect(60, 140, w - 140, h - 230, rx=24, fill=s.lin([(0, RAIN), (1, DEEP)]), sw=W_MAIN)
        s.rect(60, 140, 46, h - 230, rx=20, fill=DEEP_SHADE, sw=W_MAIN)
        s.rect(170, 330, w - 320, 230, rx=20, fill=PAPER, sw=W_MAIN)
        s.rect(186, 346, w - 352, 198, rx=14, fill=None, stroke=CREAM_SHADE, sw=3)
        # little furniture on the label: a shelf, a lamp, a window
        cx = w / 2 + 10
        s.rect(cx - 110, 440, 70, 70, rx=6, fill=WOOD, sw=W_DETAIL)
        s.line(cx - 106, 475, cx - 44, 475, stroke=INK, sw=3)
        for k, col in enumerate((BLUSH, LEAF, GLOW, RAIN)):
            s.rect(cx - 102 + k * 14, 446, 10, 26, rx=2, fill=col, sw=2.5)
        s.path("M%d 400 l22 0 l10 30 h-42z" % (cx - 16), fill=GLOW, sw=W_DETAIL)
        s.line(cx - 5, 430, cx - 5, 510, stroke=INK, sw=3)
        s.rect(cx + 50, 420, 70, 90, rx=30, fill=MIST, sw=W_DETAIL)
        s.line(cx + 85, 420, cx + 85, 510, stroke=WOOD, sw=4)
        s.path("M%d %d v120 l18 -18 18 18 v-120" % (w - 170, h - 92), fill=BLUSH, sw=W_DETAIL)
        return
    # the album open: two cream pages over its cloth cover
    s.rect(24, 150, w - 48, h - 196, rx=30, fill=s.lin([(0, RAIN), (1, DEEP)]), sw=W_MAIN)
    s.path("M%d %d Q%d %d %d %d V%d Q%d %d %d %d Z" % (w / 2, 172, w / 4, 150, 44, 172, h - 70, w / 4, h - 90, w / 2, h - 66),
           fill=CREAM, sw=W_MAIN)
    s.path("M%d %d Q%d %d %d %d V%d Q%d %d %d %d Z" % (w / 2, 172, w * 3 / 4, 150, w - 44, 172, h - 70, w * 3 / 4, h - 90, w / 2, h - 66),
           fill=PAPER, sw=W_MAIN)
    s.line(w / 2, 172, w / 2, h - 66, stroke=CREAM_SHADE, sw=4)


def book_window():
    W, H = 680, 1000
    def draw(s, i):
        # room for the tabs on top; then the cover, or the open album
        book_cover(s, W, H, i == 1)
    return sheet(W, H, 2, draw)


TAB_ICONS = ["book", "window", "seed", "wall", "light"]


def tab_icon(s, kind, cx, cy):
    if kind == "book":
        for k, col in enumerate((RAIN, BLUSH, LEAF, GLOW)):
            s.rect(cx - 28 + k * 14, cy - 22, 12, 44, rx=3, fill=col, sw=2.5)
        s.line(cx - 34, cy + 22, cx + 34, cy + 22, stroke=WOOD, sw=5)
    elif kind == "window":
        s.rect(cx - 26, cy - 26, 52, 52, rx=8, fill=MIST, sw=W_DETAIL)
        s.line(cx, cy - 26, cx, cy + 26, stroke=WOOD, sw=4)
        s.line(cx - 26, cy, cx + 26, cy, stroke=WOOD, sw=4)
        s.line(cx - 14, cy - 4, cx - 18, cy + 8, stroke=PAPER, sw=3)
    elif kind == "seed":
        s.path("M%d %d L%d %d L%d %d L%d %d Z" % (cx - 16, cy + 6, cx + 16, cy + 6, cx + 12, cy + 28, cx - 12, cy + 28), fill=BLUSH, sw=2.5)
        s.line(cx, cy + 6, cx, cy - 12, stroke=LEAF_SHADE, sw=3)
        for k in range(5):
            a = k * 2 * math.pi / 5
            s.circle(cx + 9 * math.cos(a), cy - 18 + 9 * math.sin(a), 7, fill=GLOW, sw=2.5)
        s.circle(cx, cy - 18, 5, fill=BLUSH, stroke=None)
    elif kind == "wall":
        s.rect(cx - 28, cy - 28, 56, 56, rx=6, fill=PALE, sw=W_DETAIL)
        for k in range(3):
            s.line(cx - 14 + k * 14, cy - 26, cx - 14 + k * 14, cy + 26, stroke=RAIN, sw=4)
        s.path("M%d %d q10 -10 20 0" % (cx + 4, cy + 18), fill=GLOW, sw=2.5)
    else:
        s.line(cx, cy - 30, cx, cy - 14, stroke=INK, sw=3)
        s.path("M%d %d h36 l10 24 h-56z" % (cx - 18, cy - 14), fill=GLOW, sw=W_DETAIL)
        s.circle(cx, cy + 18, 8, fill=GLOW_LIGHT, sw=2.5)


def tabs():
    def draw(s, i):
        s.path("M10 96 V30 Q10 10 30 10 H100 Q120 10 120 30 V96 Z", fill=CREAM, sw=W_MAIN)
        s.line(22, 94, 108, 94, stroke=CREAM_SHADE, sw=3)
        tab_icon(s, TAB_ICONS[i], 65, 52)
    return sheet(130, 100, 5, draw)


def header(kind, text, font="serif-bold"):
    W, H = 560, 110
    s = Svg(W, H)
    s.path("M30 14 H530 L512 55 L530 96 H30 L48 55 Z", fill=GLOW_LIGHT, sw=W_MAIN)
    s.path("M52 26 H508", stroke=PAPER, sw=3)
    tab_icon(s, kind, 100, 56)
    size = fit(text, font, 38, 330)
    words(s, text, 310, 56 + size * 0.36, size, font, DEEP)
    return s


def text_panel():
    def draw(s, i):
        W, H = 640, 300
        s.rect(10, 18, W - 20, H - 26, rx=28, fill=CREAM_SHADE, stroke=None)
        s.rect(6, 8, W - 20, H - 26, rx=28, fill=PAPER, sw=W_MAIN)
        # the first background is a plain note; the second marks that it goes on
        if i == 1:
            s.path("M%d %d l24 0 -12 16z" % (W - 72, H - 58), fill=BLUSH, sw=2.5)
            for k in range(3):
                s.circle(W / 2 - 20 + k * 20, H - 42, 4, fill=CREAM_SHADE, stroke=None)
        drop_shape(s, 40, 44, 9, RAIN, sw=2.5)
    return sheet(640, 300, 2, draw)


def level_button():
    s = Svg(104, 84)
    s.rect(6, 12, 92, 66, rx=20, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.rect(6, 6, 92, 66, rx=20, fill=CREAM, sw=W_MAIN)
    s.rect(16, 14, 72, 22, rx=11, fill=PAPER, stroke=None, fill_opacity=0.7)
    return s


def next_button():
    s = Svg(110, 110)
    s.circle(55, 61, 46, fill=BLUSH_SHADE, stroke=None)
    s.circle(55, 55, 46, fill=BLUSH, sw=W_MAIN)
    # a page turning
    s.path("M34 36 H70 L80 46 V76 H34 Z", fill=PAPER, sw=W_DETAIL)
    s.path("M70 36 V46 H80", fill=CREAM_SHADE, sw=W_DETAIL)
    s.path("M44 60 h22 m-8 -8 l8 8 -8 8", stroke=BLUSH_SHADE, sw=4)
    return s


# ------------------------------------------------------------------- texts --
NOTICE_EN = ("A little news",
             ["Little Loft now speaks Russian too.",
              "Open the options from the menu",
              "and choose your language there;",
              "the game restarts in it.",
              "Thank you for keeping him company."],
             "Touch the link below to read more.")
NOTICE_RU = ("Небольшая новость",
             ["Теперь Little Loft говорит и по-русски.",
              "Откройте настройки в меню",
              "и выберите там язык —",
              "игра перезапустится на нём.",
              "Спасибо, что составляете ему компанию."],
             "Подробнее — по ссылке ниже.")
AGAIN = {
    ("park", "en"): ["He never came home from the park.", "Shall he go back out there?"],
    ("park", "ru"): ["Он так и не вернулся из парка.", "Отправить его обратно?"],
    ("city", "en"): ["He never came home from the city.", "Shall he go back out there?"],
    ("city", "ru"): ["Он так и не вернулся из города.", "Отправить его обратно?"],
}
ILLUST_EN = ["Your order is on its way!", "Touch to receive it."]
ILLUST_RU = ["Заказ уже в пути!", "Коснитесь, чтобы получить."]
HELP_EN = ("Food delivery", [
    (help_icon_menu, ["Choose a menu, then a food.", "Each food brings love points."]),
    (help_icon_hearts, ["You pay in hearts.", "Talking earns one every fifth talk."]),
    (help_icon_clock, ["The next order can come", "an hour after the last one."]),
    (help_icon_stamp, ["Every order stamps its card.", "Ten stamps: one delivery free."]),
    (help_icon_dish, ["Wash the dish afterwards", "for a little rain water."]),
])
HELP_RU = ("Доставка еды", [
    (help_icon_menu, ["Выберите меню, затем блюдо.", "Каждое блюдо дарит очки любви."]),
    (help_icon_hearts, ["Оплата — сердечками.", "Каждый пятый разговор дарит одно."]),
    (help_icon_clock, ["Следующий заказ можно сделать", "через час после прошлого."]),
    (help_icon_stamp, ["Каждый заказ ставит штамп.", "Десять штампов — доставка даром."]),
    (help_icon_dish, ["Помойте потом тарелку —", "получите немного воды."]),
])
HEADERS = {
    "book": ("The bookshelf", "Книжная полка"),
    "window": ("The window", "Окно"),
    "seed": ("The flowers", "Цветы"),
    "wall": ("The wallpaper", "Обои"),
    "light": ("The lamp", "Лампа"),
}


def build(out):
    up = out + "/UI/Upper"
    touch_label("Touch to start", "sans-bold").save(up + "/touch_start.svg")
    touch_label("Коснитесь, чтобы начать", "sans-bold").save(up + "/touch_start_ru.svg")
    touch_label("Click to start", "sans-bold").save(up + "/click_start.svg")
    touch_label("Щёлкните, чтобы начать", "sans-bold").save(up + "/click_start_ru.svg")
    notice(*NOTICE_EN).save(up + "/notice.svg")
    notice(*NOTICE_RU).save(up + "/notice_ru.svg")
    for kind in ("park", "city"):
        again_prompt(kind, AGAIN[(kind, "en")]).save("%s/again_%s.svg" % (up, kind))
        again_prompt(kind, AGAIN[(kind, "ru")]).save("%s/again_%s_ru.svg" % (up, kind))
    check_button(True).save(up + "/yes.svg")
    check_button(False).save(up + "/no.svg")
    box_dialog().save(up + "/box_dialog.svg")
    level_badges().save(up + "/level(100x100).svg")
    map_window().save(up + "/map_window.svg")
    window_frame(620, 140).save(up + "/toast_frame.svg")
    for name, draw in (("btn_sticker", tool_sticker), ("btn_delivery", tool_delivery), ("btn_booklist", tool_booklist)):
        round_icon(draw).save("%s/%s.svg" % (up, name))
    pill_button(300, 90, LEAF, LEAF_SHADE).save(up + "/link_button.svg")

    d = out + "/UI/Delivery"
    window_frame(680, 940, band=76).save(d + "/window.svg")
    window_frame(560, 660).save(d + "/confirm.svg")
    for k in range(2):
        menu_button(k).save("%s/menu%d.svg" % (d, k + 1))
        stamp_card(k).save("%s/card%d.svg" % (d, k + 1))
    sheet(150, 150, 8, food).save(d + "/food(150x150).svg")
    menu_frames().save(d + "/frame(300x300).svg")
    stamp().save(d + "/stamp(60x60).svg")
    complete_mark().save(d + "/complete.svg")
    free_food().save(d + "/free_food(260x200).svg")
    pill_button(220, 86, GLOW, GLOW_SHADE).save(d + "/free_button.svg")
    food_card().save(d + "/food_card.svg")
    delivery_illust(ILLUST_EN).save(d + "/illust.svg")
    delivery_illust(ILLUST_RU).save(d + "/illust_ru.svg")
    delivery_help(*HELP_EN).save(d + "/help.svg")
    delivery_help(*HELP_RU).save(d + "/help_ru.svg")
    round_icon(lambda s, c: words(s, "?", c, c + 16, 48, "sans-bold", DEEP)).save(d + "/help_button.svg")

    b = out + "/UI/BookList"
    book_window().save(b + "/window(680x1000).svg")
    tabs().save(b + "/tab(130x100).svg")
    for kind, (en, ru) in HEADERS.items():
        header(kind, en).save("%s/header_%s.svg" % (b, kind))
        header(kind, ru).save("%s/header_%s_ru.svg" % (b, kind))
    text_panel().save(b + "/text(640x300).svg")
    level_button().save(b + "/level.svg")
    next_button().save(b + "/next.svg")


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else "resources")
