"""The achievement badges: one sheet UI/Reward/achieve(180x180), 30 frames.

Frames 0-23: the eight counted achievements in bronze, silver and gold
(frame = stage + 3 x id): a round medal whose rim is the metal, with one,
two or three stars on the rim. Frames 24-29: the six single achievements
(frame = 24 + id - 20): a gold rosette with ribbon tails.
"""

import math

from kit import *          # noqa: F401,F403
from kit import Defs

FW = FH = 180
CX, CY = 90, 88

TIERS = ("bronze", "silver", "gold")


def metal_fill(defs, metal, x0, y0, x1, y1):
    return defs.linear([(0, metal + "-light"), (0.45, metal), (1, metal + "-shade")], x0, y0, x1, y1)


def medal_round(defs, ox, metal, stars, face):
    cx, cy = ox + CX, CY
    out = [ellipse(cx, cy, 80, 80, metal_fill(defs, metal, cx - 60, cy - 80, cx + 60, cy + 80), "ink", 4)]
    # a shine on the rim, top left, and its shade bottom right
    out.append(line("M%s A73,73 0 0 1 %s" % (pt((cx - 66, cy - 30)), pt((cx - 10, cy - 72))), metal + "-light", 5))
    out.append(line("M%s A73,73 0 0 1 %s" % (pt((cx + 70, cy + 20)), pt((cx + 30, cy + 66))), metal + "-shade", 4))
    out.append(ellipse(cx, cy, 62, 62, None, metal + "-shade", 4))
    out.append(ellipse(cx, cy, 58, 58, face, "ink", 4))
    for i in range(stars):
        a = math.radians(90 + (i - (stars - 1) / 2) * 24)
        out.append(star(cx + math.cos(a) * 70, cy + math.sin(a) * 70, 10.5, "paper", 3))
    return out


def medal_rosette(defs, ox, face):
    cx, cy = ox + CX, 80
    out = []
    # ribbon tails behind
    for side, col in ((-1, "rain"), (1, "blush")):
        x0 = cx + side * 22
        x1 = cx + side * 46
        d = "M%s L%s L%s L%s L%s Z" % (pt((x0 - 16, cy + 40)), pt((x0 + 16, cy + 40)), pt((x1 + 15, 172)),
                                     pt((x1, 162)), pt((x1 - 15, 172)))
        out.append(shape(d, col, "ink", 3.5))
    n_sc = 16
    r_out, r_in = 76, 68
    d = ""
    for i in range(n_sc):
        a0 = 2 * math.pi * i / n_sc
        a1 = 2 * math.pi * (i + 1) / n_sc
        p0 = (cx + math.cos(a0) * r_in, cy + math.sin(a0) * r_in)
        p1 = (cx + math.cos(a1) * r_in, cy + math.sin(a1) * r_in)
        am = (a0 + a1) / 2
        c = (cx + math.cos(am) * (r_out + 8), cy + math.sin(am) * (r_out + 8))
        d += ("M%s" % pt(p0) if i == 0 else "") + " Q%s %s" % (pt(c), pt(p1))
    out.append(shape(d + " Z", metal_fill(defs, "gold", cx - 60, cy - 80, cx + 60, cy + 80), "ink", 4))
    out.append(line("M%s A66,66 0 0 1 %s" % (pt((cx - 60, cy - 26)), pt((cx - 8, cy - 64))), "gold-light", 5))
    out.append(ellipse(cx, cy, 58, 58, None, "gold-shade", 4))
    out.append(ellipse(cx, cy, 54, 54, face, "ink", 4))
    return out, (cx, cy)


# ------------------------------------------------------------------ icons (centred on 0, 0, radius about 46)

