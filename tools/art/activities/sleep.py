"""Sleep and the diary: him asleep in every bed (the bed's levels, the old
large bed and the complete bed in each of its colours), the sleeping rabbit,
the night shade, the starry night light and its switch, the time left, the
alarm, the diary button, the sleep window and its help, the diary with its
day page and its dream page (English and Russian), and their clips.

He is made of tools/art/character.py's parts, lying in the beds that
tools/art/rooms/furniture_up.py draws."""

import math
import os

import kit
from kit import *  # noqa: F401,F403
import character
import furniture_up

FOLDER = "UI/Sleep"
BED_LEVELS = 6  # head_bed's frames, levels 0 to 5
HEAD_SCALE = 0.5
HEAD_TURN = -70  # the top of his head towards the headboard, his face to us


class Sleeper:
    """Him in one bed, at one moment of his breath: 0 out, 1 in, 2 out with
    the z risen. The bed's drawing calls head() after its pillows, body()
    over its quilt and finish() last."""

    def __init__(self, frame):
        self.frame = frame
        self.at = (0, 0)

    def head(self, s, cx, cy):
        cy -= 1.5 if self.frame == 1 else 0
        self.at = (cx, cy)
        pose = character.Pose(eyes="closed", brows="relaxed", mouth="o_small" if self.frame == 1 else "smile_small",
                              blush=1)
        with character.line_scale(1 / HEAD_SCALE):
            parts = character.head(pose)
        s.raw(character.group(parts, "translate(%s %s) rotate(%d) scale(%s)" % (f(cx), f(cy), HEAD_TURN, f(HEAD_SCALE))))

    def _hump(self, x0, x1, top):
        """His shoulder, back and feet under the quilt, from the head's side."""
        lift = 3 if self.frame == 1 else 0
        length = x1 - x0
        return [(x0 - 10, top + 4), (x0 + 6, top - 14 - lift), (x0 + length * 0.22, top - 24 - lift),
                (x0 + length * 0.5, top - 25 - lift * 0.6), (x0 + length * 0.74, top - 13), (x0 + length * 0.86, top - 17),
                (x1 - 6, top - 8), (x1 + 2, top + 4)]

    def body(self, s, x0, x1, top, fill):
        pts = self._hump(x0, x1, top)
        s.path(smooth_d(pts, closed=False) + " Z", fill=fill, stroke=None)
        s.path(smooth_d(pts, closed=False), stroke=INK, sw=W_MAIN)
        # the fold where the quilt rises over his shoulder
        s.path("M%s %s q10 -8 22 -6" % (f(x0 + length_of(x0, x1) * 0.3), f(top - 10)), stroke=SOFT_INK, sw=2.5)

    def blanket(self, s, x0, x1, top, bottom, fill):
        """The mattress on the floor has no quilt: a blanket of his own."""
        pts = self._hump(x0, x1, top)
        d = smooth_d(pts, closed=False) + " L%s %s Q%s %s %s %s L%s %s Z" % (
            f(x1 + 2), f(bottom - 10), f(x1 + 2), f(bottom), f(x1 - 10), f(bottom), f(x0 - 4), f(bottom))
        s.path(d, fill=fill, sw=W_MAIN)
        for k in range(3):
            x = x0 + 40 + k * 60
            s.path("M%s %s q6 12 0 24" % (f(x), f(top + 4)), stroke=CREAM_SHADE, sw=3)

    def finish(self, s):
        cx, cy = self.at
        rise = (0, 6, 14)[self.frame]
        zz(s, cx + 34, cy - 58 - rise, 14)
        if self.frame != 1:
            zz(s, cx + 60, cy - 86 - rise, 20)


def length_of(x0, x1):
    return x1 - x0


def bed_sheets():
    made = []
    for lv in range(BED_LEVELS):
        name = "bed%d(400x260)" % lv
        sheet(400, 260, 3, lambda s, i, lv=lv: furniture_up.bed_frame(s, lv, Sleeper(i))).save(
            os.path.join(RES, FOLDER, name + ".svg"))
        made.append(("sleep%d" % lv, FOLDER + "/" + name))
    for k in range(1, 8):
        name = "bigbed%d(420x300)" % k
        if k == 1:
            draw = lambda s, i: furniture_up.big_bed(s, 1, None, Sleeper(i))  # noqa: E731
        else:
            draw = lambda s, i, k=k: furniture_up.big_bed(s, 2, furniture_up.SCHEMES[k - 2], Sleeper(i))  # noqa: E731
        sheet(420, 300, 3, draw).save(os.path.join(RES, FOLDER, name + ".svg"))
        made.append(("sleepbed%d" % k, FOLDER + "/" + name))
    for clip, picture in made:
        write_clip(clip, picture, [(0, 1.1), (1, 0.9), (2, 1.1), (1, 0.9)])
    return made


