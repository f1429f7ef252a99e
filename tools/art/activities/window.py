"""The view out of the upper room's round window: the attic's wall around the
big window (seasonal, with ivy and a flower pot, or plain) and its night, the
sky by day and by night over the town with the roof's edge the cat sits on,
the view outside in each season, the rain on the glass, the cat, the two
balloons and the airplane (the home clock's visitors, drawn larger), the
milk box empty and full, its button, the season buttons, the card of the
day's milk, its doubled ribbon and the doubling offer (English and Russian).
"""

import math
import os

import kit
from kit import *  # noqa: F401,F403
import clocks
import rooms

FOLDER = "UI/Window"
CW, CH = 722, 1282
# The pane: its centre and radius in the full-screen pictures (canvas (0, 150)).
PX, PY, PR = 361, 491, 280
HOLE = 292       # the wall's hole; the frame's ring covers its edge
RING = 334       # the frame's outer edge
SHELF_Y = 923    # the sill the milk box stands on (canvas y -282)
SKY = 560        # the sky pictures, centred on the pane
ROOF_Y = 480     # the roof's edge outside, in the sky's pixels (canvas y -50)


def hole_span(x, r=HOLE):
    """Where the hole cuts the column x: (top, bottom), or None."""
    dx = x - PX
    if abs(dx) >= r:
        return None
    h = math.sqrt(r * r - dx * dx)
    return PY - h, PY + h


def column_pieces(x0, x1):
    """The wall's strip x0..x1 without the hole: its piece above and below."""
    xs = [x0 + (x1 - x0) * k / 12 for k in range(13)]
    top = [(x, hole_span(x)[0] if hole_span(x) else CH) for x in xs]
    bottom = [(x, hole_span(x)[1] if hole_span(x) else CH) for x in xs]
    above = [(x0, 0), (x1, 0)] + list(reversed(top))
    below = bottom + [(x1, CH), (x0, CH)]
    return above, below


def wall(s):
    r = Rng(41)
    x = -2
    while x < CW:
        w = int(r.uniform(54, 72))
        tone = r.choice([CREAM_SHADE, LIGHT_WOOD_SHADE, CREAM])
        for piece in column_pieces(x, min(x + w, CW + 2)):
            if max(p[1] for p in piece) - min(p[1] for p in piece) > 1:
                s.poly(piece, fill=tone, stroke=SOFT_INK, sw=3)
        for _ in range(2):
            nx, ny = x + r.uniform(12, w - 12), r.uniform(60, CH - 120)
            if not hole_span(nx, RING + 10) or not (hole_span(nx, RING + 10)[0] < ny < hole_span(nx, RING + 10)[1]):
                s.circle(nx, ny, 4, fill=SOFT_INK, stroke=None)
        x += w


def frame_ring(s):
    outer = "M%s %s A%s %s 0 1 1 %s %s A%s %s 0 1 1 %s %sZ" % (
        f(PX - RING), f(PY), RING, RING, f(PX + RING), f(PY), RING, RING, f(PX - RING), f(PY))
    inner = "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %sZ" % (
        f(PX - PR), f(PY), PR, PR, f(PX + PR), f(PY), PR, PR, f(PX - PR), f(PY))
    s.circle(PX + 6, PY + 10, RING, fill=None, stroke=WOOD_SHADE, sw=14)
    s.path(outer + " " + inner, evenodd=True, fill=s.lin([(0, LIGHT_WOOD), (1, WOOD)]), sw=W_MAIN)
    s.circle(PX, PY, RING - 14, fill=None, stroke=CREAM, sw=3)
    s.circle(PX, PY, PR + 12, fill=None, stroke=WOOD_SHADE, sw=4)
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        s.circle(PX + (PR + 27) * math.cos(a), PY + (PR + 27) * math.sin(a), 5, fill=DARK_WOOD, stroke=None)
    # the latch at the bottom of the ring
    s.rect(PX - 22, PY + PR + 8, 44, 26, rx=9, fill=GLOW_SHADE, sw=W_DETAIL)
    s.circle(PX, PY + PR + 21, 5, fill=GLOW, sw=2.5)


