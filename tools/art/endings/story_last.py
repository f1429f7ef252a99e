"""The last ending: fifteen pages that close the whole story. The house in
the rain, the boxes of the first day, the home it became, the four seasons,
the cooking, the outings, the window, the flower, the diary, and a warm
farewell that is not an end: he will be there, and the rain goes on."""

import math

import furniture_down
import furniture_up
from kit import *          # noqa: F401,F403
from pages import page

import loading
from story_city import car
from story_leaf import maple, falling, AUTUMN

RAIN3 = [(0, 0.16), (1, 0.16), (2, 0.16)]
BLINK = [(0, 1.5), (1, 0.06), (2, 0.1), (1, 0.06), (0, 1.0)]


def embed(defs, draw, lv, fw, fh, x, y, s, tag):
    sv, d = embed_room(draw, lv, fw, fh, x, y, s, tag)
    if d:
        defs.items.append(d)
    return sv


def outside_house(defs, k, night_time):
    out = [sky(defs, "night-deep" if night_time else "mist", "night" if night_time else "sky-pale")]
    if night_time:
        out += star_sky(4, (40, 40, 600, 260), 10, k / 3)
    out.append(cloud(150, 110, 260, 66, "lavender" if night_time else "sky-pale", "ink", 4))
    out.append(cloud(500, 160, 200, 50, "lavender" if night_time else "sky-pale", "ink", 4))
    out += band([(LEFT, 520), (200, 490), (420, 500), (RIGHT, 480)], "leaf-dark" if night_time else "leaf")
    out.append(shape("M290,640 C300,600 320,560 330,520 L350,520 C356,560 380,610 420,748 L220,748 C250,700 280,670 290,640 Z",
                     "wood-light", "ink", 4))
    body, glow = house_small(320, 560, 1.0, 1 if night_time else 0.0, True, defs)
    out += body
    if night_time:
        out.append(night(0.45))
        out += glow
    for cx, cy, rx in ((150, 650, 80), (500, 680, 90)):
        out += puddle(cx, cy, rx, k / 3, "lamp-light" if night_time else None)
    out += rain(31, k / 3, (LEFT, TOP, RIGHT, BOTTOM), 80, "rain" if night_time else "mist", 0.65, 46, 3)
    return out


@page("endLast", 1, RAIN3 * 2)
def last1(k, defs):
    return outside_house(defs, k, False)


def box(x, y, w, h):
    return [rect(x, y, w, h, "wood-light", 8, "ink", 4),
            shape("M%s L%s L%s L%s Z" % (pt((x - 4, y + 10)), pt((x + 8, y - 8)), pt((x + w - 8, y - 8)),
                                        pt((x + w + 4, y + 10))), "cream-shade", "ink", 4),
            rect(x + w / 2 - 10, y - 8, 20, h * 0.55, "lamp", 2, None),
            line("M%s L%s" % (pt((x + 2, y + 10)), pt((x + w - 2, y + 10))), "ink", 3)]


@page("endLast", 2, BLINK)
def last2(k, defs):
    out, floor = attic(defs, True, 0.4, False, (420, 100, 590, 360), "wood-light")
    for bx, by, bw, bh in ((40, 470, 170, 130), (70, 370, 120, 96), (430, 500, 170, 120), (470, 420, 110, 76),
                           (230, 600, 140, 110)):
        out += box(bx, by, bw, bh)
    eyes = {0: "averted", 1: "half", 2: "closed"}[k]
    pose = Pose(arms="together", eyes=eyes, look=(-5, 3), brows="worried", mouth="tiny", tilt=-4,
                extras=("sweat",), ground="")
    out.append(ellipse(320, 686, 70, 9, "ink", None, opacity=0.15))
    out.append(him(pose, 320, 690, 0.74))
    return out


