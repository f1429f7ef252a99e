#!/usr/bin/python3
"""The loading scenes' pictures: the backdrop and the looping animation of
the character walking under his umbrella in the rain, with the word
"Loading..." (English) or "Загрузка..." (Russian) as paths.

    /usr/bin/python3 tools/art/loading.py

writes resources/UI/Loading/*.svg and resources/Anim/loading*.json.
"""

import random
from dataclasses import replace

import character as ch
from svgkit import (P, ellipse, group, line, line_scale, n, pt, rect, shape, drop_d, svg_doc,
                    write, write_clip, write_sheet)
from title import rain_streaks, textpath

FW, FH = 420, 520
SCALE = 0.55
FIG_TX, FIG_TY = 210 - 180 * SCALE, 410 - ch.FEET_Y * SCALE
FRAMES = 12          # four steps of the walk x three dots


def umbrella(tilt):
    """Held in his right hand (viewer's right), in figure coordinates."""
    hx, hy = 278, 284
    out = []
    # canopy: five panels, alternating yellows, scalloped rim
    cx, cy, rx, ry = hx, -18, 196, 132
    rim_y = cy
    xs = [cx - rx + k * (2 * rx / 5) for k in range(6)]
    for k in range(5):
        x0, x1 = xs[k], xs[k + 1]
        mid = (x0 + x1) / 2
        color = "lamp" if k % 2 == 0 else "lamp-light"
        d = "M%s Q%s %s L%s Q%s %s Z" % (
            pt((x0, rim_y)), pt((mid, rim_y + 22)), pt((x1, rim_y)),
            pt((cx + (x1 - cx) * 0.05, cy - ry)),
            pt((cx + (x0 - cx) * 0.6 + (x1 - x0) * 0.1, cy - ry * 0.85)), pt((x0, rim_y)))
        out.append(shape(d, color, None))
    outline = "M%s A%s %s 0 0 1 %s" % (pt((cx - rx, rim_y)), n(rx), n(ry), pt((cx + rx, rim_y)))
    for k in range(5):
        x0, x1 = xs[5 - k], xs[4 - k]
        outline += " Q%s %s" % (pt(((x0 + x1) / 2, rim_y + 22)), pt((x1, rim_y)))
    dome = "M%s A%s %s 0 0 1 %s" % (pt((cx - rx, rim_y)), n(rx), n(ry), pt((cx + rx, rim_y)))
    out.insert(0, shape(dome + " Z", "lamp", None))
    for k in range(1, 5):
        out.append(line("M%s Q%s %s" % (pt((xs[k], rim_y)), pt((cx + (xs[k] - cx) * 0.55, cy - ry * 0.78)),
                                        pt((cx, cy - ry))), "wood", 3))
    out.append(shape(outline + " Z", None, "ink", 4))
    out.append(shape("M%s A%s %s 0 0 1 %s Q%s %s Z" % (pt((cx - rx * 0.86, rim_y - 40)), n(rx * 0.8), n(ry * 0.8),
                                                      pt((cx - rx * 0.25, cy - ry * 0.92)),
                                                      pt((cx - rx * 0.62, cy - ry * 0.62)), pt((cx - rx * 0.86, rim_y - 40))),
                     "paper", None, opacity=0.55))
    out.append(shape("M%s l-5,-16 l10,0 Z" % pt((cx, cy - ry + 2)), "wood-dark", "ink", 3))
    shaft = [line("M%s L%s" % (pt((hx, cy - ry)), pt((hx, hy + 40))), "ink", 8),
             line("M%s L%s" % (pt((hx, cy - ry)), pt((hx, hy + 40))), "wood-dark", 4),
             shape("M%s q2,22 -14,22 q-12,0 -12,-12" % pt((hx, hy + 40)), None, "ink", 8),
             shape("M%s q2,22 -14,22 q-12,0 -12,-12" % pt((hx, hy + 40)), None, "wood-dark", 4)]
    canopy = group(out, "rotate(%s %s %s)" % (n(tilt), n(hx), n(hy)))
    shaft = group(shaft, "rotate(%s %s %s)" % (n(tilt), n(hx), n(hy)))
    return canopy, shaft


def fig_point(x, y):
    return FIG_TX + x * SCALE, FIG_TY + y * SCALE


def raindrops(step):
    """Drops falling past the umbrella; step 0..11 moves them down."""
    rnd = random.Random(3)
    out = []
    for _ in range(16):
        x = rnd.choice([rnd.uniform(8, 80), rnd.uniform(340, 412), rnd.uniform(8, 412)])
        y0 = rnd.uniform(0, 420)
        y = (y0 + step * 36) % 420
        cx0, _ = fig_point(278, 0)
        if abs(x - cx0) < 125 and y > 8:
            continue          # under the umbrella it is dry
        out.append(shape(drop_d(x, y + 14, 4.5), "rain", "ink", 2.5))
    return out


