"""Ending 7, the milk: a box at the window every morning, a row of empty
bottles with their stamps, and the soft cushion he won."""

from kit import *          # noqa: F401,F403
from pages import page

RAIN3 = [(0, 0.18), (1, 0.18), (2, 0.18)]


@page("endMlik", 1, RAIN3 * 2)
def milk1(k, defs):
    out = [fill_bleed("cream", None)]
    for x in range(40, 640, 70):
        out.append(rect(x, 12, 24, 736, "cream-shade", 0))
    # the big window, morning outside, rain on the glass
    x0, y0, x1, y1 = 90, 60, 550, 560
    out.append(rect(x0, y0, x1 - x0, y1 - y0, "wood", 18, "ink", 4))
    g = defs.linear([(0, "mist"), (0.7, "sky-pale"), (1, "lamp-light")], 0, y0, 0, y1)
    out.append(rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, g, 10))
    out.append(cloud(230, 170, 200, 50, "sky-pale", "ink", 4))
    out.append(cloud(430, 120, 160, 40, "sky-pale", "ink", 4))
    out += band([(x0 + 18, 430), (260, 400), (420, 420), (x1 - 18, 396)], "mist-shade", "ink", 4, bottom=y1 - 18)
    out += rain(21, k / 3, (x0 + 18, y0 + 18, x1 - 18, y1 - 18), 40, "rain", 0.6, 36, 3)
    out.append(line("M%s,%s L%s,%s" % (n((x0 + x1) / 2), n(y0 + 18), n((x0 + x1) / 2), n(y1 - 18)), "wood", 10))
    out.append(line("M%s,%s L%s,%s" % (n(x0 + 18), n(300), n(x1 - 18), n(300)), "wood", 10))
    out.append(rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, "none", 10, "ink", 3))
    # the sill and the milk box waiting on it; nobody in sight
    out.append(rect(x0 - 30, y1 - 10, x1 - x0 + 60, 34, "wood-light", 10, "ink", 4))
    out += milk_box(320, y1 - 10, 190, 110)
    for i, x in enumerate((280, 320, 360)):
        out += milk_bottle(x, y1 - 86, 0.7)
    out.append(leaf(400, y1 - 118, 26, -30, "leaf", "leaf-dark"))
    out += floorboards(640)
    return out


@page("endMlik", 2, [(0, 1.5), (1, 0.06), (2, 0.1), (1, 0.06), (0, 0.9), (3, 0.7)])
def milk2(k, defs):
    out, floor = attic(defs, True, 0.5, False, (420, 100, 600, 380))
    eyes = {0: "happy", 1: "half", 2: "closed", 3: "open"}[k]
    pose = Pose(arms="hold", eyes=eyes, brows="happy", mouth="smile" if k != 3 else "open_smile", blush=1,
                tilt=0, ground="")

    def held():
        moustache = shape("M162,196 Q170,190 180,195 Q190,190 198,196 Q196,203 188,201 Q180,205 172,201 "
                          "Q164,203 162,196 Z", "paper", "ink", 2.5)
        return milk_bottle(180, 366, 0.9) + [moustache]
    out.append(him(pose, 220, 820, 1.22, upper_front=held))
    out += table_front(590)
    # ten empty bottles in a row, each with its stamp on the card
    for i in range(5):
        out += milk_bottle(380 + i * 50, 600, 0.62, full=False)
    out.append(rect(60, 640, 250, 80, "paper", 8, "ink", 3.5))
    for i in range(10):
        cx = 86 + (i % 5) * 50
        cy = 662 + (i // 5) * 36
        out.append(ellipse(cx, cy, 14, 14, "rain", "ink", 2.5))
        out.append(shape(drop_d(cx, cy + 4, 5), "paper", None))
    out.append(rect(340, 650, 260, 60, "cream", 8, "ink", 3.5))
    for i in range(5):
        out += milk_bottle(370 + i * 50, 704, 0.5, full=False)
    return out


@page("endMlik", 3, [(0, 0.35), (1, 0.35), (2, 0.35), (1, 0.35)])
def milk3(k, defs):
    out, floor = attic(defs, True, 0.2, False, (70, 110, 250, 390))
    # the opened parcel on the floor
    out.append(rect(430, 560, 170, 120, "wood-light", 10, "ink", 4))
    out.append(shape("M430,566 L400,520 L470,540 Z", "cream-shade", "ink", 3.5))
    out.append(shape("M600,566 L630,528 L560,538 Z", "cream-shade", "ink", 3.5).replace("630,528", "626,528"))
    out.append(rect(495, 560, 40, 120, "lamp", 2, None))
    out.append(rect(430, 560, 170, 120, "none", 10, "ink", 4))
    pose = Pose(arms="hug", eyes="happy", brows="happy", mouth="grin", blush=3, tilt=[-4, 0, 4][k],
                ground="", extras=(("hearts", k / 3),))

    def hugged():
        return [cloud_cushion(180, 338, [-5, 0, 5][k])] + arms_again("hug")
    out.append(ellipse(270, 716, 110, 13, "ink", None, opacity=0.15))
    out.append(him(pose, 270, 720, 1.0, upper_front=hugged))
    return out


def cloud_cushion(cx, cy, rot):
    """The prize: a soft cloud-shaped cushion with a sleepy raindrop face."""
    out = [cloud(0, 10, 210, 92, "sky-pale", "ink", 4),
           shape("M-92,50 C-40,58 40,58 92,50", None, "mist-shade", 3),
           shape(drop_d(-58, 12, 7), "rain", "ink", 2.5),
           shape(drop_d(66, 8, 6), "rain", "ink", 2.5),
           line("M-20,6 Q-14,12 -8,6", "ink", 3), line("M8,6 Q14,12 20,6", "ink", 3),
           ellipse(-28, 18, 7, 4, "blush", None, opacity=0.6), ellipse(28, 18, 7, 4, "blush", None, opacity=0.6),
           line("M-5,22 Q0,26 5,22", "ink", 2.5)]
    return group(out, "translate(%s %s) rotate(%s)" % (n(cx), n(cy), n(rot)))
