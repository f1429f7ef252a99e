"""Ending 8, the heart: the shy first day remembered, the awkwardness melted
like snow on the window, and what the player means to him, said plainly."""

from kit import *          # noqa: F401,F403
from pages import page

SNOW = [(0, 0.3), (1, 0.3), (2, 0.3)]


def winter_outside(defs, k, box, count=14, seed=3):
    x0, y0, x1, y1 = box
    rnd = random.Random(seed)
    out = []
    for i in range(count):
        x = rnd.uniform(x0 + 12, x1 - 12)
        y = y0 + 12 + (rnd.uniform(0, 1) * (y1 - y0 - 24) + k * 22) % (y1 - y0 - 24)
        out += snowflake(x, y, rnd.uniform(5, 8))
    return out


def snowy_window(defs, k, box, melt=0):
    """The window in winter: snow falling outside, a little snow on the
    frame's corners that melts (melt 0..2) into drops running down."""
    x0, y0, x1, y1 = box
    out = [rect(x0, y0, x1 - x0, y1 - y0, "wood", 16, "ink", 4)]
    g = defs.linear([(0, "night"), (1, "rain-deep")], 0, y0, 0, y1)
    out.append(rect(x0 + 16, y0 + 16, x1 - x0 - 32, y1 - y0 - 32, g, 8))
    out += winter_outside(defs, k, (x0 + 16, y0 + 16, x1 - 16, y1 - 16))
    cx = (x0 + x1) / 2
    cy = (y0 + y1) / 2
    out.append(line("M%s,%s L%s,%s M%s,%s L%s,%s" % (n(cx), n(y0 + 16), n(cx), n(y1 - 16), n(x0 + 16), n(cy), n(x1 - 16),
                                                   n(cy)), "wood", 9))
    out.append(rect(x0 + 16, y0 + 16, x1 - x0 - 32, y1 - y0 - 32, "none", 8, "ink", 3))
    # snow heaped in the pane corners, melting
    for px, py in ((x0 + 16, cy - 4), (cx + 4, cy - 4), (x0 + 16, y1 - 20), (cx + 4, y1 - 20)):
        w = [64, 44, 26][melt]
        out.append(shape("M%s Q%s %s Q%s %s Z" % (pt((px, py)), pt((px + w * 0.3, py - w * 0.45)), pt((px + w * 0.6, py - 4)),
                                                 pt((px + w, py)), pt((px, py))), "paper", "ink", 3))
        if melt:
            out.append(shape(drop_d(px + w + 10, py - 14 + melt * 12, 5), "mist", "ink", 2.5))
    out.append(rect(x0 - 20, y1 - 8, x1 - x0 + 40, 28, "wood-light", 10, "ink", 4))
    return out


@page("endheart", 1, SNOW * 2 + [(3, 0.09), (0, 0.3)])
def heart1(k, defs):
    out, floor = attic(defs, False)
    out.append(night(0.3))
    out.append(glow_fill(defs, 320, 300, 340, "lamp", 0.4))
    out += snowy_window(defs, k % 3, (330, 80, 590, 420), 0)
    pose = Pose(arms="clasp_chest", eyes="closed" if k == 3 else "soft", look=(0, 1), brows="relaxed",
                mouth="smile_small", blush=1, tilt=-3, ground="")
    out.append(him(pose, 220, 860, 1.3, upper_front=lambda: mug(180, 340, 0.8, "cream", k % 3)))
    return out


@page("endheart", 2, [(0, 1.2), (1, 0.5), (0, 0.6), (2, 0.06), (3, 0.1), (2, 0.06)])
def heart2(k, defs):
    # remembered: the first day, all boxes and nerves, in the colours of a memory
    out = [fill_bleed("lavender", None)]
    out.append(shape(rrect_d(40, 40, 560, 560, 40), "cream", "ink", 4))
    for x in range(70, 600, 60):
        out.append(rect(x, 44, 20, 400, "cream-shade", 0))
    out.append(shape("M44,440 L596,440 L596,596 L44,596 Z", "wood-light", None))
    out.append(line("M44,440 L596,440", "ink", 4))
    for bx, by, bw, bh in ((70, 330, 150, 130), (100, 240, 110, 96), (440, 350, 140, 120), (470, 290, 90, 66)):
        out.append(rect(bx, by, bw, bh, "wood-light", 8, "ink", 4))
        out.append(rect(bx + bw / 2 - 10, by, 20, bh * 0.5, "lamp", 2, None))
        out.append(rect(bx, by, bw, bh, "none", 8, "ink", 4))
    eyes = {0: "averted", 1: "averted", 2: "half", 3: "closed"}[k]
    look = (6, 3) if k == 1 else (-5, 3)
    pose = Pose(arms="together", eyes=eyes, look=look, brows="worried", mouth="tiny" if k != 1 else "wobbly",
                blush=1 if k == 1 else 0, tilt=-4 if k != 1 else 3, extras=("sweat",) if k != 1 else ("shy",),
                ground="")
    out.append(ellipse(320, 586, 70, 9, "ink", None, opacity=0.15))
    out.append(him(pose, 320, 590, 0.84))
    # the frame of the memory: rounded, with soft cloud edges below
    out.append(shape(rrect_d(40, 40, 560, 560, 40), None, "ink", 4))
    for x, y, r in ((90, 660, 60), (220, 690, 70), (380, 670, 80), (540, 690, 66)):
        out.append(ellipse(x, y, r, r * 0.55, "cream", "ink", 4))
    out.append(ellipse(330, 700, 250, 36, "cream", None))
    return out


@page("endheart", 3, SNOW)
def heart3(k, defs):
    out, floor = attic(defs, False)
    out.append(night(0.3))
    out.append(glow_fill(defs, 320, 380, 360, "lamp", 0.55))
    out += snowy_window(defs, k, (60, 70, 300, 380), k)
    pose = Pose(arms="heart", eyes="happy", brows="happy", mouth="smile", blush=2, tilt=4, ground="",
                extras=(("hearts", k / 3),))
    out.append(him(pose, 420, 820, 1.2))
    out += table_front(640)
    out += mug(140, 664, 0.8, "cream", k)
    out += mug(230, 664, 0.8, "mist", (k + 1) % 3, deco="drop")
    return out


@page("endheart", 4, [(0, 0.4), (1, 0.4), (2, 0.4), (3, 0.5)])
def heart4(k, defs):
    out = [sky(defs, "lamp-light", "blush", TOP, BOTTOM, "cream")]
    out.append(glow_fill(defs, 320, 330, 330, "lamp-light", 0.6))
    for i, (x, y, s) in enumerate(((90, 140, 18), (540, 110, 22), (560, 420, 14), (70, 470, 16), (300, 60, 12))):
        dy = ((k + i) % 3) * -8
        out.append(heart(x, y + dy, s, "blush", 3))
    eyes = "happy" if k < 3 else "sparkle"
    pose = Pose(arms="heart", eyes=eyes, brows="happy", mouth="grin", blush=3, tilt=[-4, 0, 4, 2][k], ground="",
                extras=(("hearts", k / 3),))
    out.append(him(pose, 320, 900, 1.6))
    return out
