"""The park's two views in each season: the playground (front) with its
swing, slide, seesaw, sandpit and the signpost to the forest, and the market
(back) with its paving, fountain, string of lights and bench; and the night
looks of both, laid over them.

The pieces the player touches stand where parkkit.FRONT and parkkit.BACK
say; the things that come and go (the stalls, the visitors, the parasol,
the bucket, the leaves) are pictures of their own (things.py).
"""

import math

from parkkit import *  # noqa: F401,F403
import parkkit as pk


def sky(s, season):
    top, low = pk.TONES[season]["sky"]
    s.rect(-2, -2, W + 4, Y(HORIZON) + 40, fill=s.lin([(0, c(top)), (1, c(low))]), stroke=None)
    for cx, cy, w, h in ((150, 210, 250, 60), (520, 150, 220, 54), (610, 330, 150, 40)):
        s.raw(ek.cloud(cx, cy, w, h, "paper" if season == "winter" else "sky-pale", "ink", 4))


def far_hills(s, season):
    t = pk.TONES[season]
    y = Y(HORIZON)
    s.path("M-4 %s C120 %s 220 %s 340 %s S560 %s 724 %s V%s H-4 Z" % (
        f(y - 70), f(y - 120), f(y - 90), f(y - 100), f(y - 130), f(y - 80), f(y + 10)), fill=c(t["far"]), sw=W_MAIN)


def tree_line(s, season, spots):
    t = pk.TONES[season]
    for i, (x, base, h, r) in enumerate(spots):
        crown = c(t["crown"] if i % 2 == 0 else t["crown2"])
        if season == "summer":
            crown = LEAF if i % 2 == 0 else LEAF_SHADE
        pk.tree(s, x, base, h, r, crown, c(t["shade"]), snow=season == "winter", seed=i)
        if season == "spring" and i % 2 == 0:
            pk.blossoms(s, x, base - h, r, 40 + i)


def grass(s, season, top):
    t = pk.TONES[season]
    s.path("M-4 %s C160 %s 360 %s 520 %s S680 %s 724 %s V1284 H-4 Z" % (
        f(top + 4), f(top - 10), f(top + 8), f(top - 6), f(top + 6), f(top - 2)), fill=c(t["grass"]), sw=W_MAIN)
    # a second, nearer band of shade
    s.path("M-4 %s C200 %s 460 %s 724 %s V1284 H-4 Z" % (f(top + 150), f(top + 128), f(top + 160), f(top + 140)),
           fill=c(t["grass2"]), stroke=None, opacity=0.55)
    g = pk.rnd(7)
    if season != "winter":
        for _ in range(40):
            x, y = g.uniform(20, 700), g.uniform(top + 30, 1250)
            s.path("M%s %s l-5 -11 M%s %s l1 -13 M%s %s l6 -10" % (f(x - 3), f(y), f(x), f(y), f(x + 3), f(y)),
                   stroke=c(t["grass2"]), sw=3)
    else:
        for _ in range(26):
            x, y = g.uniform(20, 700), g.uniform(top + 30, 1250)
            s.ellipse(x, y, g.uniform(10, 22), 4, fill=MIST, stroke=None, opacity=0.8)


def path_to_forest(s, season, top):
    """The sandy path from his place off to the right, towards the forest."""
    fill = c("cream") if season != "winter" else c("paper")
    edge = c("cream-shade") if season != "winter" else c("mist")
    s.path("M250 1284 C280 1120 360 980 470 880 C560 800 650 760 724 748 V800 C660 812 590 850 520 910 "
           "C430 990 380 1120 430 1284 Z", fill=fill, sw=W_MAIN)
    s.path("M300 1250 C320 1120 390 1010 480 930", stroke=edge, sw=3)


def puddles(s, spots, season):
    for cx, cy, rx in spots:
        fill = MIST if season != "winter" else PALE
        s.ellipse(cx, cy, rx, rx * 0.22, fill=fill, sw=W_DETAIL)
        s.ellipse(cx - rx * 0.15, cy - 2, rx * 0.5, rx * 0.07, fill=PALE, stroke=None)