# ------------------------------------------------------------------ the rabbit
def rabbit_frame(s, i):
    """Curled up asleep, ears laid back; drawn pale, so the pet hotel's colours tint it."""
    lift = 2 if i == 1 else 0
    s.ellipse(66, 100, 54, 7, fill=INK, stroke=None, fill_opacity=0.15)
    s.ellipse(74, 76 - lift / 2, 50, 25 + lift / 2, fill=PAPER, sw=W_MAIN)
    s.circle(118, 86, 9, fill=PAPER, sw=W_DETAIL)
    for dx, rot in ((0, 62), (10, 74)):
        with s.group("rotate(%d %d %d)" % (rot, 52 + dx, 58)):
            s.ellipse(52 + dx, 40, 8, 22, fill=PAPER, sw=W_DETAIL)
            s.ellipse(52 + dx, 42, 3.5, 14, fill=BLUSH, stroke=None, fill_opacity=0.55)
    s.circle(40, 72 - lift / 2, 23, fill=PAPER, sw=W_MAIN)
    s.path("M26 70 q5 4 10 0", stroke=INK, sw=3)
    s.ellipse(24, 79, 5, 3, fill=BLUSH, stroke=None, fill_opacity=0.55)
    s.path("M17 80 q2 3 5 0", stroke=INK, sw=2.5)
    s.ellipse(46, 96, 11, 5, fill=PAPER, sw=2.5)
    zz(s, 28 + i * 4, 30 - i * 8, 12 + i * 3)


def rabbit():
    sheet(130, 110, 2, rabbit_frame).save(os.path.join(RES, FOLDER, "rabbit(130x110).svg"))
    write_clip("rabbit_sleep", FOLDER + "/rabbit(130x110)", [(0, 1.3), (1, 1.3)])


# ---------------------------------------------------------- night in the room
CW, CH = 722, 1282


def shade():
    s = Svg(CW, CH)
    g = s.rad([(0, NIGHT, 0.42), (0.55, NIGHT, 0.58), (1, NIGHT_DEEP, 0.72)], 361, 380, 900, user=True)
    s.rect(0, 0, CW, CH, fill=g, stroke=None)
    return s


def night_light_frame(s, i):
    """Stars and a moon thrown on the walls and the roof by the night light."""
    r = Rng(2024)
    spots = []
    while len(spots) < 34:
        x, y = r.uniform(30, CW - 30), r.uniform(40, CH * 0.62)
        if all((x - a) ** 2 + (y - b) ** 2 > 70 ** 2 for a, b, _ in spots) and not (250 < x < 470 and 250 < y < 470):
            spots.append((x, y, r.uniform(7, 15)))
    for k, (x, y, size) in enumerate(spots):
        bright = (k + i) % 2 == 0
        kit.glow(s, x, y, size * (2.6 if bright else 1.8), 0.45 if bright else 0.3)
        kit.star(s, x, y, size * (1 if bright else 0.75), fill=GLOW_LIGHT, sw=2.5, stroke=None)
    kit.glow(s, 560, 190, 110, 0.4)
    kit.moon(s, 560, 190, 46, fill=GLOW_LIGHT, sw=2.5)


def night_light():
    sheet(CW, CH, 2, night_light_frame).save(os.path.join(RES, FOLDER, "night_light(722x1282).svg"))
    write_clip("night_light", FOLDER + "/night_light(722x1282)", [(0, 0.9), (1, 0.9)])


def time_badge():
    s = Svg(200, 80)
    s.rect(8, 12, 184, 60, rx=30, fill=NIGHT_DEEP, stroke=None)
    s.rect(6, 6, 186, 62, rx=31, fill=NIGHT, sw=W_MAIN)
    kit.moon(s, 40, 37, 20, fill=GLOW)
    kit.star(s, 64, 20, 5, fill=GLOW_LIGHT, sw=2.5)
    return s


