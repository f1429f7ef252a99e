"""The park's things that come and go: the market's day and night stalls, the
spot where visitors set up (empty, the pet seller's cart, the painting
seller's easel) and the visitors themselves, the two visitors of the night,
the parasol to wait under, the falling leaf, the bucket (empty and with
rain), the leaf plant to take home, the acorn hidden in the park, the note
store's entrance in its seasons, and the ribbon of the park's notices.

The visitors are the park's own people, drawn here: round and simple, so
that he stays the one figure built by tools/art/character.py.
"""

import math

from parkkit import *  # noqa: F401,F403
import parkkit as pk


def size_of(name, table):
    return table[name][2], table[name][3]


# ------------------------------------------------------------------ people

def person(s, cx, feet, k, coat, coat_shade, skin="#F7D9C4", hair=None, hat=None, arms="down", face="smile",
           apron=None, hood=None):
    """A visitor, feet at (cx, feet), about 230 * k tall."""
    head_r = 30 * k
    body_top = feet - 150 * k
    head_y = body_top - head_r * 0.8
    # legs and shoes
    for dx in (-16, 16):
        s.rect(cx + dx * k - 9 * k, feet - 46 * k, 18 * k, 42 * k, rx=7 * k, fill=DEEP, sw=W_DETAIL)
        s.ellipse(cx + dx * k + 3 * k, feet - 4 * k, 15 * k, 8 * k, fill=DARK_WOOD, sw=W_DETAIL)
    # the coat: a soft bell
    s.path("M%s %s C%s %s %s %s %s %s L%s %s Q%s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
        f(cx - 26 * k), f(body_top), f(cx - 44 * k), f(body_top + 30 * k), f(cx - 56 * k), f(feet - 80 * k),
        f(cx - 62 * k), f(feet - 40 * k), f(cx - 60 * k), f(feet - 36 * k), f(cx), f(feet - 28 * k), f(cx + 60 * k),
        f(feet - 36 * k), f(cx + 62 * k), f(feet - 40 * k), f(cx + 56 * k), f(feet - 80 * k), f(cx + 44 * k),
        f(body_top + 30 * k), f(cx + 26 * k), f(body_top)), fill=coat, sw=W_MAIN)
    s.path("M%s %s C%s %s %s %s %s %s" % (f(cx + 30 * k), f(body_top + 20 * k), f(cx + 46 * k), f(body_top + 60 * k),
                                         f(cx + 52 * k), f(feet - 70 * k), f(cx + 54 * k), f(feet - 42 * k)),
           stroke=coat_shade, sw=5)
    if apron:
        s.path("M%s %s H%s V%s Q%s %s %s %s Z" % (f(cx - 24 * k), f(body_top + 40 * k), f(cx + 24 * k),
                                                 f(feet - 44 * k), f(cx), f(feet - 36 * k), f(cx - 24 * k),
                                                 f(feet - 44 * k)), fill=apron, sw=W_DETAIL)
    for bx in (cx - 1 * k,):
        for by in (body_top + 30 * k, body_top + 60 * k):
            if not apron:
                s.circle(bx, by, 4 * k, fill=coat_shade, sw=2.5)
    # arms
    if arms == "down":
        for side in (-1, 1):
            s.path("M%s %s Q%s %s %s %s" % (f(cx + side * 28 * k), f(body_top + 10 * k), f(cx + side * 50 * k),
                                           f(body_top + 50 * k), f(cx + side * 46 * k), f(body_top + 86 * k)),
                   stroke=INK, sw=22 * k + 8)
            s.path("M%s %s Q%s %s %s %s" % (f(cx + side * 28 * k), f(body_top + 10 * k), f(cx + side * 50 * k),
                                           f(body_top + 50 * k), f(cx + side * 46 * k), f(body_top + 86 * k)),
                   stroke=coat, sw=22 * k)
            s.circle(cx + side * 46 * k, body_top + 94 * k, 9 * k, fill=skin, sw=W_DETAIL)
    # hood behind the head
    if hood:
        s.ellipse(cx, head_y + 4 * k, head_r * 1.35, head_r * 1.3, fill=hood, sw=W_MAIN)
    # head
    s.circle(cx, head_y, head_r, fill=skin, sw=W_MAIN)
    if hair:
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(cx - head_r * 1.02), f(head_y + 2 * k), f(cx - head_r * 1.1), f(head_y - head_r * 1.2),
            f(cx + head_r * 1.1), f(head_y - head_r * 1.2), f(cx + head_r * 1.02), f(head_y + 2 * k),
            f(cx + head_r * 0.6), f(head_y - head_r * 0.55), f(cx - head_r * 0.6), f(head_y - head_r * 0.55),
            f(cx - head_r * 1.02), f(head_y + 2 * k)), fill=hair, sw=W_DETAIL)
    # face: dot eyes, a small mouth, blush
    for ex in (-11, 11):
        if face == "closed":
            s.path("M%s %s q5 -5 10 0" % (f(cx + ex * k - 5), f(head_y + 2 * k)), stroke=INK, sw=3)
        else:
            s.circle(cx + ex * k, head_y + 2 * k, 3.4 * k + 1, fill=INK, stroke=None)
    s.path("M%s %s q%s %s %s 0" % (f(cx - 7 * k), f(head_y + 13 * k), f(7 * k), f(6 * k), f(14 * k)), stroke=INK, sw=3)
    for ex in (-19, 19):
        s.ellipse(cx + ex * k, head_y + 11 * k, 6 * k, 3.5 * k, fill=BLUSH, stroke=None, opacity=0.55)
    if hat:
        hat(s, cx, head_y - head_r * 0.55, k)
    return head_y