@page("endLast", 3, BLINK)
def last3(k, defs):
    out, floor = attic(defs, True, 0.1, False, (70, 100, 230, 340))
    out.append(embed(defs, furniture_up.book_frame, 15, 210, 150, 330, 330, 1.4, "bk"))
    out.append(embed(defs, furniture_up.rug_frame, 3, 300, 110, 110, 580, 1.4, "rg"))
    out.append(embed(defs, furniture_down.flower, 6, 100, 170, 20, 400, 1.0, "fl"))
    eyes = {0: "happy", 1: "half", 2: "closed"}[k]
    pose = Pose(arms="hold", eyes=eyes if k else "happy", brows="happy", mouth="smile", blush=1, tilt=3, ground="")
    out.append(ellipse(250, 706, 86, 11, "ink", None, opacity=0.15))
    out.append(him(pose, 250, 710, 0.8, upper_front=lambda: [book_closed(180, 344, 86, 62, "leaf", -6)]))
    return out


def petals(seed, k, box, count):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    out = []
    for i in range(count):
        x = rnd.uniform(x0, x1) + math.sin(k + i) * 10
        y = y0 + (rnd.uniform(0, 1) * (y1 - y0) + k * 24) % (y1 - y0)
        out.append(ellipse(x, y, 7, 5, "blush" if i % 2 else "paper", "ink", 2.5,
                           extra='transform="rotate(%s %s %s)"' % (n(rnd.uniform(0, 180)), n(x), n(y))))
    return out


def cherry_branch(x, y):
    out = [line("M%s C%s %s %s" % (pt((x, y)), pt((x - 10, y - 80)), pt((x + 40, y - 150)), pt((x + 30, y - 230))),
                "ink", 10),
           line("M%s C%s %s %s" % (pt((x, y)), pt((x - 10, y - 80)), pt((x + 40, y - 150)), pt((x + 30, y - 230))),
                "wood-dark", 5),
           line("M%s Q%s %s" % (pt((x + 8, y - 120)), pt((x - 50, y - 150)), pt((x - 70, y - 200))), "ink", 8),
           line("M%s Q%s %s" % (pt((x + 8, y - 120)), pt((x - 50, y - 150)), pt((x - 70, y - 200))), "wood-dark", 4)]
    for bx, by in ((x + 30, y - 230), (x - 70, y - 200), (x + 38, y - 170), (x - 34, y - 160), (x + 4, y - 90),
                   (x + 40, y - 120), (x - 56, y - 178), (x + 20, y - 200)):
        for j in range(5):
            a = j * math.pi * 2 / 5 - math.pi / 2
            out.append(ellipse(bx + math.cos(a) * 9, by + math.sin(a) * 9, 7.5, 7.5, "paper", "ink", 2.5))
        out.append(ellipse(bx, by, 5, 5, "blush", None))
    return out


@page("endLast", 4, [(0, 0.35), (1, 0.35), (2, 0.35)])
def last4(k, defs):
    out = [fill_bleed("cream", None)]
    for x in range(40, 640, 70):
        out.append(rect(x, 12, 24, 736, "cream-shade", 0))
    # the window in spring: blossom drifting past outside
    x0, y0, x1, y1 = 70, 60, 570, 480
    out.append(rect(x0, y0, x1 - x0, y1 - y0, "wood", 18, "ink", 4))
    g = defs.linear([(0, "sky-pale"), (1, "paper")], 0, y0, 0, y1)
    out.append(rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, g, 10))
    out += band([(x0 + 18, 380), (260, 350), (420, 370), (x1 - 18, 340)], "leaf", "ink", 4, bottom=y1 - 18)
    out += tree(440, 400, 110, 60, "blush", "blush-shade")
    out += rain(3, k / 3, (x0 + 18, y0 + 18, x1 - 18, y1 - 18), 22, "mist", 0.6, 34, 3)
    out += petals(5, k, (x0 + 30, y0 + 30, x1 - 30, y1 - 30), 14)
    out.append(line("M320,78 L320,462 M88,270 L552,270", "wood", 10))
    out.append(rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, "none", 10, "ink", 3))
    out.append(rect(x0 - 30, y1 - 10, x1 - x0 + 60, 34, "wood-light", 10, "ink", 4))
    # on the sill: a cherry branch in a jar, and rice cakes on a plate
    out += cherry_branch(190, y1 - 40)
    out.append(shape("M150,%s L230,%s L222,%s Q190,%s 158,%s Z" % (n(y1 - 120), n(y1 - 120), n(y1 - 12), n(y1 - 4),
                                                                  n(y1 - 12)), "mist", "ink", 4))
    out.append(ellipse(190, y1 - 120, 40, 8, "sky-pale", "ink", 3))
    out += plate(420, y1 - 16, 90)
    for dx in (-34, 0, 34):
        out.append(ellipse(420 + dx, y1 - 36 - (12 if dx == 0 else 0), 30, 24, "leaf", "ink", 3.5))
        out.append(ellipse(420 + dx - 8, y1 - 46 - (12 if dx == 0 else 0), 8, 5, "paper", None))
    out += floorboards(620)
    out += mug(540, 710, 1.0, "blush", k)
    return out


