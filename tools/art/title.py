#!/usr/bin/python3
"""The title scene's pictures: the logo, its backdrop, and the prologue shown
on the very first start (a rainy evening, the little attic house, its window
lighting up, and inside, the character looking up from his book).

    /usr/bin/python3 tools/art/title.py

writes resources/UI/Title/*.svg and resources/Anim/prologue.json.
Needs python3-fonttools (for the words, through tools/art/textpath).
"""

import random
from dataclasses import replace

import character as ch
from svgkit import (P, heart, ellipse, group, line, line_scale, load_textpath, n, pt, rect, shape, sparkle,
                    drop_d, svg_doc, write, write_clip)

textpath = load_textpath()

W, H = 720, 1280


def night_overlay(opacity):
    return rect(-2, -2, W + 4, H + 4, "night", opacity=opacity)


def rain_streaks(seed, phase, box, count, color="mist", opacity=0.55, length=56, width=3):
    """Slanted streaks falling down-left; phase 0..1 moves them one step on."""
    x0, y0, x1, y1 = box
    rnd = random.Random(seed)
    out = []
    span = y1 - y0
    for _ in range(count):
        x = rnd.uniform(x0, x1 + 60)
        y = rnd.uniform(y0, y1)
        y = y0 + (y - y0 + phase * 120) % span
        x -= (phase * 120) * 0.25
        dx, dy = -length * 0.25, length
        if y + dy > y1:
            continue
        out.append(line("M%s l%s,%s" % (pt((x, y)), n(dx), n(dy)), color, width,
                        opacity * rnd.uniform(0.6, 1.0)))
    return out


# ------------------------------------------------------------------ the house

def house(cx, base, s, lit, someone=True):
    """The little attic house, day colours (the caller lays night over it).
    lit: 0 dark .. 1 the attic window fully lit. Returns (body, glow)."""
    def X(x):
        return cx + x * s

    def Y(y):
        return base + y * s

    def p(x, y):
        return pt((X(x), Y(y)))

    body = []
    with line_scale(1.0):
        # chimney behind the roof
        body.append(shape("M%s L%s L%s L%s Z" % (p(70, -330), p(110, -330), p(110, -230), p(70, -230)),
                          "wood", "ink", 4))
        body.append(rect(X(62), Y(-346), 56 * s, 20 * s, "wood-dark", 6, "ink", 4))
        # walls
        body.append(rect(X(-150), Y(-250), 300 * s, 250 * s, "cream", 10, "ink", 4))
        body.append(shape("M%s L%s L%s L%s Z" % (p(96, -246), p(146, -246), p(146, -4), p(96, -4)), "wood-light", None,
                          opacity=0.5))
        body.append(rect(X(-150), Y(-250), 300 * s, 250 * s, "none", 10, "ink", 4))
        # roof with its eaves
        roof = "M%s L%s L%s Q%s %s L%s Q%s %s Z" % (p(-190, -232), p(0, -430), p(190, -232), p(196, -222), p(184, -218),
                                                    p(-184, -218), p(-196, -222), p(-190, -232))
        body.append(shape(roof, "wood", "ink", 4))
        for k in range(1, 4):
            t = k / 4.0
            body.append(line("M%s L%s" % (p(-190 + 190 * t, -232 - 198 * t), p(190 - 190 * t, -232 - 198 * t)),
                             "wood-dark", 3))
        # gable and its attic window
        gable = "M%s L%s L%s Z" % (p(-120, -236), p(0, -362), p(120, -236))
        body.append(shape(gable, "cream", "ink", 4))
        win = "M%s L%s L%s A%s %s 0 0 0 %s Z" % (p(-52, -246), p(52, -246), p(52, -296), n(52 * s), n(52 * s), p(-52, -296))
        glass = "lamp-light" if lit >= 0.5 else "rain-deep"
        body.append(shape(win, "wood-dark", "ink", 4))
        inner = "M%s L%s L%s A%s %s 0 0 0 %s Z" % (p(-42, -254), p(42, -254), p(42, -296), n(42 * s), n(42 * s), p(-42, -296))
        body.append(shape(inner, glass, None))
        # ground floor: door and window
        body.append(rect(X(-110), Y(-150), 64 * s, 150 * s, "wood", 12, "ink", 4))
        body.append(ellipse(X(-58), Y(-72), 5 * s, 5 * s, "lamp", "ink", 3))
        body.append(rect(X(10), Y(-170), 100 * s, 90 * s, "wood-dark", 10, "ink", 4))
        body.append(rect(X(20), Y(-160), 80 * s, 70 * s, "rain-deep", 6))
        body.append(line("M%s L%s M%s L%s" % (p(60, -160), p(60, -90), p(20, -125), p(100, -125)), "wood-dark", 4))
        body.append(rect(X(0), Y(-82), 120 * s, 12 * s, "wood-light", 5, "ink", 3))
        # flower box under the window
        for i in range(4):
            body.append(ellipse(X(18 + i * 28), Y(-88), 9 * s, 8 * s, "leaf", "ink", 3))
    glow = []
    if lit > 0:
        # the lit panes, drawn over the night
        glow.append(shape("M%s L%s L%s A%s %s 0 0 0 %s Z" % (p(-42, -254), p(42, -254), p(42, -296), n(42 * s), n(42 * s),
                                                               p(-42, -296)), "lamp-light", None, opacity=min(1, lit)))
        glow.append(shape("M%s L%s L%s A%s %s 0 0 0 %s Z" % (p(-30, -254), p(30, -254), p(30, -290), n(30 * s), n(30 * s),
                                                               p(-30, -290)), "paper", None, opacity=0.55 * lit))
        glow.append(ellipse(X(0), Y(-290), 190 * s * (0.6 + 0.4 * lit), 170 * s * (0.6 + 0.4 * lit), "url(#glow)", None))
    if lit > 0 and someone:
        # a little figure reading at the window, seen from afar
        glow.append(ellipse(X(14), Y(-290), 15 * s, 16 * s, "hair-shade", None, opacity=0.8 * lit))
        glow.append(shape("M%s Q%s %s L%s Z" % (p(-14, -254), p(14, -288), p(42, -254), p(42, -254)), "sweater-shade", None,
                          opacity=0.8 * lit))
    frame = [line("M%s L%s M%s L%s" % (p(0, -254), p(0, -346), p(-42, -290), p(42, -290)), "wood-dark", 5)]
    return body, glow, frame