def bun_hair(s, cx, y, k):
    s.circle(cx, y - 24 * k, 13 * k, fill=c("silver"), sw=W_DETAIL)


def beret(s, cx, y, k):
    s.path("M%s %s C%s %s %s %s %s %s Z" % (f(cx - 38 * k), f(y + 6 * k), f(cx - 40 * k), f(y - 26 * k),
                                           f(cx + 44 * k), f(y - 30 * k), f(cx + 38 * k), f(y + 4 * k)),
           fill=c("scarf"), sw=W_DETAIL)
    s.line(cx + 4 * k, y - 22 * k, cx + 8 * k, y - 32 * k, stroke=INK, sw=4)


def flower_hat(s, cx, y, k):
    s.ellipse(cx, y + 8 * k, 52 * k, 12 * k, fill=LIGHT_WOOD, sw=W_DETAIL)
    s.path("M%s %s Q%s %s %s %s Z" % (f(cx - 28 * k), f(y + 6 * k), f(cx), f(y - 40 * k), f(cx + 28 * k), f(y + 6 * k)),
           fill=LIGHT_WOOD, sw=W_DETAIL)
    for dx, col in ((-16, BLUSH), (0, GLOW), (16, LAVENDER)):
        s.circle(cx + dx * k, y - 2 * k, 6 * k, fill=col, sw=2.5)


# ------------------------------------------------------------------ stalls

