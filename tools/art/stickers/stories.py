"""The stickers' picture stories: 29 little stories of two or three
pictures, one for each sticker but the all-endings one (which plays the
last ending). They are 640 x 760 pages like the ending stories, in the same
paper border, so the story window is the ending player's frame; they hold
no words, so both languages share them.

The pictures are UI/Sticker/sticker_NN, NN the picture's place in the
folder (zero-padded, so the folder's name order is the story order); each
story's first picture and length come from resources/Rules/sticker_stories.csv.
"""

import csv
import math
import os
import random

from lib import *            # noqa: F401,F403
from lib import Defs, put, ROOT
import kit
from kit import page_svg, embed_room, attic, kitchen, him, head_only, Pose, floorboards, arch_window
import furniture_up
import furniture_down
import loading
from story_talk import balloon, dots
from story_cook import spatula
from story_leaf import autumn_park, maple, AUTUMN
from story_sea import seaside
from story_park import playground
from story_city import building, car
from story_last import embed, postcard, pc_park, pc_forest, pc_city, pc_sea, box as carton

STORIES = {}


def story(number):
    """Registers the pictures of a story, in order."""
    def deco(fn):
        STORIES[number] = fn
        return fn
    return deco


def shadow(x, y, rx):
    return ellipse(x, y, rx, rx * 0.13, "ink", None, opacity=0.15)


def stand(pose, x, feet, s, **props):
    """Him standing with his shadow."""
    return [shadow(x, feet - 3, 92 * s), him(pose, x, feet, s, **props)]


def room(defs, night_time=False, win=(420, 110, 590, 380)):
    out, floor = attic(defs, True, 0.3, night_time, win)
    if night_time:
        out.append(kit.night(0.45))
    return out


def night_glow(defs, x, y, r):
    return kit.glow_fill(defs, x, y, r, "lamp", 0.45)


def umbrella_props(tilt=-3):
    return dict(upper_front=lambda: [loading.umbrella(tilt)[0]], upper_behind=lambda: [loading.umbrella(tilt)[1]])


def held(draw):
    """A prop in his hands (frame coordinates of the figure)."""
    return dict(upper_front=draw)


def heart_pop(x, y, s=14):
    return [heart(x, y, s, "blush", 3), sparkle(x + s * 1.6, y - s * 1.2, s * 0.5, "lamp")]


def puffs(x, y, k=3, color="mist", seed=1):
    rnd = random.Random(seed)
    return [ellipse(x + rnd.uniform(-30, 30), y - i * 34, 24 - i * 4, 18 - i * 3, color, "ink", 3) for i in range(k)]


# ------------------------------------------------------------------ talks (achievement 0)

@story(0)
def talk_bronze(defs):
    """First words: he peeks from behind a box, then dares a small hello."""
    a = room(defs)
    a += carton(90, 470, 230, 150)
    a += carton(120, 400, 150, 80)
    pose = Pose(arms="together", eyes="averted", look=(-5, 3), brows="worried", mouth="tiny", tilt=-5,
                extras=("sweat",), ground="")
    a.append(him(pose, 330, 700, 0.72))
    a += carton(250, 560, 190, 130)
    a += balloon(470, 150, 150, 90, 380, 250)
    a += dots(470, 150)
    b = room(defs)
    pose = Pose(arms="wave_low_a", eyes="open", look=(2, 1), brows="worried", mouth="smile_small", blush=2, tilt=4,
                extras=("shy",), ground="")
    b += stand(pose, 300, 710, 0.82)
    b += balloon(470, 140, 160, 96, 390, 240)
    b += heart_pop(462, 140, 18)
    return [a, b]


def tea_table(out, y=600):
    out += kit.table_front(y)
    return out


@story(1)
def talk_silver(defs):
    """Good talks: tea, books and the rain; then they laugh together."""
    a = room(defs)
    pose = Pose(arms="gesture", eyes="open", look=(3, 0), brows="raised", mouth="talk_a", blush=1, tilt=2, ground="")
    a.append(him(pose, 250, 840, 1.15))
    a = tea_table(a, 600)
    a += kit.teapot(120, 610, 0.8, "rain")
    a += mug(300, 614, 0.9, "cream", 1)
    a += mug(460, 614, 0.9, "mist", 2, deco="drop")
    a += balloon(470, 130, 170, 110, 380, 270)
    a.append(book_closed(470, 130, 76, 56, "blush", -8))
    a += balloon(150, 120, 140, 96, 220, 250)
    a.append(shape(drop_d(150, 134, 20), "rain", "ink", 3.5))
    b = room(defs)
    pose = Pose(arms="clasp_chest", eyes="happy", brows="happy", mouth="open_smile", blush=2, tilt=-5, ground="",
                extras=("note",))
    b.append(him(pose, 300, 860, 1.25))
    b = tea_table(b, 620)
    b += mug(220, 634, 0.9, "cream", 0)
    b += mug(420, 634, 0.9, "mist", 1, deco="drop")
    b += [sparkle(130, 260, 12, "lamp"), sparkle(520, 230, 10, "lamp"), heart(540, 330, 14, "blush", 3)]
    return [a, b]


@story(2)
def talk_gold(defs):
    """Endless chat: late into the night, a story told with his hands, and
    a heart too big to hold."""
    a = room(defs, True)
    a.append(night_glow(defs, 260, 420, 300))
    a += kit.star_sky(3, (440, 130, 570, 240), 4)
    pose = Pose(arms="cup", eyes="soft", brows="relaxed", mouth="talk_e", blush=1, tilt=-3, ground="")
    a.append(him(pose, 250, 820, 1.0, upper_front=lambda: mug(180, 360, 0.8, "cream", 1)))
    a += kit.table_front(640)
    a += mug(430, 654, 0.8, "mist", 2, deco="drop")
    a += balloon(470, 320, 160, 96, 380, 420)
    a.append(moon(450, 320, 22, "lamp"))
    a.append(kit.star(500, 316, 12, "lamp-light"))
    b = room(defs, True)
    b.append(night_glow(defs, 320, 420, 320))
    pose = Pose(arms="gesture_up", eyes="sparkle", brows="raised", mouth="talk_o", blush=1, tilt=5, ground="")
    b += stand(pose, 260, 720, 0.86)
    b += balloon(470, 170, 200, 130, 360, 320)
    b.append(cloud(470, 180, 120, 34, "sky-pale", "ink", 3))
    b.append(airplane(470, 148, 0.5, -8))
    b.append(kit.star(530, 132, 10, "lamp"))
    c = [fill_bleed("blush", None)]
    for i in range(9):
        x = 60 + (i * 73) % 540
        y = 80 + (i * 131) % 580
        c.append(heart(x, y, 10 + (i % 3) * 4, "paper", 3))
    pose = Pose(arms="heart", eyes="happy", brows="happy", mouth="grin", blush=3, tilt=-4, ground="",
                extras=(("hearts", 0.3),))
    c.append(him(pose, 320, 900, 1.4))
    return [a, b, c]