def shelf(s):
    s.rect(52, SHELF_Y + 8, 618, 26, rx=10, fill=WOOD_SHADE, stroke=None)
    s.rect(48, SHELF_Y, 626, 26, rx=10, fill=s.lin([(0, LIGHT_WOOD), (1, WOOD)]), sw=W_MAIN)
    s.line(64, SHELF_Y + 8, 658, SHELF_Y + 8, stroke=CREAM, sw=3)
    for x in (110, 612):
        s.path("M%d %d v40 q0 14 -14 14 h-10 v-54 z" % (x + 12, SHELF_Y + 26), fill=WOOD, sw=W_DETAIL)


def ivy(s):
    """Ivy climbing round the frame from the sill, leaves in two greens."""
    for side in (-1, 1):
        pts = []
        for k in range(15):
            a = math.pi / 2 + side * (0.25 + k * 0.165)
            rr = RING + 4 + 8 * math.sin(k * 1.7)
            pts.append((PX + rr * math.cos(a), PY + rr * math.sin(a)))
        s.path(smooth_d(pts, closed=False), stroke=LEAF_SHADE, sw=5)
        for k, (x, y) in enumerate(pts[1:], 1):
            a = math.atan2(y - PY, x - PX) + side * (0.9 if k % 2 else -0.6)
            lx, ly = x + 16 * math.cos(a), y + 16 * math.sin(a)
            with s.group("rotate(%s %s %s)" % (f(math.degrees(a) + 90), f(lx), f(ly))):
                s.path("M%s %s q14 6 0 22 q-14 -16 0 -22 z" % (f(lx), f(ly - 11)),
                       fill=LEAF if k % 3 else LEAF_SHADE, sw=2.5)


def flower_pot(s, cx):
    base = SHELF_Y
    s.path("M%s %s h56 l-8 46 h-40 z" % (f(cx - 28), f(base - 46)), fill=BLUSH_SHADE, sw=W_DETAIL)
    s.rect(cx - 32, base - 54, 64, 12, rx=5, fill=BLUSH, sw=W_DETAIL)
    for dx, h, col in ((-16, 58, LAVENDER), (2, 74, GLOW), (18, 52, BLUSH)):
        s.path("M%s %s q%s %s %s %s" % (f(cx + dx * 0.4), f(base - 54), f(dx * 0.3), f(-h * 0.5), f(dx), f(-h)),
               stroke=LEAF_SHADE, sw=3)
        for k in range(5):
            a = k * 2 * math.pi / 5
            s.circle(cx + dx + 7 * math.cos(a), base - 54 - h + 7 * math.sin(a), 6, fill=col, sw=2.5)
        s.circle(cx + dx, base - 54 - h, 4, fill=PAPER, stroke=None)
    s.path("M%s %s q-18 -10 -24 -26 q18 4 24 26 z" % (f(cx - 6), f(base - 60)), fill=LEAF, sw=2.5)


def frame_picture(seasonal):
    s = Svg(CW, CH)
    wall(s)
    frame_ring(s)
    if seasonal:
        ivy(s)
    shelf(s)
    if seasonal:
        flower_pot(s, 150)
    return s


def night_picture():
    s = Svg(CW, CH)
    hole = "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %sZ" % (
        f(PX - PR), f(PY), PR, PR, f(PX + PR), f(PY), PR, PR, f(PX - PR), f(PY))
    g = s.rad([(0, GLOW, 0.22), (0.35, NIGHT, 0.4), (1, NIGHT, 0.6)], PX, SHELF_Y + 260, 1000, user=True)
    s.path("M0 0 H%d V%d H0 Z %s" % (CW, CH, hole), evenodd=True, fill=g, stroke=None)
    return s