def ic_talk():
    big = rrect_d(-44, -38, 62, 44, 20)
    small = rrect_d(-6, 2, 50, 36, 16)
    return [shape("M-30,2 L-36,20 L-16,4 Z", "paper", "ink", 3.5), shape(big, "paper", "ink", 3.5),
            shape("M-28,3 L-18,3", None, "paper", 5),
            ellipse(-30, -16, 4.5, 4.5, "ink-soft", None), ellipse(-13, -16, 4.5, 4.5, "ink-soft", None),
            ellipse(4, -16, 4.5, 4.5, "ink-soft", None),
            shape("M30,36 L40,50 L20,38 Z", "blush", "ink", 3.5), shape(small, "blush", "ink", 3.5),
            shape("M22,37 L32,37", None, "blush", 5),
            heart(19, 22, 9, "paper", 2.5)]


def ic_box():
    return [shape("M-40,-8 L-52,-30 L-14,-22 Z", "cream-shade", "ink", 3.5),
            shape("M40,-8 L52,-30 L14,-22 Z", "cream-shade", "ink", 3.5),
            rect(-40, -10, 80, 56, "wood-light", 8, "ink", 4),
            shape("M-40,-10 L40,-10 L32,4 L-32,4 Z", "wood-light-shade", None),
            rect(-10, -10, 20, 30, "lamp", 2, None),
            rect(-40, -10, 80, 56, "none", 8, "ink", 4),
            sparkle(-20, -38, 9, "lamp"), sparkle(14, -46, 12, "lamp"), sparkle(34, -32, 6, "lamp")]


def ic_ladder():
    out = [rect(-44, -46, 88, 22, "wood-dark", 6, "ink", 3.5), rect(-30, -42, 60, 14, "night", 4, None)]
    for x in (-18, 18):
        out.append(line("M%s,-36 L%s,46" % (n(x), n(x * 1.2)), "ink", 10))
        out.append(line("M%s,-36 L%s,46" % (n(x), n(x * 1.2)), "wood-light", 5))
    for y in (-18, 4, 26):
        w = 18 + (y + 36) * 0.04
        out.append(line("M%s,%s L%s,%s" % (n(-w), n(y), n(w), n(y)), "ink", 9))
        out.append(line("M%s,%s L%s,%s" % (n(-w), n(y), n(w), n(y)), "wood", 4))
    for x, up in ((-38, True), (38, False)):
        d = "M%s,%s L%s,%s" % (n(x), n(16), n(x), n(-10)) if up else "M%s,%s L%s,%s" % (n(x), n(-10), n(x), n(16))
        tip = (x, -14) if up else (x, 20)
        sgn = 1 if up else -1
        out.append(line(d, "rain-deep", 5))
        out.append(shape("M%s L%s L%s Z" % (pt((tip[0] - 8, tip[1] + sgn * 10)), pt(tip), pt((tip[0] + 8, tip[1] + sgn * 10))),
                         "rain-deep", "rain-deep", 3))
    return out


def ic_airplane():
    return [cloud(-10, 30, 80, 22, "paper", "ink", 3.5),
            line("M-50,-8 Q-36,-14 -22,-12", "paper", 5),
            line("M-50,-8 Q-36,-14 -22,-12", "mist-shade", 2.5),
            airplane(8, -14, 0.62, -14)]


def ic_cat():
    return [rect(-46, 30, 92, 12, "wood-light", 5, "ink", 3.5)] + [group(cat(0, 0, 0.56, "cream", "wood-light", 0.2, "happy"),
                                                                        "translate(0 32)")]


def ic_sleep():
    return [moon(-8, 4, 30, "lamp"), star(28, -26, 9, "lamp-light"), star(-36, 30, 6, "lamp-light")] + \
        zz(14, 0, 14, "sky-pale") + zz(30, -22, 10, "sky-pale")


def ic_cook():
    with line_scale(1 / 0.5):
        pan = frying_pan(0, 0, 1.0, True, False)
    return [group(pan, "translate(-22 10) scale(0.5)")] + steam_curls(-22, -8, 0, 0.6, 2)


