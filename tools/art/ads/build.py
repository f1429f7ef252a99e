#!/usr/bin/python3
"""Builds the rewarded offers' pictures (UI/Ads/*) and their section of
docs/art-inventory.md: the ad button, the offer windows of the talk refill,
the outing and city shortcuts, the milk and the sleep (both languages), the
waiting screen with its fifteen pictures, its two noise pictures and its help,
the notice, the dark overlay, the privacy button, the desktop's sponsor cards
and the consent dialog.

    /usr/bin/python3 tools/art/ads/build.py

Words in the pictures are set in the game's fonts (tools/art/textpath); the
consent dialog's words are texts of its scene, as the player must be able to
read them at any size.
"""

import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "menu"))

import menukit as kit  # noqa: E402
from menukit import *  # noqa: E402,F401,F403
import pieces  # noqa: E402

HEADING = "## Rewarded offers and consent"
A = "UI/Ads/"
USE = {}
CHAR = "UI/Char/char_12(360x560)"
SCREEN_W, SCREEN_H = 300, 200  # the waiting screen's picture


def save(s, path, use):
    USE[A + (path[:-3] if path.endswith("_ru") else path)] = use
    return kit.save(s, A + path)


# ------------------------------------------------------------------ small pieces

def tv(s, x, y, k=1.0, screen=MIST):
    """A little television: the offers' sign."""
    w, h = 52 * k, 38 * k
    s.path("M%s %s l%s %s M%s %s l%s %s" % (f(x - 8 * k), f(y - h / 2 - 10 * k), f(8 * k), f(10 * k),
                                            f(x + 10 * k), f(y - h / 2 - 12 * k), f(-10 * k), f(12 * k)),
           stroke=INK, sw=W_DETAIL)
    s.rect(x - w / 2, y - h / 2, w, h, rx=9 * k, fill=LIGHT_WOOD, sw=W_MAIN)
    s.rect(x - w / 2 + 6 * k, y - h / 2 + 6 * k, w - 20 * k, h - 12 * k, rx=5 * k, fill=screen, sw=W_DETAIL)
    s.circle(x + w / 2 - 7 * k, y - 4 * k, 2.6 * k, fill=INK, stroke=None)
    s.circle(x + w / 2 - 7 * k, y + 6 * k, 2.6 * k, fill=INK, stroke=None)
    px = x - 7 * k
    s.path("M%s %s l%s %s l%s %s z" % (f(px - 5 * k), f(y - 8 * k), f(13 * k), f(8 * k), f(-13 * k), f(8 * k)),
           fill=PAPER, stroke=None)


def draw_ad_button(s, c):
    s.circle(c, c, 36, fill=GLOW_LIGHT, stroke=None)
    tv(s, c, c + 6, 1.05)


def ad_button():
    return pieces.small_round(draw_ad_button, PAPER, 76)


def ic_tv(s, x, y):
    tv(s, x, y + 3, 0.62)


# ------------------------------------------------------------------ offer windows

OFFERS = {
    "talk": ({"en": "Refill your talks?", "ru": "Восстановить разговоры?"},
             {"en": "Watch a short sponsor video and talks go back to 5.",
              "ru": "Посмотрите короткое видео спонсора — и разговоров снова станет 5."}),
    "outing": ({"en": "Leave sooner?", "ru": "Выйти пораньше?"},
               {"en": "Watch a short sponsor video and the wait before the next outing gets shorter.",
                "ru": "Посмотрите короткое видео спонсора — и ждать следующей прогулки придётся меньше."}),
    "city": ({"en": "Catch an earlier bus?", "ru": "Успеть на ранний автобус?"},
             {"en": "Watch a short sponsor video and the bus to the seaside comes sooner.",
              "ru": "Посмотрите короткое видео спонсора — и автобус к морю придёт раньше."}),
    "milk": ({"en": "Double the milk?", "ru": "Двойное молоко?"},
             {"en": "Watch a short sponsor video and this delivery pays double.",
              "ru": "Посмотрите короткое видео спонсора — и эта доставка принесёт вдвое больше."}),
    "sleep": ({"en": "Wake him sooner?", "ru": "Разбудить пораньше?"},
              {"en": "Watch a short sponsor video and this sleep ends 2 hours earlier.",
               "ru": "Посмотрите короткое видео спонсора — и сон закончится на 2 часа раньше."}),
}