# --------------------------------------------------------------- the sky
def town(s, night, snow=False):
    """The roofs of the town below the hills, and the near roof's edge."""
    r = Rng(5)
    x = 4
    roofs = []
    while x < SKY - 20:
        w, h = r.uniform(46, 84), r.uniform(40, 96)
        roofs.append((x, w, h, r.next()))
        x += w + r.uniform(4, 18)
    base = ROOF_Y + 6
    for x, w, h, seed in roofs:
        col = NIGHT_DEEP if night else (RAIN if seed % 3 else DEEP)
        top = base - h
        if snow:
            s.path("M%s %s L%s %s L%s %s Z" % (f(x - 4), f(top + 2), f(x + w / 2), f(top - 22), f(x + w + 4), f(top + 2)),
                   fill=PAPER, sw=2.5)
            continue
        s.rect(x, top, w, h, fill=col, stroke=INK, sw=2.5)
        s.path("M%s %s L%s %s L%s %s Z" % (f(x - 4), f(top + 2), f(x + w / 2), f(top - 22), f(x + w + 4), f(top + 2)),
               fill=DEEP_SHADE if not night else NIGHT, sw=2.5)
        for k in range(int(w // 26)):
            wx = x + 10 + k * 24
            lit = night and (seed >> k) % 3 == 0
            s.rect(wx, top + 14, 12, 14, rx=2, fill=GLOW if lit else (MIST if not night else NIGHT), stroke=None)
            if lit:
                kit.glow(s, wx + 6, top + 21, 18, 0.35)
    if snow:
        # the snow on the near roof's edge
        s.path("M-4 %d Q70 %d 140 %d T280 %d T420 %d T564 %d V%d H-4 Z" % (
            ROOF_Y + 2, ROOF_Y - 10, ROOF_Y, ROOF_Y + 2, ROOF_Y - 2, ROOF_Y, ROOF_Y + 12), fill=PAPER, sw=W_DETAIL)
        return
    # the near roof's edge, tiled
    s.rect(-6, ROOF_Y, SKY + 12, SKY - ROOF_Y + 6, fill=WOOD_SHADE if not night else DARK_WOOD, sw=W_MAIN)
    for row, y in enumerate(range(ROOF_Y + 10, SKY, 22)):
        for k in range(-1, SKY // 40 + 2):
            x = k * 40 + (row % 2) * 20
            s.path("M%d %d q20 14 40 0" % (x, y), stroke=DARK_WOOD if not night else NIGHT_DEEP, sw=3)
    s.rect(-6, ROOF_Y - 6, SKY + 12, 14, rx=6, fill=LIGHT_WOOD if not night else WOOD_SHADE, sw=W_DETAIL)


def sky_frame(s, i):
    night = i == 0
    s.rect(0, 0, SKY, SKY, fill=s.lin([(0, NIGHT_DEEP if night else RAIN), (1, NIGHT if night else MIST)]), stroke=None)
    r = Rng(11)
    if night:
        kit.glow(s, 400, 120, 90, 0.35)
        kit.moon(s, 400, 120, 40)
        for _ in range(18):
            kit.star(s, r.uniform(30, 530), r.uniform(30, 300), r.uniform(3, 6), fill=GLOW_LIGHT, sw=2.5, stroke=None)
    for cx, cy, w in ((140, 110, 160), (380, 200, 190), (90, 260, 120)):
        col = NIGHT if night else PALE
        for dx, dy, rr in ((-w * 0.3, 8, w * 0.22), (0, -6, w * 0.3), (w * 0.3, 6, w * 0.22)):
            s.circle(cx + dx, cy + dy, rr, fill=col, stroke=None)
        s.rect(cx - w * 0.5, cy + 4, w, w * 0.18, rx=w * 0.09, fill=col, stroke=None)
    # hills behind the town
    pts = [(x, 330 - 24 * math.sin(x / 70.0) - 10 * math.sin(x / 23.0)) for x in range(0, SKY + 1, 10)]
    s.poly(pts + [(SKY, ROOF_Y), (0, ROOF_Y)], fill=NIGHT if night else MIST_SHADE, stroke=None)
    town(s, night)


# ----------------------------------------------------- the view by season
def blossom(s, cx, cy, r, col=BLUSH, centre=GLOW):
    for k in range(5):
        a = k * 2 * math.pi / 5 - math.pi / 2
        s.circle(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), r * 0.5, fill=col, sw=2.5)
    s.circle(cx, cy, r * 0.3, fill=centre, stroke=None)


def branch(s, pts, width=10):
    s.path(smooth_d(pts, closed=False), stroke=INK, sw=width + 6)
    s.path(smooth_d(pts, closed=False), stroke=WOOD, sw=width)


def maple_leaf(s, cx, cy, r, col, rot=0):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    with s.group("rotate(%s %s %s)" % (f(rot), f(cx), f(cy))):
        s.poly(pts, fill=col, sw=2.5)
        s.line(cx, cy, cx, cy + r * 1.1, stroke=INK, sw=2.5)


def outside_frame(s, i):
    r = Rng(60 + i)
    if i == 0:  # spring: a cherry branch and its falling petals
        branch(s, [(-10, 60), (90, 90), (190, 80), (270, 120)])
        branch(s, [(120, 86), (160, 150), (150, 200)], 6)
        for x, y in ((90, 70), (130, 108), (200, 62), (236, 104), (270, 122), (166, 160), (152, 206), (60, 96), (30, 56)):
            blossom(s, x, y, 20)
        for _ in range(9):
            x, y = r.uniform(60, 500), r.uniform(180, 440)
            s.ellipse(x, y, 7, 4, fill=BLUSH, sw=2.5)
    elif i == 1:  # summer: a leafy tree on the right, hydrangeas at the left of the roof
        s.rect(470, 280, 26, 200, rx=8, fill=WOOD, sw=W_DETAIL)
        for cx, cy, rr in ((480, 240, 70), (430, 280, 48), (530, 290, 52), (470, 180, 50)):
            s.circle(cx, cy, rr, fill=LEAF, sw=W_DETAIL)
        for cx, cy in ((450, 220), (500, 260), (470, 300)):
            s.path("M%d %d q10 -12 22 -4" % (cx, cy), stroke=LEAF_SHADE, sw=3)
        for cx, cy, col in ((40, 440, LAVENDER), (96, 452, RAIN), (60, 470, LAVENDER)):
            s.circle(cx, cy, 30, fill=col, sw=W_DETAIL)
            for k in range(6):
                a = k * math.pi / 3
                s.circle(cx + 14 * math.cos(a), cy + 14 * math.sin(a), 5, fill=PAPER, stroke=None, opacity=0.8)
        s.ellipse(70, 486, 60, 14, fill=LEAF_SHADE, sw=W_DETAIL)
    elif i == 2:  # autumn: a maple branch and its leaves on the wind
        branch(s, [(580, 50), (470, 80), (380, 70), (300, 110)])
        branch(s, [(430, 76), (400, 140), (420, 190)], 6)
        cols = [GLOW_SHADE, BLUSH_SHADE, GLOW, BLUSH]
        for k, (x, y) in enumerate(((470, 100), (380, 92), (300, 126), (430, 150), (410, 200), (520, 70), (340, 70))):
            maple_leaf(s, x, y, 22, cols[k % 4], rot=r.uniform(-30, 30))
        for k in range(6):
            maple_leaf(s, r.uniform(60, 480), r.uniform(200, 440), 12, cols[k % 4], rot=r.uniform(0, 360))
    else:  # winter: snow on the roofs, a snowy fir, snowflakes
        town(s, False, snow=True)
        s.rect(474, 380, 20, 100, rx=6, fill=WOOD, sw=W_DETAIL)
        for k, (w, y) in enumerate(((120, 390), (96, 320), (70, 254))):
            s.path("M%s %s L484 %s L%s %s Z" % (f(484 - w / 2), f(y), f(y - 90), f(484 + w / 2), f(y)), fill=LEAF_SHADE, sw=W_DETAIL)
            s.path("M%s %s Q484 %s %s %s" % (f(484 - w / 2 + 8), f(y - 6), f(y - 24), f(484 + w / 2 - 8), f(y - 6)),
                   stroke=PAPER, sw=7)
        for _ in range(16):
            x, y = r.uniform(30, 530), r.uniform(40, 460)
            s.circle(x, y, r.uniform(3, 6), fill=PAPER, sw=2.5)


# ----------------------------------------------------------- the visitors
def visitors():
    cat = Svg(132, 146)
    embed(cat, clocks.cat(), 66, 73, 2.2, exact=True)
    save(cat, FOLDER + "/cat")
    for k, (fill, light) in enumerate(((BLUSH, PAPER), (GLOW, GLOW_LIGHT)), 1):
        b = Svg(72, 112)
        embed(b, clocks.balloon(fill, light), 36, 56, 1.8, exact=True)
        save(b, FOLDER + "/balloon%d" % k)
    plane = Svg(144, 72)
    embed(plane, clocks.airplane(), 72, 36, 1.8, exact=True)
    save(plane, FOLDER + "/airplane")


# ------------------------------------------------------------- the milk
def bottle(s, cx, base, h=70, w=30, cap=RAIN):
    s.path("M%s %s V%s Q%s %s %s %s V%s H%s V%s Q%s %s %s %s V%s Z" % (
        f(cx - w / 2), f(base), f(base - h * 0.55), f(cx - w / 2), f(base - h * 0.72), f(cx - w * 0.22), f(base - h * 0.8),
        f(base - h), f(cx + w * 0.22), f(base - h * 0.8), f(cx + w / 2), f(base - h * 0.72), f(cx + w / 2), f(base - h * 0.55),
        f(base)), fill=PAPER, sw=W_DETAIL)
    s.rect(cx - w * 0.28, base - h - 8, w * 0.56, 12, rx=4, fill=cap, sw=2.5)
    s.rect(cx - w / 2 + 5, base - h * 0.45, w - 10, h * 0.28, rx=4, fill=PALE, stroke=None)
    ui.drop_shape(s, cx, base - h * 0.28, w * 0.13, RAIN, sw=2)


def milk_box_frame(s, i):
    s.ellipse(85, 134, 72, 6, fill=INK, stroke=None, fill_opacity=0.15)
    # the back of the crate, then the bottles, then its front
    s.rect(18, 40, 134, 90, rx=10, fill=WOOD_SHADE, sw=W_MAIN)
    if i:
        for k, cx in enumerate((46, 85, 124)):
            bottle(s, cx, 112, 86 if k != 1 else 92)
    else:
        s.rect(30, 52, 110, 30, rx=6, fill=DARK_WOOD, stroke=None, fill_opacity=0.5)
    s.rect(12, 74, 146, 58, rx=10, fill=s.lin([(0, LIGHT_WOOD), (1, WOOD)]), sw=W_MAIN)
    s.line(24, 86, 146, 86, stroke=CREAM, sw=3)
    s.rect(58, 92, 54, 28, rx=8, fill=PAPER, sw=W_DETAIL)
    ui.drop_shape(s, 85, 110, 7, RAIN, sw=2.5)
    for x in (22, 148):
        s.circle(x, 104, 3.5, fill=DARK_WOOD, stroke=None)


def milk_button():
    s = Svg(120, 96)
    s.path("M16 10 H104 Q114 10 114 20 V62 Q114 72 104 72 H72 L60 88 L50 72 H16 Q6 72 6 62 V20 Q6 10 16 10 Z",
           fill=PAPER, sw=W_MAIN)
    bottle(s, 60, 64, 48, 22)
    kit.star(s, 28, 30, 8, fill=GLOW, sw=2.5)
    kit.star(s, 92, 26, 6, fill=GLOW, sw=2.5)
    return s


def season_frame(s, i):
    c, size = 55, 100
    s.circle(c, 50 + 5, 44, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.circle(c, 50, 44, fill=PAPER, sw=W_MAIN)
    s.circle(c, 50, 34, fill=None, stroke=CREAM_SHADE, sw=3)
    cy = 50
    if i == 0:
        blossom(s, c, cy, 30)
    elif i == 1:
        for k in range(7):
            a = k * 2 * math.pi / 6
            x, y = (c, cy) if k == 6 else (c + 14 * math.cos(a), cy + 14 * math.sin(a))
            s.circle(x, y, 9, fill=LAVENDER if k % 2 else RAIN, sw=2.5)
    elif i == 2:
        maple_leaf(s, c, cy - 4, 24, GLOW_SHADE)
    elif i == 3:
        for k in range(3):
            a = k * math.pi / 3
            s.line(c - 22 * math.cos(a), cy - 22 * math.sin(a), c + 22 * math.cos(a), cy + 22 * math.sin(a), stroke=RAIN, sw=5)
        s.circle(c, cy, 6, fill=PALE, sw=2.5)
    else:
        # no view: the plain sky with its rain
        s.circle(c, cy, 24, fill=MIST, sw=W_DETAIL)
        for dx in (-8, 4, 14):
            s.line(c + dx, cy - 10, c + dx - 5, cy + 8, stroke=PAPER, sw=3)


def toggle():
    def draw(s, c):
        s.circle(c, c, 24, fill=MIST, sw=W_DETAIL)
        s.line(c - 24, c, c + 24, c, stroke=WOOD, sw=4)
        s.line(c, c - 24, c, c + 24, stroke=WOOD, sw=4)
        with s.group("rotate(-30 %s %s)" % (f(c + 16), f(c - 14))):
            s.path("M%s %s q18 8 0 30 q-18 -22 0 -30 z" % (f(c + 16), f(c - 30)), fill=LEAF, sw=2.5)
    return ui.round_button(draw, PAPER, 90)


TEXT = {
    "en": {"dairy": "Raindrop Dairy", "doubled": "Double delivery!", "offer": "Double today's milk?",
           "offer_line": "Watch a short video, and today's delivery comes twice."},
    "ru": {"dairy": "Молочная «Капелька»", "doubled": "Двойная доставка!", "offer": "Удвоить молоко?",
           "offer_line": "Посмотрите короткое видео, и сегодня молока будет вдвое больше."},
}


def card(lang):
    w, h = 600, 780
    s = Svg(w, h)
    panel(s, 0, 0, w, h)
    # gingham band with the dairy's name
    s.rect(30, 36, w - 74, 74, rx=22, fill=PALE, sw=W_MAIN)
    for x in range(46, w - 60, 28):
        s.rect(x, 40, 14, 66, fill=MIST, stroke=None)
    name = TEXT[lang]["dairy"]
    words(s, name, w / 2 - 6, 86, fit(name, 38, w - 140, lang, True), lang, True, DEEP)
    # the day's bottle with its tag
    kit.glow(s, 296, 262, 100, 0.35)
    bottle(s, 296, 356, 180, 86)
    s.path("M340 230 q30 -6 44 14 l-10 26 q-18 -14 -34 -10 z", fill=BLUSH, sw=W_DETAIL)
    for x, y in ((180, 300), (420, 320), (200, 200)):
        kit.star(s, x, y, 10, fill=GLOW, sw=2.5)
    s.line(90, 470, w - 100, 470, stroke=CREAM_SHADE, sw=3)
    # little hearts at the foot
    for x in (220, 296, 372):
        ui.heart(s, x, 722, 10, fill=BLUSH, sw=2.5)
    return s


def doubled(lang):
    w, h = 380, 84
    s = Svg(w, h)
    s.path("M6 20 L40 20 L40 70 L24 56 L6 70 Z", fill=BLUSH_SHADE, sw=W_DETAIL)
    s.path("M%d 20 L%d 20 L%d 70 L%d 56 L%d 70 Z" % (w - 6, w - 40, w - 40, w - 24, w - 6), fill=BLUSH_SHADE, sw=W_DETAIL)
    s.rect(26, 8, w - 52, 56, rx=14, fill=BLUSH, sw=W_MAIN)
    text = TEXT[lang]["doubled"]
    words(s, text, w / 2, 46, fit(text, 30, w - 90, lang, True), lang, True, PAPER)
    return s


def offer(lang):
    w, h = 600, 520
    s = Svg(w, h)
    panel(s, 0, 0, w, h)
    s.rect(34, 24, w - 68, 64, rx=32, fill=s.lin([(0, LIGHT_WOOD), (1, WOOD)]), sw=W_MAIN)
    title = TEXT[lang]["offer"]
    words(s, title, w / 2, 68, fit(title, 36, w - 140, lang, True), lang, True, PAPER)
    for k, cx in enumerate((238, 300)):
        bottle(s, cx, 266, 120, 58)
    s.circle(390, 180, 34, fill=RAIN, sw=W_DETAIL)
    s.path("M378 160 l30 20 -30 20 z", fill=PAPER, sw=2.5)
    s.path("M356 214 l-16 18 M424 214 l16 18", stroke=GLOW_SHADE, sw=3)
    paragraph(s, TEXT[lang]["offer_line"], w / 2, 330, w - 120, 28, lang, 2)
    return s


def build():
    save(frame_picture(True), FOLDER + "/frame_seasonal")
    save(frame_picture(False), FOLDER + "/frame_plain")
    save(night_picture(), FOLDER + "/night")
    sheet(SKY, SKY, 2, sky_frame).save(os.path.join(RES, FOLDER, "sky(560x560).svg"))
    sheet(SKY, SKY, 4, outside_frame).save(os.path.join(RES, FOLDER, "outside(560x560).svg"))
    rooms.rain_sheet(SKY, SKY, "circle", 23).save(os.path.join(RES, FOLDER, "rain(560x560).svg"))
    write_clip("window_rain", FOLDER + "/rain(560x560)", [(0, 0.2), (1, 0.2), (2, 0.2)])
    visitors()
    sheet(170, 140, 2, milk_box_frame).save(os.path.join(RES, FOLDER, "milk_box(170x140).svg"))
    save(milk_button(), FOLDER + "/milk_button")
    sheet(110, 100, 5, season_frame).save(os.path.join(RES, FOLDER, "season(110x100).svg"))
    save(toggle(), FOLDER + "/toggle")
    for lang in LANGS:
        tail = "" if lang == "en" else "_ru"
        save(card(lang), FOLDER + "/card" + tail)
        save(doubled(lang), FOLDER + "/doubled" + tail)
        save(offer(lang), FOLDER + "/offer" + tail)


PICTURES = [
    ("frame_seasonal", "the attic's wall round the big window, with ivy on the frame and a pot of flowers on the sill; the pane (radius 280) is open at canvas (0, 150)"),
    ("frame_plain", "the same wall and window without the ivy and the pot"),
    ("night", "the night over the wall (the pane left open), with the lamp's glow from below"),
    ("sky(560x560)", "the sky over the town: frame 0 by night, 1 by day; the near roof's edge at the bottom (canvas y -50) is where the cat sits"),
    ("outside(560x560)", "the view by season, over the sky: 0 a cherry branch, 1 a summer tree and hydrangeas, 2 a maple branch, 3 snow on the roofs and a fir"),
    ("rain(560x560)", "the rain on the glass, three frames (`Anim/window_rain`)"),
    ("cat", "the cat on the roof's edge: the home clock's cat, larger"),
    ("balloon1", "balloon 1 (pink), the clock's, larger"),
    ("balloon2", "balloon 2 (yellow)"),
    ("airplane", "the airplane, flying left"),
    ("milk_box(170x140)", "the milk box on the sill: frame 0 empty, 1 with the bottles"),
    ("milk_button", "the bubble over a full box"),
    ("season(110x100)", "the season buttons: spring, summer, autumn, winter, and no view"),
    ("toggle", "the button that turns the seasonal window into the plain one and back"),
    ("card", "the card of the day's milk with the dairy's name (`card_ru`); date, name and lines are texts"),
    ("doubled", "the ribbon over a doubled delivery's card (`doubled_ru`)"),
    ("offer", "the doubling offer (`offer_ru`), shown only where the milk's ad is"),
]