# ------------------------------------------------------------------ boxes (achievement 1)

def big_box(x, y, w, h, open_=False):
    out = [rect(x, y, w, h, "wood-light", 10, "ink", 4)]
    if open_:
        out.append(shape("M%s L%s L%s L%s Z" % (pt((x, y)), pt((x - 40, y - 46)), pt((x + w * 0.45, y - 50)),
                                                pt((x + w * 0.5, y))), "cream-shade", "ink", 4))
        out.append(shape("M%s L%s L%s L%s Z" % (pt((x + w, y)), pt((x + w + 40, y - 46)), pt((x + w * 0.55, y - 50)),
                                                pt((x + w * 0.5, y))), "cream-shade", "ink", 4))
        out.append(rect(x + 8, y, w - 16, 16, "wood-light-shade", 4, None))
    else:
        out.append(shape("M%s L%s L%s L%s Z" % (pt((x - 6, y + 14)), pt((x + 10, y - 10)), pt((x + w - 10, y - 10)),
                                                pt((x + w + 6, y + 14))), "cream-shade", "ink", 4))
        out.append(rect(x + w / 2 - 16, y - 10, 32, h * 0.6, "lamp", 3, "ink", 3))
    out.append(line("M%s L%s" % (pt((x + 12, y + h - 30)), pt((x + 40, y + h - 30))), "ink-soft", 3))
    return out


@story(3)
def box_bronze(defs):
    """Unboxing: a taped box, and a book waiting inside it."""
    a = room(defs)
    a += big_box(90, 480, 260, 190)
    pose = Pose(arms="together", eyes="open", look=(-5, 2), brows="worried", mouth="o_small", tilt=-6, ground="")
    a += stand(pose, 470, 712, 0.78)
    a += [sparkle(210, 440, 12, "lamp"), sparkle(330, 420, 8, "lamp")]
    b = room(defs)
    b += big_box(80, 520, 230, 170, True)
    pose = Pose(arms="hold_high", eyes="sparkle", brows="happy", mouth="open_smile", blush=1, tilt=3, ground="")
    b += stand(pose, 440, 712, 0.82, **held(lambda: [book_closed(180, 268, 96, 70, "leaf", -4)]))
    b += [sparkle(300, 230, 14, "lamp"), sparkle(570, 260, 10, "lamp"), sparkle(330, 330, 8, "lamp-light")]
    return [a, b]


@story(4)
def box_silver(defs):
    """Box opener: one box after another, and the room takes shape."""
    a = room(defs)
    for bx, by, bw, bh in ((40, 500, 180, 140), (60, 400, 140, 100), (430, 520, 170, 120)):
        a += carton(bx, by, bw, bh)
    pose = Pose(arms="hold", eyes="open", brows="relaxed", mouth="smile", blush=1, tilt=2, ground="",
                extras=("sweat",))
    a += stand(pose, 320, 712, 0.8, **held(lambda: [rect(118, 280, 124, 86, "wood-light", 8, "ink", 4),
                                                       rect(168, 280, 24, 50, "lamp", 2, None)]))
    b = room(defs)
    b.append(embed(defs, furniture_up.bed_frame, 2, 400, 260, 10, 390, 1.1, "bd"))
    b.append(embed(defs, furniture_up.cabinet_frame, 2, 230, 230, 420, 400, 0.9, "cb"))
    for i in range(3):
        b.append(rect(260 + i * 18, 690 - i * 10, 150, 16, "wood-light", 4, "ink", 3))
    pose = Pose(arms="down", eyes="happy", brows="happy", mouth="smile", blush=2, tilt=-4, ground="")
    b += stand(pose, 320, 714, 0.76)
    b.append(sparkle(560, 330, 12, "lamp"))
    return [a, b]


@story(5)
def box_gold(defs):
    """All unpacked: the very last box, and what he made from the empties."""
    a = room(defs)
    pose = Pose(arms="catch", eyes="sparkle", look=(0, 4), brows="raised", mouth="open_smile", blush=1, ground="")
    a.append(him(pose, 320, 700, 0.84))
    a.append(kit.glow_fill(defs, 320, 500, 190, "lamp-light", 0.55))
    a += big_box(150, 520, 340, 200, True)
    a += [sparkle(200, 420, 14, "lamp"), sparkle(450, 400, 12, "lamp"), sparkle(330, 460, 9, "lamp-light")]
    b = room(defs)
    # a cardboard house: walls, a roof, a window he looks out of
    b.append(rect(150, 420, 340, 280, "wood-light", 10, "ink", 4))
    b.append(shape("M130,430 L320,290 L510,430 Z", "cream-shade", "ink", 4))
    b.append(rect(270, 470, 120, 110, "night", 10, "ink", 4))
    b.append(head_only(Pose(eyes="happy", brows="happy", mouth="grin", blush=2), 330, 540, 0.62, 6))
    b.append(rect(270, 470, 120, 110, "none", 10, "ink", 4))
    b.append(rect(190, 600, 50, 100, "wood", 6, "ink", 4))
    b.append(line("M300,290 L300,250 M300,250 L340,262 L300,274", "ink", 3))
    b.append(shape("M300,250 L340,262 L300,274 Z", "blush", "ink", 3))
    b += [sparkle(560, 300, 12, "lamp"), sparkle(90, 360, 10, "lamp")]
    return [a, b]


# ------------------------------------------------------------------ the ladder (achievement 2)

def hatch(out, x, y, w):
    out.append(rect(x, y, w, 60, "night", 10, "ink", 4))
    out.append(rect(x - 16, y - 14, w + 32, 20, "wood-dark", 8, "ink", 4))
    return out


def ladder(x0, y0, x1, y1, rungs=6):
    out = []
    for dx in (0, 90):
        out.append(line("M%s L%s" % (pt((x0 + dx, y0)), pt((x1 + dx, y1))), "ink", 14))
        out.append(line("M%s L%s" % (pt((x0 + dx, y0)), pt((x1 + dx, y1))), "wood-light", 8))
    for i in range(1, rungs):
        t = i / rungs
        ax, ay = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        out.append(line("M%s L%s" % (pt((ax, ay)), pt((ax + 90, ay))), "ink", 12))
        out.append(line("M%s L%s" % (pt((ax, ay)), pt((ax + 90, ay))), "wood", 6))
    return out


@story(6)
def ladder_bronze(defs):
    """Down the ladder: a look down the hatch, and careful steps."""
    a, floor = attic(defs, True, 0.2, False, (420, 100, 590, 360))
    pose = Pose(arms="catch", eyes="open", look=(0, 6), brows="worried", mouth="o_small", tilt=8, ground="",
                extras=("sweat",))
    a.append(him(pose, 300, 840, 0.8))
    a.append(shape("M110,600 L470,600 L520,720 L60,720 Z", "night", "ink", 4))
    a += ladder(240, 610, 228, 748, 3)
    b = kitchen(defs)
    b += hatch([], 220, 12, 200)
    b += ladder(250, 60, 240, 748, 7)
    pose = Pose(arms="catch", eyes="open", look=(0, 4), brows="worried", mouth="wobbly", tilt=-3, ground="",
                extras=("sweat",))
    b.append(him(pose, 300, 620, 0.74))
    return [a, b]