def ic_outing():
    return [shape("M-48,34 C-30,14 30,14 48,34 L48,46 L-48,46 Z", "leaf", "ink", 3.5),
            rect(-5, -34, 10, 70, "wood", 4, "ink", 3.5),
            shape("M-40,-30 L14,-30 L26,-20 L14,-10 L-40,-10 Z", "leaf", "ink", 3.5),
            shape("M40,-2 L-14,-2 L-26,8 L-14,18 L40,18 Z", "rain", "ink", 3.5),
            shape(drop_d(-22, -17, 4), "paper", None),
            heart(18, 8, 5, "paper", 2)]


def ic_window():
    d = "M-34,40 L-34,-8 A34,34 0 0 1 34,-8 L34,40 Z"
    out = [shape("M-42,44 L-42,-8 A42,42 0 0 1 42,-8 L42,44 Z", "wood", "ink", 3.5),
           shape(d, "mist", None)]
    out += [line("M%s L%s" % (pt((x, y)), pt((x - 5, y + 16))), "sky-pale", 3) for x, y in ((-16, -18), (14, -28), (20, 6),
                                                                                     (-22, 14))]
    out += [line("M0,-42 L0,40 M-34,4 L34,4", "wood", 5), shape(d, None, "ink", 3),
            shape("M-36,-20 C-20,-14 -24,10 -34,28 Z", "blush", "ink", 3),
            shape("M36,-20 C20,-14 24,10 34,28 Z", "blush", "ink", 3),
            rect(-50, 38, 100, 12, "wood-light", 5, "ink", 3.5),
            sparkle(30, -38, 8, "lamp")]
    return out


def ic_books():
    out = [rect(-44, -40, 88, 88, "wood", 8, "ink", 3.5), rect(-36, -32, 72, 72, "wood-shade", 4, None),
           rect(-44, 2, 88, 6, "wood-light", 2, "ink", 3)]
    cols = ["rain-deep", "blush", "leaf", "lamp", "lavender", "rain", "scarf", "cream", "leaf-dark"]
    x = -34
    for i in range(7):
        h = 26 + (i * 7) % 9
        out.append(rect(x, 0 - h, 9, h, cols[i % len(cols)], 2, "ink", 2.5))
        x += 10
    x = -34
    for i in range(7):
        h = 24 + (i * 5) % 10
        out.append(rect(x, 40 - h, 9, h, cols[(i + 4) % len(cols)], 2, "ink", 2.5))
        x += 10
    out.append(rect(-48, -46, 96, 10, "wood-light", 4, "ink", 3.5))
    out += [ellipse(24, -52, 9, 7, "leaf", "ink", 2.5), ellipse(33, -56, 8, 6, "leaf", "ink", 2.5),
            rect(20, -52, 18, 8, "blush", 3, "ink", 2.5)]
    return out


def ic_dishes():
    out = plate(-22, 30, 30) + fried_egg(-22, 26, 0.42)
    out += plate(26, 34, 28)
    out += sandwich(26, 32, 0.45)
    with line_scale(1 / 0.7):
        b = bowl(0, 0, 1.0, "rain", "rice", 0)
    out.append(group(b, "translate(2 8) scale(0.7)"))
    return out


def ic_ingredients():
    out = [line("M-40,8 C-40,-40 40,-40 40,8", "ink", 9), line("M-40,8 C-40,-40 40,-40 40,8", "wood", 4),
           shape("M-44,4 C-44,-18 -30,-24 -24,-4 Z", "leaf-dark", "ink", 3),                  # cucumber
           ellipse(-20, -6, 12, 15, "paper", "ink", 3),                                           # egg
           shape("M0,-30 L12,8 L-6,8 Z", "sweater-shade", "ink", 3),                            # carrot
           line("M2,-30 l-6,-10 M2,-30 l5,-11", "leaf", 4),
           shape("M16,-6 C16,-28 46,-28 46,-6 Z", "wood-light", "ink", 3),                      # mushroom
           ellipse(24, -16, 3, 3, "paper", None), ellipse(36, -18, 3, 3, "paper", None),
           rect(26, -6, 10, 12, "cream", 3, "ink", 3)]
    d = "M-46,2 L46,2 L36,42 Q34,46 28,46 L-28,46 Q-34,46 -36,42 Z"
    out.append(shape(d, "wood-light", "ink", 3.5))
    for y in (16, 30):
        out.append(line("M-40,%s L40,%s" % (n(y), n(y)), "wood-light-shade", 3))
    out.append(rect(-48, -2, 96, 10, "wood", 5, "ink", 3.5))
    return out