def lamp_post(s, x, base, h, season):
    s.rect(x - 6, base - h, 12, h, rx=5, fill=NIGHT, sw=W_DETAIL)
    s.rect(x - 16, base - 10, 32, 12, rx=5, fill=NIGHT, sw=W_DETAIL)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - 20), f(base - h), f(x + 20), f(base - h), f(x + 14),
                                             f(base - h - 40), f(x - 14), f(base - h - 40)), fill=CREAM, sw=W_DETAIL)
    s.path("M%s %s L%s %s L%s %s Z" % (f(x - 22), f(base - h - 40), f(x + 22), f(base - h - 40), f(x),
                                      f(base - h - 58)), fill=NIGHT, sw=W_DETAIL)
    if season == "winter":
        pk.snow_cap(s, x - 22, x + 22, base - h - 46, 5)


# Where the lamps stand (picture coordinates): their glass, lit at night.
FRONT_LAMPS = [(X(-120), Y(HORIZON) + 20, 170)]
BACK_LAMPS = [(X(-110), Y(HORIZON) + 30, 180), (X(130), Y(HORIZON) + 30, 180)]


def lamp_light(lamp):
    x, base, h = lamp
    return x, base - h - 20


# ------------------------------------------------------------------ the playground

def swing(s, season):
    x0, y0, x1, y1 = pk.box("Swing", FRONT)
    top = y0 + 12
    for lx in (x0 + 40, x1 - 40):
        for dx in (-28, 28):
            s.line(lx, top, lx + dx, y1 - 8, stroke=INK, sw=12)
            s.line(lx, top, lx + dx, y1 - 8, stroke=DEEP, sw=6)
    s.line(x0 + 26, top, x1 - 26, top, stroke=INK, sw=14)
    s.line(x0 + 26, top, x1 - 26, top, stroke=c("scarf"), sw=7)
    if season == "winter":
        pk.snow_cap(s, x0 + 22, x1 - 22, top - 6, 6)
    cx = (x0 + x1) / 2
    seat = y1 - 70
    for sx in (-30, 30):
        s.line(cx + sx, top + 6, cx + sx, seat, stroke=SOFT_INK, sw=3.5)
    s.rect(cx - 44, seat - 4, 88, 16, rx=7, fill=LIGHT_WOOD, sw=W_DETAIL)
    if season == "winter":
        pk.snow_cap(s, cx - 42, cx + 42, seat - 6, 4)
    pk.soft_shadow(s, cx, y1 - 20, 60, 9)


def slide(s, season):
    x0, y0, x1, y1 = pk.box("Slide", FRONT)
    lx, top, bot = x0 + 18, y0 + 26, y1 - 6
    for px in (lx, lx + 44):
        s.line(px, bot, px, top, stroke=INK, sw=11)
        s.line(px, bot, px, top, stroke=RAIN, sw=5)
    for k in range(1, 6):
        yy = bot - k * (bot - top) / 6
        s.line(lx, yy, lx + 44, yy, stroke=SOFT_INK, sw=4)
    # the chute, from the platform down to the right
    s.path("M%s %s L%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
        f(lx + 34), f(top + 4), f(lx + 66), f(top + 4), f(lx + 110), f(top + 70), f(x1 - 40), f(bot - 30),
        f(x1 - 6), f(bot - 12), f(x1 - 6), f(bot + 2), f(x1 - 60), f(bot + 2), f(lx + 96), f(top + 100),
        f(lx + 34), f(top + 26)), fill=GLOW, sw=W_MAIN)
    s.path("M%s %s C%s %s %s %s %s %s" % (f(lx + 62), f(top + 14), f(lx + 100), f(top + 74), f(x1 - 50),
                                         f(bot - 22), f(x1 - 12), f(bot - 8)), stroke=GLOW_LIGHT, sw=4)
    s.rect(lx - 10, top - 14, 66, 18, rx=6, fill=BLUSH, sw=W_DETAIL)
    if season == "winter":
        pk.snow_cap(s, lx - 10, lx + 56, top - 16, 5)
        s.path("M%s %s C%s %s %s %s %s %s" % (f(lx + 70), f(top + 2), f(lx + 108), f(top + 60), f(x1 - 48),
                                             f(bot - 34), f(x1 - 10), f(bot - 16)), stroke=PAPER, sw=6)
    pk.soft_shadow(s, (x0 + x1) / 2 + 20, bot + 6, 80, 9)


