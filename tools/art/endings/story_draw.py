"""Ending 4, the paintings: a wall of paintings, a blank page, a small
umbrella in crayon, hung among the others."""

from kit import *          # noqa: F401,F403
from pages import page

GALLERY = [(40, 60, 130, 110, "hills"), (190, 40, 110, 140, "portrait"), (320, 70, 150, 100, "sea"),
           (490, 50, 110, 130, "stars"), (60, 200, 100, 120, "flower"), (180, 210, 140, 100, "balloon"),
           (340, 200, 120, 110, "house"), (480, 210, 120, 100, "hills"), (250, 330, 110, 90, "stars")]

BLINK = [(0, 1.6), (1, 0.06), (2, 0.1), (1, 0.06), (0, 1.2)]


def gallery_wall(defs, skip=()):
    out = [fill_bleed("cream", None)]
    for x in range(40, 640, 70):
        out.append(rect(x, 12, 24, 560, "cream-shade", 0))
    for i, (x, y, w, h, kind) in enumerate(GALLERY):
        if i in skip:
            continue
        out.append(line("M%s,%s L%s,%s L%s,%s" % (n(x + w * 0.3), n(y + 4), n(x + w / 2), n(y - 14), n(x + w * 0.7),
                                                n(y + 4)), "ink-soft", 2.5))
        out.append(ellipse(x + w / 2, y - 14, 4, 4, "wood-dark", None))
        out += painting(x, y, w, h, kind, ["wood", "lamp-shade", "wood-dark"][i % 3])
    out += floorboards(560)
    return out


@page("endDraw", 1, BLINK)
def draw1(k, defs):
    out = gallery_wall(defs, skip=(8,))
    eyes = {0: "open", 1: "half", 2: "closed"}[k]
    pose = Pose(arms="behind", eyes=eyes, look=(0, -5), brows="raised", mouth="o_small", tilt=-6, ground="")
    out.append(ellipse(330, 716, 96, 12, "ink", None, opacity=0.15))
    out.append(him(pose, 330, 720, 0.72))
    return out


@page("endDraw", 2, [(0, 1.3), (1, 0.3), (0, 0.3), (1, 0.3), (0, 0.9), (2, 0.08), (3, 0.12), (2, 0.08)])
def draw2(k, defs):
    out, floor = attic(defs, True, 0.3, False, (400, 100, 580, 380))
    eyes = {0: "open", 1: "open", 2: "half", 3: "closed"}[k]
    pose = Pose(arms="scratch" if k == 1 else "draw", eyes=eyes, look=(-3, 5), brows="worried", mouth="flat",
                tilt=-4 if k != 1 else 4, ground="")

    def pencil():
        if k == 1:
            return []
        return [line("M222,380 L250,322", "ink", 10), line("M222,380 L250,322", "lamp", 5),
                line("M222,380 L216,392", "ink", 5)]
    out.append(him(pose, 300, 830, 1.28, upper_front=pencil))
    out += table_front(590)
    out.append(paper_sheet(200, 612, 200, 120, -4))
    for i, col in enumerate(("lamp", "rain", "blush", "leaf")):
        out.append(group([rect(-6, -40, 12, 80, col, 5, "ink", 3), shape("M-6,-40 L0,-54 L6,-40 Z", col, "ink", 3)],
                         "translate(%s %s) rotate(%s)" % (n(470 + i * 24), n(660), n(70 + i * 6))))
    return out


@page("endDraw", 3, [(0, 0.7), (1, 0.7)])
def draw3(k, defs):
    out = [fill_bleed("wood", None)]
    for y in (140, 300, 460, 620):
        out.append(line("M12,%s C200,%s 440,%s 628,%s" % (n(y), n(y - 10), n(y + 10), n(y)), "wood-shade", 3))
    out.append(paper_sheet(90, 110, 460, 520, -2))
    out += [group(kid_umbrella(0, 0, 1.6), "translate(320 350) rotate(-2)")]
    # the crayons he used, one rolls a little
    for i, col in enumerate(("lamp", "rain", "sweater-shade", "wood-dark")):
        x = 130 + i * 40 + (8 if i == 1 and k == 1 else 0)
        out.append(group([rect(-8, -46, 16, 92, col, 6, "ink", 3.5), shape("M-8,-46 L0,-62 L8,-46 Z", col, "ink", 3),
                          rect(-8, -10, 16, 30, "paper", 0, None)],
                         "translate(%s %s) rotate(%s)" % (n(x), n(690), n(80 + (20 if i == 1 and k == 1 else 0)))))
    out.append(sparkle(500, 150, 12 if k == 0 else 8, "lamp-light"))
    out.append(sparkle(150, 560, 8 if k == 0 else 12, "lamp-light"))
    return out


@page("endDraw", 4, [(0, 1.3), (1, 1.1), (2, 0.07), (1, 0.9)])
def draw4(k, defs):
    out = gallery_wall(defs, skip=(8,))
    # his drawing, hung among the paintings
    out.append(line("M283,334 L305,316 L327,334", "ink-soft", 2.5))
    out.append(ellipse(305, 316, 4, 4, "wood-dark", None))
    out.append(rect(250, 330, 110, 90, "paper", 6, "ink", 4))
    out.append(group(kid_umbrella(0, 0, 0.42), "translate(305 382)"))
    out.append(sparkle(372, 330, 9, "lamp-light"))
    if k == 0:
        pose = Pose(arms="scratch", eyes="happy", brows="happy", mouth="smile", blush=2, tilt=5, ground="",
                    extras=("shy",))
    else:
        pose = Pose(arms="down", eyes="half" if k == 2 else "open", look=(-4, -2), brows="relaxed", mouth="smile",
                    blush=2, tilt=-3, ground="")
    out.append(ellipse(470, 716, 90, 12, "ink", None, opacity=0.15))
    out.append(him(pose, 470, 720, 0.74))
    return out