def switch_frame(s, i):
    s.rect(10, 10, 58, 80, rx=14, fill=CREAM_SHADE, stroke=None)
    s.rect(6, 6, 60, 80, rx=14, fill=CREAM, sw=W_MAIN)
    s.rect(20, 22, 32, 48, rx=9, fill=PAPER, sw=W_DETAIL)
    if i:
        kit.glow(s, 36, 34, 24, 0.5)
        s.rect(24, 26, 24, 20, rx=6, fill=GLOW, sw=W_DETAIL)
        kit.star(s, 36, 36, 6, fill=PAPER, sw=2.5, stroke=None)
    else:
        s.rect(24, 46, 24, 20, rx=6, fill=MIST_SHADE, sw=W_DETAIL)
        kit.star(s, 36, 56, 6, fill=MIST, sw=2.5, stroke=None)
    for y in (14, 78):
        s.circle(36, y, 2.6, fill=SOFT_INK, stroke=None)


def alarm():
    s = ui.round_button(lambda s, c: None, PAPER, 84)
    c = 42
    for dx in (-1, 1):
        s.path("M%s %s q%s -10 %s -2" % (f(c + dx * 10), f(c - 16), f(dx * 6), f(dx * 16)), fill=BLUSH_SHADE, sw=W_DETAIL)
    s.circle(c, c + 2, 19, fill=BLUSH, sw=W_DETAIL)
    s.circle(c, c + 2, 13, fill=PAPER, stroke=None)
    s.path("M%s %s v-8 M%s %s l6 4" % (f(c), f(c + 2), f(c), f(c + 2)), stroke=INK, sw=3)
    # the ad's mark: a small play button
    s.circle(c + 18, c + 18, 11, fill=RAIN, sw=2.5)
    s.path("M%s %s l8 5 -8 5 Z" % (f(c + 15), f(c + 13)), fill=PAPER, stroke=None)
    return s


def diary_button():
    s = Svg(96, 96)
    s.ellipse(48, 88, 34, 5, fill=INK, stroke=None, fill_opacity=0.15)
    with s.group("rotate(-8 48 50)"):
        s.rect(22, 18, 52, 64, rx=8, fill=CREAM, sw=W_DETAIL)
        s.rect(18, 14, 52, 66, rx=8, fill=RAIN, sw=W_MAIN)
        s.rect(18, 14, 12, 66, rx=6, fill=DEEP, sw=W_DETAIL)
        ui.heart(s, 48, 44, 10, fill=BLUSH, sw=2.5)
        s.path("M58 78 v14 l5 -4 5 4 v-14", fill=BLUSH, sw=2.5)
    kit.star(s, 78, 18, 10, fill=GLOW, sw=2.5)
    return s


# ---------------------------------------------------------------- the windows
TEXT = {
    "en": {"title": "Time for bed?", "help": "Sleep and the diary", "day": "Dear diary,",
           "dream": "Last night I dreamt..."},
    "ru": {"title": "Пора спать?", "help": "Сон и дневник", "day": "Дорогой дневник,",
           "dream": "Сегодня мне снилось..."},
}


def title_band(s, w, text, lang, y=24, h=64):
    s.rect(34, y, w - 68, h, rx=h / 2, fill=s.lin([(0, LIGHT_WOOD), (1, WOOD)]), sw=W_MAIN)
    s.line(34 + h / 2, y + 12, w - 34 - h / 2, y + 12, stroke=CREAM, sw=3)
    words(s, text, w / 2, y + h * 0.68, fit(text, 36, w - 200, lang, True), lang, True, PAPER)


def sleep_window(lang):
    w, h = 600, 560
    s = Svg(w, h)
    panel(s, 0, 0, w, h)
    title_band(s, w, TEXT[lang]["title"], lang)
    # a window of the night: the moon, stars and a sleepy z
    s.rect(150, 110, 300, 196, rx=40, fill=s.lin([(0, NIGHT_DEEP), (1, NIGHT)]), sw=W_MAIN)
    kit.glow(s, 250, 196, 80, 0.35)
    kit.moon(s, 250, 200, 48)
    for x, y, r in ((350, 150, 9), (400, 220, 7), (190, 150, 6), (330, 270, 5)):
        kit.star(s, x, y, r, fill=GLOW_LIGHT, sw=2.5)
    zz(s, 330, 196, 22)
    zz(s, 366, 166, 14)
    return s