def stall(night):
    w, h = size_of("Stall", BACK)
    s = Svg(w, h)
    x0, x1 = 10, w - 10
    top = 30
    pk.soft_shadow(s, w / 2, h - 10, w / 2 - 16, 9)
    # posts and the counter
    for px in (x0 + 14, x1 - 14):
        s.rect(px - 7, top + 40, 14, h - top - 60, rx=5, fill=WOOD, sw=W_DETAIL)
    s.rect(x0 + 4, h - 120, x1 - x0 - 8, 104, rx=10, fill=LIGHT_WOOD, sw=W_MAIN)
    s.line(x0 + 14, h - 84, x1 - 14, h - 84, stroke=LIGHT_WOOD_SHADE, sw=3)
    s.line(x0 + 14, h - 52, x1 - 14, h - 52, stroke=LIGHT_WOOD_SHADE, sw=3)
    s.rect(x0 - 2, h - 130, x1 - x0 + 4, 18, rx=7, fill=WOOD, sw=W_DETAIL)
    # the awning: stripes with scalloped edge
    n_ = 6
    sw_ = (x1 - x0 + 8) / n_
    for i in range(n_):
        col = (c("scarf") if i % 2 == 0 else PAPER) if not night else (LAVENDER if i % 2 == 0 else c("night"))
        xa = x0 - 4 + i * sw_
        s.path("M%s %s h%s v48 q%s 22 %s 0 z" % (f(xa), f(top), f(sw_), f(-sw_ / 2), f(-sw_)), fill=col, sw=W_DETAIL)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x0 - 4), f(top), f(x0 + 24), f(top - 22), f(x1 - 24), f(top - 22),
                                             f(x1 + 4), f(top)), fill=c("scarf") if not night else LAVENDER,
           sw=W_DETAIL)
    shelf = h - 130
    if not night:
        # bread, jars and paint cans for the home
        s.path("M26 %s q30 -34 60 0 z" % f(shelf), fill=LIGHT_WOOD_SHADE, sw=W_DETAIL)
        s.line(40, shelf - 12, 48, shelf - 20, stroke=INK, sw=2.5)
        s.line(56, shelf - 14, 64, shelf - 22, stroke=INK, sw=2.5)
        for i, col in enumerate((RAIN, BLUSH, GLOW)):
            jx = 108 + i * 34
            s.rect(jx - 13, shelf - 40, 26, 40, rx=6, fill=col, sw=W_DETAIL)
            s.rect(jx - 15, shelf - 46, 30, 10, rx=4, fill=PAPER, sw=2.5)
        s.rect(w - 70, shelf - 34, 40, 34, rx=6, fill=LEAF, sw=W_DETAIL)
        s.path("M%s %s q20 -22 40 0" % (f(w - 70), f(shelf - 34)), stroke=INK, sw=3)
        # a chalk board of the day's goods, no words
        s.rect(w / 2 - 50, h - 104, 100, 70, rx=8, fill=NIGHT_DEEP, sw=W_DETAIL)
        for i in range(3):
            s.line(w / 2 - 34, h - 88 + i * 18, w / 2 + 30 - i * 10, h - 88 + i * 18, stroke=PAPER, sw=3)
    else:
        # the night market: a steaming pot, skewers, lanterns
        s.rect(30, shelf - 46, 70, 46, rx=12, fill=DEEP, sw=W_DETAIL)
        s.ellipse(65, shelf - 46, 36, 8, fill=CREAM, sw=W_DETAIL)
        for dx in (-10, 10):
            s.path("M%s %s q-8 -14 0 -28 q8 -14 0 -28" % (f(65 + dx), f(shelf - 56)), stroke=PAPER, sw=4,
                   stroke_opacity=0.8)
        for i in range(4):
            kx = 130 + i * 22
            s.line(kx, shelf, kx + 8, shelf - 60, stroke=WOOD, sw=4)
            for j in range(3):
                s.circle(kx + 2 + j * 2.4, shelf - 20 - j * 14, 7, fill=(BLUSH, GLOW, LEAF)[j], sw=2.5)
        s.rect(w / 2 - 50, h - 104, 100, 70, rx=8, fill=GLOW_LIGHT, sw=W_DETAIL)
        pk.placed(s, lambda: [svglib.heart(0, 0, 14, "blush", 3)], w / 2, h - 70, 1.0)
        for lx in (x0 + 30, x1 - 30):
            s.line(lx, top + 46, lx, top + 70, stroke=INK, sw=3)
            s.ellipse(lx, top + 88, 16, 20, fill=GLOW_LIGHT, sw=W_DETAIL)
            s.rect(lx - 8, top + 66, 16, 6, rx=2, fill=c("scarf"), sw=2.5)
    return s


# ------------------------------------------------------------------ the visitors' spot

SPOT_W, SPOT_H = size_of("Spot", BACK)


