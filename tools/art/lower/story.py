"""The lower room's closing picture story, three pages in the style of the
ending stories (640 x 760, a paper border, no words in the pictures: the
captions are the scene's, in his voice): waiting by the door with the
umbrella, out once more in the rain, and home again under the warm lamp."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "endings"))

from kit import *          # noqa: E402,F401,F403
import loading             # noqa: E402  (the umbrella he holds)
import story_last          # noqa: E402  (the folded umbrella by the door)


def frames_on_wall(y):
    """Nine small frames in a row: the endings seen, remembered on the wall."""
    out = []
    fills = ["leaf", "rain", "lamp", "blush", "lavender", "mist", "sweater", "sky-pale", "blush"]
    for i, fill in enumerate(fills):
        x = 70 + i * 58
        out.append(rect(x - 20, y - 22, 40, 44, "wood", 5, "ink", 3.5))
        out.append(rect(x - 13, y - 15, 26, 30, fill, 3, "ink", 3))
        out.append(line("M%s,%s L%s,%s" % (n(x), n(y - 22), n(x), n(y - 34)), "ink-soft", 3))
    return out


def page0(defs):
    """By the open door, the umbrella ready."""
    out = kitchen(defs)
    out += frames_on_wall(150)
    out.append(rect(360, 210, 220, 370, "wood-dark", 14, "ink", 4))
    g = defs.linear([(0, "mist"), (1, "sky-pale")], 0, 230, 0, 560)
    out.append(rect(378, 228, 184, 352, g, 8))
    out += band([(378, 480), (470, 462), (562, 474)], "leaf", "ink", 4, bottom=578)
    out += rain(31, 0.0, (378, 228, 562, 578), 18, "rain", 0.6, 34, 3)
    out.append(rect(378, 228, 184, 352, "none", 8, "ink", 4))
    out.append(shape("M562,228 L606,246 L606,592 L562,580 Z", "wood", "ink", 4))
    out += story_last.umbrella_closed(250, 712)
    pose = Pose(arms="together", eyes="open", look=(4, -1), brows="raised", mouth="smile_small", blush=1,
                tilt=3, ground="")
    out.append(ellipse(200, 708, 80, 10, "ink", None, opacity=0.15))
    out.append(him(pose, 190, 712, 0.82))
    return out


def page1(defs):
    """Out once more in the rain, under the yellow umbrella."""
    out = [sky(defs, "mist", "sky-pale")]
    out.append(cloud(170, 110, 260, 64, "sky-pale", "ink", 4))
    out.append(cloud(470, 160, 220, 54, "sky-pale", "ink", 4))
    out += band([(LEFT, 400), (230, 370), (450, 392), (RIGHT, 372)], "mist-shade")
    for x, h, r in ((90, 170, 58), (560, 150, 52)):
        out += tree(x, 470, h, r)
    out += grass_ground(470)
    out.append(shape("M250,748 C280,620 330,560 350,470 L392,470 C410,560 470,640 520,748 Z", "wood-light", "ink", 4))
    out += puddle(420, 690, 60, 0.0)
    pose = Pose(arms="umbrella", eyes="happy", brows="happy", mouth="open_smile", blush=1, scarf=True, wind=4,
                tilt=3, ground="")
    out.append(ellipse(300, 706, 76, 10, "ink", None, opacity=0.15))
    out.append(him(pose, 300, 710, 0.7, upper_front=lambda: [loading.umbrella(-2)[0]],
                   upper_behind=lambda: [loading.umbrella(-2)[1]]))
    out += rain(33, 0.0, (LEFT, TOP, RIGHT, BOTTOM), 44, "sky-pale", 0.6, 42, 3,
                lambda x, y: not (170 < x < 470 and 180 < y < 720))
    return out


def page2(defs):
    """Home again: the lamp is warm, the kettle is on; a wave goodbye that is no goodbye."""
    out = kitchen(defs)
    out.append(night(0.35))
    out.append(glow_fill(defs, 320, 200, 360, "lamp", 0.6))
    out.append(line("M320,52 L320,120", "ink", 3))
    out.append(shape("M280,120 L360,120 L380,168 L260,168 Z", "lamp", "ink", 4))
    out.append(ellipse(320, 170, 14, 8, "lamp-light", "ink", 3))
    out += table_front(600)
    out += teapot(470, 650, 0.85, "blush")
    out += mug(560, 654, 0.8, "cream", 1)
    pose = Pose(arms="wave_a", eyes="happy", brows="happy", mouth="open_smile", blush=2, tilt=3, ground="")
    out.append(him(pose, 210, 860, 1.2))
    out.append(heart(380, 300, 14, "blush", 3))
    out.append(heart(420, 250, 9, "blush", 3))
    return out


def build():
    out = []
    for i, fn in enumerate((page0, page1, page2)):
        defs = Defs()
        path = "UI/Lower/story%d" % i
        write(path + ".svg", page_svg(fn(defs), defs))
        out.append(path)
    return out