@story(7)
def ladder_silver(defs):
    """Creaky step: the last rung, a hop, and tea upstairs."""
    a = kitchen(defs)
    a += hatch([], 100, 12, 200)
    a += ladder(130, 60, 120, 748, 7)
    pose = Pose(arms="swing", eyes="happy", brows="happy", mouth="open_smile", blush=1, tilt=4, ground="")
    a.append(shadow(420, 708, 70))
    a.append(him(pose, 420, 680, 0.8))
    a += [line("M360,714 l-14,8 M480,714 l14,8", "ink-soft", 3)]
    b, floor = attic(defs, True, 0.6, False, (420, 100, 590, 360))
    b.append(shape("M80,610 L300,610 L330,700 L50,700 Z", "night", "ink", 4))
    b += ladder(140, 620, 132, 748, 2)
    pose = Pose(arms="cup", eyes="soft", brows="relaxed", mouth="smile", blush=1, tilt=3, ground="")
    b += stand(pose, 440, 712, 0.8, **held(lambda: mug(180, 356, 0.8, "cream", 2)))
    return [a, b]


@story(8)
def ladder_gold(defs):
    """Ladder expert: a tray of tea up the ladder, the third step's creak,
    and not a drop spilt."""
    def tray():
        return [rect(110, 326, 140, 18, "wood", 8, "ink", 4)] + mug(150, 326, 0.6, "cream", 1) + \
            mug(210, 326, 0.6, "mist", 2, deco="drop")
    a = kitchen(defs)
    a += hatch([], 220, 12, 200)
    a += ladder(250, 60, 240, 748, 7)
    pose = Pose(arms="hold", eyes="open", look=(0, -3), brows="neutral", mouth="flat", ground="")
    a.append(him(pose, 300, 760, 0.78, **held(tray)))
    b = kitchen(defs)
    b += hatch([], 220, 12, 200)
    b += ladder(250, 60, 240, 748, 7)
    pose = Pose(arms="hold", eyes="open", brows="raised", mouth="o_small", ground="", extras=("sweat",))
    b.append(him(pose, 300, 600, 0.78, **held(tray)))
    for sx in (-1, 1):
        for dy in (0, 26):
            b.append(line("M%s,%s l%s,-12 l%s,12 l%s,-12" % (n(300 + sx * 80), n(600 + dy), n(sx * 18), n(sx * 18),
                                                           n(sx * 18)), "ink", 8))
            b.append(line("M%s,%s l%s,-12 l%s,12 l%s,-12" % (n(300 + sx * 80), n(600 + dy), n(sx * 18), n(sx * 18),
                                                           n(sx * 18)), "blush", 4))
    c, floor = attic(defs, True, 0.1, False, (420, 100, 590, 360))
    c.append(shape("M60,630 L260,630 L286,700 L34,700 Z", "night", "ink", 4))
    pose = Pose(arms="hold", eyes="sparkle", brows="happy", mouth="grin", blush=2, tilt=4, ground="")
    c += stand(pose, 420, 712, 0.82, **held(tray))
    c += [sparkle(560, 330, 12, "lamp"), sparkle(300, 300, 10, "lamp"), kit.star(290, 230, 14, "lamp")]
    return [a, b, c]


# ------------------------------------------------------------------ airplanes (achievement 3)

def window_view(defs, box, dusk=False, night_time=False):
    x0, y0, x1, y1 = box
    out = [rect(x0, y0, x1 - x0, y1 - y0, "wood", 18, "ink", 4)]
    top, bottom = ("lavender", "blush") if dusk else ("night-deep", "night") if night_time else ("mist", "sky-pale")
    out.append(rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, defs.linear([(0, top), (1, bottom)], 0, y0, 0, y1), 10))
    return out


def window_close(out, box):
    x0, y0, x1, y1 = box
    out.append(rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, "none", 10, "ink", 3))
    out.append(rect(x0 - 26, y1 - 10, x1 - x0 + 52, 32, "wood-light", 10, "ink", 4))
    return out


def wall_bg():
    out = [fill_bleed("cream", None)]
    for x in range(40, 640, 70):
        out.append(rect(x, 12, 24, 736, "cream-shade", 0))
    return out


@story(9)
def airplane_bronze(defs):
    """Plane spotter: an airplane crosses the window; he waves to it."""
    box = (70, 60, 570, 470)
    a = wall_bg() + window_view(defs, box)
    a.append(cloud(230, 330, 200, 50, "sky-pale", "ink", 4))
    a.append(line("M120,210 L330,184", "paper", 7))
    a.append(airplane(380, 178, 1.0, -6))
    a += rain(5, 0.3, (90, 80, 550, 450), 20, "mist", 0.55, 30, 3)
    a = window_close(a, box)
    pose = Pose(arms="point", eyes="open", look=(4, -5), brows="raised", mouth="o_small", tilt=4, ground="")
    a.append(him(pose, 250, 960, 1.0))
    b = wall_bg() + window_view(defs, box)
    b.append(cloud(420, 340, 200, 50, "sky-pale", "ink", 4))
    b.append(line("M120,200 L470,150", "paper", 7))
    b.append(airplane(520, 144, 0.8, -8))
    b = window_close(b, box)
    pose = Pose(arms="wave_a", eyes="happy", brows="happy", mouth="open_smile", blush=1, tilt=3, ground="")
    b.append(him(pose, 300, 960, 1.0))
    return [a, b]


def paper_plane(x, y, s=1.0, rot=0, fill="paper"):
    def draw():
        return [shape("M-40,0 L40,-10 L-10,14 Z", fill, "ink", 3.5), shape("M-10,14 L40,-10 L-4,4 Z", "mist", "ink", 3),
                line("M-40,0 L-4,4", "ink-soft", 2.5)]
    return put(draw, x, y, s, rot)