def summer_hat():
    return [ellipse(180, 84, 118, 26, "lamp-light", "ink", 4),
            shape("M118,84 C118,20 242,20 242,84 Z", "lamp-light", "ink", 4),
            shape("M120,70 C150,78 210,78 240,70 L242,84 C210,92 150,92 118,84 Z", "blush", "ink", 3.5),
            line("M130,50 Q180,40 230,50", "lamp-shade", 3)]


def watermelon(x, y, s=1.0):
    def draw():
        return [shape("M-50,0 A50,50 0 0 0 50,0 Z", "leaf-dark", "ink", 4),
                shape("M-42,0 A42,42 0 0 0 42,0 Z", "paper", None),
                shape("M-38,0 A38,38 0 0 0 38,0 Z", "blush", None),
                shape("M-50,0 A50,50 0 0 0 50,0 Z", None, "ink", 4),
                line("M-50,0 L50,0", "ink", 4)] + \
            [ellipse(px, py, 3, 4.5, "ink", None) for px, py in ((-20, 12), (0, 18), (20, 12), (-8, 28), (10, 28))]
    return placed(draw, x, y, s)


@page("endLast", 5, RAIN3 * 3 + [(3, 0.1)])
def last5(k, defs):
    out, floor = attic(defs, True, (k % 3) / 3, False, (380, 90, 590, 400))
    out.append(glow_fill(defs, 480, 150, 60, "lamp", 0.55))
    pose = Pose(arms="hold", eyes="closed" if k == 3 else "happy", brows="happy", mouth="open_smile", blush=1, tilt=-3,
                ground="")

    def hat_and_melon():
        return summer_hat() + [watermelon(180, 330, 1.1)]
    out.append(him(pose, 230, 830, 1.26, upper_front=hat_and_melon))
    out += table_front(600)
    out.append(shape("M420,680 L440,600 L500,600 L520,680 Z", "sky-pale", "ink", 4))
    out.append(shape("M426,660 L514,660 L520,680 L420,680 Z", "blush", None))
    out.append(shape("M420,680 L440,600 L500,600 L520,680 Z", None, "ink", 4))
    out.append(line("M488,600 L510,550", "leaf", 5))
    out.append(watermelon(140, 650, 0.8))
    return out


def chestnut(x, y, s=1.0, rot=0):
    def draw():
        return [shape("M0,-18 C14,-18 22,-4 20,8 C18,18 8,20 0,20 C-8,20 -18,18 -20,8 C-22,-4 -14,-18 0,-18 Z",
                      "wood", "ink", 3.5),
                shape("M-18,10 C-10,16 10,16 18,10 C16,18 8,20 0,20 C-8,20 -16,18 -18,10 Z", "cream", None),
                line("M-6,-12 Q0,-16 6,-12", "paper", 3),
                line("M-4,-3 L4,5 M4,-3 L-4,5", "wood-dark", 3)]
    return placed(draw, x, y, s, rot)