def spot_frame(s, i):
    w, h = SPOT_W, SPOT_H
    pk.soft_shadow(s, w / 2, h - 12, w / 2 - 20, 9)
    # a wooden stand with a cloth
    for lx in (34, w - 34):
        s.rect(lx - 7, h - 80, 14, 70, rx=5, fill=WOOD, sw=W_DETAIL)
    cloth = (CREAM, GLOW_LIGHT, MIST)[i]
    s.path("M20 %s H%s L%s %s Q%s %s %s %s Q%s %s 28 %s Z" % (
        f(h - 96), f(w - 20), f(w - 28), f(h - 48), f(w * 0.75), f(h - 40), f(w / 2), f(h - 48), f(w * 0.25),
        f(h - 40), f(h - 48)), fill=cloth, sw=W_MAIN)
    s.rect(14, h - 108, w - 28, 16, rx=7, fill=LIGHT_WOOD, sw=W_DETAIL)
    if i == 0:
        # nobody yet: a folded cloth and a little bell
        s.rect(w / 2 - 40, h - 128, 80, 20, rx=6, fill=CREAM_SHADE, sw=W_DETAIL)
        s.path("M%s %s q0 -22 14 -22 q14 0 14 22 z" % (f(w - 70), f(h - 108)), fill=GLOW, sw=W_DETAIL)
        s.circle(w - 56, h - 134, 4, fill=GLOW, sw=2.5)
    elif i == 1:
        # the pet seller's: a goldfish bowl, a marimo jar, a rabbit's hutch, a turtle
        s.circle(52, h - 132, 28, fill=PALE, sw=W_MAIN)
        s.path("M28 %s Q52 %s 76 %s" % (f(h - 128), f(h - 136), f(h - 128)), stroke=RAIN, sw=3)
        s.ellipse(56, h - 122, 11, 7, fill=c("sweater-shade"), sw=2.5)
        s.path("M66 %s l8 -6 l0 12 z" % f(h - 122), fill=c("sweater-shade"), sw=2.5)
        s.rect(92, h - 146, 32, 38, rx=8, fill=PALE, sw=W_DETAIL)
        s.circle(108, h - 122, 10, fill=LEAF, sw=2.5)
        s.rect(90, h - 152, 36, 10, rx=4, fill=WOOD, sw=2.5)
        s.rect(140, h - 160, 72, 52, rx=10, fill=LIGHT_WOOD, sw=W_DETAIL)
        s.ellipse(176, h - 126, 15, 11, fill=PAPER, sw=2.5)
        s.ellipse(170, h - 140, 4, 9, fill=PAPER, sw=2.5)
        s.ellipse(182, h - 140, 4, 9, fill=PAPER, sw=2.5)
        for gx in range(150, 206, 12):
            s.line(gx, h - 154, gx, h - 114, stroke=WOOD_SHADE, sw=3)
        s.ellipse(w / 2, h - 74, 22, 12, fill=LEAF_SHADE, sw=W_DETAIL)
        s.circle(w / 2 + 22, h - 76, 6, fill=LEAF, sw=2.5)
    else:
        # the painting seller's: an easel and framed pictures leaning on the stand
        s.line(w / 2 - 40, h - 20, w / 2, h - 150, stroke=WOOD_SHADE, sw=7)
        s.line(w / 2 + 40, h - 20, w / 2, h - 150, stroke=WOOD_SHADE, sw=7)
        for part in ek.painting(w / 2 - 46, 12, 92, 72, "hills"):
            s.raw(part)
        for part in ek.painting(22, h - 152, 58, 46, "sea", "wood-light"):
            s.raw(part)
        for part in ek.painting(w - 80, h - 152, 58, 46, "flower", "wood-light"):
            s.raw(part)


def visitor_spot():
    return sheet(SPOT_W, SPOT_H, 3, spot_frame)