def motif(s, kind, x, y):
    """What the offer gives, drawn beside the character."""
    if kind == "talk":
        s.path("M%s %s h96 q16 0 16 16 v34 q0 16 -16 16 h-50 l-22 18 4 -18 h-28 q-16 0 -16 -16 v-34 q0 -16 16 -16 z"
               % (f(x - 56), f(y - 50)), fill=PAPER, sw=W_MAIN)
        words(s, "5", x, y + 6, 46, "en", True, DEEP)
    elif kind in ("outing", "city"):
        s.circle(x, y - 8, 44, fill=PAPER, sw=W_MAIN)
        s.path("M%s %s V%s L%s %s" % (f(x), f(y - 36), f(y - 8), f(x + 22), f(y + 4)), stroke=INK, sw=5)
        s.path("M%s %s a52 52 0 0 1 %s %s" % (f(x - 56), f(y + 20), f(30), f(-76)), stroke=BLUSH, sw=6)
        s.path("M%s %s l-6 -16 l16 4" % (f(x - 30), f(y - 60)), stroke=BLUSH, sw=6)
        if kind == "city":
            s.rect(x - 40, y + 46, 80, 34, rx=10, fill=RAIN, sw=W_DETAIL)
            s.rect(x - 30, y + 52, 24, 14, rx=3, fill=PALE, sw=2.5)
            s.rect(x + 4, y + 52, 24, 14, rx=3, fill=PALE, sw=2.5)
    elif kind == "milk":
        for dx in (-30, 30):
            bx = x + dx
            s.path("M%s %s h24 v14 l10 16 v54 q0 8 -8 8 h-28 q-8 0 -8 -8 v-54 l10 -16 z" % (f(bx - 12), f(y - 62)),
                   fill=PAPER, sw=W_MAIN)
            s.rect(bx - 14, y - 66, 28, 10, rx=4, fill=RAIN, sw=W_DETAIL)
        words(s, "×2", x, y + 58, 34, "en", True, BLUSH)
    elif kind == "sleep":
        s.path("M%s %s a40 40 0 1 0 44 52 a32 32 0 1 1 -44 -52 z" % (f(x - 8), f(y - 48)), fill=GLOW, sw=W_MAIN)
        for k, (zx, zy, zs) in enumerate(((34, -54, 22), (50, -78, 17))):
            words(s, "z", x + zx, y + zy, zs, "en", True, DEEP)
        words(s, "−2h", x, y + 64, 30, "en", True, BLUSH)


def offer_window(kind, lang):
    title, body = OFFERS[kind]
    s = pieces.card(600, 560, pieces.big(ic_tv))
    words(s, title[lang], 300, 140, fit(title[lang], 40, 520, lang, True), lang, True, DEEP)
    # the character and what the offer gives
    s.rect(60, 170, 480, 210, rx=26, fill=PALE, sw=W_DETAIL)
    for i in range(7):
        x0 = 80 + i * 68
        s.path("M%s 186 l-8 18" % f(x0), stroke=MIST, sw=3)
    kit.embed_file(s, CHAR, 200, 300, 0.36, frame=0)
    motif(s, kind, 400, 280)
    kit.paragraph(s, body[lang], 300, 430, 500, 28, lang, 3, fill=SOFT_INK)
    return s


# ------------------------------------------------------------------ waiting screen

