"""Upper-room furniture sheets: bookcase, bed, desk, cabinet, rug."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import *  # noqa: E402,F401,F403
from ui import heart as heart_shape  # noqa: E402

# The colours a piece of furniture can be painted in, by the role each tone
# plays: the body, its shade, the darkest parts, the light parts and their
# shade, the trim (knobs, handles) and a cloth. Choice 0 is the furniture's
# own wood; 1 to 3 are bought in the shops, 4 and 5 found in the forest and
# by the sea, which also bring their own small motifs.
OWN = dict(body=WOOD, shade=WOOD_SHADE, dark=DARK_WOOD, light=LIGHT_WOOD, light_shade=LIGHT_WOOD_SHADE, trim=GLOW,
           cloth=CREAM, accent=BLUSH, top_body=DARK_WOOD, top_face=WOOD)
SCHEMES = [
    OWN,
    dict(body=RAIN, shade=DEEP, dark=DEEP_SHADE, light=MIST, light_shade=MIST_SHADE, trim=PAPER, cloth=PALE, accent=GLOW),
    dict(body=BLUSH, shade=BLUSH_SHADE, dark=BLUSH_SHADE, light=CREAM, light_shade=CREAM_SHADE, trim=GLOW, cloth=PAPER,
         accent=RAIN),
    dict(body=LAVENDER, shade=DEEP, dark=DEEP_SHADE, light=PALE, light_shade=MIST_SHADE, trim=GLOW_LIGHT, cloth=PAPER,
         accent=BLUSH),
    dict(body=LEAF, shade=LEAF_SHADE, dark=DARK_WOOD, light=LIGHT_WOOD, light_shade=LIGHT_WOOD_SHADE, trim=GLOW,
         cloth=CREAM, accent=BLUSH, motif="forest"),
    dict(body=PALE, shade=MIST_SHADE, dark=DEEP, light=PAPER, light_shade=MIST, trim=RAIN, cloth=PAPER, accent=BLUSH,
         motif="sea"),
]
# Painted white to take a tint (the rug's and the cabinet's first three colours).
TINT_BASE = dict(body=PAPER, shade=CREAM_SHADE, dark=MIST_SHADE, light=PAPER, light_shade=CREAM_SHADE, trim=CREAM_SHADE,
                 cloth=PAPER, accent=PAPER)

BOOK_COLOURS = [DEEP, BLUSH, LEAF, LAVENDER, GLOW, RAIN, WOOD, CREAM, DEEP_SHADE, BLUSH_SHADE, LEAF_SHADE]


def shadow(s, cx, y, rx, ry=7):
    s.ellipse(cx, y, rx, ry, fill=INK, stroke=None, fill_opacity=0.15)


def book(s, x, base, w, h, col, lean=0):
    if lean:
        with s.group("rotate(%s %s %s)" % (f(lean), f(x), f(base))):
            book(s, x, base, w, h, col)
        return
    s.rect(x, base - h, w, h, rx=2, fill=col, sw=W_DETAIL)
    band = CREAM if col not in (CREAM, GLOW) else WOOD
    s.line(x + 2, base - h + 7, x + w - 2, base - h + 7, stroke=band, sw=2)
    if h > 30:
        s.line(x + 2, base - 9, x + w - 2, base - 9, stroke=band, sw=2)


def book_row(s, x0, x1, base, hmax, n, seed, hmin=None):
    """n books standing left to right from x0, never past x1."""
    r = Rng(seed)
    hmin = hmin or max(16, hmax - 14)
    x = x0
    for i in range(n):
        w = int(r.uniform(10, 16))
        if x + w > x1:
            break
        h = int(r.uniform(hmin, hmax))
        book(s, x, base, w, h, BOOK_COLOURS[(seed + i * 3) % len(BOOK_COLOURS)])
        x += w + 1
    return x


def book_pile(s, x, base, n, seed):
    r = Rng(seed)
    y = base
    for i in range(n):
        w = int(r.uniform(42, 60))
        off = int(r.uniform(-5, 5))
        s.rect(x + off, y - 9, w, 9, rx=2, fill=BOOK_COLOURS[(seed + i * 5) % len(BOOK_COLOURS)], sw=W_DETAIL)
        s.line(x + off + w - 8, y - 8, x + off + w - 8, y - 1, stroke=CREAM, sw=2)
        y -= 9
    return y


def small_plant(s, cx, base, scale=1.0):
    with s.group("translate(%s %s) scale(%s)" % (f(cx), f(base), f(scale))):
        for ang, ln in ((-35, 22), (0, 28), (35, 22), (-65, 16), (65, 16)):
            with s.group("rotate(%d)" % ang):
                s.path("M0 -12 C-7 -%d -5 -%d 0 -%d C5 -%d 7 -%d 0 -12Z" % (ln * 0.6 + 12, ln + 8, ln + 12, ln + 8, ln * 0.6 + 12),
                       fill=LEAF, sw=W_DETAIL)
        s.path("M-11 -13 L11 -13 L8 0 L-8 0Z", fill=BLUSH, sw=W_DETAIL)


def book_frame(s, lv):
    W, H = 210, 150
    if lv == 0:
        shadow(s, 100, 142, 80)
        book_pile(s, 40, 142, 3, 7)
        book(s, 128, 142, 14, 44, LAVENDER, lean=14)
        book(s, 112, 142, 13, 40, RAIN, lean=4)
        return
    if lv <= 4:
        shadow(s, 105, 142, 98)
        # bricks under the planks
        def bricks(x, y0, y1):
            y = y1
            while y - 20 >= y0 - 0.1:
                s.rect(x, y - 20, 34, 20, rx=3, fill=BLUSH_SHADE, sw=W_DETAIL)
                s.line(x + 5, y - 10, x + 29, y - 10, stroke=BLUSH, sw=2)
                y -= 20
        bricks(14, 104, 144)
        bricks(162, 104, 144)
        s.rect(6, 94, 198, 11, rx=3, fill=LIGHT_WOOD, sw=W_MAIN)
        s.line(12, 98, 198, 98, stroke=CREAM, sw=2)
        if lv >= 3:
            bricks(14, 56, 96)
            bricks(162, 56, 96)
            s.rect(6, 46, 198, 11, rx=3, fill=LIGHT_WOOD, sw=W_MAIN)
            s.line(12, 50, 198, 50, stroke=CREAM, sw=2)
            n_low = 7 if lv == 3 else 11
            book_row(s, 52, 158, 95, 36, n_low, 11)
            book_row(s, 20, 120, 47, 40, 3 if lv == 3 else 7, 23)
            if lv == 4:
                book_pile(s, 60, 143, 2, 3)
                small_plant(s, 170, 46, 0.9)
        else:
            book_row(s, 22, 190, 94, 48, 4 if lv == 1 else 8, 5)
            if lv == 2:
                book_pile(s, 62, 143, 2, 9)
        return
    # level 5 and up: a real low bookcase that fills and gets dressed
    shadow(s, 105, 141, 100, 5)
    top = 52
    case_col = WOOD if lv < 12 else DARK_WOOD
    trim = LIGHT_WOOD if lv < 12 else GLOW
    if lv >= 10:
        # feet
        for x in (16, 182):
            s.rect(x, 130, 12, 10, rx=3, fill=DARK_WOOD, sw=W_DETAIL)
    body_bot = 132 if lv >= 10 else 140
    s.rect(8, top, 194, body_bot - top, rx=6, fill=case_col, sw=W_MAIN)
    # inner compartments
    mid = top + (body_bot - top) // 2
    s.rect(18, top + 10, 174, mid - top - 14, rx=3, fill=WOOD_SHADE if lv < 12 else DARK_WOOD, stroke=None)
    s.rect(18, mid + 4, 174, body_bot - mid - 12, rx=3, fill=WOOD_SHADE if lv < 12 else DARK_WOOD, stroke=None)
    s.rect(8, mid - 4, 194, 8, rx=3, fill=trim, sw=W_DETAIL)
    s.rect(4, top - 8, 202, 12, rx=5, fill=trim, sw=W_MAIN)
    if lv >= 10:
        s.line(12, top - 3, 198, top - 3, stroke=CREAM, sw=2)
    upper = {5: 4, 6: 6, 7: 8, 8: 10}.get(lv, 13)
    lower = {5: 6, 6: 9, 7: 11, 8: 13}.get(lv, 13)
    book_row(s, 20, 190, mid - 4, mid - top - 15, upper, 31 + lv)
    book_row(s, 20, 190, body_bot - 8, body_bot - mid - 13, lower, 47 + lv)
    # things on top
    tb = top - 8
    if lv >= 6:
        # a postcard of the sea leaning at the back
        with s.group("rotate(-8 %d %d)" % (128, tb)):
            s.rect(112, tb - 30, 36, 28, rx=3, fill=PAPER, sw=W_DETAIL)
            s.rect(117, tb - 25, 26, 12, rx=2, fill=MIST, stroke=None)
            s.line(118, tb - 9, 140, tb - 9, stroke=RAIN, sw=2.5)
    if lv >= 7:
        small_plant(s, 180, tb, 0.85)
    if lv >= 8:
        book_pile(s, 20, tb, 2 if lv < 10 else 3, 13)
    if lv >= 9:
        # bookend cat and a few upright books
        x = book_row(s, 82, 140, tb, 30, 4 if lv < 11 else 5, 71, hmin=22)
        s.path("M%d %d v-22 l4 -6 l3 5 h6 l3 -5 l4 6 v22z" % (x + 1, tb, ), fill=CREAM, sw=W_DETAIL)
        s.circle(x + 7, tb - 17, 1.5, fill=INK, stroke=None)
        s.circle(x + 14, tb - 17, 1.5, fill=INK, stroke=None)
    if lv >= 11:
        # little framed photo
        s.rect(42, tb - 30, 26, 21, rx=3, fill=GLOW, sw=W_DETAIL)
        s.rect(47, tb - 25, 16, 11, rx=2, fill=MIST, stroke=None)
        s.circle(55, tb - 19, 3, fill=LEAF, stroke=None)
    if lv >= 13:
        # small reading lamp
        s.line(158, tb, 158, tb - 26, stroke=INK, sw=W_DETAIL)
        s.ellipse(158, tb - 2, 8, 3, fill=DARK_WOOD, sw=2)
        s.path("M147 %d L169 %d L164 %d L152 %dZ" % (tb - 24, tb - 24, tb - 40, tb - 40), fill=GLOW, sw=W_DETAIL)
    if lv >= 14:
        # ivy trailing over the side
        for i, y in enumerate(range(tb + 6, tb + 70, 12)):
            s.ellipse(200 - (i % 2) * 5, y, 6, 4, fill=LEAF if i % 2 else LEAF_SHADE, sw=2)
    if lv >= 15:
        # fairy lights along the top board
        s.path("M8 %d Q55 %d 105 %d T202 %d" % (top + 2, top + 12, top + 4, top + 4), fill=None, stroke=SOFT_INK, sw=2)
        for x, y in ((30, top + 7), (70, top + 9), (105, top + 4), (140, top + 8), (180, top + 6)):
            s.circle(x, y, 3.5, fill=GLOW, sw=1.5)
    if lv >= 12:
        # painted knob rosettes at the ends of the middle rail
        for x in (14, 196):
            s.circle(x, mid, 3, fill=CREAM, stroke=None)


def bed_frame(s, lv, sleeper=None):
    """The bed by level. A sleeper (tools/art/activities/sleep.py) puts him
    into it: his head on the pillow, his body under the quilt."""
    # side view, head on the left; the frame's bottom is the floor line
    base = 250
    shadow(s, 200, base, 190, 8)
    wood = LIGHT_WOOD if lv < 4 else WOOD
    if lv == 0:
        # bare mattress on the floor
        s.rect(40, base - 44, 320, 44, rx=14, fill=PALE, sw=W_MAIN)
        s.line(60, base - 22, 340, base - 22, stroke=MIST_SHADE, sw=2)
        s.rect(52, base - 66, 80, 26, rx=12, fill=PAPER, sw=W_MAIN)
        if sleeper:
            sleeper.head(s, 96, base - 84)
            sleeper.blanket(s, 128, 352, base - 46, base - 8, CREAM)
            sleeper.finish(s)
        return
    frame_top = base - 40  # top of the side rail
    # headboard
    hb_top = {1: 120, 2: 92, 3: 86, 4: 70, 5: 60}[lv]
    if lv >= 4:
        s.path("M18 %d V%d Q18 %d 58 %d Q98 %d 98 %d V%d Z" % (base, hb_top + 30, hb_top, hb_top, hb_top, hb_top + 30, base),
               fill=wood, sw=W_MAIN)
        s.path("M32 %d V%d Q32 %d 58 %d Q84 %d 84 %d V%d" % (base - 70, hb_top + 34, hb_top + 14, hb_top + 14, hb_top + 14, hb_top + 34, base - 70),
               fill=WOOD_SHADE if lv == 4 else DARK_WOOD, sw=W_DETAIL)
        if lv == 5:
            s.path("M58 %d l8 10 -8 10 -8 -10z" % (hb_top + 24), fill=BLUSH, sw=2)
    else:
        s.rect(22, hb_top, 60, base - hb_top, rx=8, fill=wood, sw=W_MAIN)
        if lv >= 2:
            s.rect(34, hb_top + 14, 36, base - hb_top - 80, rx=5, fill=LIGHT_WOOD_SHADE, sw=W_DETAIL)
    # footboard
    fb_top = {1: 170, 2: 158, 3: 156, 4: 146, 5: 140}[lv]
    s.rect(330, fb_top, 44, base - fb_top, rx=8, fill=wood, sw=W_MAIN)
    if lv >= 3:
        s.circle(352, fb_top - 6, 9, fill=wood, sw=W_DETAIL)
    # side rail and legs
    s.rect(70, frame_top, 270, 30, rx=6, fill=wood, sw=W_MAIN)
    s.rect(84, base - 12, 14, 12, rx=3, fill=WOOD_SHADE, sw=W_DETAIL)
    s.rect(308, base - 12, 14, 12, rx=3, fill=WOOD_SHADE, sw=W_DETAIL)
    # mattress
    mt = frame_top - 30
    s.rect(76, mt, 260, 34, rx=12, fill=PALE, sw=W_MAIN)
    # pillows
    if lv >= 3:
        s.rect(84, mt - 34, 82, 38, rx=17, fill=MIST, sw=W_MAIN)
    s.rect(92, mt - 24, 78, 30, rx=14, fill=PAPER, sw=W_MAIN)
    if sleeper:
        sleeper.head(s, 132, mt - 34)
    if lv >= 4:
        # heart cushion
        s.path("M188 %d c-10 -12 -26 -2 -16 12 l16 14 16 -14 c10 -14 -6 -24 -16 -12z" % (mt - 14), fill=BLUSH, sw=W_DETAIL)
    # blanket / quilt
    if lv == 1:
        s.path("M170 %d H334 Q342 %d 340 %d V%d H170 Z" % (mt + 2, mt + 2, mt + 10, frame_top + 14), fill=RAIN, sw=W_MAIN)
        if sleeper:
            sleeper.body(s, 164, 336, mt + 2, RAIN)
    else:
        top_y = mt - (4 if lv == 2 else 10)
        q = s.lin([(0, MIST if lv == 2 else CREAM), (1, RAIN if lv == 2 else LIGHT_WOOD)])
        s.path("M176 %d Q256 %d 336 %d Q346 %d 344 %d V%d H176 Q168 %d 176 %d Z"
               % (top_y, top_y - 8, top_y, top_y, top_y + 14, frame_top + 18, (top_y + frame_top) / 2, top_y),
               fill=q if lv == 2 else CREAM, sw=W_MAIN)
        if sleeper:
            sleeper.body(s, 170, 338, top_y, q if lv == 2 else CREAM)
        if lv >= 3:
            # patchwork squares
            cols = [BLUSH, LEAF, RAIN, LAVENDER, GLOW] if lv >= 4 else [RAIN, MIST, BLUSH, CREAM_SHADE]
            xs = list(range(186, 334, 30))
            for i, x in enumerate(xs):
                for j, y in enumerate((top_y + 6, top_y + 28)):
                    if y + 18 <= frame_top + 16:
                        s.rect(x, y, 24, 18, rx=3, fill=cols[(i + j) % len(cols)], sw=2)
        if lv >= 2:
            # folded edge
            s.path("M176 %d Q170 %d 182 %d" % (top_y + 4, top_y + 20, frame_top + 16), fill=None, stroke=INK, sw=W_DETAIL)
    if lv == 5:
        # plush bear on the pillow (he keeps it under the quilt when he sleeps) and fairy lights on the headboard
        if not sleeper:
            bx, by = 132, mt - 40
            s.circle(bx - 12, by - 14, 8, fill=LIGHT_WOOD, sw=W_DETAIL)
            s.circle(bx + 12, by - 14, 8, fill=LIGHT_WOOD, sw=W_DETAIL)
            s.ellipse(bx, by + 12, 18, 16, fill=LIGHT_WOOD, sw=W_DETAIL)
            s.circle(bx, by - 4, 15, fill=LIGHT_WOOD, sw=W_DETAIL)
            s.circle(bx - 5, by - 6, 2, fill=INK, stroke=None)
            s.circle(bx + 5, by - 6, 2, fill=INK, stroke=None)
            s.ellipse(bx, by + 1, 5, 3.5, fill=CREAM, stroke=None)
        s.path("M14 %d Q58 %d 102 %d" % (hb_top + 44, hb_top + 64, hb_top + 44), fill=None, stroke=SOFT_INK, sw=2)
        for x, y in ((24, hb_top + 50), (44, hb_top + 57), (64, hb_top + 58), (84, hb_top + 53)):
            s.circle(x, y, 4, fill=GLOW, sw=1.5)
        # star on the quilt
        s.path("M258 %d l6 12 13 2 -9 9 2 13 -12 -6 -12 6 2 -13 -9 -9 13 -2z" % (mt - 8), fill=GLOW, sw=2)
    if sleeper:
        sleeper.finish(s)

def desk_frame(s, lv, sc=None):
    sc = sc or OWN
    base = 232
    shadow(s, 120, base, 110)
    if lv == 0:
        # an upturned crate
        s.rect(50, base - 80, 140, 80, rx=6, fill=sc["light"], sw=W_MAIN)
        for y in (base - 54, base - 28):
            s.line(54, y, 186, y, stroke=sc["light_shade"], sw=W_DETAIL)
        return
    wood = sc["light"] if lv < 3 else sc["body"]
    top_y = base - (96 if lv == 1 else 108)
    x0, x1 = 20, 220
    # chair behind (lv>=2) drawn first
    if lv >= 2:
        s.rect(150, top_y - 40, 54, 46, rx=10, fill=BLUSH if lv >= 4 else sc["light_shade"], sw=W_MAIN)
    # legs
    s.rect(x0 + 10, top_y + 10, 12, base - top_y - 10, rx=3, fill=sc["shade"], sw=W_DETAIL)
    s.rect(x1 - 22, top_y + 10, 12, base - top_y - 10, rx=3, fill=sc["shade"], sw=W_DETAIL)
    if lv >= 2:
        # drawer block on the left
        s.rect(x0 + 4, top_y + 10, 70, base - top_y - 16, rx=5, fill=wood, sw=W_MAIN)
        for k in range(2 if lv < 5 else 3):
            h = (base - top_y - 26) / (2 if lv < 5 else 3)
            y = top_y + 16 + k * h
            s.rect(x0 + 10, y, 58, h - 6, rx=4, fill=sc["light_shade"] if lv < 3 else sc["shade"], sw=W_DETAIL)
            s.circle(x0 + 39, y + (h - 6) / 2, 3.5, fill=GLOW, sw=2)
    # top
    s.rect(x0, top_y, x1 - x0, 14, rx=5, fill=wood, sw=W_MAIN)
    s.line(x0 + 8, top_y + 4, x1 - 8, top_y + 4, stroke=CREAM if lv < 3 else sc["light"], sw=2)
    if lv == 1:
        # plain stool
        s.rect(140, base - 50, 44, 10, rx=4, fill=sc["light"], sw=W_DETAIL)
        s.line(146, base - 40, 142, base, stroke=INK, sw=W_DETAIL)
        s.line(178, base - 40, 182, base, stroke=INK, sw=W_DETAIL)
        s.rect(120, top_y - 8, 34, 8, rx=2, fill=PAPER, sw=2)
        return
    ty = top_y
    if lv >= 5:
        # hutch shelf on top
        s.rect(x0 + 6, ty - 80, 12, 80, rx=3, fill=wood, sw=W_DETAIL)
        s.rect(x1 - 18, ty - 80, 12, 80, rx=3, fill=wood, sw=W_DETAIL)
        s.rect(x0, ty - 88, x1 - x0, 12, rx=4, fill=wood, sw=W_MAIN)
        s.rect(x0 + 18, ty - 44, x1 - x0 - 36, 8, rx=3, fill=wood, sw=W_DETAIL)
        book_row(s, x0 + 22, x0 + 100, ty - 44, 30, 6, 91)
        small_plant(s, 176, ty - 44, 0.8)
        if lv >= 6:
            # tiny clock on the hutch
            s.circle(150, ty - 100, 11, fill=CREAM, sw=W_DETAIL)
            s.line(150, ty - 100, 150, ty - 107, stroke=INK, sw=2)
            s.line(150, ty - 100, 155, ty - 98, stroke=INK, sw=2)
            small_plant(s, 60, ty - 88, 0.7)
    # paper and pencil
    s.rect(96, ty - 6, 48, 8, rx=2, fill=PAPER, sw=2)
    if lv >= 3:
        # desk lamp on the left
        lamp_on = lv >= 6
        s.ellipse(44, ty - 3, 16, 5, fill=sc["dark"], sw=W_DETAIL)
        s.path("M44 %d L60 %d L76 %d" % (ty - 6, ty - 52, ty - 44), fill=None, stroke=INK, sw=W_DETAIL)
        s.path("M64 %d L92 %d L92 %d Q80 %d 70 %d Z" % (ty - 58, ty - 46, ty - 30, ty - 30, ty - 38),
               fill=GLOW if lamp_on else DEEP, sw=W_DETAIL)
        if lamp_on:
            s.path("M90 %d L120 %d L98 %d Z" % (ty - 32, ty - 8, ty - 8), fill=GLOW_LIGHT, stroke=None, fill_opacity=0.45)
    if lv >= 4:
        # pen cup and a mug
        s.rect(170, ty - 26, 18, 26, rx=4, fill=LAVENDER, sw=W_DETAIL)
        for dx, c in ((-4, BLUSH), (2, DEEP), (7, GLOW)):
            s.line(179 + dx, ty - 26, 177 + dx * 1.5, ty - 40, stroke=c, sw=3)
        book_pile(s, 120, ty, 2, 41)
    if lv >= 6:
        s.rect(196, ty - 20, 16, 20, rx=4, fill=PAPER, sw=W_DETAIL)
        s.path("M212 %d q8 0 8 7 q0 7 -8 7" % (ty - 17), fill=None, stroke=INK, sw=2)
        s.path("M200 %d q-3 -6 0 -10 q3 -4 0 -8" % (ty - 24), fill=None, stroke=MIST_SHADE, sw=2)


def cabinet_frame(s, lv, sc=None):
    sc = sc or OWN
    base = 222
    shadow(s, 115, base, 102)
    if lv == 0:
        # a crate on its side, empty
        s.rect(40, base - 100, 150, 100, rx=6, fill=sc["light"], sw=W_MAIN)
        s.rect(54, base - 86, 122, 72, rx=4, fill=sc["light_shade"], sw=W_DETAIL)
        s.line(54, base - 50, 176, base - 50, stroke=sc["light"], sw=W_DETAIL)
        return
    wood = sc["light"] if lv < 3 else (sc["body"] if lv < 5 else sc.get("top_body", sc["body"]))
    face = sc["light_shade"] if lv < 3 else (sc["light"] if lv < 5 else sc.get("top_face", sc["light"]))
    h = {1: 110, 2: 118, 3: 126, 4: 150, 5: 150, 6: 150}[lv]
    top = base - h
    x0, x1 = 26, 204
    if lv >= 5:
        # turned feet
        for x in (x0 + 6, x1 - 24):
            s.path("M%d %d h18 l-4 14 h-10z" % (x, base - 14), fill=sc["dark"], sw=W_DETAIL)
        bot = base - 14
    else:
        bot = base
    s.rect(x0, top, x1 - x0, bot - top, rx=8, fill=wood, sw=W_MAIN)
    if lv <= 2:
        # two doors
        mx = (x0 + x1) / 2
        s.rect(x0 + 10, top + 12, mx - x0 - 14, bot - top - 24, rx=5, fill=face, sw=W_DETAIL)
        s.rect(mx + 4, top + 12, x1 - mx - 14, bot - top - 24, rx=5, fill=face, sw=W_DETAIL)
        if lv >= 2:
            s.circle(mx - 10, (top + bot) / 2, 4, fill=GLOW, sw=2)
            s.circle(mx + 10, (top + bot) / 2, 4, fill=GLOW, sw=2)
    else:
        n = 3 if lv < 4 else 2
        if lv >= 4:
            # glass display above two drawers
            gy1 = top + 12
            gy2 = top + 64
            s.rect(x0 + 10, gy1, x1 - x0 - 20, gy2 - gy1, rx=5, fill=PALE, sw=W_DETAIL)
            s.line(x0 + 24, gy1 + 6, x0 + 44, gy2 - 6, stroke=PAPER, sw=3)
            # cups inside
            for i, c in enumerate((BLUSH, RAIN, LEAF)):
                cx = x0 + 62 + i * 34
                s.path("M%d %d h22 v14 q0 8 -8 8 h-6 q-8 0 -8 -8z" % (cx, gy2 - 24), fill=c, sw=2)
            y = gy2 + 8
        else:
            y = top + 12
        dh = (bot - 10 - y) / n
        for k in range(n):
            yy = y + k * dh
            s.rect(x0 + 10, yy, x1 - x0 - 20, dh - 6, rx=5, fill=face, sw=W_DETAIL)
            s.rect((x0 + x1) / 2 - 14, yy + dh / 2 - 6, 28, 7, rx=3.5, fill=GLOW, sw=2)
    # top board
    s.rect(x0 - 6, top - 8, x1 - x0 + 12, 12, rx=5, fill=wood, sw=W_MAIN)
    tb = top - 8
    if lv >= 2:
        # vase
        s.path("M%d %d q-10 -10 -4 -24 h12 q6 14 -4 24z" % (60, tb), fill=RAIN, sw=W_DETAIL)
        s.line(62, tb - 24, 58, tb - 42, stroke=LEAF_SHADE, sw=3)
        s.circle(57, tb - 44, 6, fill=BLUSH, sw=2)
    if lv >= 3:
        # doily
        s.path("M84 %d q40 6 80 0" % (tb + 1), fill=None, stroke=PAPER, sw=3)
    if lv >= 5:
        # photo frame and plant
        s.rect(96, tb - 34, 30, 34, rx=3, fill=GLOW, sw=W_DETAIL)
        s.rect(102, tb - 28, 18, 22, rx=2, fill=MIST, stroke=None)
        s.circle(111, tb - 20, 4, fill=BLUSH, stroke=None)
        small_plant(s, 172, tb, 0.9)
    if lv >= 6:
        # a round clock
        s.circle(140, tb - 20, 16, fill=CREAM, sw=W_DETAIL)
        s.line(140, tb - 20, 140, tb - 30, stroke=INK, sw=2)
        s.line(140, tb - 20, 147, tb - 17, stroke=INK, sw=2)
        s.rect(130, tb - 4, 20, 4, rx=2, fill=sc["dark"], stroke=None)
        # carved crest on the top board
        s.path("M95 %d q20 -14 40 0" % (top - 8), fill=None, stroke=GLOW, sw=3)


def rug_frame(s, lv):
    W, H = 300, 110
    cx, cy = 150, 56
    cols = {0: (CREAM_SHADE, LIGHT_WOOD_SHADE), 1: (BLUSH, PAPER), 2: (RAIN, PAPER), 3: (LAVENDER, GLOW)}[lv]
    s.ellipse(cx, cy + 4, 142, 46, fill=INK, stroke=None, fill_opacity=0.15)
    s.ellipse(cx, cy, 138, 44, fill=cols[0], sw=W_MAIN)
    s.ellipse(cx, cy, 112, 33, fill=None, stroke=cols[1], sw=5)
    if lv == 0:
        s.path("M60 56 q20 6 40 0 M190 48 q24 8 46 2", fill=None, stroke=LIGHT_WOOD, sw=3)
        return
    s.ellipse(cx, cy, 74, 20, fill=cols[1], stroke=INK, sw=W_DETAIL, fill_opacity=0.6)
    if lv >= 2:
        for i in range(12):
            import math
            a = i * math.pi / 6
            s.circle(cx + 94 * math.cos(a), cy + 27 * math.sin(a), 4, fill=cols[1], stroke=None)
    if lv >= 3:
        s.path("M%d %d c-9 -10 -22 -2 -13 10 l13 11 13 -11 c9 -12 -4 -20 -13 -10z" % (cx, cy - 8), fill=BLUSH, sw=W_DETAIL)
        # fringe
        for x in range(18, 283, 12):
            import math
            t = (x - cx) / 138.0
            if abs(t) < 0.97:
                yb = cy + 44 * math.sqrt(1 - t * t)
                s.line(x, yb, x, yb + 6, stroke=cols[1], sw=2)


# ------------------------------------------------------ painted furniture --
def motif(s, kind, x0, y0, x1, y1):
    """What a forest or a seaside colour brings along: ivy and a mushroom, or shells and a starfish."""
    if kind == "forest":
        n = int((x1 - x0) / 22)
        for i in range(n + 1):
            x = x0 + i * (x1 - x0) / max(n, 1)
            y = y0 + 5 * math.sin(i * 1.3)
            s.ellipse(x, y, 9, 5.5, fill=LEAF if i % 2 else LEAF_SHADE, sw=2.5)
        for x in (x0 + 4, x1 - 4):
            for k in range(3):
                s.ellipse(x + (4 if k % 2 else -4), y0 + 18 + k * 16, 5.5, 8, fill=LEAF, sw=2.5)
        s.rect(x1 - 26, y1 - 16, 8, 14, rx=3, fill=PAPER, sw=2.5)
        s.path("M%s %s q12 -18 24 0z" % (f(x1 - 34), f(y1 - 14)), fill=BLUSH, sw=2.5)
        s.circle(x1 - 26, y1 - 21, 2, fill=PAPER, stroke=None)
    elif kind == "sea":
        s.path("M%s %s q%s 10 %s 0" % (f(x0), f(y0), f((x1 - x0) / 2), f(x1 - x0)), fill=None, stroke=LIGHT_WOOD, sw=4)
        for t in (0.2, 0.5, 0.8):
            s.circle(x0 + (x1 - x0) * t, y0 + 4 + 5 * math.sin(t * 3), 3, fill=LIGHT_WOOD_SHADE, stroke=None)
        # a scallop shell and a starfish in the corners
        sx, sy = x0 + 16, y1 - 14
        s.path("M%s %s l-12 -4 q12 -22 24 0z" % (f(sx), f(sy)), fill=CREAM, sw=2.5)
        for dx in (-6, 0, 6):
            s.line(sx, sy, sx + dx, sy - 12, stroke=CREAM_SHADE, sw=2)
        cx, cy = x1 - 18, y1 - 16
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            r = 11 if k % 2 == 0 else 4.5
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        s.poly(pts, fill=BLUSH, sw=2.5)


def full_bookcase(s, i):
    """The full bookcase that stands from book level 15, in its colours: wide
    and low under the wall where the sticker frame hangs, every shelf packed,
    a globe and a plant kept in the end compartments, lights along the top."""
    sc = SCHEMES[i]
    W, H = 270, 166
    base = 160
    shadow(s, W / 2, base, W / 2 - 8, 6)
    x0, x1, top = 10, W - 10, 22
    s.rect(x0 + 4, base - 14, x1 - x0 - 8, 14, rx=4, fill=sc["dark"], sw=W_DETAIL)
    s.rect(x0, top, x1 - x0, base - 14 - top, rx=8, fill=sc["body"], sw=W_MAIN)
    s.rect(x0 - 4, top - 12, x1 - x0 + 8, 16, rx=6, fill=sc["light"], sw=W_MAIN)
    s.line(x0 + 4, top - 6, x1 - 4, top - 6, stroke=sc["cloth"], sw=2.5)
    # three shelves; the end compartments hold a globe (top) and a plant (middle)
    rows = 3
    inner_top, inner_bot = top + 10, base - 24
    h = (inner_bot - inner_top) / rows
    side = 44
    for k in range(rows):
        y = inner_top + k * h
        s.rect(x0 + 10, y, x1 - x0 - 20, h - 8, rx=4, fill=sc["shade"], stroke=None)
        left = x0 + 14 + (side if k < 2 else 0)
        book_row(s, left, x1 - 14, y + h - 8, h - 13, 20, 101 + k * 7 + i, hmin=int(h - 24))
        s.rect(x0 + 6, y + h - 8, x1 - x0 - 12, 8, rx=3, fill=sc["light"], sw=W_DETAIL)
    gy = inner_top + h - 8
    s.circle(x0 + 14 + side / 2, gy - 17, 13, fill=MIST, sw=W_DETAIL)
    s.path("M%s %s q8 6 16 -2" % (f(x0 + 14 + side / 2 - 8), f(gy - 20)), stroke=LEAF_SHADE, sw=2.5)
    s.rect(x0 + 14 + side / 2 - 6, gy - 4, 12, 4, rx=1, fill=sc["dark"], stroke=None)
    small_plant(s, x0 + 14 + side / 2, inner_top + 2 * h - 8, 0.62)
    # lights along the crown
    s.path("M%d %d Q%d %d %d %d T%d %d" % (x0 - 2, top - 4, W / 4, top + 4, W / 2, top - 2, x1 + 2, top - 2), fill=None,
           stroke=SOFT_INK, sw=2)
    for k in range(7):
        x = x0 + 16 + k * (x1 - x0 - 32) / 6
        s.circle(x, top + 1 + 2.5 * math.sin(k * 1.7), 3.5, fill=GLOW_LIGHT, sw=1.5)
    if sc.get("motif"):
        motif(s, sc["motif"], x0, top - 4, x1, base - 16)


def big_bed(s, grade, sc=None, sleeper=None):
    """The large bed from the city: grade 1 the old bed, grade 2 the complete
    bed; a sleeper (tools/art/activities/sleep.py) puts him into it."""
    sc = sc or OWN
    base = 290
    shadow(s, 210, base, 200, 8)
    if grade == 1:
        # an old iron bedstead with brass knobs, a sagging mattress and a faded quilt
        bar = SOFT_INK
        for x, top in ((30, 96), (380, 150)):
            s.rect(x - 6, top, 12, base - top, rx=5, fill=bar, sw=W_DETAIL)
            s.circle(x, top - 6, 9, fill=GLOW_SHADE, sw=W_DETAIL)
        for x, top in ((100, 110), (330, 160)):
            s.rect(x - 5, top, 10, base - 70 - top, rx=4, fill=bar, sw=W_DETAIL)
            s.circle(x, top - 5, 7, fill=GLOW_SHADE, sw=2.5)
        s.path("M30 110 Q65 96 100 116 M30 140 Q65 128 100 146", stroke=bar, sw=5)
        s.path("M330 166 Q355 156 380 166 M330 196 Q355 186 380 196", stroke=bar, sw=5)
        s.rect(24, base - 74, 364, 14, rx=6, fill=bar, sw=W_DETAIL)
        s.path("M40 %d Q210 %d 372 %d V%d H40 Z" % (base - 112, base - 96, base - 112, base - 74), fill=PALE, sw=W_MAIN)
        s.rect(56, base - 142, 96, 36, rx=16, fill=PAPER, sw=W_MAIN)
        if sleeper:
            sleeper.head(s, 104, base - 154)
        s.path("M170 %d Q260 %d 368 %d V%d Q260 %d 170 %d Z" % (base - 118, base - 112, base - 118, base - 78, base - 84, base - 78),
               fill=MIST, sw=W_MAIN)
        if sleeper:
            sleeper.body(s, 164, 366, base - 117, MIST)
        for k, x in enumerate(range(186, 360, 36)):
            s.rect(x, base - 110, 26, 20, rx=3, fill=(CREAM_SHADE, MIST_SHADE, LIGHT_WOOD)[k % 3], sw=2)
        s.path("M200 %d l10 6 M280 %d l-8 8" % (base - 92, base - 98), stroke=SOFT_INK, sw=2.5)
        if sleeper:
            sleeper.finish(s)
        return
    # the complete bed: four posts and a canopy, curtains tied back, a plump quilt
    post = sc["body"]
    for x in (24, 388):
        s.rect(x - 9, 30, 18, base - 30, rx=7, fill=post, sw=W_MAIN)
        s.circle(x, 24, 11, fill=sc["trim"], sw=W_DETAIL)
    s.rect(10, 34, 392, 26, rx=10, fill=sc["light"], sw=W_MAIN)
    # the canopy's scalloped valance
    for k in range(9):
        x = 26 + k * 42
        s.path("M%d 60 q21 26 42 0" % x, fill=sc["cloth"], sw=W_DETAIL)
    # curtains tied back at the posts
    for x, d in ((36, 1), (376, -1)):
        s.path("M%d 64 Q%d 140 %d 170 Q%d 200 %d %d H%d Z" % (x, x + 40 * d, x + 14 * d, x + 50 * d, x + 10 * d, base - 70, x),
               fill=sc["accent"] if sc is not OWN else BLUSH, sw=W_MAIN)
        s.rect(x + 4 * d - 8, 164, 16, 10, rx=4, fill=sc["trim"], sw=2.5)
    # headboard with a carved heart, footboard
    s.path("M34 %d V120 Q34 96 70 96 H118 Q150 96 150 120 V%d Z" % (base - 60, base - 60), fill=sc["shade"], sw=W_MAIN)
    heart_shape(s, 92, 130, 14, sc["accent"], sw=W_DETAIL)
    s.rect(338, 170, 44, base - 60 - 170, rx=10, fill=sc["shade"], sw=W_MAIN)
    # frame, mattress, pillows and quilt
    s.rect(30, base - 66, 356, 34, rx=8, fill=post, sw=W_MAIN)
    s.rect(90, base - 12, 16, 12, rx=3, fill=sc["dark"], sw=W_DETAIL)
    s.rect(310, base - 12, 16, 12, rx=3, fill=sc["dark"], sw=W_DETAIL)
    mt = base - 100
    s.rect(40, mt, 336, 38, rx=14, fill=PALE, sw=W_MAIN)
    s.rect(48, mt - 44, 90, 44, rx=20, fill=MIST, sw=W_MAIN)
    s.rect(62, mt - 30, 90, 36, rx=17, fill=PAPER, sw=W_MAIN)
    if sleeper:
        sleeper.head(s, 108, mt - 42)
    heart_shape(s, 170, mt - 10, 13, BLUSH, sw=W_DETAIL)
    top_y = mt - 14
    s.path("M182 %d Q270 %d 360 %d Q372 %d 370 %d V%d H182 Q174 %d 182 %d Z"
           % (top_y, top_y - 10, top_y, top_y, top_y + 16, base - 48, (top_y + base - 48) / 2, top_y), fill=sc["cloth"], sw=W_MAIN)
    if sleeper:
        sleeper.body(s, 176, 364, top_y, sc["cloth"])
    cols = [BLUSH, LEAF, RAIN, LAVENDER, GLOW]
    for i, x in enumerate(range(194, 356, 32)):
        for j, y in enumerate((top_y + 8, top_y + 32)):
            s.rect(x, y, 26, 20, rx=4, fill=cols[(i + j) % len(cols)], sw=2)
    s.path("M182 %d Q176 %d 188 %d" % (top_y + 4, top_y + 24, base - 48), fill=None, stroke=INK, sw=W_DETAIL)
    # the bear (under the quilt with him while he sleeps), and fairy lights along the canopy
    if not sleeper:
        bx, by = 120, mt - 48
        for dx in (-12, 12):
            s.circle(bx + dx, by - 14, 8, fill=LIGHT_WOOD, sw=W_DETAIL)
        s.ellipse(bx, by + 12, 18, 16, fill=LIGHT_WOOD, sw=W_DETAIL)
        s.circle(bx, by - 4, 15, fill=LIGHT_WOOD, sw=W_DETAIL)
        s.circle(bx - 5, by - 6, 2, fill=INK, stroke=None)
        s.circle(bx + 5, by - 6, 2, fill=INK, stroke=None)
        s.ellipse(bx, by + 1, 5, 3.5, fill=CREAM, stroke=None)
    s.path("M40 52 Q120 74 206 54 T380 54", fill=None, stroke=SOFT_INK, sw=2)
    for x, y in ((70, 61), (120, 66), (170, 62), (240, 58), (300, 62), (350, 58)):
        s.circle(x, y, 4, fill=GLOW_LIGHT, sw=1.5)
    if sc.get("motif"):
        motif(s, sc["motif"], 14, 36, 400, base - 40)
    if sleeper:
        sleeper.finish(s)


def rug_colour(s, i):
    """The rug's painted looks: a white rug for the tints, the forest rug, the sea rug."""
    cx, cy = 150, 56
    s.ellipse(cx, cy + 4, 142, 46, fill=INK, stroke=None, fill_opacity=0.15)
    if i == 0:
        s.ellipse(cx, cy, 138, 44, fill=PAPER, sw=W_MAIN)
        s.ellipse(cx, cy, 112, 33, fill=None, stroke=CREAM_SHADE, sw=5)
        s.ellipse(cx, cy, 74, 20, fill=CREAM, sw=W_DETAIL)
        for k in range(12):
            a = k * math.pi / 6
            s.circle(cx + 94 * math.cos(a), cy + 27 * math.sin(a), 4, fill=CREAM_SHADE, stroke=None)
        heart_shape(s, cx, cy, 11, CREAM_SHADE, sw=W_DETAIL)
    elif i == 1:
        s.ellipse(cx, cy, 138, 44, fill=LEAF, sw=W_MAIN)
        s.ellipse(cx, cy, 112, 33, fill=None, stroke=LEAF_SHADE, sw=5)
        for k in range(10):
            a = k * math.pi / 5
            with s.group("rotate(%d %s %s)" % (int(math.degrees(a)) + 90, f(cx + 94 * math.cos(a)), f(cy + 27 * math.sin(a)))):
                s.ellipse(cx + 94 * math.cos(a), cy + 27 * math.sin(a), 9, 5, fill=LEAF_SHADE, sw=2)
        s.ellipse(cx, cy, 70, 19, fill=CREAM, sw=W_DETAIL)
        s.rect(cx - 4, cy - 2, 8, 12, rx=3, fill=PAPER, sw=2)
        s.path("M%d %d q14 -20 28 0z" % (cx - 14, cy), fill=BLUSH, sw=2.5)
    else:
        s.ellipse(cx, cy, 138, 44, fill=MIST, sw=W_MAIN)
        for k, (rx, ry) in enumerate(((116, 35), (92, 27), (68, 19))):
            s.ellipse(cx, cy, rx, ry, fill=None, stroke=PAPER if k % 2 == 0 else RAIN, sw=4)
        s.path("M%d %d l-12 -4 q12 -22 24 0z" % (cx - 30, cy + 8), fill=CREAM, sw=2.5)
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            r = 11 if k % 2 == 0 else 4.5
            pts.append((cx + 26 + r * math.cos(a), cy + r * math.sin(a)))
        s.poly(pts, fill=BLUSH, sw=2.5)