def pet_seller():
    w, h = size_of("Seller", BACK)
    s = Svg(w, h)
    person(s, w / 2, h - 8, 1.0, LEAF_SHADE, LEAF_SHADE, hair=c("silver"), hat=bun_hair, apron=CREAM)
    s.circle(w / 2 - 22, 66, 7, fill=None, stroke=INK, sw=2.5)
    s.circle(w / 2 + 0, 66, 7, fill=None, stroke=INK, sw=2.5)
    return s


def paint_seller():
    w, h = size_of("Seller", BACK)
    s = Svg(w, h)
    person(s, w / 2, h - 8, 1.0, CREAM, CREAM_SHADE, hair=c("wood-dark"), hat=beret)
    # the palette in his hand
    s.ellipse(w / 2 + 48, 140, 26, 18, fill=LIGHT_WOOD, sw=W_DETAIL)
    for dx, dy, col in ((-10, -6, BLUSH), (4, -9, GLOW), (14, 0, RAIN), (-4, 6, LEAF)):
        s.circle(w / 2 + 48 + dx, 140 + dy, 4.5, fill=col, stroke=None)
    return s


def night_visitor(which):
    w, h = size_of("NightVisitor", BACK)
    s = Svg(w, h)
    cart_top = h - 120
    if which == 1:
        # colours for pets: a hooded figure with a lantern, a cart of ribbons and little pots of paint
        person(s, 80, h - 14, 1.0, LAVENDER, c("night"), hood=LAVENDER)
        s.line(130, 150, 150, 120, stroke=INK, sw=4)
        s.ellipse(150, 140, 14, 18, fill=GLOW_LIGHT, sw=W_DETAIL)
        pk.lamp_glow(s, 150, 140, 46, 0.5)
        s.rect(110, cart_top, w - 120, 70, rx=10, fill=WOOD, sw=W_MAIN)
        for i, col in enumerate((BLUSH, RAIN, GLOW, LEAF)):
            px = 128 + i * 26
            s.rect(px - 10, cart_top - 24, 20, 24, rx=5, fill=col, sw=2.5)
        s.path("M%s %s q20 -18 40 0 q20 18 40 0" % (f(118), f(cart_top + 34)), stroke=BLUSH, sw=6)
        for wx in (130, w - 30):
            s.circle(wx, h - 36, 18, fill=DARK_WOOD, sw=W_DETAIL)
            s.circle(wx, h - 36, 6, fill=LIGHT_WOOD, sw=2.5)
    else:
        # flower colours: a flower seller in a wide hat with a cart of glowing blooms
        person(s, 80, h - 14, 1.0, DEEP, DEEP_SHADE, hair=c("hair-shade"), hat=flower_hat)
        s.rect(110, cart_top, w - 120, 70, rx=10, fill=LIGHT_WOOD, sw=W_MAIN)
        for i, col in enumerate((BLUSH, GLOW_LIGHT, LAVENDER, PAPER)):
            fx = 130 + i * 26
            s.rect(fx - 11, cart_top - 30, 22, 30, rx=5, fill=c("blush-shade") if i % 2 else WOOD, sw=2.5)
            s.line(fx, cart_top - 30, fx, cart_top - 56, stroke=LEAF_SHADE, sw=3)
            pk.lamp_glow(s, fx, cart_top - 62, 24, 0.4)
            for a in range(5):
                ang = a * math.tau / 5
                s.circle(fx + math.cos(ang) * 6, cart_top - 62 + math.sin(ang) * 6, 5, fill=col, stroke=INK, sw=2.5)
            s.circle(fx, cart_top - 62, 3.5, fill=GLOW, stroke=None)
        for wx in (130, w - 30):
            s.circle(wx, h - 36, 18, fill=DARK_WOOD, sw=W_DETAIL)
            s.circle(wx, h - 36, 6, fill=LIGHT_WOOD, sw=2.5)
    return s