def waiting_window(lang):
    s = Svg(620, 760)
    kit.wood_frame(s, 0, 0, 620, 760)
    # the set's screen sits where the scene puts the picture: 300 x 200 at the top
    s.rect(142, 86, 336, 236, rx=26, fill=DARK_WOOD, sw=W_MAIN)
    s.rect(160, 104, 300, 200, rx=14, fill=NIGHT, sw=W_DETAIL)
    for dx in (-30, 30):
        s.circle(310 + dx, 344, 10, fill=LIGHT_WOOD, sw=W_DETAIL)
    line = {"en": "Can't see it yet. Try later.", "ru": "Пока недоступно. Попробуйте позже."}[lang]
    words(s, line, 310, 420, fit(line, 34, 520, lang, True), lang, True, DEEP)
    sub = {"en": "The sponsor videos are resting for a while.",
           "ru": "Видео спонсоров ненадолго отдыхают."}[lang]
    words(s, sub, 310, 466, fit(sub, 26, 520, lang), lang, False, SOFT_INK)
    return s


def screen_scene(s, i):
    """Fifteen little programmes on the waiting set."""
    W, H = SCREEN_W, SCREEN_H
    sky = (PALE, MIST, NIGHT, GLOW_LIGHT, CREAM)[i % 5]
    s.rect(0, 0, W, H, rx=12, fill=sky, stroke=None)
    ground = (LEAF, LIGHT_WOOD, DEEP, LEAF_SHADE, CREAM_SHADE)[i % 5]
    s.rect(0, 150, W, 50, fill=ground, stroke=None)
    cx, cy = 150, 100
    if i == 0:  # rain on an umbrella
        for k in range(12):
            s.path("M%s %s l-6 14" % (f(20 + k * 24), f(20 + (k * 37) % 60)), stroke=RAIN, sw=3)
        s.path("M90 120 q60 -80 120 0 z", fill=GLOW, sw=W_MAIN)
        s.path("M150 120 v40 q0 10 -10 10", stroke=INK, sw=W_DETAIL)
    elif i == 1:  # a teacup steaming
        s.path("M110 110 h80 v20 q0 30 -40 30 q-40 0 -40 -30 z", fill=PAPER, sw=W_MAIN)
        s.path("M190 118 q22 0 18 18 q-4 12 -18 10", stroke=INK, sw=W_DETAIL)
        for dx in (-16, 0, 16):
            s.path("M%s 96 q-8 -12 0 -24 q8 -12 0 -24" % f(150 + dx), stroke=PAPER, sw=4)
    elif i == 2:  # the moon and stars
        s.path("M170 40 a44 44 0 1 0 40 60 a36 36 0 1 1 -40 -60 z", fill=GLOW, sw=W_MAIN)
        for (x, y) in ((60, 40), (90, 90), (240, 50), (260, 120), (40, 120)):
            sparkle_at(s, x, y, 9)
    elif i == 3:  # a cat asleep
        s.ellipse(150, 140, 60, 26, fill=LIGHT_WOOD, sw=W_MAIN)
        s.circle(100, 126, 22, fill=LIGHT_WOOD, sw=W_MAIN)
        s.path("M84 110 l4 -16 l10 12 M108 106 l8 -14 l4 16", fill=LIGHT_WOOD, sw=W_DETAIL)
        s.path("M90 128 q5 4 10 0 M104 128 q5 4 10 0", stroke=INK, sw=2.5)
        s.path("M210 140 q30 -10 20 -36", stroke=INK, sw=W_MAIN)
    elif i == 4:  # a book open
        s.path("M150 90 q-40 -16 -80 0 v60 q40 -16 80 0 z", fill=PAPER, sw=W_MAIN)
        s.path("M150 90 q40 -16 80 0 v60 q-40 -16 -80 0 z", fill=PAPER, sw=W_MAIN)
        for k in range(3):
            s.path("M%s %s h44" % (f(88), f(104 + k * 12)), stroke=SOFT_INK, sw=2.5)
            s.path("M%s %s h44" % (f(168), f(104 + k * 12)), stroke=SOFT_INK, sw=2.5)
    elif i == 5:  # a heart balloon
        s.path("M150 150 q-10 20 6 40", stroke=INK, sw=2.5)
        ui_heart(s, 150, 96, 40)
    elif i == 6:  # a little house in the rain
        s.rect(100, 96, 100, 60, fill=CREAM, sw=W_MAIN)
        s.path("M88 100 L150 50 L212 100 z", fill=BLUSH, sw=W_MAIN)
        s.rect(138, 118, 24, 38, rx=4, fill=WOOD, sw=W_DETAIL)
        s.rect(110, 110, 20, 18, rx=3, fill=GLOW_LIGHT, sw=2.5)
    elif i == 7:  # a potted plant
        s.path("M124 120 h52 l-8 40 h-36 z", fill=WOOD, sw=W_MAIN)
        for a in (-40, -10, 20, 50):
            r = math.radians(a - 90)
            s.path("M150 120 q%s %s %s %s" % (f(20 * math.cos(r + 0.6)), f(-30), f(60 * math.cos(r)), f(60 * math.sin(r))),
                   stroke=LEAF_SHADE, sw=5)
            s.ellipse(150 + 60 * math.cos(r), 120 + 60 * math.sin(r), 12, 8, fill=LEAF, sw=2.5)
    elif i == 8:  # a clock
        s.circle(cx, cy - 10, 50, fill=PAPER, sw=W_MAIN)
        s.path("M150 60 V90 L174 102", stroke=INK, sw=5)
    elif i == 9:  # a bird on a wire
        s.path("M0 80 q150 30 300 0", stroke=SOFT_INK, sw=3)
        s.ellipse(150, 80, 26, 18, fill=RAIN, sw=W_MAIN)
        s.circle(170, 70, 12, fill=RAIN, sw=W_DETAIL)
        s.path("M182 70 l10 3 l-10 3", fill=GLOW, sw=2.5)
    elif i == 10:  # snow
        for k in range(18):
            x, y = 16 + (k * 53) % 270, 14 + (k * 29) % 130
            s.circle(x, y, 4 + (k % 3), fill=PAPER, stroke=None)
        s.path("M0 150 q150 -30 300 0 v50 h-300 z", fill=PAPER, stroke=None)
    elif i == 11:  # a paper boat
        s.path("M90 130 h120 l-20 24 h-80 z", fill=PAPER, sw=W_MAIN)
        s.path("M150 70 v60 h-40 z", fill=CREAM, sw=W_DETAIL)
        s.path("M0 160 q30 -10 60 0 t60 0 t60 0 t60 0 t60 0", stroke=PALE, sw=4)
    elif i == 12:  # a star falling
        s.path("M60 40 L200 120", stroke=GLOW_LIGHT, sw=6)
        sparkle_at(s, 210, 126, 22)
    elif i == 13:  # a rainbow
        for k, col in enumerate((BLUSH, GLOW, LEAF, RAIN, LAVENDER)):
            r = 110 - k * 14
            s.path("M%s 150 a%s %s 0 0 1 %s 0" % (f(150 - r), f(r), f(r), f(2 * r)), stroke=col, sw=12, cap=False)
    else:  # a leaf on the wind
        s.path("M40 60 q80 -40 140 10 t120 0", stroke=PAPER, sw=4)
        s.path("M150 80 q30 -30 60 0 q-30 30 -60 0 z", fill=LEAF, sw=W_MAIN)
        s.path("M150 80 h60", stroke=LEAF_SHADE, sw=2.5)