@story(10)
def airplane_silver(defs):
    """Sky watcher: he folds a paper airplane and sends it after the real one."""
    a = room(defs)
    a.append(embed(defs, furniture_up.desk_frame, 2, 240, 240, 260, 430, 1.3, "dk"))
    pose = Pose(arms="book", eyes="open", look=(0, 5), brows="neutral", mouth="smile_small", tilt=-3, ground="")
    a.append(him(pose, 180, 716, 0.84, upper_front=lambda: [kit.paper_sheet(130, 330, 90, 60, -8)]))
    a.append(paper_plane(470, 470, 1.1, -10))
    a.append(sparkle(540, 420, 10, "lamp"))
    box = (70, 60, 570, 470)
    b = wall_bg() + window_view(defs, box)
    b.append(cloud(440, 330, 180, 46, "sky-pale", "ink", 4))
    b.append(line("M260,150 L420,128", "paper", 6))
    b.append(airplane(470, 122, 0.7, -6))
    b.append(line("M150,420 Q260,340 330,280", "ink-soft", 3))
    b.append(paper_plane(350, 270, 1.2, -30))
    b = window_close(b, box)
    pose = Pose(arms="point", eyes="sparkle", look=(3, -5), brows="happy", mouth="open_smile", blush=1, tilt=5,
                ground="")
    b.append(him(pose, 200, 980, 0.95))
    return [a, b]


@story(11)
def airplane_gold(defs):
    """Cloud pilot: trails at dusk, blinking lights at night, and one drawn
    on the misted glass."""
    box = (70, 60, 570, 470)
    a = wall_bg() + window_view(defs, box, dusk=True)
    for i, (x, y, r) in enumerate(((180, 160, -10), (360, 230, -4), (480, 130, -12))):
        a.append(line("M%s L%s" % (pt((x - 150, y + 26)), pt((x - 30, y + 6))), "paper", 5))
        a.append(airplane(x, y, 0.55, r))
    a.append(cloud(300, 380, 260, 50, "lavender", "ink", 4))
    a = window_close(a, box)
    pose = Pose(arms="clasp_chest", eyes="sparkle", look=(0, -5), brows="raised", mouth="smile", blush=1, ground="")
    a.append(him(pose, 320, 980, 1.0))
    b = wall_bg() + window_view(defs, box, night_time=True)
    b += kit.star_sky(9, (100, 90, 540, 440), 14)
    for x, y in ((220, 200), (250, 196), (420, 300)):
        b.append(ellipse(x, y, 6, 6, "blush", "ink", 2.5))
        b.append(ellipse(x + 14, y - 2, 4, 4, "lamp-light", None))
    b = window_close(b, box)
    b.append(kit.night(0.3))
    b.append(kit.glow_fill(defs, 320, 600, 260, "lamp", 0.4))
    pose = Pose(arms="point", eyes="open", look=(3, -5), brows="happy", mouth="smile", tilt=4, ground="")
    b.append(him(pose, 260, 980, 1.0))
    c = wall_bg() + window_view(defs, box)
    c.append(rect(88, 78, 464, 374, "paper", 10, opacity=0.5))
    c.append(line("M170,300 L420,250 M240,286 L300,230 L330,268 M260,300 L300,340", "rain", 6))
    c.append(heart(460, 360, 18, "blush", 3))
    c += rain(12, 0.6, (90, 80, 550, 450), 14, "mist", 0.6, 30, 3)
    c = window_close(c, box)
    pose = Pose(arms="point", eyes="happy", brows="happy", mouth="grin", blush=2, tilt=-4, ground="")
    c.append(him(pose, 180, 980, 1.0))
    return [a, b, c]


# ------------------------------------------------------------------ the cat (achievement 4)

@story(12)
def cat_bronze(defs):
    """A cat on the sill: a visitor in the rain, and a saucer of milk."""
    box = (70, 60, 570, 470)
    a = wall_bg() + window_view(defs, box)
    a += rain(21, 0.2, (90, 80, 550, 450), 24, "mist", 0.6, 34, 3)
    a += cat(380, 452, 1.2, "cream", "wood-light", 0.2, "open")
    a = window_close(a, box)
    pose = Pose(arms="together", eyes="sparkle", look=(4, -3), brows="raised", mouth="o_small", tilt=4, ground="")
    a.append(him(pose, 170, 980, 1.0))
    b = wall_bg() + window_view(defs, box)
    b += rain(22, 0.6, (90, 80, 550, 450), 18, "mist", 0.6, 34, 3)
    b = window_close(b, box)
    b += cat(430, 472, 1.2, "cream", "wood-light", 0.6, "happy")
    b += kit.plate(330, 466, 44, "paper", "mist")
    b.append(ellipse(330, 462, 28, 6, "paper", "mist", 3))
    pose = Pose(arms="catch", eyes="happy", brows="happy", mouth="smile", blush=1, tilt=-4, ground="")
    b.append(him(pose, 160, 980, 1.0))
    return [a, b]


def towel(x, y, w, h, rot=0):
    def draw():
        out = [rect(-w / 2, -h / 2, w, h, "blush", 12, "ink", 4)]
        for k in range(3):
            out.append(line("M%s,%s L%s,%s" % (n(-w / 2 + 10), n(-h / 2 + 14 + k * 10), n(w / 2 - 10),
                                               n(-h / 2 + 14 + k * 10)), "paper", 3))
        return out
    return put(draw, x, y, 1.0, rot)


@story(13)
def cat_silver(defs):
    """Cat friend: in from the rain, dried off, asleep on the cushion."""
    a = room(defs)
    a += cat(430, 700, 1.1, "cream", "wood-light", 0.1, "open")
    for x in (380, 470, 420):
        a.append(shape(drop_d(x, 600 + (x % 3) * 30, 6), "rain", "ink", 2.5))
    pose = Pose(arms="hold", eyes="open", brows="worried", mouth="smile_small", blush=1, tilt=3, ground="")
    a += stand(pose, 200, 712, 0.8, **held(lambda: [towel(180, 350, 120, 60, -6)]))
    b = room(defs)
    b.append(put(lambda: kit.cushion(0, 0, 240, 90, "sky-pale", 0, False), 420, 660))
    b.append(put(lambda: kit.cat(0, 0, 0.9, "cream", "wood-light", 0.3, "happy"), 420, 650))
    b += kit.zz(480, 540, 16) + kit.zz(510, 500, 12)
    pose = Pose(arms="clasp_chest", eyes="happy", brows="happy", mouth="cat", blush=2, tilt=-4, ground="")
    b += stand(pose, 180, 714, 0.8)
    return [a, b]