def signpost(s, season):
    x0, y0, x1, y1 = pk.box("Signpost", FRONT)
    cx = (x0 + x1) / 2
    s.rect(cx - 7, y0 + 30, 14, y1 - y0 + 40, rx=5, fill=WOOD_SHADE, sw=W_DETAIL)
    # an arrow board pointing right, to the forest: a small tree on it
    bx0, bx1, by0, by1 = x0 + 6, x1 - 6, y0 + 8, y0 + 62
    s.path("M%s %s H%s L%s %s L%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s Z" % (
        f(bx0 + 10), f(by0), f(bx1 - 22), f(bx1), f((by0 + by1) / 2), f(bx1 - 22), f(by1), f(bx0 + 10), f(bx0),
        f(by1), f(bx0), f(by1 - 10), f(by0 + 10), f(bx0), f(by0), f(bx0 + 10), f(by0)), fill=LIGHT_WOOD, sw=W_MAIN)
    s.line(bx0 + 12, by0 + 14, bx1 - 30, by0 + 14, stroke=LIGHT_WOOD_SHADE, sw=2.5)
    tx, ty = (bx0 + bx1) / 2 - 12, (by0 + by1) / 2 + 2
    s.path("M%s %s L%s %s L%s %s Z" % (f(tx - 16), f(ty + 10), f(tx), f(ty - 18), f(tx + 16), f(ty + 10)),
           fill=LEAF_SHADE if season != "winter" else PALE, sw=W_DETAIL)
    s.line(tx, ty + 10, tx, ty + 18, stroke=INK, sw=3)
    s.path("M%s %s h20 m-7 -7 l7 7 l-7 7" % (f(tx + 24), f(ty)), stroke=INK, sw=3)
    if season == "winter":
        pk.snow_cap(s, bx0, bx1 - 20, by0 - 2, 5)


def seesaw(s, season):
    x0, y0, x1, y1 = pk.box("Seesaw", FRONT)
    cx, base = (x0 + x1) / 2, y1 - 10
    pk.soft_shadow(s, cx, base + 2, 90, 8)
    s.path("M%s %s L%s %s L%s %s Z" % (f(cx - 26), f(base), f(cx), f(base - 44), f(cx + 26), f(base)),
           fill=DEEP, sw=W_MAIN)
    ang = -11
    with s.group("rotate(%s %s %s)" % (f(ang), f(cx), f(base - 44))):
        s.rect(x0 + 8, base - 56, x1 - x0 - 16, 16, rx=7, fill=BLUSH, sw=W_MAIN)
        for hx in (x0 + 40, x1 - 40):
            s.path("M%s %s v-26 h16 v26" % (f(hx - 8), f(base - 56)), stroke=INK, sw=5)
            s.path("M%s %s v-26 h16 v26" % (f(hx - 8), f(base - 56)), stroke=GLOW, sw=2.5)
        if season == "winter":
            pk.snow_cap(s, x0 + 12, x1 - 12, base - 58, 4)
    s.circle(cx, base - 44, 7, fill=GLOW, sw=W_DETAIL)


def sandpit(s, season):
    x0, y0, x1, y1 = pk.box("Sandpit", FRONT)
    s.rect(x0 + 4, y0 + 14, x1 - x0 - 8, y1 - y0 - 22, rx=26, fill=WOOD, sw=W_MAIN)
    sand = c("wood-light") if season != "winter" else PAPER
    s.rect(x0 + 20, y0 + 28, x1 - x0 - 40, y1 - y0 - 52, rx=18, fill=sand, sw=W_DETAIL)
    if season != "winter":
        s.path("M%s %s q12 -30 26 0 z" % (f(x0 + 60), f(y0 + 78)), fill=LIGHT_WOOD_SHADE, sw=W_DETAIL)
        s.rect(x0 + 64, y0 + 56, 10, 10, rx=2, fill=LIGHT_WOOD_SHADE, sw=2.5)
        # a little spade stuck in the sand
        s.line(x1 - 70, y0 + 84, x1 - 54, y0 + 46, stroke=INK, sw=7)
        s.line(x1 - 70, y0 + 84, x1 - 54, y0 + 46, stroke=c("scarf"), sw=3.5)
        s.path("M%s %s l-10 22 l16 8 l8 -20 z" % (f(x1 - 72), f(y0 + 80)), fill=RAIN, sw=W_DETAIL)
    else:
        s.path("M%s %s q30 -22 60 0 q30 -16 60 0" % (f(x0 + 40), f(y0 + 70)), stroke=MIST, sw=3)