def sparkle_at(s, x, y, r):
    s.path("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        f(x), f(y - r), f(x + r * 0.28), f(y - r * 0.28), f(x + r), f(y), f(x + r * 0.28), f(y + r * 0.28),
        f(x), f(y + r), f(x - r * 0.28), f(y + r * 0.28), f(x - r), f(y), f(x - r * 0.28), f(y - r * 0.28)),
        fill=GLOW, sw=2.5)


def ui_heart(s, x, y, r):
    s.path("M%s %s c%s %s %s %s %s %s c%s %s %s %s %s %s z" % (
        f(x), f(y + r * 0.9), f(-r * 1.4), f(-r * 0.8), f(-r * 0.9), f(-r * 1.9), f(0), f(-r * 1.1),
        f(r * 0.9), f(-r * 0.8), f(r * 1.4), f(r * 0.3), f(0), f(r * 1.1)), fill=BLUSH, sw=W_MAIN)


def noise_frame(s, i):
    """Static over the set's picture: thin light bands, another pattern each second."""
    for k in range(24):
        y = (k * 9 + i * 4) % SCREEN_H
        w = 40 + (k * 71 + i * 37) % 200
        x = (k * 53 + i * 91) % (SCREEN_W - w)
        s.rect(x, y, w, 3, fill=PAPER, stroke=None, opacity=0.35 + 0.1 * ((k + i) % 3))
    for k in range(40):
        x, y = (k * 67 + i * 29) % SCREEN_W, (k * 41 + i * 17) % SCREEN_H
        s.rect(x, y, 4, 4, fill=PALE, stroke=None, opacity=0.5)