@story(14)
def cat_gold(defs):
    """The cat's best friend: on his lap, a nap together, paw prints on
    the window."""
    a = room(defs)
    pose = Pose(arms="hug", eyes="closed", brows="relaxed", mouth="smile", blush=2, tilt=-4, ground="")

    def in_arms():
        return [group(kit.cat(0, 0, 1.25, "cream", "wood-light", 0.2, "happy"), "translate(180 410)")] + \
            kit.arms_again("hug")
    a += stand(pose, 300, 716, 0.9, **held(in_arms))
    for i in range(3):
        a.append(line("M%s,%s q10,-8 20,0" % (n(380 + i * 14), n(380 - i * 22)), "ink-soft", 3))
    b = room(defs, True)
    b.append(night_glow(defs, 220, 420, 260))
    b.append(embed(defs, furniture_up.bed_frame, 3, 400, 260, 40, 360, 1.4, "bd"))
    mt = 360 + (250 - 70) * 1.4
    b.append(head_only(Pose(eyes="closed", brows="relaxed", mouth="smile_small", blush=1), 40 + 136 * 1.4, mt - 40, 0.6,
                       -12))
    b.append(shape("M%s C%s %s %s L%s L%s Z" % (pt((40 + 150 * 1.4, mt + 6)), pt((40 + 200 * 1.4, mt - 50)),
                                              pt((40 + 300 * 1.4, mt - 40)), pt((40 + 344 * 1.4, mt - 10)),
                                              pt((40 + 344 * 1.4, mt + 60)), pt((40 + 150 * 1.4, mt + 60))),
                   "rain", "ink", 4))
    b.append(put(lambda: kit.cat(0, 0, 0.55, "cream", "wood-light", 0.2, "happy"), 440, mt - 30))
    b += kit.zz(330, 380, 16) + kit.zz(370, 340, 12) + kit.zz(500, 420, 12)
    box = (70, 60, 570, 470)
    c = wall_bg() + window_view(defs, box)
    c += rain(31, 0.4, (90, 80, 550, 450), 18, "mist", 0.6, 34, 3)
    for x, y in ((170, 380), (230, 330), (300, 300), (370, 250)):
        for dx, dy, r in ((0, 0, 10), (-12, -14, 5), (0, -18, 5), (12, -14, 5)):
            c.append(ellipse(x + dx, y + dy, r, r, "paper", None, opacity=0.7))
    c.append(heart(430, 190, 24, "paper", 3))
    c += cat(470, 452, 1.1, "cream", "wood-light", 0.7, "happy")
    c = window_close(c, box)
    pose = Pose(arms="clasp_chest", eyes="sparkle", brows="happy", mouth="grin", blush=2, tilt=4, ground="")
    c.append(him(pose, 170, 980, 1.0))
    return [a, b, c]


# ------------------------------------------------------------------ sleep (achievement 5)

def bed_scene(defs, out, lv=2, head=None, blanket="rain", x=40, y=360, s=1.4, tag="bd"):
    out.append(embed(defs, furniture_up.bed_frame, lv, 400, 260, x, y, s, tag))
    mt = y + (250 - 70) * s
    if head:
        out.append(head_only(head, x + 136 * s, mt - 40, 0.6, -12))
    out.append(shape("M%s C%s %s %s L%s L%s Z" % (pt((x + 150 * s, mt + 6)), pt((x + 200 * s, mt - 50)),
                                                pt((x + 300 * s, mt - 40)), pt((x + 344 * s, mt - 10)),
                                                pt((x + 344 * s, mt + 60)), pt((x + 150 * s, mt + 60))),
                     blanket, "ink", 4))
    return mt


@story(15)
def sleep_bronze(defs):
    """Good night: a big yawn, and asleep before the rain stops."""
    a = room(defs, True)
    a.append(night_glow(defs, 320, 420, 280))
    pose = Pose(arms="scratch", eyes="closed", brows="relaxed", mouth="talk_o", blush=1, tilt=-6, ground="")
    a += stand(pose, 300, 712, 0.84)
    a += kit.zz(430, 260, 18)
    b = room(defs, True, (420, 100, 590, 330))
    b.append(moon(505, 200, 36, "lamp"))
    b.append(kit.night(0.2))
    bed_scene(defs, b, 2, Pose(eyes="closed", brows="relaxed", mouth="smile_small", blush=1))
    b += kit.zz(300, 360, 16) + kit.zz(340, 320, 20) + kit.zz(390, 270, 24)
    return [a, b]


def sheep(x, y, s=1.0):
    def draw():
        out = [line("M-18,10 L-20,30 M16,10 L18,30", "ink", 5)]
        for dx, dy in ((-20, 0), (0, -10), (20, 0), (0, 8), (-10, -4), (12, -6)):
            out.append(ellipse(dx, dy, 16, 14, "paper", "ink", 3))
        out.append(ellipse(30, -6, 10, 12, "ink-soft", "ink", 3))
        out.append(ellipse(33, -9, 2.5, 2.5, "paper", None))
        return out
    return put(draw, x, y, s)


@story(16)
def sleep_silver(defs):
    """Sweet dreams: sheep over a fence in a dream, and a bright morning."""
    a = room(defs, True)
    mt = bed_scene(defs, a, 2, Pose(eyes="closed", brows="relaxed", mouth="cat", blush=1), y=420)
    a.append(cloud(380, 200, 380, 200, "sky-pale", "ink", 4))
    for cx, cy, r in ((220, 360, 14), (250, 330, 10)):
        a.append(ellipse(cx, cy, r, r, "sky-pale", "ink", 3))
    a.append(line("M300,270 L460,270 M320,240 L320,290 M380,240 L380,290 M440,240 L440,290", "wood", 6))
    a.append(sheep(330, 200, 1.0))
    a.append(sheep(450, 230, 0.8))
    b = room(defs, False, (420, 100, 590, 360))
    b.append(kit.glow_fill(defs, 505, 230, 220, "lamp-light", 0.6))
    b.append(ellipse(505, 190, 28, 28, "lamp", "ink", 3))
    pose = Pose(arms="swing", eyes="happy", brows="happy", mouth="open_smile", blush=1, tilt=2, ground="")
    b += stand(pose, 240, 712, 0.84)
    return [a, b]


@story(17)
def sleep_gold(defs):
    """Deep sleeper: reading in bed, the book on his nose, and morning."""
    a = room(defs, True)
    a.append(night_glow(defs, 180, 420, 260))
    mt = bed_scene(defs, a, 3, Pose(eyes="soft", look=(0, 4), brows="relaxed", mouth="smile_small"))
    a += kit.open_book(40 + 230 * 1.4, mt - 40, 110, 40, "leaf")
    b = room(defs, True)
    mt = bed_scene(defs, b, 3, Pose(eyes="closed", brows="relaxed", mouth="o_small"))
    b.append(put(lambda: [book_closed(0, 0, 90, 60, "leaf", -16)], 40 + 136 * 1.4, mt - 70))
    b += kit.zz(320, 330, 18) + kit.zz(370, 280, 22)
    c = room(defs, False, (420, 100, 590, 360))
    c.append(kit.glow_fill(defs, 505, 230, 240, "lamp-light", 0.6))
    pose = Pose(arms="cup", eyes="happy", brows="happy", mouth="smile", blush=1, tilt=-3, ground="")
    c += stand(pose, 250, 712, 0.84, **held(lambda: mug(180, 356, 0.8, "cream", 1)))
    c.append(book_closed(470, 690, 90, 30, "leaf", 0))
    return [a, b, c]


# ------------------------------------------------------------------ cooking (achievement 6)

def stove(defs, out, lv=2, x=120, y=326, s=1.55):
    out.append(embed(defs, furniture_down.gasrange, lv, 210, 200, x, y, s, "gr"))
    return out


