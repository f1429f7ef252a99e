"""The lower room's windows and buttons (UI/Lower): the box dialog and its
level badges, the water purifier's window, confirmations and results, the
souvenir window, the outing window with its two destinations, the go and ad
buttons, the ad offer and the departure confirmation in both languages, and
the room bar's sticker button. Sizes are the size shown."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "menu"))

from menukit import *       # noqa: E402,F401,F403
import menukit as kit       # noqa: E402
import pieces               # noqa: E402
import ui                   # noqa: E402
import lower_room           # noqa: E402  (the purifier and the souvenirs, drawn for the room)

L = "UI/Lower/"


def t(lang, en, ru):
    return en if lang == "en" else ru


# ---------------------------------------------------------------- icons
def ic_box(s, x, y):
    s.rect(x - 20, y - 8, 40, 26, rx=4, fill=LIGHT_WOOD, sw=W_DETAIL)
    s.path("M%s %s l6 -10 h28 l6 10z" % (f(x - 20), f(y - 8)), fill=CREAM_SHADE, sw=W_DETAIL)
    s.rect(x - 5, y - 18, 10, 20, rx=2, fill=GLOW, stroke=None)


def ic_signpost(s, x, y):
    s.rect(x - 3, y - 16, 6, 36, rx=2, fill=WOOD_SHADE, sw=2.5)
    s.path("M%s %s h24 l7 7 l-7 7 h-24z" % (f(x - 16), f(y - 20)), fill=LEAF, sw=2.5)
    s.path("M%s %s h-24 l-7 7 l7 7 h24z" % (f(x + 16), f(y - 2)), fill=GLOW, sw=2.5)


def ic_souvenir(s, x, y):
    s.path("M%s %s l-14 14 h28z" % (f(x), f(y - 18)), fill=BLUSH, sw=2.5)
    s.rect(x - 16, y - 4, 32, 22, rx=4, fill=GLOW, sw=2.5)
    s.raw(sparkle(x + 18, y - 14, 6))


def ic_drops(s, x, y):
    ui.drop_shape(s, x - 10, y + 6, 9, RAIN, sw=2.5)
    ui.drop_shape(s, x + 11, y + 6, 9, BLUSH, sw=2.5)


def ic_tv(s, x, y):
    s.rect(x - 22, y - 16, 44, 32, rx=8, fill=DEEP, sw=W_DETAIL)
    s.path("M%s %s v14 l12 -7z" % (f(x - 5), f(y - 7)), fill=PAPER, stroke=None)


def ic_umbrella(s, x, y):
    s.path("M%s %s q22 -30 44 0 q-11 -6 -22 0 q-11 -6 -22 0z" % (f(x - 22), f(y - 2)), fill=GLOW, sw=2.5)
    s.path("M%s %s v22 q0 6 -6 6" % (f(x), f(y - 2)), stroke=INK, sw=3)


def ic_stickers(s, c):
    """The room bar's button: a sheet of stickers, one peeling."""
    s.rect(c - 24, c - 24, 44, 50, rx=6, fill=PAPER, sw=W_MAIN)
    s.circle(c - 10, c - 10, 7, fill=BLUSH, sw=2.5)
    s.circle(c + 8, c - 10, 7, fill=GLOW, sw=2.5)
    s.circle(c - 10, c + 10, 7, fill=LEAF, sw=2.5)
    s.path("M%s %s l14 0 l0 14z" % (f(c + 6), f(c + 12)), fill=CREAM_SHADE, sw=2.5)
    s.circle(c + 8, c + 8, 6, fill=RAIN, sw=2.5)


# ---------------------------------------------------------------- pieces
def level_badge(s, lv):
    """The level a box waits for: a heart with the number."""
    ui.heart(s, 36, 38, 26, fill=BLUSH, sw=W_DETAIL)
    text = str(lv)
    words(s, text, 36, 47, 26 if lv < 10 else 22, "en", True, PAPER)


def exchange_button(s, i):
    """Cold rain into hot (0) or hot into cold (1): a pill with the two drops
    and an arrow; its words stand in the scene under the drops."""
    fill, shade = (MIST, MIST_SHADE) if i == 0 else (CREAM, CREAM_SHADE)
    kit.embed(s, pieces.pill(240, 110, fill=fill, shade=shade), 120, 55, exact=True)
    a, b = (RAIN, BLUSH) if i == 0 else (BLUSH, RAIN)
    ui.drop_shape(s, 78, 42, 14, a, sw=W_DETAIL)
    ui.drop_shape(s, 162, 42, 14, b, sw=W_DETAIL)
    kit.arrow(s, 100, 34, 140, 34, INK, 4, 10)