@page("endLast", 6, [(0, 0.3), (1, 0.3), (2, 0.3)])
def last6(k, defs):
    out, floor = attic(defs, True, 0.5, False, (400, 100, 590, 380))
    out += falling(21, k, 3, (420, 130, 570, 330), 4, (9, 12))
    pose = Pose(arms="gesture", eyes="happy", brows="happy", mouth="smile", blush=1, scarf=True, tilt=3, ground="")
    out.append(him(pose, 220, 830, 1.24, upper_front=lambda: [maple(260, 300, 24, 20, "scarf", "blush-shade", 3.5)]))
    out += table_front(600)
    # roasted chestnuts, and a jar of leaves from the park
    out += plate(250, 676, 100)
    for i, (dx, dy, r) in enumerate(((-40, -10, 10), (0, -18, -20), (40, -10, 30), (-20, 2, 0), (22, 2, 50))):
        out.append(chestnut(250 + dx, 660 + dy, 0.9, r))
    out += steam_curls(250, 610, k, 0.9, 2)
    out.append(shape("M440,700 L450,600 L530,600 L540,700 Z", "sky-pale", "ink", 4))
    for i, (dx, r) in enumerate(((-20, -20), (6, 10), (28, 40))):
        out.append(maple(490 + dx, 590 - i * 6, 20, r, AUTUMN[i], "ink-soft", 3))
    out.append(shape("M440,700 L450,600 L530,600 L540,700 Z", None, "ink", 4))
    return out


def bun(x, y, s=1.0):
    def draw():
        return [shape("M-44,10 C-50,-30 -20,-44 0,-44 C20,-44 50,-30 44,10 C30,18 -30,18 -44,10 Z", "paper", "ink", 4),
                line("M-10,-40 Q0,-30 10,-40 M0,-44 L0,-32", "cream-shade", 3),
                line("M-40,6 C-20,12 20,12 40,6", "cream-shade", 3)]
    return placed(draw, x, y, s)


@page("endLast", 7, [(0, 0.3), (1, 0.3), (2, 0.3)])
def last7(k, defs):
    out, floor = attic(defs, False)
    out.append(night(0.25))
    from story_heart import snowy_window
    out += snowy_window(defs, k, (330, 90, 590, 400), 0)
    out.append(glow_fill(defs, 260, 380, 300, "lamp", 0.45))
    pose = Pose(arms="hold", eyes="happy", brows="happy", mouth="open_smile", blush=2, scarf=True, wind=0, tilt=-3,
                ground="")
    out.append(him(pose, 200, 840, 1.26, upper_front=lambda: [bun(180, 330, 1.0)] + steam_curls(180, 280, k, 0.9)))
    out += table_front(620)
    for dx in (0, 90):
        out.append(bun(380 + dx, 670, 0.8))
    out += plate(120, 690, 70)
    return out


@page("endLast", 8, [(0, 0.16), (1, 0.16), (2, 0.16)] * 2)
def last8(k, defs):
    out = kitchen(defs)
    out.append(embed(defs, furniture_down.gasrange, 5, 210, 200, 330, 326, 1.4, "gr"))
    pose = Pose(arms="hold", eyes="happy", brows="happy", mouth="open_smile", blush=1, tilt=-4, ground="",
                extras=("sweat",) if k == 1 else ())

    def dish():
        return plate(180, 352, 66) + fried_egg(180, 344, 0.62, True)
    out.append(ellipse(200, 708, 90, 11, "ink", None, opacity=0.15))
    out.append(him(pose, 200, 712, 0.86, upper_front=dish))
    out += frying_pan(470, 430, 0.8, False, False, k)
    out += steam_curls(470, 390, k, 0.9)
    return out


def postcard(x, y, w, h, rot, scene, pin="blush"):
    def draw():
        out = [rect(-w / 2, -h / 2, w, h, "paper", 8, "ink", 4)]
        ix0, iy0, iw, ih = -w / 2 + 12, -h / 2 + 12, w - 24, h - 24
        out += scene(ix0, iy0, iw, ih)
        out.append(rect(ix0, iy0, iw, ih, "none", 4, "ink", 3))
        out.append(ellipse(0, -h / 2 + 2, 9, 9, pin, "ink", 3))
        return out
    return placed(draw, x, y, 1.0, rot)


def pc_park(x, y, w, h):
    out = [rect(x, y, w, h, "sky-pale", 4), rect(x, y + h * 0.6, w, h * 0.4, "leaf", 4)]
    out += tree(x + w * 0.3, y + h * 0.7, h * 0.4, h * 0.2)
    out += swing_set(x + w * 0.72, y + h * 0.85, h * 0.5, 0)[:4]
    return out