def parasol():
    w, h = size_of("Parasol", BACK)
    s = Svg(w, h)
    cx = w / 2
    pk.soft_shadow(s, cx, h - 10, 40, 7)
    s.rect(cx - 5, 70, 10, h - 86, rx=4, fill=WOOD_SHADE, sw=W_DETAIL)
    s.ellipse(cx, h - 14, 26, 8, fill=WOOD, sw=W_DETAIL)
    s.raw(ek.umbrella_open(cx, 86, w / 2 - 12, 66, 0, 0, "scarf", "paper"))
    # a little sign on the pole: a clover, for the wait it asks
    s.rect(cx + 8, 150, 58, 46, rx=8, fill=PAPER, sw=W_DETAIL)
    pk.icon(s, "icon_clover", cx + 37, 173, 18)
    return s


# ------------------------------------------------------------------ small things

def leaf():
    s = Svg(56, 52)
    s.raw(ek.maple(28, 27, 20, -16, "sweater-shade", "ink-soft", 3))
    return s


def bucket_frame(s, i):
    w, h = 75, 80
    pk.soft_shadow(s, w / 2, h - 6, 28, 5)
    s.path("M8 26 L67 26 L59 74 L16 74 Z", fill=BLUSH, sw=W_MAIN)
    s.path("M10 26 C8 -4 67 -4 65 26", stroke=INK, sw=3.5)
    s.ellipse(w / 2, 26, 29.5, 7, fill=MIST if i else BLUSH_SHADE, sw=W_DETAIL)
    s.line(14, 46, 62, 46, stroke=BLUSH_SHADE, sw=3)
    if i:
        s.ellipse(w / 2 - 8, 25, 10, 2.5, fill=PALE, stroke=None)
        for dx, dy in ((-16, -8), (14, -14)):
            s.path(svglib.drop_d(w / 2 + dx, 22 + dy, 4.5), fill=RAIN, sw=2.5)


def leaf_plant():
    w, h = size_of("LeafPlant", FRONT)
    s = Svg(w, h)
    cx = w / 2
    pk.soft_shadow(s, cx, h - 8, 34, 6)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(cx - 30), f(h - 52), f(cx + 30), f(h - 52), f(cx + 22), f(h - 10),
                                             f(cx - 22), f(h - 10)), fill=CREAM, sw=W_MAIN)
    s.line(cx, h - 60, cx, 36, stroke=LEAF_SHADE, sw=4)
    for (ang, y, k) in ((-150, 62, 0.9), (-30, 52, 0.9), (-100, 38, 0.72), (-165, 44, 0.65), (-15, 36, 0.65)):
        s.raw(ek.leaf(cx, y, 30 * k, ang, "leaf", "leaf-dark", 3))
    s.rect(cx - 34, h - 62, 68, 14, rx=6, fill=CREAM_SHADE, sw=W_DETAIL)
    s.raw(svglib.sparkle(w - 16, 22, 8, "lamp-light"))
    s.raw(svglib.sparkle(14, 56, 6, "lamp-light"))
    return s


def acorn():
    w, h = size_of("Treasure", FRONT)
    s = Svg(w, h)
    cx = w / 2
    s.path("M%s 26 C%s 46 %s 54 %s 54 C%s 54 %s 46 %s 26 Z" % (f(cx - 15), f(cx - 15), f(cx - 6), f(cx), f(cx + 6),
                                                             f(cx + 15), f(cx + 15)), fill=c("sweater-shade"), sw=W_MAIN)
    s.path("M%s 28 C%s 10 %s 10 %s 28 Z" % (f(cx - 19), f(cx - 14), f(cx + 14), f(cx + 19)), fill=WOOD, sw=W_DETAIL)
    s.line(cx - 10, 20, cx + 10, 20, stroke=WOOD_SHADE, sw=2.5)
    s.path("M%s 13 l3 -9" % f(cx), stroke=INK, sw=3.5)
    s.path("M%s 34 q2 8 8 10" % f(cx - 7), stroke=PAPER, sw=3)
    return s


