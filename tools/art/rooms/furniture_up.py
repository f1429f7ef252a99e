"""Upper-room furniture sheets: bookcase, bed, desk, cabinet, rug."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import *  # noqa: E402,F401,F403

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


def bed_frame(s, lv):
    # side view, head on the left; the frame's bottom is the floor line
    base = 250
    shadow(s, 200, base, 190, 8)
    wood = LIGHT_WOOD if lv < 4 else WOOD
    if lv == 0:
        # bare mattress on the floor
        s.rect(40, base - 44, 320, 44, rx=14, fill=PALE, sw=W_MAIN)
        s.line(60, base - 22, 340, base - 22, stroke=MIST_SHADE, sw=2)
        s.rect(52, base - 66, 80, 26, rx=12, fill=PAPER, sw=W_MAIN)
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
    if lv >= 4:
        # heart cushion
        s.path("M188 %d c-10 -12 -26 -2 -16 12 l16 14 16 -14 c10 -14 -6 -24 -16 -12z" % (mt - 14), fill=BLUSH, sw=W_DETAIL)
    # blanket / quilt
    if lv == 1:
        s.path("M170 %d H334 Q342 %d 340 %d V%d H170 Z" % (mt + 2, mt + 2, mt + 10, frame_top + 14), fill=RAIN, sw=W_MAIN)
    else:
        top_y = mt - (4 if lv == 2 else 10)
        q = s.lin([(0, MIST if lv == 2 else CREAM), (1, RAIN if lv == 2 else LIGHT_WOOD)])
        s.path("M176 %d Q256 %d 336 %d Q346 %d 344 %d V%d H176 Q168 %d 176 %d Z"
               % (top_y, top_y - 8, top_y, top_y, top_y + 14, frame_top + 18, (top_y + frame_top) / 2, top_y),
               fill=q if lv == 2 else CREAM, sw=W_MAIN)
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
        # plush bear on the pillow and fairy lights on the headboard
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


def desk_frame(s, lv):
    base = 232
    shadow(s, 120, base, 110)
    if lv == 0:
        # an upturned crate
        s.rect(50, base - 80, 140, 80, rx=6, fill=LIGHT_WOOD, sw=W_MAIN)
        for y in (base - 54, base - 28):
            s.line(54, y, 186, y, stroke=LIGHT_WOOD_SHADE, sw=W_DETAIL)
        return
    wood = LIGHT_WOOD if lv < 3 else WOOD
    top_y = base - (96 if lv == 1 else 108)
    x0, x1 = 20, 220
    # chair behind (lv>=2) drawn first
    if lv >= 2:
        s.rect(150, top_y - 40, 54, 46, rx=10, fill=BLUSH if lv >= 4 else LIGHT_WOOD_SHADE, sw=W_MAIN)
    # legs
    s.rect(x0 + 10, top_y + 10, 12, base - top_y - 10, rx=3, fill=WOOD_SHADE, sw=W_DETAIL)
    s.rect(x1 - 22, top_y + 10, 12, base - top_y - 10, rx=3, fill=WOOD_SHADE, sw=W_DETAIL)
    if lv >= 2:
        # drawer block on the left
        s.rect(x0 + 4, top_y + 10, 70, base - top_y - 16, rx=5, fill=wood, sw=W_MAIN)
        for k in range(2 if lv < 5 else 3):
            h = (base - top_y - 26) / (2 if lv < 5 else 3)
            y = top_y + 16 + k * h
            s.rect(x0 + 10, y, 58, h - 6, rx=4, fill=LIGHT_WOOD_SHADE if lv < 3 else WOOD_SHADE, sw=W_DETAIL)
            s.circle(x0 + 39, y + (h - 6) / 2, 3.5, fill=GLOW, sw=2)
    # top
    s.rect(x0, top_y, x1 - x0, 14, rx=5, fill=wood, sw=W_MAIN)
    s.line(x0 + 8, top_y + 4, x1 - 8, top_y + 4, stroke=CREAM if lv < 3 else LIGHT_WOOD, sw=2)
    if lv == 1:
        # plain stool
        s.rect(140, base - 50, 44, 10, rx=4, fill=LIGHT_WOOD, sw=W_DETAIL)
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
        s.ellipse(44, ty - 3, 16, 5, fill=DARK_WOOD, sw=W_DETAIL)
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


def cabinet_frame(s, lv):
    base = 222
    shadow(s, 115, base, 102)
    if lv == 0:
        # a crate on its side, empty
        s.rect(40, base - 100, 150, 100, rx=6, fill=LIGHT_WOOD, sw=W_MAIN)
        s.rect(54, base - 86, 122, 72, rx=4, fill=LIGHT_WOOD_SHADE, sw=W_DETAIL)
        s.line(54, base - 50, 176, base - 50, stroke=LIGHT_WOOD, sw=W_DETAIL)
        return
    wood = LIGHT_WOOD if lv < 3 else (WOOD if lv < 5 else DARK_WOOD)
    face = LIGHT_WOOD_SHADE if lv < 3 else (LIGHT_WOOD if lv < 5 else WOOD)
    h = {1: 110, 2: 118, 3: 126, 4: 150, 5: 150, 6: 150}[lv]
    top = base - h
    x0, x1 = 26, 204
    if lv >= 5:
        # turned feet
        for x in (x0 + 6, x1 - 24):
            s.path("M%d %d h18 l-4 14 h-10z" % (x, base - 14), fill=DARK_WOOD, sw=W_DETAIL)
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
        s.rect(130, tb - 4, 20, 4, rx=2, fill=DARK_WOOD, stroke=None)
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


def build(out):
    sheet(210, 150, 16, book_frame).save(out + "/UI/Roomup/back_book(210x150).svg")
    sheet(400, 260, 6, bed_frame).save(out + "/UI/Roomup/head_bed(400x260).svg")
    sheet(240, 240, 7, desk_frame).save(out + "/UI/Roomup/back_desk(240x240).svg")
    sheet(230, 230, 7, cabinet_frame).save(out + "/UI/Roomup/head_shelf(230x230).svg")
    sheet(300, 110, 4, rug_frame).save(out + "/UI/Roomup/rug(300x110).svg")


if __name__ == "__main__":
    import sys
    build(sys.argv[1] if len(sys.argv) > 1 else "resources")