def pc_forest(x, y, w, h):
    out = [rect(x, y, w, h, "leaf", 4)]
    for i in range(3):
        out += tree(x + w * (0.2 + i * 0.3), y + h * 0.92, h * 0.55, h * 0.2, "leaf-dark", "leaf", "wood-dark")
    out.append(rect(x + w * 0.55, y + h * 0.55, w * 0.3, h * 0.18, "wood-light", 4, "ink", 3))
    out.append(line("M%s L%s" % (pt((x + w * 0.7, y + h * 0.73)), pt((x + w * 0.7, y + h * 0.95))), "wood-dark", 5))
    return out


def pc_city(x, y, w, h):
    out = [rect(x, y, w, h, "mist", 4)]
    for i, (col, hh) in enumerate((("rain", 0.6), ("lavender", 0.8), ("blush", 0.5), ("mist-shade", 0.7))):
        bx = x + 6 + i * (w - 12) / 4
        out.append(rect(bx, y + h * (1 - hh), (w - 12) / 4 - 4, h * hh - 4, col, 4, "ink", 3))
    return out


def pc_sea(x, y, w, h):
    out = [rect(x, y, w, h * 0.5, "sky-pale", 4), rect(x, y + h * 0.45, w, h * 0.3, "rain", 0),
           rect(x, y + h * 0.72, w, h * 0.28, "wood-light", 4)]
    out.append(line("M%s q10,-6 20,0 t20,0 t20,0" % pt((x + 10, y + h * 0.58)), "sky-pale", 3))
    out.append(shell(x + w * 0.7, y + h * 0.85, 0.45, "blush"))
    return out


@page("endLast", 9, BLINK)
def last9(k, defs):
    out = [fill_bleed("cream", None)]
    for x in range(40, 640, 70):
        out.append(rect(x, 12, 24, 736, "cream-shade", 0))
    out.append(rect(40, 40, 560, 420, "wood-light", 16, "ink", 4))
    out.append(rect(56, 56, 528, 388, "wood-light-shade", 10, "ink", 3))
    out.append(postcard(170, 150, 200, 150, -5, pc_park, "blush"))
    out.append(postcard(440, 140, 210, 150, 4, pc_forest, "lamp"))
    out.append(postcard(180, 340, 210, 150, 3, pc_city, "rain"))
    out.append(postcard(450, 340, 200, 150, -4, pc_sea, "leaf"))
    eyes = {0: "open", 1: "half", 2: "closed"}[k]
    pose = Pose(arms="point", eyes=eyes, look=(3, -2), brows="happy", mouth="open_smile", blush=1, scarf=True,
                tilt=4, ground="")
    out.append(ellipse(300, 726, 80, 10, "ink", None, opacity=0.15))
    out.append(him(pose, 300, 750, 0.62))
    return out


@page("endLast", 10, [(0, 0.4), (1, 0.4), (2, 0.4), (3, 0.4)])
def last10(k, defs):
    out = [fill_bleed("cream", None)]
    for x in range(40, 640, 70):
        out.append(rect(x, 12, 24, 736, "cream-shade", 0))
    x0, y0, x1, y1 = 60, 50, 580, 540
    out.append(rect(x0, y0, x1 - x0, y1 - y0, "wood", 18, "ink", 4))
    g = defs.linear([(0, "mist"), (1, "sky-pale")], 0, y0, 0, y1)
    out.append(rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, g, 10))
    out.append(cloud(220, 200, 180, 44, "sky-pale", "ink", 4))
    out += band([(x0 + 18, 440), (260, 420), (420, 436), (x1 - 18, 414)], "mist-shade", "ink", 4, bottom=y1 - 18)
    # an airplane passing, and a balloon drifting by
    out.append(line("M%s L%s" % (pt((110 + k * 40, 142)), pt((260 + k * 40, 132))), "paper", 6))
    out.append(airplane(300 + k * 40, 128, 0.8, -4))
    bx, by = 470, 250 - k * 10
    out.append(line("M%s Q%s %s" % (pt((bx, by + 44)), pt((bx - 10, by + 80)), pt((bx + 4, by + 110))), "ink", 2.5))
    out.append(ellipse(bx, by, 32, 40, "blush", "ink", 4))
    out.append(ellipse(bx - 10, by - 14, 8, 12, "paper", None))
    out.append(shape("M%s l-6,10 l12,0 Z" % pt((bx, by + 38)), "blush", "ink", 3))
    out += rain(9, k / 4, (x0 + 18, y0 + 18, x1 - 18, y1 - 18), 24, "mist", 0.6, 34, 3)
    out.append(rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, "none", 10, "ink", 3))
    out.append(rect(x0 - 30, y1 - 10, x1 - x0 + 60, 34, "wood-light", 10, "ink", 4))
    # on the sill: the cat, and the milk box
    out += cat(230, y1 - 6, 1.0, "cream", "wood-light", k / 4, "happy" if k % 2 else "open")
    out += milk_box(450, y1 - 10, 150, 90)
    for x in (420, 480):
        out += milk_bottle(x, y1 - 80, 0.6)
    out += floorboards(630)
    return out