def playground(season):
    s = Svg(W, H)
    sky(s, season)
    far_hills(s, season)
    trees = [(40, Y(HORIZON) + 10, 220, 74), (170, Y(HORIZON) + 16, 170, 58), (560, Y(HORIZON) + 12, 200, 70),
             (690, Y(HORIZON) + 18, 240, 80)]
    tree_line(s, season, trees)
    # a low fence along the back of the playground
    fy = Y(HORIZON) + 36
    s.rect(-4, fy + 10, W + 8, 10, rx=4, fill=LIGHT_WOOD, sw=W_DETAIL)
    for x in range(16, W, 48):
        s.rect(x - 6, fy - 16, 12, 44, rx=5, fill=LIGHT_WOOD, sw=W_DETAIL)
        if season == "winter":
            pk.snow_cap(s, x - 7, x + 7, fy - 18, 3)
    grass(s, season, Y(HORIZON) + 60)
    path_to_forest(s, season, Y(HORIZON))
    for lamp in FRONT_LAMPS:
        lamp_post(s, *lamp, season)
    puddles(s, [(470, 1060, 46), (150, 1120 - 80, 30), (600, 1230, 40)], season)
    if season == "autumn":
        pk.fallen_leaves(s, 11, 26, 20, 700, Y(HORIZON) + 90, 1260)
    elif season == "spring":
        pk.petals(s, 12, 30, 20, 700, Y(HORIZON) + 80, 1260)
    signpost(s, season)
    swing(s, season)
    seesaw(s, season)
    slide(s, season)
    sandpit(s, season)
    weather(s, season, 5)
    return s


def weather(s, season, seed):
    if season == "winter":
        g = pk.rnd(seed)
        for _ in range(60):
            x, y = g.uniform(10, 710), g.uniform(90, 1260)
            s.circle(x, y, g.uniform(3, 5.5), fill=PAPER, stroke=SOFT_INK, sw=2.5, opacity=0.85)
    else:
        pk.rain(s, seed, 70, (0, 80, W, H), MIST if season != "autumn" else PALE, 0.5)


# ------------------------------------------------------------------ the market

def paving(s, season, top):
    fill = c("cream") if season != "winter" else PAPER
    s.path("M-4 %s C200 %s 500 %s 724 %s V1284 H-4 Z" % (f(top), f(top - 8), f(top + 8), f(top)), fill=fill, sw=W_MAIN)
    line_col = c("cream-shade") if season != "winter" else MIST
    # rows of stones that widen towards the viewer
    y, k = top + 26, 0
    while y < H:
        step = 26 + k * 9
        s.path("M-4 %s C200 %s 500 %s 724 %s" % (f(y), f(y - 6), f(y + 6), f(y)), stroke=line_col, sw=3)
        off = (k % 2) * 0.5
        width = 70 + k * 16
        x = -width * off
        while x < W:
            s.line(x, y, x - 4, y + step * 0.9, stroke=line_col, sw=3)
            x += width
        y += step
        k += 1
    if season == "winter":
        g = pk.rnd(4)
        for _ in range(18):
            s.ellipse(g.uniform(20, 700), g.uniform(top + 60, 1250), g.uniform(16, 34), 5, fill=MIST, stroke=None,
                      opacity=0.7)


def fountain(s, season, cx, base):
    s.ellipse(cx, base, 120, 26, fill=LIGHT_WOOD_SHADE, sw=W_MAIN)
    water = MIST if season != "winter" else PALE
    s.ellipse(cx, base - 6, 100, 18, fill=water, sw=W_DETAIL)
    s.rect(cx - 14, base - 80, 28, 76, rx=8, fill=LIGHT_WOOD, sw=W_DETAIL)
    s.ellipse(cx, base - 82, 44, 12, fill=LIGHT_WOOD_SHADE, sw=W_DETAIL)
    if season != "winter":
        for dx in (-1, 1):
            s.path("M%s %s q%s -40 %s 34" % (f(cx), f(base - 96), f(dx * 30), f(dx * 56)), stroke=PALE, sw=5)
            s.path("M%s %s q%s -40 %s 34" % (f(cx), f(base - 96), f(dx * 30), f(dx * 56)), stroke=RAIN, sw=2.5)
    else:
        pk.snow_cap(s, cx - 44, cx + 44, base - 88, 5)


def string_lights(s, x0, y0, x1, y1, sag, count, season):
    d = "M%s %s Q%s %s %s %s" % (f(x0), f(y0), f((x0 + x1) / 2), f((y0 + y1) / 2 + sag), f(x1), f(y1))
    s.path(d, stroke=INK, sw=3)
    for i in range(1, count):
        t = i / count
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * ((y0 + y1) / 2 + sag) + t * t * y1
        col = (GLOW, BLUSH, RAIN, LEAF)[i % 4]
        s.path("M%s %s q-7 8 0 16 q7 -8 0 -16 z" % (f(x), f(y + 3)), fill=col, sw=2.5)
    return d