def exchange(s, i):
    """What is traded: 400 cold for 10 hot (0), 20 hot for 200 cold (1)."""
    give, get = ("400", "10") if i == 0 else ("20", "200")
    a, b = (RAIN, BLUSH) if i == 0 else (BLUSH, RAIN)
    ui.drop_shape(s, 60, 70, 22, a, sw=W_MAIN)
    words(s, give, 150, 80, 40, "en", True, INK)
    kit.arrow(s, 196, 60, 236, 60, INK, 5, 12)
    ui.drop_shape(s, 290, 70, 22, b, sw=W_MAIN)
    words(s, get, 370, 80, 40, "en", True, INK)
    if i == 0:
        for dx in (-8, 8):
            s.path("M%s 30 q-5 -6 0 -12 q5 -6 0 -12" % f(290 + dx), stroke=GLOW_SHADE, sw=3)


def result(s, i):
    kit.panel(s, 0, 0, 360, 300)
    if i == 0:
        # hot rain in a steaming cup
        s.path("M120 190 h100 v-60 h-100z", fill=BLUSH, sw=W_MAIN)
        s.path("M120 130 q50 18 100 0", stroke=BLUSH_SHADE, sw=3)
        s.path("M220 146 q30 0 30 20 q0 20 -30 20", stroke=INK, sw=W_MAIN)
        s.rect(106, 188, 128, 12, rx=6, fill=CREAM_SHADE, sw=W_DETAIL)
        for x in (146, 170, 194):
            s.path("M%d 116 q-8 -12 0 -22 q8 -10 0 -22" % x, stroke=GLOW_SHADE, sw=3.5)
    else:
        # cold rain in a glass, with sparkles
        s.path("M132 100 h96 l-10 100 h-76z", fill=PALE, sw=W_MAIN)
        s.path("M136 140 h88 l-6 60 h-76z", fill=RAIN, stroke=None)
        s.path("M142 110 l8 80", stroke=PAPER, sw=5)
        s.raw(sparkle(250, 110, 12))
        s.raw(sparkle(112, 150, 9))


def goods_slot():
    s = Svg(112, 112)
    s.rect(6, 10, 100, 96, rx=18, fill=CREAM_SHADE, stroke=None)
    s.rect(6, 6, 100, 96, rx=18, fill=PAPER, sw=W_DETAIL)
    s.rect(14, 14, 84, 80, rx=12, fill=None, stroke=CREAM_SHADE, sw=3)
    return s


def goods_unknown():
    s = Svg(112, 112)
    s.ellipse(56, 60, 30, 34, fill=CREAM_SHADE, stroke=None)
    words(s, "?", 56, 76, 50, "en", True, LIGHT_WOOD_SHADE)
    return s


def goods_mark():
    s = Svg(40, 40)
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = 16 if k % 2 == 0 else 7
        pts.append((20 + r * math.cos(a), 21 + r * math.sin(a)))
    s.poly(pts, fill=GLOW, sw=W_DETAIL)
    return s


def out_place(s, i):
    """The destination in the outing window: 0 the park, 1 the city."""
    W, H = 360, 220
    s.rect(10, 14, W - 14, H - 18, rx=26, fill=CREAM_SHADE, stroke=None)
    clip_d = rrect_path(8, 8, W - 16, H - 18, 24)
    s.path(clip_d, fill=s.lin([(0, MIST), (1, PALE)]), stroke=None)
    if i == 0:
        s.path("M8 150 q90 -40 180 -10 t164 -16 v60 h-344z", fill=LEAF, stroke=None)
        s.path("M8 176 q170 -20 344 0 v26 h-344z", fill=LEAF_SHADE, stroke=None)
        for x, h, r in ((80, 76, 34), (276, 66, 30)):
            s.rect(x - 6, 150 - h, 12, h, rx=4, fill=WOOD, sw=W_DETAIL)
            s.circle(x, 150 - h, r, fill=LEAF, sw=W_DETAIL)
            s.circle(x + r * 0.6, 150 - h + 8, r * 0.6, fill=LEAF_SHADE, sw=W_DETAIL)
        s.rect(150, 132, 70, 10, rx=4, fill=WOOD, sw=W_DETAIL)
        s.rect(150, 116, 70, 10, rx=4, fill=WOOD, sw=W_DETAIL)
        for x in (158, 212):
            s.line(x, 142, x, 158, stroke=INK, sw=4)
    else:
        for x, w, h, c in ((30, 70, 110, RAIN), (106, 60, 150, MIST_SHADE), (172, 80, 96, LAVENDER),
                           (258, 70, 130, RAIN)):
            s.rect(x, 184 - h, w, h, rx=6, fill=c, sw=W_DETAIL)
            for y in range(int(196 - h), 170, 24):
                for k in range(int((w - 16) / 20)):
                    s.rect(x + 10 + k * 20, y, 10, 12, rx=2, fill=GLOW_LIGHT, stroke=None)
        s.rect(8, 182, W - 16, 20, fill=SOFT_INK, stroke=None)
        for x in range(30, W - 20, 44):
            s.rect(x, 190, 22, 4, rx=2, fill=PAPER, stroke=None)
    for x, y in ((60, 30), (140, 60), (230, 36), (300, 70), (110, 100), (250, 110)):
        s.line(x, y, x - 6, y + 18, stroke=PAPER, sw=3, stroke_opacity=0.6)
    s.path(clip_d, fill=None, sw=W_MAIN)