def waiting_help(lang):
    s = pieces.card(560, 420)
    title = {"en": "About the sponsor videos", "ru": "О видео спонсоров"}[lang]
    body = {"en": "Sponsor videos come and go. When none is ready, wait a little and try again. "
                  "Your talks refill on their own too: one every five minutes.",
            "ru": "Видео спонсоров то появляются, то пропадают. Если сейчас нет ни одного, "
                  "подождите немного и попробуйте снова. Разговоры восстанавливаются и сами: "
                  "по одному каждые пять минут."}[lang]
    words(s, title, 280, 70, fit(title, 34, 480, lang, True), lang, True, DEEP)
    kit.paragraph(s, body, 280, 130, 470, 28, lang, 7, fill=INK)
    return s


# ------------------------------------------------------------------ notices, overlay

def notice():
    # 120 high: in the popup band, clear of the outings' own notices below it
    s = Svg(620, 120)
    kit.panel(s, 0, 0, 620, 120)
    s.circle(70, 57, 36, fill=GLOW_LIGHT, stroke=None)
    tv(s, 70, 61, 0.9)
    return s


def overlay():
    s = Svg(720, 1280)
    s.rect(0, 0, 720, 1280, fill=s.lin([(0, NIGHT_DEEP, 0.92), (1, NIGHT, 0.8)]), stroke=None)
    for k in range(40):
        x, y = (k * 137) % 720, (k * 263) % 1280
        s.path("M%s %s l-10 26" % (f(x), f(y)), stroke=MIST, sw=3, opacity=0.25)
    return s


# ------------------------------------------------------------------ sponsor cards

SPONSORS = [
    ("tea", {"en": ("Rainleaf Tea", "A warm cup for every grey day."),
             "ru": ("Чай «Дождевой лист»", "Тёплая чашка на каждый серый день.")}),
    ("umbrella", {"en": ("Skylark Umbrellas", "Made to sing in the rain."),
                  "ru": ("Зонты «Жаворонок»", "Созданы, чтобы петь под дождём.")}),
    ("bakery", {"en": ("Crumb & Kettle", "The corner bakery, open since dawn."),
                "ru": ("«Крошка и чайник»", "Пекарня за углом — открыта с рассвета.")}),
]