def help_picture(lang):
    w, h = 600, 800
    s = Svg(w, h)
    panel(s, 0, 0, w, h)
    title_band(s, w, TEXT[lang]["help"], lang)
    hours = kit.rule("waits", "wait", "sleep", "hours")
    short = kit.rule("waits", "wait", "sleep_shortened", "hours")
    love = kit.rule("home_rewards", "event", "diary", "love_points")
    cold = kit.rule("home_rewards", "event", "diary", "cold_rain")
    hot = kit.rule("home_rewards", "event", "diary", "hot_rain")
    rows = {
        "en": [
            "Touch his bed to put him to sleep. He sleeps %d hours on the clock, also while the game is closed." % hours,
            "When he wakes, his diary waits by the bed. Reading it gives %d love, %d cold rain and %d hot rain."
            % (love, cold, hot),
            "With the light switch from the shop, the night light shines over the room while he sleeps.",
            "Every sleep counts for an achievement. A short video can make a sleep %d hours." % short,
        ],
        "ru": [
            "Коснитесь кровати, чтобы уложить его спать. Он спит %d часов по часам, даже когда игра закрыта." % hours,
            "Когда он проснётся, у кровати будет ждать дневник. За чтение: %d любви, %d холодной и %d тёплой воды."
            % (love, cold, hot),
            "С выключателем из магазина, пока он спит, над комнатой светит ночник.",
            "Каждый сон идёт в достижение. Короткое видео сократит сон до %d часов." % short,
        ],
    }[lang]
    kit.icon_rows(s, [icon_bed, icon_diary, icon_light, icon_medal], rows, lang)
    return s


def icon_bed(s, cx, cy):
    s.rect(cx - 38, cy - 4, 76, 22, rx=6, fill=PALE, sw=W_DETAIL)
    s.rect(cx - 42, cy - 26, 12, 48, rx=4, fill=WOOD, sw=W_DETAIL)
    s.rect(cx - 28, cy - 16, 26, 14, rx=7, fill=PAPER, sw=2.5)
    s.path("M%s %s q20 -14 42 -4 v14 h-42 z" % (f(cx - 4), f(cy - 2)), fill=RAIN, sw=2.5)
    zz(s, cx + 22, cy - 26, 12)


def icon_diary(s, cx, cy):
    s.rect(cx - 26, cy - 32, 52, 64, rx=8, fill=RAIN, sw=W_DETAIL)
    s.rect(cx - 26, cy - 32, 12, 64, rx=6, fill=DEEP, sw=2.5)
    ui.heart(s, cx + 6, cy - 4, 10, fill=BLUSH, sw=2.5)


def icon_light(s, cx, cy):
    kit.glow(s, cx, cy, 40, 0.5)
    kit.moon(s, cx - 6, cy + 2, 22)
    kit.star(s, cx + 22, cy - 18, 8, fill=GLOW_LIGHT, sw=2.5)


def icon_medal(s, cx, cy):
    s.path("M%s %s l-10 30 10 -6 6 10 6 -30" % (f(cx - 8), f(cy + 4)), fill=BLUSH, sw=2.5)
    s.path("M%s %s l10 30 -10 -6 -6 10 -6 -30" % (f(cx + 8), f(cy + 4)), fill=RAIN, sw=2.5)
    s.circle(cx, cy - 6, 22, fill=P["gold"], sw=W_DETAIL)
    kit.moon(s, cx - 2, cy - 6, 11, fill=P["gold-light"], sw=2.5)


# The diary: a notebook with its page, day or dream; the text box (580 x 330)
# lies at 60 .. 640, 275 .. 605 of the page.
DW, DH = 700, 800


def diary():
    s = Svg(DW, DH)
    s.rect(12, 20, DW - 20, DH - 28, rx=36, fill=DEEP_SHADE, stroke=None)
    s.rect(6, 12, DW - 20, DH - 28, rx=36, fill=RAIN, sw=W_MAIN)
    s.rect(24, 30, DW - 56, DH - 64, rx=24, fill=CREAM_SHADE, sw=W_DETAIL)
    # the ribbon marker down the right
    s.path("M590 %d v52 l12 -10 12 10 v-52" % (DH - 46), fill=BLUSH, sw=W_DETAIL)
    return s