def ic_thanks():
    out = [shape("M-36,-2 L0,-34 L36,-2 Z", "wood", "ink", 3.5),
           rect(-28, -4, 56, 46, "cream", 6, "ink", 3.5),
           rect(-20, 10, 16, 32, "wood", 5, "ink", 3),
           rect(6, 8, 16, 16, "lamp-light", 4, "ink", 3),
           ellipse(0, -12, 7, 7, "lamp-light", "ink", 2.5),
           rect(14, -34, 10, 18, "wood-dark", 3, "ink", 3)]
    out.append(heart(28, -46, 10, "blush", 3))
    out += [shape(drop_d(-40, -26, 4), "rain", "ink", 2.5), shape(drop_d(44, 10, 4), "rain", "ink", 2.5)]
    out.append(rect(-44, 40, 88, 8, "leaf", 4, "ink", 3))
    return out


def ic_flower():
    out = [line("M0,10 C-4,-6 4,-20 0,-34", "leaf-dark", 5)]
    for side, y in ((-1, -2), (1, -12), (-1, -20)):
        out.append(group([shape(leaf_d(20), "leaf", "ink", 3)], "translate(0 %s) rotate(%s)" % (n(y), n(-150 if side < 0 else -30))))
    for k in range(6):
        a = -math.pi / 2 + k * math.pi * 2 / 6
        out.append(ellipse(math.cos(a) * 11, -38 + math.sin(a) * 11, 9, 7, "blush", "ink", 2.5,
                           extra='transform="rotate(%s %s %s)"' % (n(math.degrees(a)), n(math.cos(a) * 11),
                                                                   n(-38 + math.sin(a) * 11))))
    out.append(ellipse(0, -38, 7, 7, "lamp", "ink", 2.5))
    out.append(shape("M-24,10 L24,10 L18,44 L-18,44 Z", "blush", "ink", 3.5))
    out.append(rect(-28, 4, 56, 10, "blush", 4, "ink", 3.5))
    out.append(ellipse(-10, 26, 4, 6, "blush-shade", None))
    return out


TIERED = [(ic_talk, "sky-pale"), (ic_box, "cream"), (ic_ladder, "mist"), (ic_airplane, "sky-pale"),
          (ic_cat, "mist"), (ic_sleep, "night"), (ic_cook, "cream"), (ic_outing, "sky-pale")]
SINGLE = [(ic_window, "paper"), (ic_books, "cream"), (ic_dishes, "paper"), (ic_ingredients, "cream"),
          (ic_thanks, "sky-pale"), (ic_flower, "paper")]


def build():
    defs = Defs()
    frames = []
    for aid, (icon, face) in enumerate(TIERED):
        for stage, metal in enumerate(TIERS):
            ox = (aid * 3 + stage) * FW
            out = medal_round(defs, ox, metal, stage + 1, face)
            out.append(group(icon(), "translate(%s %s)" % (n(ox + CX), n(CY))))
            frames.append("\n".join(out))
    for i, (icon, face) in enumerate(SINGLE):
        ox = (24 + i) * FW
        out, (cx, cy) = medal_rosette(defs, ox, face)
        out.append(group(icon(), "translate(%s %s) scale(0.92)" % (n(cx), n(cy))))
        frames.append("\n".join(out))
    body = "\n".join(frames)
    write("UI/Reward/achieve(180x180).svg", svg_doc(FW * len(frames), FH, body, defs.text()))
    return len(frames)
