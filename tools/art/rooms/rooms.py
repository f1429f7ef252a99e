"""Room backdrops: walls by level, ceiling beams, floors, windows with the
outside and rain behind them, ladders, night overlays, boxes and the two
loading covers.

Picture coordinates are SVG (y down).  Game positions are given in
docs/art-inventory.md.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import *  # noqa: E402,F401,F403

CW, CH = 720, 1280
FLOOR_Y = 900          # wall meets floor (game y -260)
EYE_Y = 560            # vanishing point height (game y 80)
KNEE_Y = 460           # upper room: where the roof slopes start (game y 180)
RIDGE_Y = 40           # upper room ridge (game y 600)
LOW_CEIL_Y = 120       # lower room: wall top under the beams (game y 520)


# ---------------------------------------------------------------- walls --
def wall(room, view, lv):
    s = Svg(CW, CH)
    warm = room == "down"
    if lv == 0:
        base = LIGHT_WOOD_SHADE if warm else CREAM_SHADE
        s.rect(0, 0, CW, CH, fill=base, stroke=None)
        r = Rng(17 if warm else 29)
        x = 0
        while x < CW:
            w = int(r.uniform(52, 70))
            tone = r.choice([LIGHT_WOOD_SHADE, LIGHT_WOOD, WOOD_SHADE] if warm else [CREAM_SHADE, LIGHT_WOOD_SHADE, CREAM])
            s.rect(x, 0, w, CH, fill=tone, stroke=SOFT_INK, sw=3, opacity=1)
            for k in range(2):
                y = r.uniform(100, 820)
                s.circle(x + r.uniform(12, w - 12), y, 4, fill=SOFT_INK, stroke=None)
            x += w
        # a few cracks and damp stains
        s.path("M120 300 l16 30 -8 24 14 30", stroke=SOFT_INK, sw=2.5)
        s.path("M560 620 l-10 26 12 20 -6 28", stroke=SOFT_INK, sw=2.5)
        s.rect(0, FLOOR_Y - 22, CW, 22, fill=DARK_WOOD, stroke=INK, sw=3)
        return s
    if lv == 1:
        top, bot = (CREAM, CREAM_SHADE) if warm else (PALE, MIST)
        s.rect(0, 0, CW, CH, fill=s.lin([(0, top), (1, bot)]), stroke=None)
        if not warm:
            # the attic's first paint: soft plaster strokes, a stencilled
            # band of raindrops under the roof and a picture rail
            r = Rng(13 if view == "head" else 19)
            for _ in range(26):
                x, y = r.uniform(20, CW - 20), r.uniform(160, 820)
                s.path("M%s %s q14 -6 28 0" % (f(x), f(y)), stroke=PAPER, sw=3, stroke_opacity=0.7)
            for i, x in enumerate(range(24, CW, 48)):
                y = 250 + (i % 2) * 14
                s.path("M%d %d q-6 10 0 14 q6 -4 0 -14z" % (x, y), fill=RAIN if i % 2 else MIST_SHADE, stroke=None)
            s.rect(-2, 600, CW + 4, 12, fill=PAPER, stroke=INK, sw=3)
    elif lv == 2:
        a, b = (CREAM, CREAM_SHADE) if warm else (PALE, MIST)
        s.rect(0, 0, CW, CH, fill=a, stroke=None)
        for x in range(0, CW, 60):
            s.rect(x + 30, 0, 30, CH, fill=b, stroke=None)
            s.line(x + 30, 0, x + 30, CH, stroke=PAPER, sw=2)
        for x in range(15, CW, 60):
            for y in range(40, FLOOR_Y, 80):
                s.circle(x, y, 3.5, fill=BLUSH if warm else RAIN, stroke=None)
    else:
        a = CREAM if warm else PALE
        s.rect(0, 0, CW, CH, fill=a, stroke=None)
        r = Rng(5 if warm else 9)
        for j, y in enumerate(range(30, 640, 74)):
            for i, x in enumerate(range(20 + (j % 2) * 45, CW, 90)):
                petal = BLUSH if (i + j) % 3 else LAVENDER
                for k in range(5):
                    ang = k * 2 * math.pi / 5 + j
                    s.circle(x + 7 * math.cos(ang), y + 7 * math.sin(ang), 5, fill=petal, stroke=None)
                s.circle(x, y, 3.5, fill=GLOW, stroke=None)
                s.path("M%d %d q10 6 20 -2" % (x + 8, y + 10), stroke=LEAF_SHADE, sw=2, fill=None)
                s.ellipse(x + 24, y + 6, 6, 3, fill=LEAF, stroke=None)
        # wainscot panels on the lower part
        wy = 640
        s.rect(0, wy, CW, FLOOR_Y - wy, fill=LIGHT_WOOD if warm else MIST, stroke=INK, sw=3)
        for x in range(14, CW - 60, 100):
            s.rect(x, wy + 30, 86, FLOOR_Y - wy - 60, rx=8, fill=None, stroke=LIGHT_WOOD_SHADE if warm else MIST_SHADE, sw=4)
        s.rect(0, wy - 10, CW, 16, rx=0, fill=WOOD if warm else RAIN, stroke=INK, sw=3)
    # skirting board
    s.rect(0, FLOOR_Y - 26, CW, 26, fill=WOOD if lv < 3 else DARK_WOOD, stroke=INK, sw=3)
    s.line(0, FLOOR_Y - 18, CW, FLOOR_Y - 18, stroke=LIGHT_WOOD, sw=2)
    return s


# --------------------------------------------------------------- ceilings --
def lantern(s, x, y):
    s.line(x, RIDGE_Y, x, y - 22, stroke=INK, sw=3)
    s.rect(x - 14, y - 24, 28, 10, rx=3, fill=DARK_WOOD, sw=W_DETAIL)
    s.rect(x - 20, y - 14, 40, 46, rx=10, fill=GLOW, sw=W_MAIN)
    s.line(x, y - 14, x, y + 32, stroke=GLOW_SHADE, sw=3)
    s.rect(x - 16, y + 30, 32, 8, rx=3, fill=DARK_WOOD, sw=W_DETAIL)


def upper_beams(view):
    s = Svg(CW, CH)
    ceil = s.lin([(0, LIGHT_WOOD), (1, LIGHT_WOOD_SHADE)], 0, 0, 1, 1)
    ceil_r = s.lin([(0, LIGHT_WOOD), (1, LIGHT_WOOD_SHADE)], 1, 0, 0, 1)
    # the two roof planes outside the gable wall
    s.poly([(0, 0), (360, 0), (360, RIDGE_Y), (0, KNEE_Y)], fill=ceil, stroke=None)
    s.poly([(720, 0), (360, 0), (360, RIDGE_Y), (720, KNEE_Y)], fill=ceil_r, stroke=None)
    # planks of the roof lining run toward the eye: lines from the slope to the screen edge
    vx, vy = 360, EYE_Y
    for t in [i / 9.0 for i in range(1, 9)]:
        px, py = 360 * t, KNEE_Y + (RIDGE_Y - KNEE_Y) * t
        k = 3.2
        s.line(px, py, vx + (px - vx) * k, vy + (py - vy) * k, stroke=LIGHT_WOOD_SHADE, sw=2)
        px2 = 720 - px
        s.line(px2, py, vx + (px2 - vx) * k, vy + (py - vy) * k, stroke=LIGHT_WOOD_SHADE, sw=2)
    # rafters parallel to the slope, wider as they come closer
    def rafter(off, w):
        for side in (-1, 1):
            nx, ny = -420.0, -360.0  # outward normal of the left slope, normalised below
            ln = math.hypot(nx, ny)
            nx, ny = nx / ln, ny / ln
            if side == 1:
                nx = -nx
            ax, ay = (360 + nx * off, RIDGE_Y + ny * off)
            bx, by = ((0 if side == -1 else 720) + nx * off, KNEE_Y + ny * off)
            cx, cy = ax + nx * w, ay + ny * w
            dx, dy = bx + nx * w, by + ny * w
            s.poly([(ax, ay), (bx, by), (dx, dy), (cx, cy)], fill=WOOD, sw=W_MAIN)
            s.line(ax + nx * 4, ay + ny * 4, bx + nx * 4, by + ny * 4, stroke=LIGHT_WOOD, sw=2)
    rafter(0, 22)
    rafter(90, 30)
    rafter(220, 40)
    # ridge beam coming toward the viewer
    s.poly([(346, RIDGE_Y - 6), (374, RIDGE_Y - 6), (420, -4), (300, -4)], fill=DARK_WOOD, sw=W_MAIN)
    # knee walls' posts at the screen edges
    s.rect(-10, KNEE_Y - 10, 34, FLOOR_Y - KNEE_Y + 10, fill=WOOD, sw=W_MAIN)
    s.rect(696, KNEE_Y - 10, 34, FLOOR_Y - KNEE_Y + 10, fill=WOOD, sw=W_MAIN)
    lantern(s, 360 if view == "head" else 360, 170)
    return s


def lower_beams(view):
    s = Svg(CW, CH)
    s.poly([(0, 0), (720, 0), (720, LOW_CEIL_Y), (0, LOW_CEIL_Y)], fill=s.lin([(0, LIGHT_WOOD_SHADE), (1, LIGHT_WOOD)]), stroke=None)
    if view == "back":
        # hatch to the attic, the ladder goes up through it
        s.path("M60 %d L210 %d L200 %d L80 %d Z" % (LOW_CEIL_Y - 8, LOW_CEIL_Y - 8, 20, 20), fill=NIGHT, sw=W_MAIN)
        s.path("M80 20 L200 20 L204 40 L76 40 Z", fill=GLOW, stroke=None, fill_opacity=0.4)
    # joists crossing the room, thicker toward the viewer
    for y, h in ((LOW_CEIL_Y - 18, 18), (52, 26), (-6, 34)):
        s.rect(-10, y, 740, h, fill=WOOD, sw=W_MAIN)
        s.line(0, y + 6, 720, y + 6, stroke=LIGHT_WOOD, sw=2)
    # a post at the right edge and a sloping brace under the stairwell side
    s.rect(690, LOW_CEIL_Y - 10, 40, FLOOR_Y - LOW_CEIL_Y + 10, fill=WOOD, sw=W_MAIN)
    s.poly([(690, LOW_CEIL_Y + 80), (690, LOW_CEIL_Y + 110), (580, LOW_CEIL_Y + 4), (620, LOW_CEIL_Y + 4)], fill=WOOD_SHADE, sw=W_MAIN)
    s.line(360, LOW_CEIL_Y, 360, LOW_CEIL_Y + 10, stroke=INK, sw=3)  # lamp hook
    return s


def floor(room):
    H = CH - FLOOR_Y
    s = Svg(CW, H)
    warm = room == "down"
    s.rect(0, 0, CW, H, fill=s.lin([(0, WOOD if warm else LIGHT_WOOD_SHADE), (1, WOOD_SHADE if warm else WOOD)]), stroke=None)
    vx, vy = 360, EYE_Y - FLOOR_Y
    for x in range(-420, 1200, 64):
        bx = vx + (x - vx) * (H - vy) / (0 - vy)
        s.line(x, 0, bx, H, stroke=WOOD_SHADE if not warm else DARK_WOOD, sw=3)
    r = Rng(3 if warm else 7)
    y, step = 0, 34
    while y < H:
        for x in range(-420, 1200, 64):
            if r.next() % 3 == 0:
                t = (y - vy) / (0 - vy)
                xa = vx + (x - vx) * t
                xb = vx + (x + 64 - vx) * t
                s.line(xa, y, xb, y, stroke=WOOD_SHADE if not warm else DARK_WOOD, sw=2)
        y += step
        step += 8
    s.rect(0, 0, CW, 10, fill=INK, stroke=None, fill_opacity=0.18)
    return s


# -------------------------------------------------------- windows, outside --
def in_circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_arch(x0, y0, x1, y1):
    r = (x1 - x0) / 2

    def f_(x, y):
        if x < x0 or x > x1 or y > y1:
            return False
        if y >= y0 + r:
            return True
        return (x - (x0 + r)) ** 2 + (y - (y0 + r)) ** 2 <= r * r
    return f_


def in_rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def shape_path(kind, box):
    x0, y0, x1, y1 = box
    if kind == "circle":
        r = (x1 - x0) / 2
        cx, cy = x0 + r, y0 + r
        return "M%s %s A%s %s 0 1 1 %s %s A%s %s 0 1 1 %s %sZ" % (f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy))
    if kind == "arch":
        r = (x1 - x0) / 2
        return "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (f(x0), f(y1), f(y0 + r), f(r), f(r), f(x1), f(y0 + r), f(y1))
    return rrect_path(x0, y0, x1 - x0, y1 - y0, 4)


def inside_fn(kind, box):
    if kind == "circle":
        r = (box[2] - box[0]) / 2
        return in_circle(box[0] + r, box[1] + r, r)
    if kind == "arch":
        return in_arch(*box)
    return in_rect(*box)


def outside(w, h, kind, night, seed):
    """Sky and rooftops seen through a window, shaped like its pane."""
    s = Svg(w, h)
    box = (0, 0, w, h)
    inside = inside_fn(kind, box)
    sky = s.lin([(0, NIGHT_DEEP if night else RAIN), (1, NIGHT if night else MIST)])
    s.path(shape_path(kind, box), fill=sky, stroke=None)
    r = Rng(seed)
    # distant roofs and trees, kept inside the pane shape by sampling
    hill = NIGHT if night else MIST_SHADE
    roofs = NIGHT_DEEP if night else RAIN
    pts = []
    for i in range(0, w + 1, 4):
        y = h * 0.72 - 10 * math.sin(i / 23.0 + seed) - 6 * math.sin(i / 9.0)
        pts.append((i, y))
    poly = [(x, y) for x, y in pts] + [(w, h), (0, h)]
    poly = [(x, min(y, h)) for x, y in poly]
    # clip the polygon to the pane by pulling outside points onto the lower boundary
    clipped = []
    for x, y in poly:
        yy = y
        while yy < h and not inside(x, yy):
            yy += 2
        if inside(x, yy) or yy >= h:
            clipped.append((x, min(yy, h)))
    if kind == "circle":
        # The pane is round: close the hills along its lower rim, not at the
        # picture's square corners (which would show past the window frame).
        cx, cy, rr = w / 2, h / 2, w / 2
        ridge = [(x, y) for x, y in pts if inside(x, y)]
        a_end = math.atan2(ridge[-1][1] - cy, ridge[-1][0] - cx)
        a_start = math.atan2(ridge[0][1] - cy, ridge[0][0] - cx)
        if a_start < a_end:
            a_start += 2 * math.pi
        rim = [(cx + rr * math.cos(a_end + (a_start - a_end) * k / 24),
                cy + rr * math.sin(a_end + (a_start - a_end) * k / 24)) for k in range(1, 24)]
        clipped = ridge + rim
    s.poly(clipped, fill=hill, stroke=None)
    # little houses
    x = 8
    while x < w - 30:
        hw = int(r.uniform(22, 36))
        hh = int(r.uniform(18, 34))
        by = h * 0.78
        if inside(x, by - hh - 12) and inside(x + hw, by - hh - 12) and inside(x, by) and inside(x + hw, by):
            s.rect(x, by - hh, hw, hh, fill=roofs, stroke=None)
            s.poly([(x - 3, by - hh), (x + hw / 2, by - hh - 12), (x + hw + 3, by - hh)], fill=roofs, stroke=None)
            if night and r.next() % 2 == 0:
                s.rect(x + hw / 2 - 4, by - hh + 6, 8, 8, fill=GLOW, stroke=None)
            elif not night:
                s.rect(x + hw / 2 - 4, by - hh + 6, 8, 8, rx=2, fill=MIST, stroke=None)
        x += hw + int(r.uniform(6, 16))
    if night:
        for k in range(6):
            px, py = r.uniform(8, w - 8), r.uniform(8, h * 0.5)
            if inside(px, py):
                s.circle(px, py, 2, fill=GLOW_LIGHT, stroke=None)
    return s


def rain_sheet(w, h, kind, seed, frames=3):
    """Falling rain inside the pane, three frames for a looping animation."""
    box = (0, 0, w, h)
    inside = inside_fn(kind, box)
    r = Rng(seed)
    drops = [(r.uniform(0, w), r.uniform(0, h)) for _ in range(int(w * h / 420))]

    def draw(s, i):
        for (x, y) in drops:
            yy = (y + i * h / frames) % h
            x2, y2 = x - 4, yy + 16
            if inside(x, yy) and inside(x2, y2):
                s.line(x, yy, x2, y2, stroke=PALE, sw=3, stroke_opacity=0.6)
    return sheet(w, h, frames, draw)


def round_window():
    """Upper room front: round gable window, pane 184 across in a 240 frame."""
    s = Svg(240, 240)
    c, ro, ri = 120, 112, 92
    ring = "M%d %d A%d %d 0 1 1 %d %d A%d %d 0 1 1 %d %dZ" % (c - ro, c, ro, ro, c + ro, c, ro, ro, c - ro, c)
    hole = "M%d %d A%d %d 0 1 0 %d %d A%d %d 0 1 0 %d %dZ" % (c - ri, c, ri, ri, c + ri, c, ri, ri, c - ri, c)
    s.path("M70 150 L110 60", stroke=PALE, sw=6, stroke_opacity=0.5)
    s.path(ring + " " + hole, evenodd=True, fill=WOOD, sw=W_MAIN)
    s.circle(c, c, ri, fill=None, stroke=INK, sw=W_DETAIL)
    s.circle(c, c, ro - 8, fill=None, stroke=LIGHT_WOOD, sw=2)
    s.rect(c - 4, c - ri, 8, 2 * ri, fill=WOOD, sw=W_DETAIL)
    s.rect(c - ri, c - 4, 2 * ri, 8, fill=WOOD, sw=W_DETAIL)
    s.circle(c, c, 10, fill=LIGHT_WOOD, sw=W_DETAIL)
    return s


def arch_window():
    """Upper room back: tall arched dormer window, pane 140 x 180 in a 200 x 240 frame."""
    s = Svg(200, 240)
    x0, y0, x1, y1 = 30, 26, 170, 206
    r = (x1 - x0) / 2
    fr = 14
    inner = shape_path("arch", (x0, y0, x1, y1))
    outer = "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (f(x0 - fr), f(y1 + fr), f(y0 + r), f(r + fr), f(r + fr), f(x1 + fr), f(y0 + r), f(y1 + fr))
    s.path("M50 190 L80 90", stroke=PALE, sw=6, stroke_opacity=0.5)
    s.path(outer + " " + inner, evenodd=True, fill=WOOD, sw=W_MAIN)
    s.path(inner, fill=None, stroke=INK, sw=W_DETAIL)
    s.rect(96, y0, 8, y1 - y0, fill=WOOD, sw=W_DETAIL)
    s.rect(x0, 118, x1 - x0, 8, fill=WOOD, sw=W_DETAIL)
    s.rect(x0 - 22, y1 + 8, x1 - x0 + 44, 16, rx=5, fill=LIGHT_WOOD, sw=W_MAIN)
    return s


# ---------------------------------------------------------------- ladders --
def upper_ladder(s, i):
    """Frame 0: hatch shut (the box stands on it). Frame 1: hatch open, ladder down."""
    # hatch in the floor, seen from above at an angle
    hx0, hx1, hy0, hy1 = 30, 190, 200, 286
    if i == 0:
        s.path("M%d %d H%d L%d %d H%d Z" % (hx0 + 14, hy0, hx1 - 14, hx1, hy1, hx0), fill=WOOD, sw=W_MAIN)
        for k in range(1, 4):
            t = k / 4.0
            xa = hx0 + 14 + (hx1 - hx0 - 28) * t
            xb = hx0 + (hx1 - hx0) * t
            s.line(xa, hy0, xb, hy1, stroke=WOOD_SHADE, sw=3)
        s.circle(110, 264, 8, fill=None, stroke=DARK_WOOD, sw=4)
        return
    # open hole with a glimpse of the warm room below
    s.path("M%d %d H%d L%d %d H%d Z" % (hx0 + 14, hy0, hx1 - 14, hx1, hy1, hx0), fill=NIGHT, sw=W_MAIN)
    s.path("M%d %d H%d L%d %d H%d Z" % (hx0 + 30, hy0 + 30, hx1 - 30, hx1 - 18, hy1 - 4, hx0 + 18), fill=GLOW, stroke=None, fill_opacity=0.4)
    # the opened lid leaning back
    s.path("M%d %d H%d L%d %d H%d Z" % (hx0 + 14, hy0, hx1 - 14, hx1 - 24, hy0 - 60, hx0 + 24), fill=WOOD, sw=W_MAIN)
    s.line(hx0 + 40, hy0 - 30, hx1 - 40, hy0 - 30, stroke=WOOD_SHADE, sw=3)
    # rails coming up out of the hole
    for x in (72, 148):
        s.rect(x - 8, 60, 16, hy1 - 60, rx=6, fill=LIGHT_WOOD, sw=W_MAIN)
        s.path("M%d 60 q8 -24 16 0" % (x - 8), fill=LIGHT_WOOD, sw=W_DETAIL)
    for y in range(96, hy1, 44):
        s.rect(72, y, 76, 12, rx=5, fill=LIGHT_WOOD_SHADE, sw=W_DETAIL)
    # a small arrow cue that it leads down
    s.path("M110 40 v-26 M98 28 l12 14 12 -14", stroke=GLOW_SHADE, sw=5)


def lower_ladder():
    """Leaning ladder from the floor up through the ceiling hatch (200 x 1000)."""
    s = Svg(200, 1000)
    # bottom feet at y 980, top at y 0 (behind the ceiling beams)
    lx = lambda y: 40 + (y / 1000.0) * 20
    rx = lambda y: 140 + (y / 1000.0) * 36
    for fx in (lx, rx):
        s.poly([(fx(0) - 9, 0), (fx(0) + 9, 0), (fx(980) + 10, 980), (fx(980) - 10, 980)], fill=LIGHT_WOOD, sw=W_MAIN)
    for y in range(80, 960, 84):
        s.rect(lx(y) + 8, y, rx(y) - lx(y) - 16, 14, rx=5, fill=LIGHT_WOOD_SHADE, sw=W_DETAIL)
    s.ellipse(110, 984, 90, 10, fill=INK, stroke=None, fill_opacity=0.15)
    return s


# ------------------------------------------------------------- night looks --
def night(glow_x, glow_y, strength, lit=False):
    s = Svg(CW, CH)
    if lit:
        # lights switched on: warm room, only a hint of night blue at the edges
        g = s.rad([(0, GLOW, 0.28), (0.45, GLOW, 0.12), (1, NIGHT, 0.32)], glow_x, glow_y, 1150, user=True)
    else:
        g = s.rad([(0, GLOW, 0.30), (0.12, GLOW, 0.12), (0.3, NIGHT, 0.42), (1, NIGHT, strength)], glow_x, glow_y, 1100, user=True)
    s.rect(0, 0, CW, CH, fill=g, stroke=None)
    return s


# ------------------------------------------------------------------- boxes --
def box(w, h, icon):
    s = Svg(w, h)
    bx0, bx1 = 8, w - 8
    top = 26
    bot = h - 10
    s.ellipse(w / 2, bot + 2, w / 2 - 8, 7, fill=INK, stroke=None, fill_opacity=0.15)
    s.rect(bx0, top + 12, bx1 - bx0, bot - top - 12, rx=8, fill=LIGHT_WOOD, sw=W_MAIN)
    # lid with folded flaps
    s.path("M%d %d L%d %d L%d %d L%d %d Z" % (bx0 - 4, top + 16, bx0 + 10, top - 6, bx1 - 10, top - 6, bx1 + 4, top + 16),
           fill=CREAM_SHADE, sw=W_MAIN)
    s.line(bx0 + 2, top + 16, bx1 - 2, top + 16, stroke=INK, sw=W_DETAIL)
    # tape
    cx = w / 2
    s.rect(cx - 12, top - 6, 24, 22, rx=2, fill=GLOW, stroke=None)
    s.rect(cx - 12, top + 16, 24, min(40, bot - top - 30), rx=2, fill=GLOW, stroke=None)
    # side shading
    # label with the pictogram of what is inside
    ly = top + 20 + max(0, (bot - top - 20) / 2 - 34)
    lw, lh = min(96, w - 60), min(64, bot - ly - 10)
    lx = cx - lw / 2
    if lh > 30:
        s.rect(lx, ly + (40 if bot - top > 130 else 22), lw, lh, rx=8, fill=PAPER, sw=W_DETAIL)
        with s.group("translate(%s %s)" % (f(cx), f(ly + (40 if bot - top > 130 else 22) + lh / 2))):
            icon(s, min(lw, lh) * 0.8)
    # arrows "this side up"
    s.path("M%d %d v-16 m-6 6 l6 -7 6 7" % (bx0 + 22, bot - 14), stroke=SOFT_INK, sw=3)
    return s


def ic_book(s, k):
    s.rect(-k * 0.45, -k * 0.3, k * 0.4, k * 0.6, rx=3, fill=DEEP, sw=2)
    s.rect(k * 0.05, -k * 0.3, k * 0.4, k * 0.6, rx=3, fill=BLUSH, sw=2)


def ic_desk(s, k):
    s.rect(-k * 0.5, -k * 0.25, k, k * 0.14, rx=2, fill=WOOD, sw=2)
    s.line(-k * 0.4, -k * 0.1, -k * 0.4, k * 0.32, stroke=INK, sw=3)
    s.line(k * 0.4, -k * 0.1, k * 0.4, k * 0.32, stroke=INK, sw=3)


def ic_bed(s, k):
    s.rect(-k * 0.55, -k * 0.05, k * 1.1, k * 0.22, rx=4, fill=RAIN, sw=2)
    s.rect(-k * 0.55, -k * 0.32, k * 0.14, k * 0.62, rx=3, fill=WOOD, sw=2)
    s.rect(-k * 0.38, -k * 0.16, k * 0.3, k * 0.13, rx=4, fill=PAPER, sw=2)


def ic_cabinet(s, k):
    s.rect(-k * 0.4, -k * 0.35, k * 0.8, k * 0.7, rx=4, fill=WOOD, sw=2)
    s.line(-k * 0.36, 0, k * 0.36, 0, stroke=INK, sw=2)
    s.circle(0, -k * 0.17, 2.5, fill=GLOW, stroke=None)
    s.circle(0, k * 0.17, 2.5, fill=GLOW, stroke=None)


def ic_drawer(s, k):
    s.rect(-k * 0.55, -k * 0.22, k * 1.1, k * 0.5, rx=4, fill=WOOD, sw=2)
    s.rect(-k * 0.3, -k * 0.48, k * 0.5, k * 0.26, rx=3, fill=DEEP, sw=2)


def ic_fridge(s, k):
    s.rect(-k * 0.28, -k * 0.4, k * 0.56, k * 0.8, rx=6, fill=PALE, sw=2)
    s.line(-k * 0.26, -k * 0.12, k * 0.26, -k * 0.12, stroke=INK, sw=2)
    s.line(k * 0.16, -k * 0.32, k * 0.16, -k * 0.2, stroke=INK, sw=2)


def ic_stove(s, k):
    s.rect(-k * 0.4, -k * 0.3, k * 0.8, k * 0.64, rx=5, fill=PAPER, sw=2)
    s.rect(-k * 0.26, -k * 0.05, k * 0.52, k * 0.28, rx=3, fill=NIGHT, stroke=None)
    s.path("M0 %s q-8 -8 0 -16 q8 -8 0 -14" % f(-k * 0.32), stroke=BLUSH, sw=3)


def ic_seed(s, k):
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(-k * 0.3), f(0), f(k * 0.3), f(0), f(k * 0.22), f(k * 0.38), f(-k * 0.22), f(k * 0.38)), fill=BLUSH, sw=2)
    s.path("M0 0 q-2 -%s -%s -%s M0 -%s q%s -%s %s -%s" % (f(k * 0.2), f(k * 0.2), f(k * 0.3), f(k * 0.12), f(k * 0.08), f(k * 0.2), f(k * 0.24), f(k * 0.28)),
           fill=None, stroke=LEAF_SHADE, sw=3)


def ic_door(s, k):
    s.rect(-k * 0.25, -k * 0.42, k * 0.5, k * 0.84, rx=5, fill=WOOD, sw=2)
    s.circle(k * 0.12, 0, 3, fill=GLOW, stroke=None)


def ic_ladder(s, k):
    s.line(-k * 0.22, -k * 0.42, -k * 0.22, k * 0.42, stroke=WOOD, sw=4)
    s.line(k * 0.22, -k * 0.42, k * 0.22, k * 0.42, stroke=WOOD, sw=4)
    for y in (-0.25, 0, 0.25):
        s.line(-k * 0.22, k * y, k * 0.22, k * y, stroke=WOOD, sw=3)


def seed_box():
    """The small seed packet box on the flower pot (100 x 100)."""
    s = Svg(100, 100)
    s.ellipse(50, 92, 40, 5, fill=INK, stroke=None, fill_opacity=0.15)
    s.rect(14, 30, 72, 60, rx=8, fill=LIGHT_WOOD, sw=W_MAIN)
    s.path("M10 34 L20 16 H80 L90 34 Z", fill=CREAM_SHADE, sw=W_MAIN)
    s.rect(42, 16, 16, 30, rx=2, fill=GLOW, stroke=None)
    s.rect(28, 50, 44, 32, rx=6, fill=PAPER, sw=W_DETAIL)
    with s.group("translate(50 64)"):
        ic_seed(s, 30)
    return s


def door():
    """Front door of the lower room (200 x 400), with a little round window."""
    s = Svg(200, 400)
    s.rect(8, 8, 184, 392, rx=14, fill=DARK_WOOD, sw=W_MAIN)
    s.rect(24, 24, 152, 376, rx=10, fill=WOOD, sw=W_MAIN)
    s.rect(42, 170, 116, 90, rx=8, fill=WOOD_SHADE, sw=W_DETAIL)
    s.rect(42, 280, 116, 90, rx=8, fill=WOOD_SHADE, sw=W_DETAIL)
    s.circle(100, 96, 42, fill=MIST, sw=W_MAIN)
    s.path("M76 112 L108 64", stroke=PALE, sw=5, stroke_opacity=0.6)
    s.line(100, 54, 100, 138, stroke=WOOD, sw=5)
    s.line(58, 96, 142, 96, stroke=WOOD, sw=5)
    s.circle(100, 96, 42, fill=None, stroke=INK, sw=W_MAIN)
    s.circle(150, 250, 9, fill=GLOW, sw=W_DETAIL)
    s.rect(140, 262, 20, 8, rx=3, fill=GLOW_SHADE, stroke=None)
    return s


def umbrella():
    """Umbrella in its stand, shown by the door once the door box is cleared (110 x 220)."""
    s = Svg(110, 220)
    s.ellipse(55, 212, 40, 6, fill=INK, stroke=None, fill_opacity=0.15)
    s.path("M48 20 Q40 120 50 170 L62 170 Q70 120 62 20 Z", fill=BLUSH, sw=W_MAIN)
    s.path("M55 22 Q54 100 56 170", stroke=BLUSH_SHADE, sw=3)
    s.path("M55 20 V8 q0 -6 8 -6 q8 0 8 8", stroke=INK, sw=W_DETAIL)
    s.rect(22, 140, 66, 72, rx=10, fill=RAIN, sw=W_MAIN)
    s.rect(18, 134, 74, 14, rx=6, fill=DEEP, sw=W_DETAIL)
    for x in (38, 55, 72):
        s.line(x, 156, x, 200, stroke=DEEP, sw=3)
    return s


# ------------------------------------------------------------ load covers --
def leaving():
    """Shown over a room while it is being left."""
    s = Svg(CW, CH)
    s.rect(0, 0, CW, CH, fill=s.lin([(0, DEEP), (1, NIGHT)]), stroke=None)
    r = Rng(41)
    for _ in range(140):
        x, y = r.uniform(0, CW), r.uniform(0, CH)
        s.line(x, y, x - 5, y + 22, stroke=MIST, sw=3, stroke_opacity=0.4)
    # the little house, lit, in the middle
    with s.group("translate(360 640)"):
        s.poly([(-120, -10), (0, -120), (120, -10)], fill=DARK_WOOD, sw=W_MAIN)
        s.rect(-96, -14, 192, 140, rx=10, fill=CREAM, sw=W_MAIN)
        s.circle(0, -46, 22, fill=GLOW, sw=W_DETAIL)
        s.rect(-70, 20, 50, 44, rx=6, fill=GLOW, sw=W_DETAIL)
        s.rect(22, 30, 46, 96, rx=6, fill=WOOD, sw=W_DETAIL)
        s.ellipse(0, 134, 150, 12, fill=INK, stroke=None, fill_opacity=0.15)
    return s


def blocker():
    """Scene-transition blocker: 1440 wide so that, centred at x = 300, it still covers the screen."""
    s = Svg(1440, CH)
    s.rect(0, 0, 1440, CH, fill=s.lin([(0, RAIN), (1, DEEP)]), stroke=None)
    r = Rng(77)
    for _ in range(300):
        x, y = r.uniform(0, 1440), r.uniform(0, CH)
        s.line(x, y, x - 5, y + 22, stroke=PALE, sw=3, stroke_opacity=0.45)
    # soft clouds along the top and puddle ripples along the bottom
    for i in range(0, 1500, 160):
        s.ellipse(i, 40, 130, 70, fill=MIST, stroke=None)
    for i in range(6):
        x, y = r.uniform(80, 1360), r.uniform(1120, 1240)
        s.ellipse(x, y, 60, 12, fill=None, stroke=MIST, sw=3)
        s.ellipse(x, y, 30, 6, fill=None, stroke=MIST, sw=3)
    return s


def build(out):
    for room, pref in (("up", "Roomup"), ("down", "Roomdown")):
        for view in ("head", "back"):
            for lv in range(4):
                wall(room, view, lv).save("%s/UI/%s/%s_wall0%d.svg" % (out, pref, view, lv))
        floor(room).save("%s/UI/%s/floor.svg" % (out, pref))
    for view in ("head", "back"):
        upper_beams(view).save("%s/UI/Roomup/%s_beams.svg" % (out, view))
        lower_beams(view).save("%s/UI/Roomdown/%s_beams.svg" % (out, view))
    round_window().save(out + "/UI/Roomup/head_window.svg")
    arch_window().save(out + "/UI/Roomup/back_window.svg")
    panes = {
        "Roomup/head": (184, 184, "circle", 3),
        "Roomup/back": (140, 180, "arch", 5),
        "Roomdown/head": (160, 108, "rect", 8),
        "Roomdown/back": (120, 124, "arch", 11),
    }
    for name, (w, h, kind, seed) in panes.items():
        outside(w, h, kind, False, seed).save("%s/UI/%s_outside.svg" % (out, name))
        outside(w, h, kind, True, seed).save("%s/UI/%s_outside_night.svg" % (out, name))
        rain_sheet(w, h, kind, seed * 7 + 1).save("%s/UI/%s_rain(%dx%d).svg" % (out, name, w, h))
    sheet(220, 300, 2, upper_ladder).save(out + "/UI/Roomup/ladder(220x300).svg")
    lower_ladder().save(out + "/UI/Roomdown/ladder.svg")
    night(360, 170, 0.55).save(out + "/UI/Roomup/night01.svg")
    night(360, 200, 0.55).save(out + "/UI/Roomdown/night01.svg")
    night(360, 200, 0.3, lit=True).save(out + "/UI/Roomdown/night02.svg")
    boxes = {
        "Roomup/box_book": (200, 150, ic_book),
        "Roomup/box_desk": (220, 190, ic_desk),
        "Roomup/box_bed": (340, 200, ic_bed),
        "Roomup/box_cabinet": (220, 210, ic_cabinet),
        "Roomup/box_ladder": (200, 150, ic_ladder),
        "Roomdown/box_drawer": (280, 150, ic_drawer),
        "Roomdown/box_icebox": (190, 220, ic_fridge),
        "Roomdown/box_gasrange": (210, 190, ic_stove),
        "Roomdown/box_door": (200, 210, ic_door),
    }
    for name, (w, h, icon) in boxes.items():
        box(w, h, icon).save("%s/UI/%s.svg" % (out, name))
    seed_box().save(out + "/UI/Roomdown/box_seed.svg")
    door().save(out + "/UI/Roomdown/door.svg")
    umbrella().save(out + "/UI/Roomdown/umbrella.svg")
    leaving().save(out + "/UI/Load/leaving.svg")
    blocker().save(out + "/UI/Load/blocker.svg")


if __name__ == "__main__":
    import sys
    build(sys.argv[1] if len(sys.argv) > 1 else "resources")