def bench(s, season):
    x0, y0, x1, y1 = pk.box("Bench", BACK)
    pk.placed(s, lambda: ek.bench(0, 0, 220, "wood"), (x0 + x1) / 2, y1 - 4, 1.0)
    if season == "winter":
        pk.snow_cap(s, x0 + 16, x1 - 16, y1 - 64, 5)
    pk.soft_shadow(s, (x0 + x1) / 2, y1 - 2, 110, 9)


def market(season):
    s = Svg(W, H)
    sky(s, season)
    far_hills(s, season)
    # roofs of the town beyond the park
    for x, w, h, roof in ((70, 120, 70, BLUSH_SHADE), (210, 100, 90, DEEP), (520, 130, 80, WOOD), (650, 110, 60,
                                                                                                  BLUSH_SHADE)):
        base = Y(HORIZON) + 6
        s.rect(x - w / 2, base - h, w, h, rx=6, fill=CREAM if season != "winter" else PAPER, sw=W_DETAIL)
        s.path("M%s %s L%s %s L%s %s Z" % (f(x - w / 2 - 8), f(base - h), f(x), f(base - h - 40), f(x + w / 2 + 8),
                                          f(base - h)), fill=roof, sw=W_DETAIL)
        if season == "winter":
            pk.snow_cap(s, x - w / 2 - 6, x + w / 2 + 6, base - h - 6, 8)
        for wx in (x - w / 4, x + w / 4):
            s.rect(wx - 10, base - h + 18, 20, 22, rx=4, fill=PALE, sw=2.5)
    trees = [(30, Y(HORIZON) + 20, 200, 66), (700, Y(HORIZON) + 24, 210, 70)]
    tree_line(s, season, trees)
    paving(s, season, Y(HORIZON) + 30)
    fountain(s, season, X(0), Y(HORIZON) - 40 + 150)
    for lamp in BACK_LAMPS:
        lamp_post(s, *lamp, season)
    for (ax, ay, ah), (bx, by, bh) in [((14, Y(HORIZON) + 40, 150), BACK_LAMPS[0]), (BACK_LAMPS[0], BACK_LAMPS[1]),
                                       (BACK_LAMPS[1], (706, Y(HORIZON) + 40, 150))]:
        string_lights(s, ax, ay - ah - 50, bx, by - bh - 50, 46, 7, season)
    if season == "autumn":
        pk.fallen_leaves(s, 21, 18, 20, 700, Y(HORIZON) + 100, 1260)
    elif season == "spring":
        pk.petals(s, 22, 24, 20, 700, Y(HORIZON) + 90, 1260)
    bench(s, season)
    weather(s, season, 9)
    return s


# ------------------------------------------------------------------ night

def night_overlay(lamps, moon, extra_glows=()):
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=NIGHT, stroke=None, opacity=0.47)
    for lamp in lamps:
        x, y = lamp_light(lamp)
        pk.lamp_glow(s, x, y, 150, 0.5)
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - 18), f(y + 20), f(x + 18), f(y + 20), f(x + 12), f(y - 18),
                                                 f(x - 12), f(y - 18)), fill=GLOW_LIGHT, stroke=INK, sw=W_DETAIL)
    for x, y, r in extra_glows:
        pk.lamp_glow(s, x, y, r, 0.45)
    if moon:
        mx, my = moon
        pk.lamp_glow(s, mx, my, 110, 0.3)
        s.raw(ek.moon(mx, my, 34, "lamp-light"))
        for sx, sy, sr in ((120, 120, 7), (250, 220, 5), (430, 100, 6), (560, 250, 4.5), (660, 90, 5), (70, 300, 4.5)):
            s.raw(svglib.sparkle(sx, sy, sr, "lamp-light", 2.5, None, stroke=None))
    return s


def build():
    out = []
    for season in SEASONS:
        suffix = SEASON_SUFFIX[season]
        out.append(save(playground(season), "UI/park_playground/park_playground" + suffix))
        out.append(save(market(season), "UI/park_playground/park_market" + suffix))
    stall = BACK["Stall"]
    out.append(save(night_overlay(FRONT_LAMPS, (600, 200)), "UI/park_playground/park_night"))
    out.append(save(night_overlay(BACK_LAMPS, None, [(X(stall[0]), Y(stall[1] + 60), 170)]),
                    "UI/park_playground/park_night_market"))
    return out