@story(18)
def cook_bronze(defs):
    """First dish: an egg in the pan, and a little too long."""
    a = kitchen(defs)
    stove(defs, a)
    pose = Pose(arms="gesture", eyes="open", look=(-4, 4), brows="raised", mouth="smile_small", blush=1, ground="")
    a.append(shadow(484, 708, 100))
    a.append(him(pose, 484, 712, 0.86, upper_front=spatula))
    a += frying_pan(338, 432, 1.0, True, False, 1)
    b = kitchen(defs)
    stove(defs, b)
    pose = Pose(arms="gesture", eyes="happy", brows="worried", mouth="wobbly", blush=2, ground="", extras=("sweat",))
    b.append(shadow(484, 708, 100))
    b.append(him(pose, 484, 712, 0.86, upper_front=spatula))
    b += frying_pan(338, 432, 1.0, True, True)
    b += puffs(330, 380, 3, "ink-soft")
    return [a, b]


def board_with_carrots(x, y):
    out = [rect(x, y, 220, 30, "wood-light", 10, "ink", 4)]
    for i in range(5):
        out.append(ellipse(x + 30 + i * 26, y - 6, 11, 9, "sweater-shade", "ink", 3))
    out.append(shape("M%s L%s L%s Z" % (pt((x + 160, y - 4)), pt((x + 240, y - 20)), pt((x + 166, y - 18))),
                     "sweater-shade", "ink", 3))
    return out


def pot(x, y, s=1.0, fill="rain"):
    return [rect(x - 70 * s, y - 80 * s, 140 * s, 80 * s, fill, 14, "ink", 4),
            rect(x - 80 * s, y - 90 * s, 160 * s, 16 * s, "ink-soft", 6, "ink", 3.5),
            rect(x - 92 * s, y - 60 * s, 22 * s, 14 * s, "ink-soft", 5, "ink", 3),
            rect(x + 70 * s, y - 60 * s, 22 * s, 14 * s, "ink-soft", 5, "ink", 3)]


@story(19)
def cook_silver(defs):
    """Home cook: carrots chopped, a pot that simmers, a soup to taste."""
    a = kitchen(defs)
    pose = Pose(arms="book", eyes="open", look=(0, 5), brows="neutral", mouth="smile_small", ground="")
    a.append(him(pose, 320, 830, 1.0))
    a += kit.table_front(560)
    a += board_with_carrots(180, 548)
    b = kitchen(defs)
    stove(defs, b)
    b += pot(338, 436, 0.9, "rain")
    b += steam_curls(320, 330, 0.4, 1.2, 3)
    pose = Pose(arms="clasp_chest", eyes="soft", brows="relaxed", mouth="smile", blush=1, ground="")
    b.append(shadow(500, 708, 90))
    b.append(him(pose, 500, 712, 0.84))
    c = kitchen(defs)
    pose = Pose(arms="spoon", eyes="happy", brows="happy", mouth="open_smile", blush=2, tilt=3, ground="")
    c.append(him(pose, 320, 860, 1.1))
    c += kit.table_front(580)
    c += kit.bowl(300, 590, 1.3, "rain", "soup", 1)
    c += heart_pop(440, 380, 16)
    return [a, b, c]


def feast(dishes):
    """Dishes on the table: (kind, x, y, scale)."""
    out = []
    for kind, x, y, sc in dishes:
        if kind == "egg":
            out += kit.plate(x, y, 80 * sc) + kit.fried_egg(x, y - 8 * sc, 0.8 * sc)
        elif kind == "sandwich":
            out += kit.plate(x, y, 80 * sc) + kit.sandwich(x, y - 4 * sc, 0.9 * sc)
        elif kind == "rice":
            out += kit.bowl(x, y, sc, "blush", "rice", 0)
        elif kind == "greens":
            out += kit.bowl(x, y, sc, "leaf", "rice", None)
        elif kind == "stew":
            out += kit.bowl(x, y, sc, "lavender", "soup", 2)
        else:
            out += kit.bowl(x, y, sc, "rain", "soup", 1)
    return out


def chef_hat():
    return [shape("M130,84 C100,80 100,30 140,36 C150,4 210,4 220,36 C260,30 260,80 230,84 L230,110 L130,110 Z",
                  "paper", "ink", 4), line("M130,98 L230,98", "cream-shade", 3)]


@story(20)
def cook_gold(defs):
    """Kitchen master: the table full, the chef's hat, and a place set for you."""
    a = kitchen(defs)
    a += kit.table_front(470)
    a += feast([("egg", 140, 470, 1.0), ("rice", 320, 470, 1.0), ("sandwich", 500, 474, 1.0),
                ("soup", 220, 600, 0.9), ("greens", 420, 610, 0.9)])
    a += [sparkle(80, 300, 10, "lamp"), sparkle(580, 320, 12, "lamp")]
    b = kitchen(defs)
    pose = Pose(arms="clasp_chest", eyes="sparkle", brows="happy", mouth="grin", blush=2, tilt=3, ground="")
    b.append(him(pose, 320, 900, 1.25, upper_front=chef_hat))
    b += [sparkle(120, 220, 14, "lamp"), sparkle(520, 200, 12, "lamp"), kit.star(540, 300, 14, "lamp")]
    c = kitchen(defs)
    c += kit.table_front(520)
    for x in (200, 440):
        c += kit.plate(x, 530, 90)
    c += kit.fried_egg(200, 522, 0.8) + kit.fried_egg(440, 522, 0.8)
    c.append(rect(400, 560, 80, 40, "blush", 8, "ink", 3))
    c.append(heart(440, 580, 10, "paper", 2.5))
    for x in (130, 510):
        c.append(rect(x - 60, 300, 120, 200, "wood", 14, "ink", 4))
        c.append(rect(x - 50, 310, 100, 40, "wood-light", 8, None))
    c += mug(300, 500, 0.8, "cream", 2) + mug(350, 500, 0.8, "mist", 0, deco="drop")
    return [a, b, c]


# ------------------------------------------------------------------ the single achievements

@story(21)
def all_window(defs):
    """The finest window: a grimy frame, a good scrub, and curtains in the light."""
    def win(out, lv, tag):
        out.append(embed(defs, furniture_down.head_window, lv, 280, 210, 110, 90, 1.5, tag))
        return out
    a = kitchen(defs)
    a = win(a, 0, "w0")
    pose = Pose(arms="together", eyes="open", look=(0, -3), brows="worried", mouth="flat", ground="")
    a += stand(pose, 320, 712, 0.8)
    b = kitchen(defs)
    b = win(b, 3, "w3")
    pose = Pose(arms="wave_b", eyes="open", look=(3, -4), brows="neutral", mouth="smile_small", ground="",
                extras=("sweat",))
    b.append(him(pose, 320, 720, 0.8, upper_front=lambda: [rect(270, 170, 50, 36, "sky-pale", 10, "ink", 3)]))
    b.append(shadow(320, 716, 72))
    for x, y in ((440, 200), (470, 160), (500, 230), (200, 180)):
        b.append(ellipse(x, y, 12, 12, "paper", "mist-shade", 3))
    c = kitchen(defs)
    c.append(kit.glow_fill(defs, 320, 250, 300, "lamp-light", 0.55))
    c = win(c, 8, "w8")
    pose = Pose(arms="clasp_chest", eyes="sparkle", brows="happy", mouth="grin", blush=2, tilt=3, ground="")
    c += stand(pose, 320, 712, 0.8)
    c += [sparkle(100, 140, 14, "lamp"), sparkle(560, 180, 12, "lamp"), sparkle(330, 70, 10, "lamp-light")]
    return [a, b, c]