def puddle(step):
    out = [ellipse(210, 414, 150, 16, "mist", "ink", 3, opacity=0.75),
           ellipse(190, 412, 80, 6, "sky-pale", None, opacity=0.6)]
    k = step % 4
    foot = (160, 410) if k == 1 else (260, 410) if k == 3 else None
    if foot:
        x, y = foot
        for dx, dy in ((-22, -12), (-10, -20), (12, -18), (22, -10)):
            out.append(ellipse(x + dx, y + dy, 3.5, 3.5, "mist", "ink", 2.5))
    for j, x in enumerate((96, 318)):
        r = 8 + ((step + j * 2) % 4) * 5
        out.append(ellipse(x, 418, r, r * 0.28, None, "sky-pale", 2.5, opacity=max(0.2, 1 - r / 30)))
    return out


def words(text, step):
    d, w = textpath.text_path(text, "sans-bold", 40, 0, 0)
    dots_w = 3 * 14
    x0 = (FW - w - dots_w) / 2
    d, _ = textpath.text_path(text, "sans-bold", 40, x0, 476)
    out = ['<path d="%s" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % (d, P["paper"], P["paper"]),
           '<path d="%s" fill="%s"/>' % (d, P["ink"])]
    for i in range(3):
        active = step % 3 == i
        cx = x0 + w + 7 + i * 14
        cy = 470 - (5 if active else 0)
        out.append(ellipse(cx, cy, 5.5 if active else 4, 5.5 if active else 4, "rain-deep" if active else "ink",
                           "paper", 2.5))
    return out


def frame(step, text):
    k = step % 4
    legs = ["stand", "step_l", "stand", "step_r"][k]
    pose = ch.Pose(arms="umbrella" if k < 2 else "umbrella_swing", legs=legs, eyes="open", look=(0, -1),
                   brows="relaxed", mouth="smile", blush=1, breath=2.5 if k in (1, 3) else 0,
                   tilt=2 if k < 2 else -2, ground="")
    if step in (5, 6):
        pose = replace(pose, eyes="half" if step == 5 else "closed")
    tilt = 3 if k < 2 else -3
    with line_scale(1 / SCALE):
        canopy, shaft = umbrella(tilt)
        fig = ch.figure(pose, upper_behind=[shaft], upper_front=[canopy])
    out = puddle(step) + raindrops(step)
    out.append(group([fig], "translate(%s %s) scale(%s)" % (n(FIG_TX), n(FIG_TY), n(SCALE))))
    out += words(text, step)
    return group(out, "translate(0 14)")


def background():
    defs = ('<linearGradient id="bg" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1280">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.7" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (P["mist"], P["sky-pale"], P["paper"]))
    out = [rect(0, 0, 720, 1280, "url(#bg)")]
    # a town of roofs far away under the rain
    out.append(shape("M0,1010 L0,900 L60,850 L120,900 L120,870 L200,810 L280,870 L280,930 L340,880 L400,930 "
                     "L400,860 L470,800 L540,860 L540,900 L610,850 L680,900 L720,880 L720,1010 Z",
                     "rain", "ink", 4, opacity=0.55))
    for x, y in ((80, 900), (230, 860), (500, 860), (640, 900)):
        out.append(rect(x, y, 26, 32, "lamp-light", 6, opacity=0.8))
    out.append(shape("M0,1000 C200,980 520,980 720,1000 L720,1280 L0,1280 Z", "cream", "ink", 4))
    out.append(shape("M0,1080 C220,1064 500,1064 720,1080 L720,1280 L0,1280 Z", "wood-light", None, opacity=0.5))
    out += rain_streaks(17, 0.0, (0, 0, 720, 990), 70, "rain", 0.45, 60, 3)
    write("UI/Loading/background.svg", svg_doc(720, 1280, "\n".join(out), defs))


def main():
    background()
    print("picture UI/Loading/background 720x1280")
    for name, text in (("loading", "Loading"), ("loading_ru", "Загрузка")):
        sheet = write_sheet("UI/Loading", name, FW, FH, [frame(i, text) for i in range(FRAMES)])
        length = write_clip(name, sheet, [(i, 0.125) for i in range(FRAMES)])
        print("clip Anim/%s %.2f s  %s x%d" % (name, length, sheet, FRAMES))


if __name__ == "__main__":
    main()