def go_button():
    """The departure button: a green pill with a walking boot; its word is the scene's."""
    s = pieces.pill(200, 90, fill=LEAF, shade=LEAF_SHADE)
    s.path("M30 54 v-20 h14 v12 q14 2 16 12 v4 h-30z", fill=WOOD, sw=W_DETAIL)
    return s


def ad_button():
    """The outing ad's offer: a little screen with a play mark and a half-price heart."""
    s = pieces.pill(150, 90, fill=PALE, shade=LAVENDER)
    ic_tv(s, 52, 43)
    ui.heart(s, 106, 44, 16, fill=BLUSH, sw=W_DETAIL)
    words(s, "½", 106, 52, 22, "en", True, PAPER)
    return s


def ad_offer(lang):
    s = pieces.card(560, 420, pieces.big(ic_tv))
    title = t(lang, "A short video?", "Короткое видео?")
    body = t(lang, "Watch it, and his next outing costs half the hearts and he rests only 10 minutes.",
             "Посмотрите его — и следующая прогулка стоит вдвое меньше сердец, а отдых всего 10 минут.")
    words(s, title, 280, 138, fit(title, 38, 480, lang, True), lang, True, DEEP)
    paragraph(s, body, 280, 190, 470, 27, lang, 3)
    return s


def walk_confirm(lang):
    s = pieces.card(560, 380, pieces.big(ic_umbrella))
    title = t(lang, "Off for a walk", "На прогулку")
    words(s, title, 280, 136, fit(title, 36, 480, lang, True), lang, True, DEEP)
    return s


def window_card(w, h, icon):
    s = pieces.card(w, h, pieces.big(icon))
    return s


def purifier_window():
    s = pieces.card(600, 720, pieces.big(ic_drops))
    kit.embed(s, lower_room.purifier(), 300, 235, 1.0, exact=True)
    s.rect(60, 400, 480, 60, rx=26, fill=CREAM, stroke=CREAM_SHADE, sw=3)
    return s


def goods_window():
    s = pieces.card(640, 900, pieces.big(ic_souvenir))
    # two planks the souvenirs stand on, and the paper for their words
    for y in (288, 418):
        s.rect(40, y, 560, 12, rx=5, fill=LIGHT_WOOD, sw=W_DETAIL)
    s.rect(50, 510, 540, 220, rx=22, fill=CREAM, stroke=CREAM_SHADE, sw=3)
    return s


def out_window():
    s = pieces.card(640, 900, pieces.big(ic_signpost))
    s.rect(140, 395, 360, 70, rx=30, fill=CREAM, stroke=CREAM_SHADE, sw=3)
    s.rect(170, 583, 300, 64, rx=28, fill=PALE, stroke=MIST_SHADE, sw=3)
    return s


def build():
    out = []
    out.append(save(pieces.small_round(ic_stickers), L + "btn_stickers"))
    out.append(save(window_card(600, 460, ic_box), L + "box_dialog"))
    sh = sheet(72, 72, 14, level_badge)
    out.append(save(sh, L + "level(72x72)"))
    out.append(save(purifier_window(), L + "purifier_window"))
    out.append(save(sheet(240, 110, 2, exchange_button), L + "exchange_btn(240x110)"))
    out.append(save(pieces.card(560, 340), L + "exchange_card"))
    out.append(save(sheet(420, 120, 2, exchange), L + "exchange(420x120)"))
    out.append(save(sheet(360, 300, 2, result), L + "result(360x300)"))
    out.append(save(goods_window(), L + "goods_window"))
    out.append(save(goods_slot(), L + "goods_slot"))
    out.append(save(goods_unknown(), L + "goods_unknown"))
    out.append(save(goods_mark(), L + "goods_mark"))
    out.append(save(out_window(), L + "out_window"))
    out.append(save(sheet(360, 220, 2, out_place), L + "out_place(360x220)"))
    out.append(save(go_button(), L + "btn_go"))
    out.append(save(ad_button(), L + "btn_ad"))
    for lang in LANGS:
        sfx = "" if lang == "en" else "_ru"
        out.append(save(ad_offer(lang), L + "ad_offer" + sfx))
        out.append(save(walk_confirm(lang), L + "walk_confirm" + sfx))
    return out