def page(lang, dream):
    s = Svg(DW, DH)
    x0, y0, x1, y1 = 30, 36, DW - 38, DH - 44
    if dream:
        s.rect(x0, y0, x1 - x0, y1 - y0, rx=22, fill=s.lin([(0, NIGHT_DEEP), (1, NIGHT)]), sw=W_MAIN)
        r = Rng(7)
        for _ in range(26):
            x, y = r.uniform(x0 + 24, x1 - 24), r.uniform(y0 + 24, y1 - 24)
            if 250 <= y <= 630:
                continue
            kit.star(s, x, y, r.uniform(4, 8), fill=GLOW_LIGHT, sw=2.5, stroke=None)
        kit.glow(s, 570, 700, 70, 0.35)
        kit.moon(s, 570, 700, 34)
        for x, y, sz in ((120, 690, 18), (160, 660, 12)):
            zz(s, x, y, sz, fill=MIST)
        ink = PAPER
    else:
        s.rect(x0, y0, x1 - x0, y1 - y0, rx=22, fill=PAPER, sw=W_MAIN)
        s.rect(x0 + 12, y0 + 12, x1 - x0 - 24, y1 - y0 - 24, rx=14, fill=None, stroke=CREAM_SHADE, sw=3)
        # a cup of tea and the rain at the foot of the page
        s.path("M500 676 h70 v18 q0 28 -35 28 q-35 0 -35 -28 z", fill=CREAM, sw=W_DETAIL)
        s.path("M570 684 q18 0 18 14 q0 14 -20 12", stroke=INK, sw=W_DETAIL)
        for dx in (-14, 8):
            s.path("M%d 664 q-6 -8 0 -16 q6 -8 0 -16" % (535 + dx), stroke=MIST_SHADE, sw=3)
        for x, y in ((120, 680), (160, 712), (210, 676)):
            ui.drop_shape(s, x, y, 8, RAIN, sw=2.5)
        ink = INK
    heading = TEXT[lang]["dream" if dream else "day"]
    words(s, heading, DW / 2, 170, fit(heading, 44, 520, lang, True), lang, True, ink)
    s.line(150, 196, DW - 150, 196, stroke=BLUSH if not dream else GLOW, sw=3)
    # rings of the binding at the top
    for k in range(6):
        x = 150 + k * 80
        s.rect(x - 7, 18, 14, 40, rx=7, fill=MIST_SHADE, sw=W_DETAIL)
    return s


def build():
    made = bed_sheets()
    rabbit()
    for pic, name in ((shade(), "shade"), (time_badge(), "time_badge"), (alarm(), "alarm"),
                      (diary_button(), "diary_button"), (diary(), "diary")):
        save(pic, FOLDER + "/" + name)
    night_light()
    sheet(76, 96, 2, switch_frame).save(os.path.join(RES, FOLDER, "switch(76x96).svg"))
    for lang in LANGS:
        tail = "" if lang == "en" else "_ru"
        save(sleep_window(lang), FOLDER + "/window" + tail)
        save(help_picture(lang), FOLDER + "/help" + tail)
        save(page(lang, False), FOLDER + "/day_page" + tail)
        save(page(lang, True), FOLDER + "/dream_page" + tail)
    return made


PICTURES = [
    ("bed0(400x260)", "him asleep on the mattress of bed level 0, three frames of his breath; `bed1` to `bed5` the same in each bed level (the room's `head_bed` frames), each played by `Anim/sleep0` to `Anim/sleep5`"),
    ("bigbed1(420x300)", "him asleep in the old large bed (`Anim/sleepbed1`); `bigbed2` to `bigbed7` in the complete bed in each of its six colours, the room's `big_bed_colour` frames (`Anim/sleepbed2` to `Anim/sleepbed7`)"),
    ("rabbit(130x110)", "the rabbit curled up asleep, two frames (`Anim/rabbit_sleep`); drawn pale, so the pet hotel's colours tint it"),
    ("shade", "the night shade over the room while he sleeps (`night`, 42 to 72 %)"),
    ("night_light(722x1282)", "the night light's stars and moon on the walls and the roof, two twinkling frames (`Anim/night_light`)"),
    ("switch(76x96)", "the night light's switch: frame 0 off, 1 on"),
    ("time_badge", "the time left of the sleep, on a night pill with the moon; the time is a text"),
    ("alarm", "the alarm button: the sleep ad's offer (shown only where the ad is)"),
    ("diary_button", "his diary waiting on the wall above the bed"),
    ("window", "the sleep window, with its title (`window_ru` in Russian); the question is a text"),
    ("help", "the sleep's help (`help_ru`), quoting Rules/waits and Rules/home_rewards"),
    ("diary", "the diary: the notebook under its page"),
    ("day_page", "a day's page with its heading (`day_page_ru`); the entry is a text in the box 580 x 330"),
    ("dream_page", "a dream's page, night blue with stars (`dream_page_ru`)"),
]
