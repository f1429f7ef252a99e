"""Ending 5, the park: a strange yet familiar playground that keeps his
childhood days."""

import math

from kit import *          # noqa: F401,F403
from pages import page

import loading

SWING = [(0, 0.3), (1, 0.3), (2, 0.3), (1, 0.3)]


def playground(defs, k, horizon=420):
    out = [sky(defs, "mist", "sky-pale")]
    out.append(cloud(160, 100, 260, 64, "sky-pale", "ink", 4))
    out.append(cloud(480, 150, 200, 50, "sky-pale", "ink", 4))
    out += band([(LEFT, horizon - 50), (240, horizon - 80), (460, horizon - 60), (RIGHT, horizon - 90)], "mist-shade")
    for x, h, r in ((60, 170, 60), (590, 150, 56)):
        out += tree(x, horizon + 10, h, r)
    out += grass_ground(horizon)
    # the sandpit
    out.append(ellipse(470, 680, 120, 36, "wood-light", "ink", 4))
    out.append(ellipse(470, 676, 96, 24, "cream", None))
    out += bucket(520, 684, 0.5, "blush")
    return out


@page("endPark", 1, SWING)
def park1(k, defs):
    out = playground(defs, k)
    out += slide(300, 470, 110)
    ang = [14, 0, -14][k]
    out += swing_set(470, 590, 250, ang)
    pose = Pose(arms="umbrella", eyes="open", look=(5, -2), brows="raised", mouth="o_small", scarf=True, wind=3,
                tilt=4, ground="")
    out.append(ellipse(200, 706, 76, 10, "ink", None, opacity=0.15))
    out.append(him(pose, 190, 710, 0.7, upper_front=lambda: [loading.umbrella(-2)[0]],
                   upper_behind=lambda: [loading.umbrella(-2)[1]]))
    out += rain(6, k / 3, (LEFT, TOP, RIGHT, BOTTOM), 46, "sky-pale", 0.6, 42, 3,
                lambda x, y: not (110 < x < 420 and y > 220))
    return out


def memory(cx, cy, k):
    """A thought cloud: himself as a small boy by the slide."""
    out = [cloud(cx, cy, 330, 170, "lavender", "ink", 4)]
    out.append(ellipse(cx - 120, cy + 110, 16, 11, "lavender", "ink", 3.5))
    out.append(ellipse(cx - 146, cy + 142, 10, 7, "lavender", "ink", 3))
    out.append(ellipse(cx, cy + 74, 130, 10, "leaf", None))
    out.append(placed(lambda: slide(0, 0, 130), cx - 6, cy + 72, 0.55))
    boy = Pose(arms="wave_a" if k % 2 == 0 else "wave_b", eyes="happy", brows="happy", mouth="open_smile", blush=1,
               ground="")
    with child_head():
        out.append(him(boy, cx - 70, cy + 74, 0.23))
    out.append(sparkle(cx + 120, cy - 70, 9, "lamp-light"))
    out.append(sparkle(cx + 40, cy - 100, 6, "lamp-light"))
    return out


@page("endPark", 2, SWING)
def park2(k, defs):
    out = playground(defs, k)
    out += slide(440, 520, 150)
    ang = [10, 0, -10][k]
    # him on the swing, swinging with it: drawn at rest, then turned about the bar
    out += swing_set(220, 620, 320, ang, seat=False)
    top, rope = 300, 260
    pose = Pose(arms="swing", legs="sit", eyes="happy", brows="happy", mouth="open_smile", blush=1, scarf=True,
                wind=-4 + k * 4, ground="", tilt=3)
    s = 0.62
    rest = [line("M%s,%s L%s,%s" % (n(220 + sx), n(top + 4), n(220 + sx), n(top + rope)), "ink-soft", 3.5)
            for sx in (-46, 46)]
    rest.append(him(pose, 220, top + rope + 112 * s, s))
    rest.append(rect(174, top + rope - 4, 92, 14, "wood-light", 6, "ink", 3.5))
    out.append(group(rest, "rotate(%s %s %s)" % (n(-ang), n(220), n(top))))
    out += memory(440, 200, k)
    out += rain(7, k / 3, (LEFT, TOP, RIGHT, BOTTOM), 36, "sky-pale", 0.6, 42, 3,
                lambda x, y: not (250 < x < 628 and 20 < y < 300))
    return out