def shelf_colour(s, i):
    """The cabinet's painted looks at its top level: white for the tints, the forest, the sea."""
    sc = TINT_BASE if i == 0 else SCHEMES[3 + i]
    cabinet_frame(s, 6, sc)
    if sc.get("motif"):
        motif(s, sc["motif"], 22, 84, 208, 200)


def desk_colour(s, i):
    desk_frame(s, 6, SCHEMES[i])
    if SCHEMES[i].get("motif"):
        motif(s, SCHEMES[i]["motif"], 22, 38, 218, 220)


def build(out):
    sheet(210, 150, 16, book_frame).save(out + "/UI/Roomup/back_book(210x150).svg")
    sheet(400, 260, 6, bed_frame).save(out + "/UI/Roomup/head_bed(400x260).svg")
    sheet(240, 240, 7, desk_frame).save(out + "/UI/Roomup/back_desk(240x240).svg")
    sheet(230, 230, 7, cabinet_frame).save(out + "/UI/Roomup/head_shelf(230x230).svg")
    sheet(300, 110, 4, rug_frame).save(out + "/UI/Roomup/rug(300x110).svg")
    sheet(270, 166, 6, full_bookcase).save(out + "/UI/Roomup/full_book(270x166).svg")
    sheet(420, 300, 2, lambda s, i: big_bed(s, i + 1)).save(out + "/UI/Roomup/big_bed(420x300).svg")
    sheet(420, 300, 6, lambda s, i: big_bed(s, 2, SCHEMES[i])).save(out + "/UI/Roomup/big_bed_colour(420x300).svg")
    sheet(240, 240, 6, desk_colour).save(out + "/UI/Roomup/desk_colour(240x240).svg")
    sheet(300, 110, 3, rug_colour).save(out + "/UI/Roomup/rug_colour(300x110).svg")
    sheet(230, 230, 3, shelf_colour).save(out + "/UI/Roomup/shelf_colour(230x230).svg")


if __name__ == "__main__":
    import sys
    build(sys.argv[1] if len(sys.argv) > 1 else "resources")