def sponsor(i, lang):
    key, texts = SPONSORS[i]
    name, line = texts[lang]
    W, H = 640, 1000
    s = Svg(W, H)
    back = (s.lin([(0, GLOW_LIGHT), (1, CREAM)]), s.lin([(0, PALE), (1, MIST)]),
            s.lin([(0, CREAM), (1, LIGHT_WOOD)]))[i]
    s.rect(8, 12, W - 12, H - 16, rx=40, fill=CREAM_SHADE, stroke=None)
    s.rect(4, 4, W - 12, H - 16, rx=40, fill=back, sw=W_MAIN)
    words(s, {"en": "SPONSOR", "ru": "СПОНСОР"}[lang], W / 2, 84, 26, lang, True, SOFT_INK)
    cx, cy = W / 2, 430
    s.circle(cx, cy, 230, fill=PAPER, sw=W_MAIN)
    if key == "tea":
        s.path("M%s %s h220 v40 q0 120 -110 120 q-110 0 -110 -120 z" % (f(cx - 110), f(cy - 60)), fill=LEAF, sw=W_MAIN)
        s.path("M%s %s q70 -10 60 60 q-10 40 -60 40" % (f(cx + 108), f(cy - 30)), stroke=INK, sw=W_MAIN)
        s.ellipse(cx, cy - 60, 110, 20, fill=WOOD, sw=W_MAIN)
        s.path("M%s %s q-60 -30 -20 -90 q40 40 20 90 z" % (f(cx - 20), f(cy + 20)), fill=LEAF_SHADE, sw=W_DETAIL)
        for dx in (-40, 0, 40):
            s.path("M%s %s q-14 -24 0 -48 q14 -24 0 -48" % (f(cx + dx), f(cy - 90)), stroke=MIST, sw=6)
    elif key == "umbrella":
        s.path("M%s %s q%s -220 %s 0 q-40 -30 -80 0 q-40 -30 -80 0 q-40 -30 -80 0 q-40 -30 -80 0 q-40 -30 -80 0 z"
               % (f(cx - 200), f(cy + 20), f(200), f(400)), fill=BLUSH, sw=W_MAIN)
        s.path("M%s %s v150 q0 40 -40 40 q-30 0 -30 -30" % (f(cx), f(cy + 20)), stroke=INK, sw=7)
        for k in range(9):
            s.path("M%s %s l-10 26" % (f(cx - 190 + k * 48), f(cy - 200 + (k * 47) % 80)), stroke=RAIN, sw=5)
        # the lark on top: body, tail, wing, head, beak and eye
        bx, by = cx + 6, cy - 200
        s.path("M%s %s l-38 -6 l10 14 z" % (f(bx - 26), f(by + 4)), fill=WOOD, sw=W_DETAIL)
        s.ellipse(bx, by, 32, 20, fill=LIGHT_WOOD, sw=W_MAIN)
        s.path("M%s %s q18 -22 34 -4 q-16 10 -34 4 z" % (f(bx - 16), f(by - 2)), fill=WOOD, sw=W_DETAIL)
        s.circle(bx + 30, by - 14, 14, fill=LIGHT_WOOD, sw=W_MAIN)
        s.path("M%s %s l16 3 l-15 6 z" % (f(bx + 42), f(by - 17)), fill=GLOW, sw=2.5)
        s.circle(bx + 33, by - 17, 2.6, fill=INK, stroke=None)
        s.path("M%s %s l-4 -12 M%s %s l4 -12" % (f(bx + 26), f(by - 26), f(bx + 30), f(by - 27)), stroke=INK, sw=2.5)
    else:
        # a round loaf on its board, and the kettle beside it
        s.path("M%s %s h260 q10 0 10 10 v10 h-280 v-10 q0 -10 10 -10 z" % (f(cx - 170), f(cy + 70)), fill=WOOD, sw=W_MAIN)
        s.path("M%s %s q0 -110 90 -110 q90 0 90 110 z" % (f(cx - 150), f(cy + 70)), fill=LIGHT_WOOD, sw=W_MAIN)
        for dx in (-40, 0, 40):
            s.path("M%s %s q16 24 0 56" % (f(cx - 60 + dx), f(cy - 20)), stroke=WOOD, sw=6)
        kx, ky = cx + 110, cy + 70
        s.path("M%s %s q-6 -80 50 -80 q56 0 50 80 z" % (f(kx - 50), f(ky)), fill=RAIN, sw=W_MAIN)
        s.path("M%s %s q10 -40 40 -30" % (f(kx - 44), f(ky - 40)), stroke=INK, sw=W_MAIN)
        s.path("M%s %s q0 -40 30 -40 q30 0 30 40" % (f(kx - 30), f(ky - 78)), stroke=INK, sw=W_MAIN)
        s.circle(kx, ky - 84, 7, fill=PAPER, sw=W_DETAIL)
        for dx in (-14, 6):
            s.path("M%s %s q-10 -16 0 -32" % (f(kx + dx + 60), f(ky - 60)), stroke=MIST, sw=5)
    size = fit(name, 64, W - 80, lang, True)
    words(s, name, W / 2, 770, size, lang, True, DEEP)
    kit.paragraph(s, line, W / 2, 840, W - 120, 34, lang, 2, fill=SOFT_INK)
    return s