@page("endLast", 11, [(0, 0.3), (1, 0.3), (2, 0.3), (3, 0.9)])
def last11(k, defs):
    out = kitchen(defs)
    # the flower, fully grown, on a stool by the window light
    out.append(glow_fill(defs, 440, 300, 260, "lamp-light", 0.5))
    out.append(rect(350, 470, 190, 24, "wood-light", 10, "ink", 4))
    for x in (372, 516):
        out.append(rect(x - 8, 494, 16, 200, "wood", 6, "ink", 4))
    out.append(ellipse(445, 700, 100, 10, "ink", None, opacity=0.15))
    out.append(embed(defs, furniture_down.flower, 10, 100, 170, 330, 82, 2.3, "fl"))
    out.append(sparkle(560, 120, 12 if k % 2 else 8, "lamp-light"))
    out.append(sparkle(330, 150, 8 if k % 2 else 12, "lamp-light"))
    pose = Pose(arms="hold", eyes="happy" if k < 3 else "sparkle", look=(3, -2), brows="happy", mouth="open_smile",
                blush=2, tilt=4, ground="")

    def can():
        out = [shape("M130,320 L230,320 L222,396 L138,396 Z", "leaf", "ink", 4),
               line("M228,336 L286,290", "ink", 10), line("M228,336 L286,290", "leaf", 5),
               ellipse(290, 286, 10, 7, "leaf-dark", "ink", 3),
               shape("M150,320 C150,290 210,290 210,320", None, "ink", 5)]
        if k < 3:
            for i in range(3):
                out.append(shape(drop_d(300 + i * 8, 300 + ((k * 20 + i * 16) % 50), 5), "rain", "ink", 2.5))
        return out
    out.append(ellipse(180, 708, 86, 11, "ink", None, opacity=0.15))
    out.append(him(pose, 170, 712, 0.86, upper_front=can))
    return out


@page("endLast", 12, [(0, 0.6), (1, 0.6), (2, 0.6)])
def last12(k, defs):
    out, floor = attic(defs, True, k / 3, True, (420, 90, 600, 360))
    out += star_sky(8, (440, 110, 580, 220), 3, k / 3)
    out.append(night(0.45))
    out.append(glow_fill(defs, 160, 520, 240, "lamp", 0.45))
    out.append(star(510, 150, 16, "lamp-light"))
    # asleep: the bed from the room, his head on the pillow, the diary open by the lamp
    out.append(embed(defs, furniture_up.bed_frame, 3, 400, 260, 40, 340, 1.45, "bd"))
    mt = 340 + (250 - 70) * 1.45
    head = Pose(eyes="closed", brows="relaxed", mouth="smile_small", blush=1)
    out.append(head_only(head, 40 + 136 * 1.45, mt - 40, 0.6, -12))
    out.append(shape("M%s C%s %s %s L%s L%s Z" % (
        pt((40 + 150 * 1.45, mt + 6)), pt((40 + 200 * 1.45, mt - 50)), pt((40 + 300 * 1.45, mt - 40)),
        pt((40 + 344 * 1.45, mt - 10)), pt((40 + 344 * 1.45, mt + 60)), pt((40 + 150 * 1.45, mt + 60))),
        "rain", "ink", 4))
    for i in range(4):
        out.append(rect(40 + (190 + i * 36) * 1.45, mt - 10 + (i % 2) * 14, 30, 22, ["blush", "lamp", "leaf", "lavender"][i],
                        4, "ink", 2.5))
    for i in range(3):
        out += zz(300 + i * 40, 330 - i * 36 - k * 6, 14 + i * 4)
    out.append(rect(470, 560, 140, 20, "wood-light", 8, "ink", 4))
    out.append(rect(480, 580, 14, 120, "wood", 6, "ink", 4))
    out.append(rect(586, 580, 14, 120, "wood", 6, "ink", 4))
    out += open_book(540, 536, 110, 40, "blush")
    return out


