"""Lower-room furniture sheets: windows, flower, icebox, lamp, shelf, gas range, mats, drawer."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import *  # noqa: E402,F401,F403
from furniture_up import shadow, small_plant, book_row, book_pile, motif, SCHEMES, TINT_BASE

# The paint colours of the lower room's pieces are the upper room's schemes:
# choice 1 sky blue, 2 blush, 3 lavender, 4 the forest's green (with ivy and a
# mushroom), 5 the sea's white (with shells and a starfish); TINT is the white
# piece the game tints for the colours it gives as tints.
PAINT = {c: SCHEMES[c] for c in range(1, 6)}
TINT = TINT_BASE


def curtain(s, x_rod, x_in, top, bottom, col, tied, side):
    """A curtain hanging from the rod at x_rod towards x_in; side -1 left, 1 right."""
    if tied:
        waist = bottom - (bottom - top) * 0.38
        xw = x_rod + (x_in - x_rod) * 0.25
        d = ("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z"
             % (f(x_rod), f(top), f(x_in), f(top), f(x_in), f(waist - 30), f(xw), f(waist),
                f(x_in + (x_in - x_rod) * 0.1), f(waist + 20), f(x_in + (x_in - x_rod) * 0.15), f(bottom),
                f(x_rod), f(bottom)))
    else:
        d = "M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
            f(x_rod), f(top), f(x_in), f(top), f(x_in - 6 * side), f((top + bottom) / 2), f(x_in), f(bottom),
            f(x_rod), f(bottom))
    s.path(d, fill=col, sw=W_MAIN)
    # folds
    for k in (0.33, 0.66):
        x = x_rod + (x_in - x_rod) * k * (0.6 if tied else 1)
        s.line(x, top + 8, x, bottom - 10, stroke=SOFT_INK, sw=2.5)
    if tied:
        s.rect(min(xw, x_rod) - 2, waist - 5, abs(xw - x_rod) + 6, 10, rx=5, fill=GLOW, sw=2)


def pot(s, cx, base, w, h, col):
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(cx - w / 2), f(base - h), f(cx + w / 2), f(base - h),
                                             f(cx + w / 2 - 5), f(base), f(cx - w / 2 + 5), f(base)), fill=col, sw=W_DETAIL)
    s.rect(cx - w / 2 - 3, base - h - 6, w + 6, 8, rx=3, fill=col, sw=W_DETAIL)


def window_common(s, lv, W, H, pane, arch=False, sc=None):
    """pane = (x0, y0, x1, y1) of the glass; the outside picture is drawn behind it."""
    x0, y0, x1, y1 = pane
    fr = 14 if lv > 0 else 12
    wood = LIGHT_WOOD_SHADE if lv == 0 else (LIGHT_WOOD if lv < 4 else (PAPER if lv < 7 else CREAM))
    if sc:
        wood = sc["light"]
    ox0, oy0, ox1, oy1 = x0 - fr, y0 - fr, x1 + fr, y1 + fr
    outer = rrect_path(ox0, oy0, ox1 - ox0, oy1 - oy0, 10)
    if arch:
        r = (x1 - x0) / 2
        inner = "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (f(x0), f(y1), f(y0 + r), f(r), f(r), f(x1), f(y0 + r), f(y1))
        ar = r + fr
        outer = "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (f(ox0), f(oy1), f(y0 + r), f(ar), f(ar), f(ox1), f(y0 + r), f(oy1))
    else:
        inner = rrect_path(x0, y0, x1 - x0, y1 - y0, 4)
    # faint glass sheen (keeps the outside visible)
    s.path("M%s %s L%s %s" % (f(x0 + 14), f(y1 - 10), f(x0 + 44), f(y0 + 26)), fill=None, stroke=PALE, sw=5, stroke_opacity=0.5)
    s.path(outer + " " + inner, evenodd=True, fill=wood, sw=W_MAIN)
    s.path(inner, fill=None, stroke=INK, sw=W_DETAIL)
    # mullions
    mx = (x0 + x1) / 2
    my = (y0 + y1) / 2 + (12 if arch else 0)
    s.rect(mx - 4, y0, 8, y1 - y0, rx=3, fill=wood, sw=W_DETAIL)
    s.rect(x0, my - 4, x1 - x0, 8, rx=3, fill=wood, sw=W_DETAIL)
    if lv == 0:
        # taped crack and a cobweb
        s.path("M%s %s l14 10 -6 12 12 10" % (f(x1 - 40), f(y0 + 8)), fill=None, stroke=PAPER, sw=2)
        s.rect(x1 - 40, y0 + 16, 30, 8, rx=2, fill=CREAM, stroke=None)
        with s.group("rotate(-30 %s %s)" % (f(x1 - 26), f(y0 + 20))):
            s.rect(x1 - 42, y0 + 16, 30, 8, rx=2, fill=CREAM, stroke=None)
        for k in range(3):
            s.path("M%s %s q%s %s %s %s" % (f(x0), f(y0 + 8 + k * 8), 6 + k * 4, -2, 8 + k * 8, -(8 + k * 8)),
                   fill=None, stroke=PAPER, sw=2.5)
    # sill
    sill_y = oy1
    if lv >= 1:
        s.rect(ox0 - (8 if lv >= 2 else 4), sill_y - 2, ox1 - ox0 + (16 if lv >= 2 else 8), 12, rx=4, fill=wood, sw=W_MAIN)
    return ox0, oy0, ox1, oy1, sill_y + 10


def window_dress(s, lv, W, H, box, sc=None):
    ox0, oy0, ox1, oy1, sill = box
    rod_y = oy0 - 8
    if lv >= 3:
        s.line(ox0 - 18, rod_y, ox1 + 18, rod_y, stroke=INK, sw=5)
        s.circle(ox0 - 20, rod_y, 5, fill=GLOW, sw=2)
        s.circle(ox1 + 20, rod_y, 5, fill=GLOW, sw=2)
        col = sc["body"] if sc else (MIST if lv < 5 else (BLUSH if lv < 8 else LAVENDER))
        tied = lv >= 5
        bottom = oy1 + 6
        curtain(s, ox0 - 14, ox0 + (26 if not tied else 34), rod_y, bottom, col, tied, 1)
        curtain(s, ox1 + 14, ox1 - (26 if not tied else 34), rod_y, bottom, col, tied, -1)
    if lv >= 6:
        # valance with scallops
        n = 7
        w = (ox1 - ox0 + 36) / n
        d = "M%s %s H%s V%s" % (f(ox0 - 18), f(rod_y - 4), f(ox1 + 18), f(rod_y + 12))
        for i in range(n):
            x = ox1 + 18 - i * w
            d += " Q%s %s %s %s" % (f(x - w / 2), f(rod_y + 26), f(x - w), f(rod_y + 12))
        s.path(d + "Z", fill=sc["cloth"] if sc else PAPER, sw=W_DETAIL)
    if lv >= 2:
        s.rect(ox0 + 8, sill - 24, 14, 14, rx=3, fill=PAPER, sw=2)  # candle jar
        if lv >= 7:
            s.path("M%s %s q-4 -6 0 -11 q4 5 0 11z" % (f(ox0 + 15), f(sill - 24)), fill=GLOW, sw=1.5)
    if lv >= 4:
        small_plant(s, ox1 - 22, sill - 10, 0.85)
    if lv >= 6:
        pot(s, ox0 + 40, sill - 10, 18, 14, RAIN)
        s.path("M%s %s c-2 -10 6 -14 2 -22" % (f(ox0 + 40), f(sill - 30)), fill=None, stroke=LEAF_SHADE, sw=3)
        s.circle(ox0 + 42, sill - 52, 6, fill=GLOW, sw=2)
    if lv >= 7:
        # fairy lights along the frame
        pts = []
        n = 9
        for i in range(n):
            t = i / (n - 1)
            pts.append((ox0 + (ox1 - ox0) * t, oy0 + 4 + 8 * math.sin(t * math.pi * 3)))
        s.poly(pts, closed=False, fill=None, stroke=SOFT_INK, sw=2)
        for x, y in pts[1:-1]:
            s.circle(x, y + 3, 4, fill=GLOW, sw=1.5)
    if lv >= 8:
        # flower box under the sill
        bx0, bx1 = ox0 + 4, ox1 - 4
        for i, x in enumerate(range(int(bx0) + 12, int(bx1) - 6, 18)):
            s.line(x, sill + 2, x + (i % 2) * 3 - 1, sill - 8, stroke=LEAF_SHADE, sw=3)
            s.circle(x + (i % 2) * 3 - 1, sill - 10, 6, fill=(BLUSH, GLOW, LAVENDER)[i % 3], sw=2)
        s.rect(bx0, sill, bx1 - bx0, 16, rx=4, fill=sc["shade"] if sc else WOOD, sw=W_MAIN)
        s.line(bx0 + 8, sill + 8, bx1 - 8, sill + 8, stroke=sc["light"] if sc else LIGHT_WOOD, sw=2)
    if sc and sc.get("motif"):
        motif(s, sc["motif"], ox0 + 6, oy0 + 2, ox1 - 6, oy1 - 4)


HEAD_WINDOW_PANE = (60, 44, 220, 152)      # in the 280 x 210 frame
BACK_WINDOW_PANE = (50, 44, 170, 168)      # in the 220 x 220 frame (arched top)


def head_window(s, lv, sc=None):
    box = window_common(s, lv, 280, 210, HEAD_WINDOW_PANE, sc=sc)
    window_dress(s, lv, 280, 210, box, sc)


def back_window(s, lv, sc=None):
    box = window_common(s, lv, 220, 220, BACK_WINDOW_PANE, arch=True, sc=sc)
    window_dress(s, lv, 220, 220, box, sc)


def flower(s, lv):
    base = 162
    shadow(s, 50, base, 36, 5)
    pot(s, 50, base, 60, 40, BLUSH_SHADE if lv == 0 else BLUSH)
    s.ellipse(50, base - 44, 28, 4, fill=DARK_WOOD, stroke=None)
    if lv == 0:
        return
    stem = {1: 10, 2: 22, 3: 34, 4: 48, 5: 60, 6: 72, 7: 80, 8: 86, 9: 90, 10: 92}[lv]
    top = base - 46 - stem
    s.path("M50 %d C46 %d 54 %d 50 %d" % (base - 46, base - 46 - stem * 0.4, base - 46 - stem * 0.7, top),
           fill=None, stroke=LEAF_SHADE, sw=4)
    leaves = min(lv * 2, 10)
    for i in range(leaves):
        side = -1 if i % 2 == 0 else 1
        y = base - 50 - (i // 2 + 1) * stem / (leaves // 2 + 1.5)
        ln = 10 + min(lv, 6) * 2.2
        s.path("M50 %s q%s %s %s %s q%s %s %s %s z" % (f(y), f(side * ln * 0.5), f(-ln * 0.7), f(side * ln), f(-ln * 0.3),
                                                       f(-side * ln * 0.4), f(ln * 0.5), f(-side * ln), f(ln * 0.3)),
               fill=LEAF, sw=W_DETAIL)
    if lv == 6 or lv == 7:
        s.ellipse(50, top - 4, 7, 10, fill=LEAF if lv == 6 else BLUSH, sw=W_DETAIL)
        if lv == 7:
            s.path("M44 %d q6 6 12 0" % (top - 2), fill=LEAF, sw=2)
    if lv >= 8:
        n = 5 if lv == 8 else 6
        rr = {8: 9, 9: 13, 10: 15}[lv]
        for k in range(n):
            a = -math.pi / 2 + k * 2 * math.pi / n
            if lv == 8 and k in (2, 3):
                continue
            s.ellipse(50 + math.cos(a) * rr * 0.8, top + math.sin(a) * rr * 0.8, rr * 0.62, rr * 0.45, fill=BLUSH, sw=W_DETAIL)
        s.circle(50, top, rr * 0.45, fill=GLOW, sw=W_DETAIL)
    if lv == 10:
        # a second smaller flower
        s.path("M50 %d q14 -10 20 -26" % (top + 40), fill=None, stroke=LEAF_SHADE, sw=3)
        for k in range(5):
            a = k * 2 * math.pi / 5
            s.circle(70 + math.cos(a) * 6, top + 12 + math.sin(a) * 6, 5, fill=LAVENDER, sw=2)
        s.circle(70, top + 12, 4, fill=GLOW, sw=2)


def icebox(s, lv):
    base = 222
    shadow(s, 95, base, 82)
    if lv == 0:
        # a picnic cool box
        s.rect(30, base - 78, 130, 78, rx=12, fill=RAIN, sw=W_MAIN)
        s.rect(26, base - 92, 138, 20, rx=8, fill=PAPER, sw=W_MAIN)
        s.path("M60 %d q35 -26 70 0" % (base - 92), fill=None, stroke=INK, sw=W_DETAIL)
        return
    h = {1: 140, 2: 160, 3: 186, 4: 186}[lv]
    x0, x1 = 28, 162
    top = base - h
    body = PAPER if lv < 3 else (MIST if lv == 3 else CREAM)
    rx = 14 if lv < 4 else 26
    s.rect(x0, top, x1 - x0, h - 6, rx=rx, fill=body, sw=W_MAIN)
    s.rect(x0 + 8, base - 12, 20, 12, rx=3, fill=SOFT_INK, stroke=None)
    s.rect(x1 - 28, base - 12, 20, 12, rx=3, fill=SOFT_INK, stroke=None)
    # shading on the right side
    if lv == 1:
        s.rect(x1 - 30, top + 26, 8, 40, rx=4, fill=SOFT_INK, sw=2)
        s.rect(x0 + 12, top + 12, 50, 12, rx=4, fill=CREAM, stroke=None)
        return
    split = top + (52 if lv == 2 else 70)
    s.line(x0 + 2, split, x1 - 2, split, stroke=INK, sw=W_DETAIL)
    handle = GLOW if lv >= 4 else SOFT_INK
    s.rect(x1 - 30, split - 36, 8, 26, rx=4, fill=handle, sw=2)
    s.rect(x1 - 30, split + 14, 8, 44, rx=4, fill=handle, sw=2)
    # magnets and a note
    s.circle(x0 + 30, split + 30, 6, fill=BLUSH, sw=2)
    s.circle(x0 + 52, split + 44, 6, fill=LEAF, sw=2)
    if lv >= 3:
        s.rect(x0 + 22, split + 56, 40, 34, rx=3, fill=PAPER, sw=2)
        s.line(x0 + 28, split + 66, x0 + 54, split + 66, stroke=RAIN, sw=2)
        s.line(x0 + 28, split + 76, x0 + 50, split + 76, stroke=RAIN, sw=2)
        s.circle(x0 + 42, split + 56, 4, fill=GLOW, sw=1.5)
    if lv >= 4:
        # badge, a drawing and a jar on top
        s.ellipse((x0 + x1) / 2 - 10, top + 20, 22, 8, fill=GLOW, sw=2)
        s.rect(x0 + 70, split + 24, 30, 26, rx=3, fill=PAPER, sw=2)
        s.path("M%d %d l6 -8 5 6 4 -4 6 8z" % (x0 + 74, split + 46), fill=LEAF, stroke=None)
        pot(s, 58, top, 22, 14, LAVENDER)
        s.path("M58 %d q-4 -8 -10 -8 M58 %d q4 -10 10 -9" % (top - 20, top - 20), fill=None, stroke=LEAF_SHADE, sw=3)


def light(s, lv, sc=None):
    # frame top is the ceiling; the cord hangs from it
    cx = 75
    if lv == 0:
        s.line(cx, 0, cx, 76, stroke=INK, sw=3)
        s.rect(cx - 7, 74, 14, 10, rx=2, fill=SOFT_INK, sw=2)
        s.circle(cx, 96, 13, fill=PAPER, sw=W_DETAIL)
        return
    if lv == 1:
        s.line(cx, 0, cx, 56, stroke=INK, sw=3)
        s.path("M%d 56 L%d 100 L%d 100 L%d 56 Z" % (cx - 12, cx - 46, cx + 46, cx + 12), fill=DEEP, sw=W_MAIN)
        s.ellipse(cx, 104, 12, 7, fill=GLOW, sw=2)
        return
    if lv == 2:
        s.line(cx, 0, cx, 44, stroke=INK, sw=3)
        s.path("M%d 44 L%d 44 L%d 104 L%d 104 Z" % (cx - 34, cx + 34, cx + 48, cx - 48), fill=CREAM, sw=W_MAIN)
        s.line(cx - 46, 98, cx + 46, 98, stroke=BLUSH, sw=4)
        s.line(cx - 35, 52, cx + 35, 52, stroke=BLUSH, sw=3)
        s.ellipse(cx, 110, 10, 6, fill=GLOW, sw=2)
        return
    if lv == 3:
        s.line(cx, 0, cx, 30, stroke=GLOW_SHADE, sw=3)
        s.rect(cx - 10, 30, 20, 12, rx=3, fill=GLOW, sw=W_DETAIL)
        s.path("M%d 42 Q%d 42 %d 104 L%d 104 Q%d 42 %d 42 Z" % (cx - 10, cx - 54, cx - 54, cx + 54, cx + 54, cx + 10),
               fill=MIST, sw=W_MAIN)
        s.circle(cx, 88, 14, fill=GLOW, sw=2)
        s.rect(cx - 56, 102, 112, 8, rx=4, fill=GLOW, sw=W_DETAIL)
        s.path("M%d 56 Q%d 70 %d 94" % (cx - 30, cx - 40, cx - 42), fill=None, stroke=PAPER, sw=4)
        return
    # woven lantern with a tassel
    body, weave, tassel, cap = (sc["body"], sc["shade"], sc["accent"], sc["dark"]) if sc else (
        LIGHT_WOOD, WOOD, BLUSH, DARK_WOOD)
    s.line(cx, 0, cx, 18, stroke=cap, sw=3)
    s.rect(cx - 8, 16, 16, 8, rx=3, fill=cap, sw=2)
    s.ellipse(cx, 64, 50, 42, fill=body, sw=W_MAIN)
    s.ellipse(cx, 66, 26, 24, fill=GLOW, sw=W_DETAIL)
    for k in range(-2, 3):
        s.path("M%d 24 Q%d 64 %d 104" % (cx + k * 4, cx + k * 24, cx + k * 4), fill=None, stroke=weave, sw=2.5)
    for y in (44, 64, 84):
        half = 50 * math.sqrt(max(0, 1 - ((y - 64) / 42.0) ** 2))
        s.line(cx - half + 3, y, cx + half - 3, y, stroke=weave, sw=2.5)
    s.line(cx, 106, cx, 114, stroke=tassel, sw=3)
    s.path("M%d 114 h10 l2 12 h-14z" % (cx - 5), fill=tassel, sw=2.5)
    if sc and sc.get("motif") == "forest":
        for a in (-40, -10, 25):
            with s.group("rotate(%d %d 64)" % (a, cx)):
                s.path("M%d 22 q8 -10 16 0 q-8 8 -16 0z" % (cx - 8), fill=LEAF, sw=2.5)
    elif sc and sc.get("motif") == "sea":
        s.path("M%d 104 l-9 -3 q9 -16 18 0z" % (cx - 26), fill=CREAM, sw=2.5)
        s.circle(cx + 30, 100, 5, fill=BLUSH, sw=2.5)


def shelf(s, lv, sc=None):
    wood = LIGHT_WOOD if lv < 4 else WOOD
    if sc:
        wood = sc["body"]
    def plank(y):
        s.rect(10, y, 220, 12, rx=4, fill=wood, sw=W_MAIN)
        s.path("M30 %d v18 h16" % (y + 12), fill=None, stroke=sc["dark"] if sc else DARK_WOOD, sw=W_DETAIL)
        s.path("M210 %d v18 h-16" % (y + 12), fill=None, stroke=sc["dark"] if sc else DARK_WOOD, sw=W_DETAIL)
    def jar(x, base, w, h, col, lid=GLOW):
        s.rect(x, base - h, w, h, rx=6, fill=col, sw=W_DETAIL)
        s.rect(x - 2, base - h - 6, w + 4, 8, rx=3, fill=lid, sw=2)
    def cup(x, base, col):
        s.path("M%d %d h20 v14 q0 8 -8 8 h-4 q-8 0 -8 -8z" % (x, base - 22), fill=col, sw=2)
        s.path("M%d %d q7 0 7 6 q0 6 -7 6" % (x + 20, base - 18), fill=None, stroke=INK, sw=2)
    lower = 96
    plank(lower)
    if lv == 0:
        return
    jar(40, lower, 24, 32, PALE)
    jar(72, lower, 22, 26, CREAM, BLUSH)
    if lv >= 2:
        upper = 42
        plank(upper)
        cup(118, lower, BLUSH)
        cup(146, lower, RAIN)
        jar(34, upper, 20, 24, LEAF, PAPER)
        jar(60, upper, 20, 20, GLOW, DARK_WOOD)
    if lv >= 3:
        # spice jars and a hanging mug
        for i, c in enumerate((BLUSH_SHADE, LEAF_SHADE, GLOW_SHADE)):
            jar(100 + i * 20, upper, 14, 16, c, PAPER)
        s.line(184, lower + 12, 184, lower + 16, stroke=INK, sw=2)
        cup(176, lower + 30, LAVENDER)
    if lv >= 4:
        # teapot and a trailing plant
        s.ellipse(196, lower - 16, 22, 16, fill=MIST, sw=W_DETAIL)
        s.path("M218 %d l14 -12" % (lower - 20), fill=None, stroke=INK, sw=W_DETAIL)
        s.circle(196, lower - 34, 4, fill=GLOW, sw=2)
        pot(s, 190, upper, 26, 18, BLUSH)
        s.path("M176 %d q8 -20 14 -8 q6 -18 14 -4" % (upper - 18), fill=LEAF, sw=2)
        # scalloped edge
        for x in range(14, 228, 18):
            s.path("M%d %d q9 10 18 0" % (x, lower + 12), fill=sc["shade"] if sc else WOOD, sw=2.5)
    if sc and sc.get("motif"):
        motif(s, sc["motif"], 14, 38, 226, 92)


def gasrange(s, lv):
    base = 192
    shadow(s, 105, base - 2, 92, 5)
    if lv == 0:
        # a camping burner on a crate
        s.rect(50, base - 96, 110, 96, rx=6, fill=LIGHT_WOOD, sw=W_MAIN)
        s.line(54, base - 64, 156, base - 64, stroke=LIGHT_WOOD_SHADE, sw=W_DETAIL)
        s.line(54, base - 32, 156, base - 32, stroke=LIGHT_WOOD_SHADE, sw=W_DETAIL)
        s.rect(76, base - 122, 58, 26, rx=6, fill=SOFT_INK, sw=W_DETAIL)
        s.ellipse(105, base - 124, 22, 6, fill=INK, sw=2)
        return
    x0, x1 = 18, 192
    top = base - 120
    if lv == 1:
        # cabinet with a two-burner tabletop stove
        s.rect(x0, top + 10, x1 - x0, base - top - 10, rx=8, fill=LIGHT_WOOD, sw=W_MAIN)
        s.rect(x0 + 12, top + 26, x1 - x0 - 24, base - top - 40, rx=5, fill=LIGHT_WOOD_SHADE, sw=W_DETAIL)
        s.rect(44, top - 16, 122, 28, rx=6, fill=PAPER, sw=W_MAIN)
        for cx in (74, 136):
            s.ellipse(cx, top - 18, 20, 5, fill=INK, sw=2)
        s.circle(105, top - 2, 5, fill=SOFT_INK, sw=2)
        return
    body = PAPER if lv < 4 else CREAM
    if lv >= 5:
        # tiled backsplash
        for j in range(3):
            for i in range(6):
                s.rect(x0 + 2 + i * 29, top - 66 + j * 20, 27, 18, rx=3, fill=PALE if (i + j) % 2 else MIST, sw=1.5)
    if lv >= 4:
        s.rect(x0 + 4, top - 40, x1 - x0 - 8, 44, rx=8, fill=body, sw=W_MAIN)
        s.circle(105, top - 18, 11, fill=PAPER, sw=W_DETAIL)
        s.line(105, top - 18, 105, top - 24, stroke=INK, sw=2)
        s.line(105, top - 18, 109, top - 16, stroke=INK, sw=2)
    elif lv == 3:
        s.rect(x0 + 4, top - 18, x1 - x0 - 8, 22, rx=6, fill=body, sw=W_MAIN)
    s.rect(x0, top, x1 - x0, base - top - 4, rx=10, fill=body, sw=W_MAIN)
    s.rect(x0 - 2, top, x1 - x0 + 4, 14, rx=6, fill=SOFT_INK if lv < 4 else GLOW_SHADE, sw=W_MAIN)
    # knobs
    knobs = 2 if lv == 2 else 4
    for k in range(knobs):
        kx = 105 + (k - (knobs - 1) / 2) * 30
        s.circle(kx, top + 28, 7, fill=INK if lv < 4 else GLOW, sw=2)
    # oven door with window
    s.rect(x0 + 14, top + 44, x1 - x0 - 28, base - top - 60, rx=8, fill=body, sw=W_DETAIL)
    s.rect(x0 + 34, top + 58, x1 - x0 - 68, base - top - 94, rx=6, fill=NIGHT, sw=W_DETAIL)
    s.rect(x0 + 30, top + 48, x1 - x0 - 60, 6, rx=3, fill=SOFT_INK if lv < 4 else GLOW, stroke=None)
    # shading
    # burners and pots
    burners = (70, 140) if lv == 2 else (52, 88, 124, 160)
    for bx in burners:
        s.ellipse(bx, top - 1, 14, 4, fill=INK, stroke=None)
    if lv >= 3:
        # kettle
        s.path("M46 %d q0 -30 26 -30 q26 0 26 30z" % (top - 2), fill=RAIN if lv < 5 else BLUSH, sw=W_DETAIL)
        s.path("M54 %d q18 -20 36 0" % (top - 30), fill=None, stroke=INK, sw=W_DETAIL)
        s.path("M98 %d l14 -12" % (top - 12), fill=None, stroke=INK, sw=W_DETAIL)
    if lv >= 4:
        s.rect(126, top - 26, 46, 24, rx=4, fill=SOFT_INK, sw=W_DETAIL)
        s.line(120, top - 22, 126, top - 22, stroke=INK, sw=3)
    if lv >= 5:
        for dx in (0, 10):
            s.path("M%d %d q-6 -8 0 -16 q6 -8 0 -16" % (114 + dx, top - 28), fill=None, stroke=PAPER, sw=3)


def head_carpet(s, lv, sc=None):
    W, H = 230, 200
    cx, cy = 115, 150
    if lv == 0:
        s.rect(60, cy - 18, 110, 40, rx=8, fill=CREAM_SHADE, sw=W_MAIN)
        for x in range(70, 166, 12):
            s.line(x, cy - 12, x, cy + 16, stroke=LIGHT_WOOD_SHADE, sw=2)
        return
    rx, ry = (86, 32) if lv == 1 else (106, 40)
    col = sc["body"] if sc else {1: RAIN, 2: LAVENDER, 3: LAVENDER, 4: BLUSH}[lv]
    s.ellipse(cx, cy + 4, rx + 4, ry + 3, fill=INK, stroke=None, fill_opacity=0.15)
    s.ellipse(cx, cy, rx, ry, fill=col, sw=W_MAIN)
    s.ellipse(cx, cy, rx - 16, ry - 7, fill=None, stroke=sc["cloth"] if sc else PAPER, sw=4)
    if lv >= 2:
        s.ellipse(cx, cy, rx - 40, ry - 18, fill=sc["trim"] if sc else GLOW, sw=W_DETAIL)
        for i in range(10):
            a = i * math.pi / 5
            s.circle(cx + (rx - 28) * math.cos(a), cy + (ry - 12) * math.sin(a), 3.5, fill=PAPER, stroke=None)
    if lv >= 3:
        # floor cushion
        s.ellipse(cx - 48, cy - 6, 38, 16, fill=sc["shade"] if sc else RAIN, sw=W_MAIN)
        s.ellipse(cx - 48, cy - 12, 34, 12, fill=sc["light"] if sc else MIST, sw=W_DETAIL)
        s.circle(cx - 48, cy - 12, 3, fill=DEEP, stroke=None)
    if lv >= 4:
        # low tea table with cups
        s.rect(cx + 14, cy - 50, 88, 12, rx=5, fill=WOOD, sw=W_MAIN)
        s.rect(cx + 22, cy - 38, 10, 30, rx=3, fill=WOOD_SHADE, sw=W_DETAIL)
        s.rect(cx + 84, cy - 38, 10, 30, rx=3, fill=WOOD_SHADE, sw=W_DETAIL)
        s.path("M%d %d h18 v10 q0 6 -6 6 h-6 q-6 0 -6 -6z" % (cx + 30, cy - 66), fill=PAPER, sw=2)
        s.ellipse(cx + 72, cy - 58, 14, 8, fill=MIST, sw=2)
        s.circle(cx + 72, cy - 66, 3, fill=GLOW, sw=1.5)
        s.path("M%d %d q-4 -8 0 -14" % (cx + 39, cy - 70), fill=None, stroke=PAPER, sw=2.5)
    if sc and sc.get("motif"):
        motif(s, sc["motif"], cx - rx + 20, cy - ry + 6, cx + rx - 20, cy + ry - 6)


def back_carpet(s, lv, sc=None):
    W, H = 200, 80
    top, bot = 18, 66
    d = "M30 %d H170 L188 %d H12 Z" % (top, bot)
    s.path("M26 %d H174 L192 %d H8 Z" % (top + 4, bot + 4), fill=INK, stroke=None, fill_opacity=0.15)
    if lv == 0:
        s.path("M54 %d H146 L156 %d H44 Z" % (top + 10, bot - 6), fill=CREAM_SHADE, sw=W_MAIN)
        s.path("M70 %d q10 6 20 0 M112 %d q12 6 22 0" % (top + 26, top + 20), fill=None, stroke=LIGHT_WOOD_SHADE, sw=2)
        return
    col = sc["body"] if sc else {1: LEAF, 2: RAIN, 3: RAIN, 4: BLUSH}[lv]
    cloth = sc["cloth"] if sc else PAPER
    s.path(d, fill=col, sw=W_MAIN)
    if lv >= 2:
        for k in (0.3, 0.5, 0.7):
            y = top + (bot - top) * k
            xl = 30 - 18 * k
            s.line(xl + 6, y, 200 - xl - 6, y, stroke=cloth, sw=4)
    if lv >= 3:
        for x in range(16, 186, 10):
            s.line(x, bot, x - 1, bot + 6, stroke=sc["light"] if sc else CREAM, sw=2.5)
    if lv >= 4:
        for x in (62, 100, 138):
            s.path("M%d %d c-6 -7 -16 -1 -9 7 l9 8 9 -8 c7 -8 -3 -14 -9 -7z" % (x, top + 16), fill=cloth, sw=2.5)
    if sc and sc.get("motif"):
        motif(s, sc["motif"], 40, top + 2, 160, bot - 4)


def drawer(s, lv, sc=None):
    base = 142
    shadow(s, 175, base, 160, 6)
    if lv == 0:
        s.rect(70, base - 70, 150, 70, rx=6, fill=LIGHT_WOOD, sw=W_MAIN)
        s.line(74, base - 35, 216, base - 35, stroke=LIGHT_WOOD_SHADE, sw=W_DETAIL)
        radio(s, 150, base - 70, 1)
        return
    wood = LIGHT_WOOD if lv < 3 else (WOOD if lv < 4 else DARK_WOOD)
    face = LIGHT_WOOD_SHADE if lv < 3 else (LIGHT_WOOD if lv < 4 else WOOD)
    if sc:
        wood, face = sc["shade"], sc["body"]
    x0, x1 = (60, 290) if lv == 1 else (18, 332)
    h = 76 if lv < 2 else 56
    legs = 12 if lv >= 3 else 0
    bot = base - legs
    top = bot - h
    if legs:
        for x in (x0 + 12, x1 - 24):
            s.path("M%d %d h12 l-2 %d h-8z" % (x, bot - 2, legs + 2), fill=DARK_WOOD, sw=W_DETAIL)
    s.rect(x0, top, x1 - x0, h, rx=8, fill=wood, sw=W_MAIN)
    s.rect(x0 - 4, top - 6, x1 - x0 + 8, 10, rx=4, fill=wood, sw=W_MAIN)
    cols = 2 if lv == 1 else 3
    cw = (x1 - x0 - 16) / cols
    for c in range(cols):
        for r in range(2):
            dx = x0 + 8 + c * cw
            dy = top + 10 + r * (h - 16) / 2
            s.rect(dx + 2, dy, cw - 4, (h - 16) / 2 - 6, rx=4, fill=face, sw=W_DETAIL)
            s.rect(dx + cw / 2 - 10, dy + (h - 16) / 4 - 6, 20, 6, rx=3, fill=GLOW, sw=1.5)
    tb = top - 6
    if lv == 1:
        radio(s, 200, tb, 1)
        return
    # small television
    tvx = 120 if lv < 4 else 100
    tw, th = (96, 52)
    s.rect(tvx, tb - th, tw, th, rx=12, fill=WOOD if lv < 4 else (sc["accent"] if sc else LAVENDER), sw=W_MAIN)
    s.rect(tvx + 10, tb - th + 9, 58, th - 18, rx=10, fill=DEEP, sw=W_DETAIL)
    s.path("M%d %d q10 -6 20 4" % (tvx + 18, tb - th + 20), fill=None, stroke=MIST, sw=3)
    s.circle(tvx + 82, tb - th + 20, 5, fill=CREAM, sw=2)
    s.circle(tvx + 82, tb - th + 38, 5, fill=CREAM, sw=2)
    if lv >= 3:
        s.line(tvx + 40, tb - th, tvx + 28, tb - th - 10, stroke=INK, sw=W_DETAIL)
        s.line(tvx + 50, tb - th, tvx + 64, tb - th - 11, stroke=INK, sw=W_DETAIL)
        small_plant(s, x0 + 40, tb, 0.95)
    if lv >= 4:
        # record player, photo and books
        s.rect(222, tb - 20, 76, 20, rx=5, fill=CREAM, sw=W_DETAIL)
        s.ellipse(252, tb - 21, 24, 6, fill=INK, sw=2)
        s.ellipse(252, tb - 21, 6, 2, fill=BLUSH, stroke=None)
        s.line(286, tb - 18, 272, tb - 24, stroke=SOFT_INK, sw=3)
        s.rect(304, tb - 34, 24, 30, rx=3, fill=GLOW, sw=W_DETAIL)
        s.rect(309, tb - 29, 14, 18, rx=2, fill=MIST, stroke=None)
        book_pile(s, 200, tb - 20, 0, 1)
    if sc and sc.get("motif"):
        motif(s, sc["motif"], x0 + 6, top + 2, x1 - 6, base - legs - 4)


def radio(s, x, base, style_):
    s.rect(x, base - 34, 64, 34, rx=8, fill=BLUSH, sw=W_DETAIL)
    s.circle(x + 18, base - 17, 10, fill=CREAM, sw=2)
    s.rect(x + 34, base - 26, 22, 6, rx=3, fill=CREAM, stroke=None)
    s.line(x + 52, base - 34, x + 62, base - 50, stroke=INK, sw=2)


def build(out):
    sheet(280, 210, 9, head_window).save(out + "/UI/Roomdown/head_window(280x210).svg")
    sheet(220, 220, 9, back_window).save(out + "/UI/Roomdown/back_window(220x220).svg")
    sheet(100, 170, 11, flower).save(out + "/UI/Roomdown/head_flowerseed(100x170).svg")
    sheet(190, 230, 5, icebox).save(out + "/UI/Roomdown/back_ice(190x230).svg")
    sheet(150, 130, 5, light).save(out + "/UI/Roomdown/light(150x130).svg")
    sheet(240, 130, 5, shelf).save(out + "/UI/Roomdown/back_shelf(240x130).svg")
    sheet(210, 200, 6, gasrange).save(out + "/UI/Roomdown/back_gasrange(210x200).svg")
    sheet(230, 200, 5, head_carpet).save(out + "/UI/Roomdown/head_carpet(230x200).svg")
    sheet(200, 80, 5, back_carpet).save(out + "/UI/Roomdown/back_carpet(200x80).svg")
    sheet(350, 150, 5, drawer).save(out + "/UI/Roomdown/head_tvdown(350x150).svg")


if __name__ == "__main__":
    import sys
    build(sys.argv[1] if len(sys.argv) > 1 else "resources")