@story(22)
def all_book(defs):
    """A wall of books: a few on a plank, an armful more, the full bookcase."""
    a = room(defs)
    a.append(embed(defs, furniture_up.book_frame, 1, 210, 150, 60, 400, 1.5, "b1"))
    pose = Pose(arms="book", eyes="soft", look=(0, 5), brows="relaxed", mouth="smile_small", ground="")
    a += stand(pose, 440, 712, 0.82, **held(lambda: [book_closed(180, 350, 80, 56, "rain-deep", -6)]))
    b = room(defs)

    def stack():
        out = []
        for i, col in enumerate(("blush", "leaf", "lamp", "rain-deep", "lavender", "rain")):
            out.append(rect(124 + (i % 2) * 10 - (i % 3) * 4, 330 - i * 30, 112, 30, col, 6, "ink", 3.5))
        return out
    pose = Pose(arms="hold", eyes="open", look=(0, -4), brows="worried", mouth="o_small", tilt=-3, ground="",
                extras=("sweat",))
    b += stand(pose, 320, 712, 0.86, **held(stack))
    c = room(defs)
    c.append(embed(defs, furniture_up.book_frame, 15, 210, 150, 150, 230, 1.6, "b15"))
    pose = Pose(arms="book", eyes="soft", look=(0, 5), brows="relaxed", mouth="smile", blush=1, ground="")
    c += stand(pose, 200, 716, 0.8, **held(lambda: kit.open_book(180, 352, 96, 34, "blush")))
    c += [sparkle(520, 230, 12, "lamp"), sparkle(110, 250, 10, "lamp")]
    return [a, b, c]


@story(23)
def all_food(defs):
    """Full menu: ten dishes ticked in his notebook, then all of them at once."""
    a = wall_bg()
    a.append(rect(90, 80, 460, 600, "paper", 16, "ink", 4))
    a.append(line("M320,90 L320,670", "cream-shade", 4))
    for i in range(10):
        col, row = divmod(i, 5)
        x, y = 130 + col * 230, 130 + row * 108
        a.append(ellipse(x + 30, y + 30, 30, 30, "cream", "ink", 3))
        a.append(put(lambda: kit.fried_egg(0, 0, 0.35) if i % 3 == 0 else kit.bowl(0, 0, 0.4, "rain", "rice", None)
                     if i % 3 == 1 else kit.sandwich(0, 0, 0.4), x + 30, y + 34))
        a.append(line("M%s,%s L%s,%s" % (n(x + 76), n(y + 30), n(x + 150), n(y + 30)), "ink-soft", 3))
        a += check_mark(x + 176, y + 28, 0.8)
    b = kitchen(defs)
    pose = Pose(arms="swing", eyes="happy", brows="happy", mouth="grin", blush=2, ground="")
    b.append(him(pose, 320, 790, 0.95))
    b += kit.table_front(520)
    b += feast([("egg", 110, 526, 0.85), ("rice", 250, 530, 0.9), ("sandwich", 400, 530, 0.85),
                ("soup", 530, 534, 0.9), ("greens", 180, 650, 0.8), ("stew", 460, 660, 0.8)])
    return [a, b]


def check_mark(cx, cy, s=1.0):
    d = "M%s,%s L%s,%s L%s,%s" % (n(cx - 16 * s), n(cy + 1 * s), n(cx - 4 * s), n(cy + 13 * s), n(cx + 18 * s),
                                  n(cy - 13 * s))
    return [line(d, "ink", 11 * s), line(d, "leaf", 6 * s)]


@story(24)
def all_ingredients(defs):
    """Full icebox: the door opened on every shelf filled, and the basket."""
    a = kitchen(defs)
    a.append(embed(defs, furniture_down.icebox, 4, 190, 230, 70, 250, 1.9, "ib"))
    a.append(kit.glow_fill(defs, 250, 430, 200, "sky-pale", 0.5))
    pose = Pose(arms="catch", eyes="sparkle", brows="raised", mouth="open_smile", blush=1, tilt=4, ground="")
    a += stand(pose, 480, 712, 0.78)
    a += [sparkle(120, 230, 12, "lamp"), sparkle(380, 220, 10, "lamp")]
    b = kitchen(defs)
    pose = Pose(arms="clasp_chest", eyes="happy", brows="happy", mouth="smile", blush=2, ground="")
    b.append(him(pose, 320, 900, 1.2))
    b += kit.table_front(600)
    b.append(put(medals.ic_ingredients, 320, 560, 2.4))
    return [a, b]


@story(26)
def all_flower(defs):
    """In full bloom: a seed watered, a sprout, a flower."""
    def can():
        return [shape("M130,320 L230,320 L222,396 L138,396 Z", "leaf", "ink", 4),
                line("M228,336 L286,290", "ink", 10), line("M228,336 L286,290", "leaf", 5),
                ellipse(290, 286, 10, 7, "leaf-dark", "ink", 3),
                shape("M150,320 C150,290 210,290 210,320", None, "ink", 5)]

    def scene(lv, pose, prop=None):
        out = kitchen(defs)
        out.append(kit.glow_fill(defs, 440, 300, 260, "lamp-light", 0.5))
        out.append(rect(350, 470, 190, 24, "wood-light", 10, "ink", 4))
        for x in (372, 516):
            out.append(rect(x - 8, 494, 16, 200, "wood", 6, "ink", 4))
        out.append(embed(defs, furniture_down.flower, lv, 100, 170, 330, 82, 2.3, "fl%d" % lv))
        out.append(shadow(180, 708, 86))
        out.append(him(pose, 170, 712, 0.86, **(dict(upper_front=prop) if prop else {})))
        return out
    a = scene(1, Pose(arms="hold", eyes="open", look=(3, -2), brows="neutral", mouth="smile_small", ground=""), can)
    for i in range(3):
        a.append(shape(drop_d(430 + i * 14, 380 + i * 12, 6), "rain", "ink", 2.5))
    b = scene(5, Pose(arms="clasp_chest", eyes="sparkle", brows="raised", mouth="o_small", ground=""))
    c = scene(10, Pose(arms="clasp_chest", eyes="happy", brows="happy", mouth="grin", blush=2, tilt=4, ground=""))
    c += [sparkle(560, 120, 12, "lamp-light"), sparkle(330, 150, 10, "lamp-light"), heart(590, 260, 12, "blush", 3)]
    return [a, b, c]