def note_entrance(season):
    w, h = size_of("NoteEntrance", BACK)
    s = Svg(w, h)
    pk.soft_shadow(s, w / 2, h - 8, w / 2 - 20, 7)
    # a little wooden kiosk with a round window and a pencil sign
    s.rect(30, 40, w - 60, h - 50, rx=12, fill=c("rain-deep") if season != "spring" else c("blush-shade"), sw=W_MAIN)
    s.path("M16 46 L%s 10 L%s 46 Z" % (f(w / 2), f(w - 16)), fill=WOOD, sw=W_MAIN)
    s.rect(w / 2 - 28, 70, 56, h - 80, rx=26, fill=LIGHT_WOOD, sw=W_DETAIL)
    s.circle(w / 2 + 14, 110, 4, fill=GLOW, sw=2.5)
    # the sign: a notebook and a pencil
    s.rect(44, 60, 36, 44, rx=5, fill=PAPER, sw=W_DETAIL)
    for i in range(3):
        s.line(50, 72 + i * 10, 74, 72 + i * 10, stroke=SOFT_INK, sw=2.5)
    with s.group("rotate(-30 %s 80)" % f(w - 62)):
        s.rect(w - 70, 56, 14, 50, rx=4, fill=GLOW, sw=W_DETAIL)
        s.path("M%s 106 l7 14 l7 -14 z" % f(w - 70), fill=CREAM, sw=2.5)
    if season == "winter":
        s.path("M16 46 L%s 10 L%s 46 Q%s 30 %s 38 Q%s 24 %s 34 Q%s 22 %s 30 Q%s 26 30 38 Z" % (
            f(w / 2), f(w - 16), f(w - 30), f(w - 46), f(w / 2 + 20), f(w / 2), f(w / 2 - 20), f(w / 2 - 40),
            f(36)), fill=PAPER, sw=W_DETAIL)
    elif season == "spring":
        pk.blossoms(s, w / 2, 0, 60, 3, PAPER, 8)
        for x in (24, w - 24):
            s.circle(x, 34, 9, fill=BLUSH, sw=2.5)
    return s


def toast_ribbon():
    w, h = 680, 64
    s = Svg(w, h)
    s.path("M44 17 L4 17 L16 34 L4 51 L44 51 Z", fill=LEAF_SHADE, sw=W_MAIN)
    s.path("M%s 17 L%s 17 L%s 34 L%s 51 L%s 51 Z" % (f(w - 44), f(w - 4), f(w - 16), f(w - 4), f(w - 44)),
           fill=LEAF_SHADE, sw=W_MAIN)
    s.rect(28, 6, w - 56, 52, rx=14, fill=PAPER, sw=W_MAIN)
    s.rect(38, 14, w - 76, 36, rx=10, fill=None, stroke=CREAM_SHADE, sw=3)
    return s


def build():
    out = []
    out.append(save(stall(False), "UI/park_playground/park_stall_day"))
    out.append(save(stall(True), "UI/park_playground/park_stall_night"))
    out.append(save(visitor_spot(), "UI/park_playground/park_visitor(%dx%d)" % (SPOT_W, SPOT_H)))
    out.append(save(pet_seller(), "UI/park_playground/park_petseller"))
    out.append(save(paint_seller(), "UI/park_playground/park_painter"))
    out.append(save(night_visitor(1), "UI/park_playground/park_nightvisitor1"))
    out.append(save(night_visitor(2), "UI/park_playground/park_nightvisitor2"))
    out.append(save(parasol(), "UI/park_playground/park_parasol"))
    out.append(save(leaf(), "UI/park_playground/park_leaf"))
    out.append(save(sheet(75, 80, 2, bucket_frame), "UI/park_playground/park_bucket(75x80)"))
    out.append(save(leaf_plant(), "UI/park_playground/park_leafplant"))
    out.append(save(acorn(), "UI/park_playground/park_acorn"))
    out.append(save(toast_ribbon(), "UI/park_playground/park_toast"))
    for season, name in (("summer", "park_note_enter"), ("spring", "park_note_enter_spring"),
                         ("winter", "park_note_enter (2)")):
        out.append(save(note_entrance(season), "UI/noteStore/" + name))
    return out