def countdown():
    s = Svg(96, 100)
    s.circle(48, 54, 42, fill=INK, stroke=None, opacity=0.2)
    s.circle(48, 48, 42, fill=NIGHT, sw=W_MAIN)
    s.circle(48, 48, 32, fill=None, stroke=MIST, sw=3)
    return s


# ------------------------------------------------------------------ consent

def consent_dialog():
    s = pieces.card(620, 720, pieces.big(ic_shield))
    return s


def ic_shield(s, x, y):
    s.path("M%s %s l18 7 v12 q0 16 -18 24 q-18 -8 -18 -24 v-12 z" % (f(x), f(y - 22)), fill=RAIN, sw=W_DETAIL)
    s.path("M%s %s l6 6 l11 -12" % (f(x - 8), f(y)), stroke=PAPER, sw=4)


def wide_button(fill, shade):
    return pieces.pill(480, 84, fill=fill, shade=shade)


# ------------------------------------------------------------------ build

def build():
    out = []
    out.append(save(ad_button(), "btn_ad", "the rewarded offer's button (the talk refill beside the talk dock)"))
    for lang in LANGS:
        sfx = "" if lang == "en" else "_ru"
        for kind in OFFERS:
            out.append(save(offer_window(kind, lang), "offer_%s%s" % (kind, sfx), "the %s offer's window" % kind))
        out.append(save(waiting_window(lang), "waiting_window" + sfx, "the waiting screen: the set and its words"))
        out.append(save(waiting_help(lang), "waiting_help" + sfx, "the waiting screen's help"))
        out.append(save(pieces.pill(540, 76, label={"en": "Privacy", "ru": "Конфиденциальность"}[lang], lang=lang,
                                    icon=ic_shield), "opt_privacy" + sfx, "the options' privacy button"))
        for i in range(len(SPONSORS)):
            out.append(save(sponsor(i, lang), "sponsor%d%s" % (i + 1, sfx),
                            "the desktop's sponsor card %d (%s)" % (i + 1, SPONSORS[i][0])))
    out.append(kit.save(sheet(SCREEN_W, SCREEN_H, 15, screen_scene), A + "waiting(300x200)"))
    USE[A + "waiting(300x200)"] = "the waiting screen's fifteen pictures"
    out.append(kit.save(sheet(SCREEN_W, SCREEN_H, 2, noise_frame), A + "noise(300x200)"))
    USE[A + "noise(300x200)"] = "the waiting screen's two noise pictures, one each second"
    out.append(save(notice(), "notice", "the ad notices (a text of the scene on it)"))
    out.append(save(overlay(), "dark_overlay", "the dark overlay behind a sponsor card"))
    out.append(save(countdown(), "countdown", "the sponsor card's seconds"))
    out.append(save(consent_dialog(), "consent_dialog", "the desktop's consent dialog (its words are scene texts)"))
    out.append(save(wide_button(LEAF, LEAF_SHADE), "btn_allow", "the consent dialog's allow"))
    out.append(save(wide_button(CREAM, LIGHT_WOOD_SHADE), "btn_refuse", "the consent dialog's refuse"))
    return out


def use(path):
    base = path[:-3] if path.endswith("_ru") else path
    text = USE.get(base, "")
    return text + (" (Russian)" if path.endswith("_ru") else "")


def section(paths):
    L = [HEADING, ""]
    L.append("Made by `tools/art/ads/build.py`. The offers' windows (600 x 560) are shown at (0, 40) over a dim "
             "backdrop with the menu's yes and no buttons below them; the waiting screen (620 x 760, at (0, 20)) "
             "holds one of its fifteen pictures at (0, 196) with the noise over it; the ad notices (620 x 120 at y 494) stand "
             "in the popup band. The sponsor cards (640 x 1000) and the consent dialog belong to the desktop's own ad provider "
             "(`resources/scenes/parts/LocalAds.json`).")
    L.append("")
    L += kit.svglib.inventory_rows(paths, use)
    return "\n".join(L) + "\n"


def main():
    paths = build()
    for p in paths:
        print(p)
    kit.svglib.write_section(HEADING, section(paths))


if __name__ == "__main__":
    main()