def glow_defs(color="lamp", inner=0.65):
    return ('<radialGradient id="glow" cx="50%%" cy="50%%" r="50%%">'
            '<stop offset="0%%" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="55%%" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="100%%" stop-color="%s" stop-opacity="0"/></radialGradient>'
            % (P[color], n(inner), P[color], n(inner * 0.35), P[color]))


# ------------------------------------------------------------------ prologue

def sky_defs():
    return ('<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1280">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (P["night-deep"], P["night"], P["rain-deep"]))


def exterior(lit, phase, dim=0.0):
    out = [rect(0, 0, W, H, "url(#sky)")]
    # soft clouds
    for cx, cy, rx, ry in ((120, 170, 220, 70), (560, 120, 260, 80), (380, 300, 300, 60)):
        out.append(ellipse(cx, cy, rx, ry, "lavender", None, opacity=0.22))
    # far rooftops
    roofs = ("M0,900 L0,760 L70,700 L140,760 L140,720 L230,650 L320,720 L320,900 Z",
             "M400,900 L400,730 L470,670 L560,740 L600,700 L680,760 L720,740 L720,900 Z")
    for d in roofs:
        out.append(shape(d, "rain-deep", "ink", 4))
    for x, y in ((60, 790), (250, 720), (640, 790)):
        out.append(rect(x, y, 34, 40, "night", 6, "ink", 3))
    out.append(rect(260, 780, 34, 40, "lamp", 6, "ink", 3, opacity=0.85))
    # the ground
    out.append(shape("M0,1010 C200,990 520,990 720,1010 L720,1280 L0,1280 Z", "leaf-dark", "ink", 4))
    out.append(shape("M250,1060 L330,1060 C300,1140 220,1220 180,1290 L40,1290 C120,1200 220,1130 250,1060 Z",
                     "wood-light", "ink", 4))
    body, glow, frame = house(360, 1060, 1.4, lit)
    out += body
    out += frame
    out.append(night_overlay(0.45))
    out += glow
    # puddles with the window's reflection
    for cx, cy, rx in ((560, 1150, 110), (330, 1230, 90)):
        out.append(ellipse(cx, cy, rx, 22, "mist", "ink", 3, opacity=0.7))
        out.append(ellipse(cx, cy, rx * 0.55, 9, "sky-pale", None, opacity=0.5))
    if lit > 0:
        out.append(ellipse(560, 1150, 36, 9, "lamp-light", None, opacity=0.6 * lit))
    # rings where drops land in the puddles
    rnd = random.Random(7 + int(phase * 3))
    for cx, cy, rx in ((560, 1150, 110), (330, 1230, 90)):
        for _ in range(2):
            x = cx + rnd.uniform(-rx * 0.6, rx * 0.6)
            out.append(ellipse(x, cy + rnd.uniform(-6, 6), 14, 4, None, "sky-pale", 2.5, opacity=0.8))
    out += rain_streaks(11, phase, (0, 0, W, H), 90, "rain", 0.75)
    if dim:
        out.append(night_overlay(dim))
    return svg_doc(W, H, "\n".join(out), sky_defs() + glow_defs())


def book(lower=0.0):
    y = lower
    out = [shape("M180,%s Q144,%s 106,%s L100,%s Q142,%s 180,%s Q218,%s 260,%s L254,%s Q216,%s 180,%s Z" % (
        n(330 + y), n(318 + y), n(324 + y), n(382 + y), n(374 + y), n(388 + y), n(374 + y), n(382 + y), n(324 + y),
        n(318 + y), n(330 + y)), "rain-deep", "ink", 4)]
    for side in (-1, 1):
        d = "M180,%s Q%s,%s %s,%s L%s,%s Q%s,%s 180,%s Z" % (
            n(324 + y), n(180 + side * 36), n(310 + y), n(180 + side * 72), n(314 + y), n(180 + side * 76),
            n(368 + y), n(180 + side * 38), n(362 + y), n(378 + y))
        out.append(shape(d, "paper", "ink", 3.5))
        for k in range(3):
            yy = 330 + k * 12 + y
            out.append(line("M%s,%s Q%s,%s %s,%s" % (n(180 + side * 16), n(yy + 4), n(180 + side * 40), n(yy - 4),
                                                      n(180 + side * 62), n(yy)), "ink-soft", 2.5, 0.7))
    out.append(line("M180,%s L180,%s" % (n(324 + y), n(378 + y)), "ink-soft", 3))
    # thumbs on the pages
    out.append(ellipse(116, 352 + y, 9, 12, "skin", "ink", 3))
    out.append(ellipse(244, 352 + y, 9, 12, "skin", "ink", 3))
    return out


def interior(pose, phase, lower=0.0, dim=0.0):
    out = [rect(0, 0, W, H, "cream"),
           shape("M0,0 L720,0 L720,140 L0,470 Z", "wood-light", "ink", 4)]
    for k in range(1, 5):
        out.append(line("M%s,0 L%s,%s" % (n(k * 150), n(k * 150 - 40), n(470 - k * 150 * 330 / 720)), "wood", 4))
    out.append(line("M0,470 L720,140", "wood-dark", 6))
    # the window with rain outside
    win = "M60,800 L60,520 A135,135 0 0 1 330,520 L330,800 Z"
    out.append(shape(win, "wood", "ink", 4))
    out.append(shape("M78,784 L78,522 A117,117 0 0 1 312,522 L312,784 Z", "night", None))
    out += rain_streaks(23, phase, (80, 400, 310, 780), 22, "mist", 0.7, 40, 3)
    out.append(ellipse(250, 470, 26, 26, "sky-pale", None, opacity=0.25))
    out.append(line("M195,410 L195,784 M78,600 L312,600", "wood", 8))
    out.append(shape(win, None, "ink", 4))
    out.append(rect(44, 790, 302, 26, "wood-light", 10, "ink", 4))
    # a frame on the wall, a small plant on the sill
    out.append(rect(470, 420, 130, 100, "wood", 10, "ink", 4))
    out.append(rect(484, 434, 102, 72, "mist", 6))
    out.append(shape("M484,506 L520,462 L548,490 L566,470 L586,506 Z", "leaf", None))
    out.append(shape("M96,790 L104,752 L136,752 L144,790 Z", "wood", "ink", 3.5))
    for x, y, r in ((110, 736, 14), (130, 728, 13), (120, 716, 12)):
        out.append(ellipse(x, y, r, r * 0.8, "leaf", "ink", 3))
    # him, reading at the table
    s = 1.55
    with line_scale(1 / s):
        fig = ch.figure(pose, upper_front=book(lower))
    out.append(group([fig], "translate(%s %s) scale(%s)" % (n(380 - 180 * s), n(1010 - 420 * s), n(s))))
    # the table in front
    out.append(rect(-10, 1000, 740, 300, "wood", 0, "ink", 4))
    out.append(rect(-10, 990, 740, 40, "wood-light", 14, "ink", 4))
    for y in (1090, 1170, 1240):
        out.append(line("M0,%d C200,%d 500,%d 720,%d" % (y, y - 8, y + 8, y), "wood-dark", 3, 0.6))
    # a mug with steam
    out.append(shape("M96,930 L104,1004 Q120,1016 150,1016 Q180,1016 190,1004 L198,930 Z", "cream", "ink", 4))
    out.append(shape("M196,946 Q226,946 222,972 Q218,994 192,990", None, "ink", 4))
    out.append(heart(148, 968, 11, "blush", 3))
    for k, x in enumerate((126, 156)):
        out.append(line("M%d,910 q-12,-20 0,-40 q12,-20 0,-40" % x, "paper", 4, 0.6 if (k + int(phase * 3)) % 2 else 0.4))
    # the lamp
    out.append(rect(584, 900, 20, 100, "wood-dark", 6, "ink", 4))
    out.append(ellipse(594, 1000, 46, 12, "wood-dark", "ink", 4))
    out.append(shape("M536,900 L560,806 L628,806 L652,900 Z", "lamp-light", "ink", 4))
    out.append(night_overlay(0.3))
    # lamplight over the night
    out.append(ellipse(520, 820, 600, 600, "url(#glow)", None))
    out.append(shape("M536,900 L560,806 L628,806 L652,900 Z", "lamp-light", "ink", 4))
    out.append(shape("M548,896 L566,816 L580,816 L566,896 Z", "paper", None, opacity=0.6))
    if dim:
        out.append(night_overlay(dim))
    return svg_doc(W, H, "\n".join(out), glow_defs("lamp", 0.5))


def prologue():
    read = ch.Pose(arms="book", eyes="averted", look=(0, 5), brows="relaxed", mouth="smile_small", tilt=-3, bob=-2,
                   ground="")
    look_mid = replace(read, eyes="half", look=(0, 1), brows="neutral", tilt=-1, bob=0)
    look = replace(read, eyes="open", look=(0, 0), brows="raised", mouth="o_small", tilt=0, bob=1)
    smile = replace(read, eyes="open", look=(0, 0), brows="relaxed", mouth="smile", blush=1, tilt=3, bob=1)
    happy = replace(smile, eyes="happy", blush=2, tilt=4)

    pics = []

    def add(svg):
        pics.append(svg)
        return "UI/Title/prologue_%d" % len(pics)

    ext_dim = add(exterior(0, 0.0, dim=0.6))
    ext = [add(exterior(0, ph)) for ph in (0.0, 0.33, 0.66)]
    ext_half = add(exterior(0.5, 0.0))
    ext_lit = [add(exterior(1, ph)) for ph in (0.33, 0.66, 0.0)]
    ext_lit_dim = add(exterior(1, 0.33, dim=0.55))
    int_dim = add(interior(read, 0.0, dim=0.55))
    inside = [add(interior(read, ph)) for ph in (0.0, 0.33, 0.66)]
    mid = add(interior(look_mid, 0.33, 4))
    noticed = add(interior(look, 0.66, 10))
    smiled = add(interior(smile, 0.0, 10))
    happied = add(interior(happy, 0.33, 10))
    for i, svg in enumerate(pics, 1):
        write("UI/Title/prologue_%d.svg" % i, svg)

    t = []
    rain = 0.15
    t.append((ext_dim, 0, 0.35))
    for k in range(12):                   # rain on the house, window dark
        t.append((ext[k % 3], 0, rain))
    t.append((ext_half, 0, 0.12))
    for k in range(10):                   # the window lights up
        t.append((ext_lit[k % 3], 0, rain))
    t.append((ext_lit_dim, 0, 0.18))
    t.append((int_dim, 0, 0.18))
    for k in range(14):                   # inside: he is reading
        t.append((inside[k % 3], 0, rain))
    t.append((mid, 0, 0.2))
    t.append((noticed, 0, 1.5))           # he looks up and notices you
    t.append((smiled, 0, 1.6))
    t.append((happied, 0, 0.9))
    t.append((smiled, 0, 1.1))
    length = write_clip("prologue", None, t, loop=False)
    return len(pics), length


# ------------------------------------------------------------------ logo

def logo():
    w, h = 600, 560
    out = []
    # the cloud and its rain
    cloud = ("M170,150 C150,150 136,132 142,112 C146,94 166,84 184,90 C190,62 222,46 250,56 "
             "C266,30 306,26 326,50 C346,34 382,40 392,68 C420,62 446,82 442,108 C462,116 466,146 446,154 Z")
    for x, y in ((176, 196), (206, 240), (150, 282), (424, 196), (396, 244), (446, 288), (300, 182)):
        out.append(shape(drop_d(x, y, 8), "rain", "ink", 3))
    out.append(shape(cloud, "mist", "ink", 4))
    out.append(shape("M184,90 C190,62 222,46 250,56 C232,60 210,72 204,94 Z", "sky-pale", None))
    # the house
    body, glow, frame = house(300, 404, 0.54, 1, someone=False)
    out += body
    out += glow
    out += frame
    out.append(shape("M160,406 C220,398 380,398 440,406 C442,416 430,422 410,422 L190,422 C170,422 158,416 160,406 Z",
                     "leaf", "ink", 4))
    # the words
    d1, w1 = textpath.text_path("Little", "serif-bold", 84, 0, 0)
    d2, w2 = textpath.text_path("Loft", "serif-bold", 84, 0, 0)
    gap = 26
    x0 = (w - (w1 + gap + w2)) / 2
    d1, _ = textpath.text_path("Little", "serif-bold", 84, x0, 516)
    d2, _ = textpath.text_path("Loft", "serif-bold", 84, x0 + w1 + gap, 516)
    for d, color in ((d1, "wood-dark"), (d2, "rain-deep")):
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="10" stroke-linejoin="round"/>' % (d, P["paper"], P["paper"]))
        out.append('<path d="%s" fill="%s"/>' % (d, P[color]))
    write("UI/Title/logo.svg", svg_doc(w, h, "\n".join(o for o in out if o), glow_defs("lamp", 0.7)))
    return w, h


def background():
    defs = ('<linearGradient id="bg" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1280">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.6" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (P["sky-pale"], P["paper"], P["cream"]))
    out = [rect(0, 0, W, H, "url(#bg)")]
    out += rain_streaks(5, 0.0, (0, 0, W, H), 60, "mist", 0.6, 70, 3)
    out.append(shape("M0,1160 C180,1130 540,1130 720,1160 L720,1280 L0,1280 Z", "cream", None))
    out.append(shape("M0,1210 C200,1190 520,1190 720,1210 L720,1280 L0,1280 Z", "wood-light", None, opacity=0.45))
    write("UI/Title/background.svg", svg_doc(W, H, "\n".join(out), defs))


def main():
    background()
    print("picture UI/Title/background 720x1280")
    w, h = logo()
    print("picture UI/Title/logo %dx%d" % (w, h))
    count, length = prologue()
    print("pictures UI/Title/prologue_1..%d 720x1280; clip Anim/prologue %.2f s (once)" % (count, length))


if __name__ == "__main__":
    main()