@page("endLast", 13, RAIN3 * 3 + [(3, 0.1)])
def last13(k, defs):
    out, floor = attic(defs, True, (k % 3) / 3, True, (400, 100, 590, 400))
    out.append(night(0.35))
    out.append(glow_fill(defs, 300, 420, 380, "lamp", 0.55))
    pose = Pose(arms="clasp_chest", eyes="closed" if k == 3 else "soft", brows="relaxed", mouth="smile", blush=2,
                tilt=-4, ground="")
    out.append(him(pose, 230, 840, 1.3))
    out += table_front(610)
    out += teapot(140, 660, 0.8, "rain")
    out += mug(320, 664, 0.95, "cream", k % 3)
    out += mug(440, 664, 0.95, "mist", (k + 1) % 3, deco="drop")
    out.append(heart(380, 600, 12, "blush", 3))
    return out


def umbrella_closed(x, base):
    """The yellow umbrella leaning by the door, folded."""
    return [line("M%s L%s" % (pt((x, base - 250)), pt((x, base - 270))), "ink", 8),
            line("M%s L%s" % (pt((x, base - 250)), pt((x, base - 270))), "wood-dark", 4),
            shape("M%s C%s %s %s C%s %s %s Z" % (pt((x, base - 252)), pt((x + 22, base - 160)), pt((x + 22, base - 80)),
                                               pt((x + 4, base - 40)), pt((x - 14, base - 80)), pt((x - 20, base - 160)),
                                               pt((x, base - 252))), "lamp", "ink", 4),
            line("M%s Q%s %s" % (pt((x + 2, base - 240)), pt((x + 10, base - 140)), pt((x + 2, base - 50))), "lamp-shade", 3),
            rect(x - 10, base - 130, 20, 12, "blush", 5, "ink", 3),
            line("M%s L%s" % (pt((x + 4, base - 40)), pt((x + 4, base - 8))), "ink", 4)]


@page("endLast", 14, [(0, 0.22), (1, 0.22), (0, 0.22), (1, 0.22), (2, 1.0)])
def last14(k, defs):
    out = kitchen(defs)
    # the open door, the rain outside, the umbrella by the door
    out.append(rect(340, 110, 240, 470, "wood-dark", 14, "ink", 4))
    g = defs.linear([(0, "mist"), (1, "sky-pale")], 0, 130, 0, 560)
    out.append(rect(360, 130, 200, 450, g, 8))
    out += band([(360, 470), (460, 450), (560, 462)], "leaf", "ink", 4, bottom=578)
    out += rain(14, k / 3, (360, 130, 560, 578), 20, "rain", 0.6, 34, 3)
    out.append(rect(360, 130, 200, 450, "none", 8, "ink", 4))
    out.append(shape("M560,130 L610,150 L610,590 L560,580 Z", "wood", "ink", 4))
    out.append(ellipse(598, 370, 6, 6, "lamp", "ink", 2.5))
    out += umbrella_closed(630 - 18, 700)
    arms = ["wave_a", "wave_b", "wave_a"][k]
    pose = Pose(arms=arms, eyes="happy" if k == 2 else "open", brows="happy", mouth="open_smile", blush=1,
                tilt=3, ground="")
    out.append(ellipse(220, 708, 90, 11, "ink", None, opacity=0.15))
    out.append(him(pose, 220, 712, 0.86))
    out += mug(70, 412, 0.7, "blush", k % 3)
    return out


@page("endLast", 15, RAIN3 * 2)
def last15(k, defs):
    return outside_house(defs, k, True)