# ------------------------------------------------------------------ outings (achievement 7)

def door_scene(defs, open_=False):
    out = kitchen(defs)
    out.append(rect(330, 150, 240, 460, "wood", 14, "ink", 4))
    if open_:
        out.append(rect(350, 170, 200, 440, defs.linear([(0, "mist"), (1, "leaf")], 0, 170, 0, 610), 8))
        out += rain(41, 0.3, (350, 170, 550, 600), 16, "sky-pale", 0.6, 30, 3)
        out.append(shape("M330,150 L260,190 L260,640 L330,610 Z", "wood-shade", "ink", 4))
    else:
        out.append(rect(350, 170, 200, 180, "wood-light", 8, "ink", 3))
        out.append(ellipse(540, 420, 10, 10, "lamp", "ink", 3))
    return out


@story(27)
def outing_bronze(defs):
    """First outing: the yellow umbrella at the door, and the park in the rain."""
    a = door_scene(defs, True)
    pose = Pose(arms="umbrella", eyes="sparkle", look=(4, -2), brows="raised", mouth="smile", blush=1, tilt=3,
                ground="")
    a += stand(pose, 180, 712, 0.72, **umbrella_props(-4))
    b = playground(defs, 0)
    b += kit.swing_set(470, 590, 250, 6)
    pose = Pose(arms="umbrella", eyes="happy", brows="happy", mouth="open_smile", blush=1, scarf=True, wind=3, ground="")
    b += stand(pose, 190, 712, 0.7, **umbrella_props(-2))
    b += rain(6, 0.2, (LEFT, TOP, RIGHT, BOTTOM), 40, "sky-pale", 0.6, 42, 3, lambda x, y: not (90 < x < 400 and y > 200))
    return [a, b]


@story(28)
def outing_silver(defs):
    """Day tripper: the busy wet city, and a forest path with a leaf to keep."""
    a = [sky(defs, "mist", "sky-pale")]
    a += building(20, 560, 150, 380, "lavender", seed=1)
    a += building(190, 560, 130, 300, "mist-shade", seed=2)
    a += building(340, 560, 150, 420, "rain", seed=3)
    a += building(510, 560, 120, 340, "blush", seed=4)
    a.append(rect(12, 560, 616, 188, "ink-soft", 0))
    a.append(line("M12,650 L628,650", "paper", 6))
    a.append(car(520, 720, 1.2, "lamp"))
    pose = Pose(arms="umbrella", eyes="open", look=(-3, -3), brows="raised", mouth="o_small", tilt=-3, ground="")
    a += stand(pose, 230, 720, 0.72, **umbrella_props(-3))
    a += rain(8, 0.5, (LEFT, TOP, RIGHT, BOTTOM), 50, "sky-pale", 0.6, 42, 3, lambda x, y: not (120 < x < 440 and y > 230))
    b = [sky(defs, "sky-pale", "mist")]
    b += band([(LEFT, 380), (220, 350), (420, 370), (RIGHT, 340)], "leaf-dark")
    for x, h, r in ((70, 330, 80), (560, 300, 76), (420, 230, 60)):
        b += kit.tree(x, 520, h, r, "leaf", "leaf-dark")
    b += kit.grass_ground(500)
    b.append(shape("M280,500 C300,560 250,640 190,748 L440,748 C420,640 350,560 330,500 Z", "wood-light", "ink", 4))
    pose = Pose(arms="hold_high", eyes="sparkle", brows="happy", mouth="open_smile", blush=1, tilt=3, ground="")
    b += stand(pose, 320, 716, 0.78, **held(lambda: [maple(180, 250, 34, -10, "scarf")]))
    return [a, b]


@story(29)
def outing_gold(defs):
    """Seasoned traveller: shells by the sea, dusk in the forest, and home
    with a bag of stories."""
    a = seaside(defs, 1)
    for x, y in ((120, 650), (480, 690), (560, 620)):
        a.append(shell(x, y, 0.8, "blush"))
    pose = Pose(arms="cup", eyes="happy", brows="happy", mouth="smile", blush=1, tilt=-3, ground="")
    a += stand(pose, 300, 716, 0.8, **held(lambda: [shell(180, 350, 0.7, "paper")]))
    b = [sky(defs, "lavender", "blush")]
    for x, h, r in ((80, 360, 80), (540, 340, 76), (300, 280, 66)):
        b += kit.tree(x, 560, h, r, "leaf", "leaf-dark")
    b += kit.grass_ground(540)
    pose = Pose(arms="clasp_chest", eyes="sparkle", look=(0, -4), brows="raised", mouth="smile", blush=1, ground="")
    b.append(kit.night(0.35))
    b += stand(pose, 320, 716, 0.8)
    for x, y in ((150, 300), (460, 260), (380, 420), (220, 460), (520, 480), (100, 520)):
        b.append(kit.glow_fill(defs, x, y, 40, "lamp-light", 0.6))
        b.append(ellipse(x, y, 7, 7, "lamp-light", "ink", 2.5))
    c = wall_bg()
    c.append(postcard(170, 200, 200, 150, -6, pc_park))
    c.append(postcard(450, 190, 200, 150, 5, pc_city))
    c.append(postcard(180, 400, 200, 150, 4, pc_forest))
    c.append(postcard(460, 400, 200, 150, -4, pc_sea))
    pose = Pose(arms="clasp_chest", eyes="happy", brows="happy", mouth="grin", blush=2, tilt=3, ground="")
    c.append(him(pose, 320, 1000, 1.1))
    return [a, b, c]


# ------------------------------------------------------------------ files

def table():
    with open(os.path.join(ROOT, "resources", "Rules", "sticker_stories.csv"), encoding="utf-8") as f:
        return [(int(r["story"]), int(r["first"]), int(r["pictures"])) for r in csv.DictReader(f)]


def build():
    names = []
    rows = table()
    missing = sorted(set(r[0] for r in rows) - set(STORIES))
    if missing:
        raise SystemExit("stories without pictures: %s" % missing)
    for number, first, count in rows:
        pictures = STORIES[number](Defs())
        if len(pictures) != count:
            raise SystemExit("story %d has %d pictures, the table says %d" % (number, len(pictures), count))
        for i in range(count):
            defs = Defs()
            parts = STORIES[number](defs)[i]
            rel = "UI/Sticker/sticker_%02d" % (first + i)
            write(rel + ".svg", page_svg(parts, defs))
            names.append(rel)
    # The blank page the story window shows before a story's first picture.
    write("UI/Info/story_blank.svg", page_svg([fill_bleed("paper", None)], Defs()))
    names.append("UI/Info/story_blank")
    return names
