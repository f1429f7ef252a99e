"""The menu's pieces: the top bar (menu tab and bar, its buttons, the
currency panel and its icons, the view toggle), the windows, the options'
buttons, check box, sliders and speed marks, the coupon, the language window
and its closing warning, the treasures, the go-home question and the coupon
ribbon. Sizes are the size shown: nothing is scaled in the scene, so every
line keeps its weight."""

import math

from menukit import *           # noqa: F401,F403
import menukit as kit

BTN = 68                    # the round buttons of the top bar, 68 x 72


# ------------------------------------------------------------------ buttons

def small_round(draw, base=PAPER, size=BTN):
    """ui.round_button's look at the top bar's size, its lines at full weight."""
    big = ui.round_button(draw, base)
    s = Svg(size, size + 4)
    kit.embed(s, big, size / 2, (size + 4) / 2, size / 110.0, exact=True)
    return s


def draw_tab(s, c):
    for dy in (-16, 0, 16):
        s.rect(c - 28, c + dy - 6, 56, 12, rx=6, fill=WOOD, sw=W_MAIN)


def draw_help(s, c):
    s.circle(c, c, 31, fill=LAVENDER, sw=W_MAIN)
    s.path("M%s %s q0 -17 16 -17 q16 0 16 15 q0 10 -11 15 q-5 3 -5 10" % (f(c - 15), f(c - 6)), stroke=PAPER, sw=9)
    s.circle(c + 1, c + 22, 5.5, fill=PAPER, stroke=None)


def draw_close(s, c):
    s.path("M%s %s L%s %s M%s %s L%s %s" % (f(c - 20), f(c - 20), f(c + 20), f(c + 20),
                                            f(c + 20), f(c - 20), f(c - 20), f(c + 20)), stroke=PAPER, sw=12)


def pill(w, h, fill=CREAM, shade=LIGHT_WOOD_SHADE, label=None, lang="en", icon=None, size=30, tint=PAPER):
    """A wide button: a soft pill, an icon socket at the left, its words."""
    s = Svg(w, h)
    r = (h - 10) / 2
    s.rect(4, 8, w - 8, h - 10, rx=r, fill=shade, stroke=None)
    s.rect(4, 3, w - 8, h - 10, rx=r, fill=fill, sw=W_MAIN)
    s.path("M%s %s H%s" % (f(4 + r), f(12), f(w - 4 - r)), stroke=tint, sw=3)
    x = w / 2
    if icon:
        cy = 3 + (h - 10) / 2
        s.circle(4 + r + 2, cy, r - 6, fill=tint, sw=W_DETAIL)
        icon(s, 4 + r + 2, cy)
        x = (4 + 2 * r + w - 8) / 2
    if label:
        box = w - (2 * r + 40 if icon else 40)
        sz = fit(label, size, box, lang)
        words(s, label, x, 3 + (h - 10) / 2 + sz * 0.36, sz, lang, True)
    return s


# icons drawn inside the left socket of a pill, centred at (x, y), about 40 px
def ic_speed(s, x, y):
    s.path("M%s %s q14 -26 28 0" % (f(x - 14), f(y + 4)), stroke=INK, sw=W_DETAIL)
    balloon = "M%s %s h26 q6 0 6 6 v10 q0 6 -6 6 h-14 l-8 7 1 -7 h-5 q-6 0 -6 -6 v-10 q0 -6 6 -6 z"
    s.path(balloon % (f(x - 16), f(y - 14)), fill=PAPER, sw=W_DETAIL)
    for k in range(3):
        s.circle(x - 8 + k * 8, y - 3, 2.6, fill=RAIN, stroke=None)


def ic_globe(s, x, y):
    s.circle(x, y, 17, fill=MIST, sw=W_DETAIL)
    s.ellipse(x, y, 7, 17, fill=None, stroke=DEEP, sw=2.5)
    s.line(x - 17, y, x + 17, y, stroke=DEEP, sw=2.5)
    s.path("M%s %s q17 7 32 0" % (f(x - 16), f(y - 8)), stroke=DEEP, sw=2.5)
    s.path("M%s %s q17 -7 32 0" % (f(x - 16), f(y + 8)), stroke=DEEP, sw=2.5)


def ic_ticket(s, x, y):
    s.path("M%s %s h34 v8 a5 5 0 0 0 0 10 v8 h-34 v-8 a5 5 0 0 0 0 -10 z" % (f(x - 17), f(y - 13)),
           fill=GLOW, sw=W_DETAIL)
    s.line(x + 5, y - 11, x + 5, y + 11, stroke=GLOW_SHADE, sw=2.5)
    ui.heart(s, x - 6, y, 6, fill=BLUSH, sw=2.5)


def ic_book(s, x, y):
    s.path("M%s %s q9 -5 18 0 v26 q-9 -5 -18 0 z" % (f(x - 18), f(y - 12)), fill=PAPER, sw=W_DETAIL)
    s.path("M%s %s q9 -5 18 0 v26 q-9 -5 -18 0 z" % (f(x), f(y - 12)), fill=PAPER, sw=W_DETAIL)
    s.path("M%s %s q9 -5 18 0 v26 q-9 -5 -18 0 z" % (f(x - 18), f(y - 12)), fill=None, stroke=INK, sw=W_DETAIL)
    s.path("M%s %s h8 M%s %s h10" % (f(x - 14), f(y - 3), f(x + 4), f(y - 3)), stroke=RAIN, sw=2.5)


def ic_house(s, x, y):
    s.poly([(x - 17, y - 1), (x, y - 16), (x + 17, y - 1)], fill=WOOD, sw=W_DETAIL)
    s.rect(x - 12, y - 3, 24, 18, rx=4, fill=CREAM, sw=W_DETAIL)
    s.circle(x + 5, y + 4, 3, fill=GLOW, stroke=None)


def ic_chest(s, x, y):
    s.rect(x - 17, y - 4, 34, 20, rx=4, fill=WOOD, sw=W_DETAIL)
    s.path("M%s %s v-6 q0 -8 8 -8 h18 q8 0 8 8 v6 z" % (f(x - 17), f(y - 2)), fill=LIGHT_WOOD, sw=W_DETAIL)
    s.rect(x - 4, y - 6, 8, 9, rx=2, fill=GLOW, sw=2.5)


def check_box(ticked, lang, label):
    s = pill(540, 76, label=None)
    bx, by = 38, 36
    s.rect(bx - 20, by - 20, 40, 40, rx=9, fill=PAPER, sw=W_MAIN)
    if ticked:
        s.path("M%s %s l9 10 l17 -22" % (f(bx - 12), f(by)), stroke=LEAF_SHADE, sw=7)
        s.path("M%s %s l9 10 l17 -22" % (f(bx - 12), f(by)), stroke=LEAF, sw=3)
    sz = fit(label, 30, 440, lang, True)
    words(s, label, 300, by + sz * 0.36, sz, lang, True, INK if ticked else SOFT_INK)
    return s


# ------------------------------------------------------------------ top bar

def menu_bar():
    s = Svg(246, 84)
    ui.wood_strip(s, 5, 3, 236, 72)
    return s


def currency_panel():
    """The currency board: the six currencies with their names above, the
    place's three along the bottom edge, which is all that shows folded."""
    W, H = 340, 300
    s = Svg(W, H)
    s.rect(4, 10, W - 8, H - 14, rx=26, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.rect(4, 4, W - 8, H - 12, rx=26, fill=PAPER, sw=W_MAIN)
    for i in range(6):
        if i % 2 == 0:
            s.rect(14, 14 + i * 33, W - 28, 31, rx=15, fill=CREAM, stroke=None)
    # the folded row: three fields on a wooden sill
    s.rect(4, H - 84, W - 8, 76, rx=26, fill=s.lin([(0, LIGHT_WOOD), (1, WOOD)]), sw=W_MAIN)
    for x0, x1 in CURRENCY_FIELDS:
        s.rect(x0, H - 70, x1 - x0, 46, rx=23, fill=PAPER, sw=W_DETAIL)
    return s


def currency_row():
    """The folded row alone, as the top bar shows it (for the help)."""
    s = Svg(340, 84)
    s.rect(4, 4, 332, 76, rx=26, fill=s.lin([(0, LIGHT_WOOD), (1, WOOD)]), sw=W_MAIN)
    for x0, x1 in CURRENCY_FIELDS:
        s.rect(x0, 18, x1 - x0, 46, rx=23, fill=PAPER, sw=W_DETAIL)
    return s


# The folded row's three fields (picture x): cold rain, hot rain, the place's.
CURRENCY_FIELDS = ((10, 138), (140, 250), (252, 330))


def small_icon(name):
    """The rooms' currency icons at 40 px for the panel's fields."""
    big = Svg(60, 60)
    ui.ICONS[name](big, 30, 27 if name == "icon_hotrain" else 26)
    s = Svg(40, 40)
    kit.embed(s, big, 20, 20, 0.62)
    return s


def hot_rain_icon(s, c, r):
    """Hot rain with its steam inside the picture."""
    ui.drop_shape(s, c, c + r * 0.45, r * 0.5, BLUSH)
    s.path("M%s %s q%s %s %s %s" % (f(c - r * 0.25), f(c + r * 0.35), f(0), f(r * 0.26), f(r * 0.2), f(r * 0.36)),
           stroke=PAPER, sw=4)
    for dx in (-0.42, 0.42):
        s.path("M%s %s q-5 -5 0 -10 q5 -5 0 -10" % (f(c + r * dx), f(c - r * 0.2)), stroke=GLOW_SHADE, sw=3.5)


# ------------------------------------------------------------------ windows

def window():
    W, H = 680, 1000
    s = Svg(W, H)
    kit.wood_frame(s, 0, 29, W, H - 29)
    # the title plaque over the top edge
    s.rect(192, 8, 296, 74, rx=30, fill=WOOD_SHADE, stroke=None)
    s.rect(190, 4, 296, 70, rx=30, fill=CREAM, sw=W_MAIN)
    s.rect(200, 14, 276, 50, rx=22, fill=None, stroke=CREAM_SHADE, sw=3)
    for x in (212, 464):
        s.circle(x, 39, 5, fill=DARK_WOOD, stroke=None)
    return s


def info_side():
    s = Svg(600, 110)
    ui.wood_strip(s, 4, 18, 592, 80)
    return s


def slider_track():
    s = Svg(360, 34)
    s.rect(4, 8, 352, 20, rx=10, fill=CREAM_SHADE, stroke=None)
    s.rect(4, 4, 352, 20, rx=10, fill=s.lin([(0, MIST), (1, RAIN)], 0, 0, 1, 0), sw=W_DETAIL)
    return s


def slider_knob():
    s = Svg(50, 56)
    s.circle(25, 30, 21, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.circle(25, 26, 21, fill=PAPER, sw=W_MAIN)
    ui.drop_shape(s, 25, 30, 8, RAIN, sw=2.5)
    return s


def icon_music():
    s = Svg(48, 48)
    s.path("M18 34 V12 L38 8 V30", stroke=INK, sw=W_MAIN)
    s.ellipse(13, 35, 7, 6, fill=BLUSH, sw=W_DETAIL)
    s.ellipse(33, 31, 7, 6, fill=BLUSH, sw=W_DETAIL)
    return s


def icon_rain():
    s = Svg(48, 48)
    for x, y, r in ((14, 18, 6), (32, 14, 6), (24, 32, 7)):
        ui.drop_shape(s, x, y, r, RAIN, sw=W_DETAIL)
    return s


def icon_bell():
    s = Svg(48, 48)
    s.path("M10 34 Q14 30 14 20 Q14 8 24 8 Q34 8 34 20 Q34 30 38 34 Z", fill=GLOW, sw=W_DETAIL)
    s.circle(24, 38, 4.5, fill=GLOW_SHADE, sw=2.5)
    s.path("M19 16 q2 -4 6 -4", stroke=PAPER, sw=3)
    return s


def speed_button(row, on):
    label = ("0.5", "1.0", "1.5")[row]
    s = Svg(150, 110)
    fill, shade = (BLUSH, BLUSH_SHADE) if on else (CREAM, LIGHT_WOOD_SHADE)
    s.rect(4, 10, 142, 94, rx=24, fill=shade, stroke=None)
    s.rect(4, 4, 142, 94, rx=24, fill=fill, sw=W_MAIN)
    words(s, label, 75, 50, 34, "en", True, PAPER if on else INK)
    # how fast he types: one, two or three drops in a row
    for k in range(row + 1):
        x = 75 + (k - row / 2) * 20
        ui.drop_shape(s, x, 78, 6, PAPER if on else RAIN, sw=2.5)
    if on:
        s.circle(126, 22, 13, fill=LEAF, sw=W_DETAIL)
        s.path("M119 22 l5 5 l9 -10", stroke=PAPER, sw=3.5)
    return s


def card(w, h, top_icon=None):
    """A dialog's card; an icon may sit in a socket on its top edge."""
    s = Svg(w, h)
    top = 40 if top_icon else 4
    kit.panel(s, 0, top - 5, w, h - top + 5)
    if top_icon:
        s.circle(w / 2, 48, 38, fill=LIGHT_WOOD_SHADE, stroke=None)
        s.circle(w / 2, 44, 38, fill=CREAM, sw=W_MAIN)
        top_icon(s, w / 2, 44)
    return s


def big(icon, k=1.8):
    """One of the socket icons drawn larger (its lines keep their weight)."""
    def draw(s, x, y):
        small = Svg(48, 48)
        icon(small, 24, 24)
        kit.embed(s, small, x, y, k, exact=True)
    return draw


def coupon_bg(lang):
    s = card(600, 400, big(ic_ticket))
    title = {"en": "Coupon", "ru": "Купон"}[lang]
    hint = {"en": "Type the code, then tap OK.", "ru": "Введите код и нажмите OK."}[lang]
    words(s, title, 300, 132, fit(title, 40, 420, lang, True), lang, True, DEEP)
    words(s, hint, 300, 176, fit(hint, 28, 520, lang), lang, False, SOFT_INK)
    return s


def field():
    s = Svg(440, 72)
    s.rect(4, 4, 432, 64, rx=20, fill=PAPER, sw=W_MAIN)
    s.path("M24 16 H416", stroke=CREAM_SHADE, sw=3)
    return s


def btn_word(text):
    return pill(160, 76, fill=LEAF, shade=LEAF_SHADE, label=text, size=32)


def btn_yes():
    s = pill(160, 76, fill=LEAF, shade=LEAF_SHADE)
    s.path("M58 36 l16 15 l28 -30", stroke=PAPER, sw=9)
    return s


def btn_no():
    s = pill(160, 76, fill=BLUSH, shade=BLUSH_SHADE)
    s.path("M64 20 l32 32 M96 20 l-32 32", stroke=PAPER, sw=9)
    return s


def notice():
    s = Svg(580, 140)
    kit.panel(s, 0, 0, 580, 140)
    return s


def ic_clock(s, x, y):
    s.circle(x, y, 22, fill=PAPER, sw=W_DETAIL)
    s.path("M%s %s V%s L%s %s" % (f(x), f(y - 13), f(y), f(x + 10), f(y + 6)), stroke=INK, sw=3.5)
    for k in range(12):
        a = k * math.pi / 6
        s.circle(x + 17 * math.cos(a), y + 17 * math.sin(a), 1.6, fill=SOFT_INK, stroke=None)


def treasure(i):
    s = Svg(120, 120)
    if i == 0:      # the attic: a brass key with a ribbon
        s.circle(38, 44, 22, fill=GLOW, sw=W_MAIN)
        s.circle(38, 44, 9, fill=PAPER, sw=W_DETAIL)
        s.path("M58 56 L98 96", stroke=INK, sw=14)
        s.path("M58 56 L98 96", stroke=GLOW, sw=6)
        s.path("M84 82 l-10 10 M94 92 l-8 8", stroke=INK, sw=8)
        s.path("M84 82 l-10 10 M94 92 l-8 8", stroke=GLOW, sw=3)
        s.path("M22 26 q-10 -12 2 -18 q8 -2 10 10 q4 -12 14 -6 q8 8 -8 16", fill=BLUSH, sw=W_DETAIL)
    elif i == 1:    # the attic: a pocket watch on its chain
        s.path("M60 30 q-22 -22 -40 -8 q-10 10 0 22", stroke=GLOW_SHADE, sw=5)
        s.circle(60, 68, 38, fill=GLOW, sw=W_MAIN)
        s.circle(60, 68, 28, fill=PAPER, sw=W_DETAIL)
        s.rect(53, 20, 14, 14, rx=4, fill=GLOW, sw=W_DETAIL)
        s.path("M60 50 V68 L74 76", stroke=INK, sw=4)
        for k in range(12):
            a = k * math.pi / 6
            s.circle(60 + 22 * math.cos(a), 68 + 22 * math.sin(a), 2, fill=SOFT_INK, stroke=None)
    elif i == 2:    # the lower room: a glass marble with a swirl
        s.ellipse(60, 106, 30, 6, fill=INK, stroke=None, opacity=0.15)
        s.circle(60, 60, 40, fill=s.rad([(0, PALE), (1, MIST)], 0.35, 0.3, 0.75), sw=W_MAIN)
        s.path("M30 66 q14 -26 30 -6 q16 20 30 -6", stroke=BLUSH, sw=7)
        s.path("M34 48 q20 20 52 -4", stroke=RAIN, sw=5)
        s.path("M40 34 q8 -8 18 -8", stroke=PAPER, sw=5)
    elif i == 3:    # the city: an old coin with a raindrop
        s.ellipse(62, 66, 42, 40, fill=GLOW_SHADE, sw=W_MAIN)
        s.ellipse(58, 60, 42, 40, fill=GLOW, sw=W_MAIN)
        s.ellipse(58, 60, 31, 29, fill=None, stroke=GLOW_SHADE, sw=3)
        ui.drop_shape(s, 58, 66, 12, GLOW_LIGHT, sw=W_DETAIL)
        for k in range(16):
            a = k * math.pi / 8
            s.circle(58 + 36.5 * math.cos(a), 60 + 34.5 * math.sin(a), 1.8, fill=GLOW_SHADE, stroke=None)
    elif i == 4:    # the city: a tram ticket, punched
        s.path("M14 34 L98 18 L108 78 L24 94 Z", fill=CREAM_SHADE, stroke=None)
        s.path("M10 28 L94 12 L104 72 L20 88 Z", fill=MIST, sw=W_MAIN)
        s.path("M26 38 L84 28 M30 52 L70 45 M33 66 L60 61", stroke=DEEP, sw=3.5)
        for x, y in ((86, 50), (90, 62)):
            s.circle(x, y, 4.5, fill=PAPER, sw=2.5)
    else:           # the park: an acorn
        s.path("M60 102 q-30 -6 -30 -40 h60 q0 34 -30 40 z", fill=WOOD, sw=W_MAIN)
        s.path("M44 70 q4 18 16 24", stroke=LIGHT_WOOD, sw=4)
        s.path("M24 62 q0 -26 36 -26 q36 0 36 26 z", fill=DARK_WOOD, sw=W_MAIN)
        for x in (38, 52, 66, 80):
            s.path("M%d 44 l6 12" % x, stroke=WOOD_SHADE, sw=3)
        s.path("M60 36 q2 -14 14 -20", stroke=INK, sw=W_MAIN)
        s.ellipse(84, 20, 12, 6, fill=LEAF, sw=W_DETAIL)
    return s


def treasure_window():
    W, H = 640, 780
    s = Svg(W, H)
    kit.wood_frame(s, 0, 25, W, H - 25)
    s.rect(172, 8, 296, 66, rx=28, fill=WOOD_SHADE, stroke=None)
    s.rect(170, 4, 296, 62, rx=28, fill=CREAM, sw=W_MAIN)
    for i in range(6):
        cx, cy = TREASURE_SLOTS[i]
        s.circle(cx + 320, 390 - cy, 76, fill=CREAM, sw=W_DETAIL)
        s.circle(cx + 320, 390 - cy, 62, fill=None, stroke=CREAM_SHADE, sw=4)
    return s


# The six treasures' places in the window (game coordinates from its centre).
TREASURE_SLOTS = [(-190, 180), (0, 180), (190, 180), (-190, 0), (0, 0), (190, 0)]


def treasure_done():
    """The mark of all six: the map they lead to."""
    s = Svg(300, 170)
    s.path("M14 24 L100 10 L200 26 L286 12 L286 148 L200 162 L100 146 L14 160 Z", fill=CREAM_SHADE, stroke=None)
    s.path("M10 20 L96 6 L196 22 L282 8 L282 144 L196 158 L96 142 L10 156 Z", fill=GLOW_LIGHT, sw=W_MAIN)
    s.path("M96 6 V142 M196 22 V158", stroke=LIGHT_WOOD_SHADE, sw=3)
    # the way, in dashes, to the cross
    for k in range(9):
        t0, t1 = k / 9.0, (k + 0.5) / 9.0
        p0, p1 = _way(t0), _way(t1)
        s.line(p0[0], p0[1], p1[0], p1[1], stroke=BLUSH, sw=4)
    s.path("M214 36 l24 24 M238 36 l-24 24", stroke=BLUSH_SHADE, sw=7)
    s.path("M30 40 q20 -10 40 0", stroke=LEAF_SHADE, sw=4)
    s.circle(46, 124, 9, fill=LEAF, sw=W_DETAIL)
    return s


def _way(t):
    """A point of the map's winding way, t from 0 to 1."""
    return (44 + 180 * t, 118 - 70 * t + 26 * math.sin(t * math.pi * 2))


def gohome(lang):
    s = card(600, 340, big(ic_house))
    q = {"en": "Shall we go home now?", "ru": "Пойдём домой?"}[lang]
    sub = {"en": "The outing ends here.", "ru": "Прогулка на этом закончится."}[lang]
    words(s, q, 300, 142, fit(q, 38, 520, lang, True), lang, True, DEEP)
    words(s, sub, 300, 186, fit(sub, 28, 520, lang), lang, False, SOFT_INK)
    return s


def ribbon():
    s = Svg(120, 160)
    for dx, col in ((-1, BLUSH_SHADE), (1, BLUSH)):
        s.path("M%s 80 L%s 150 L%s 134 L%s 154 L%s 82 Z" % (
            f(60 + dx * 6), f(60 + dx * 38), f(60 + dx * 22), f(60 + dx * 8), f(60 + dx * 24)), fill=col, sw=W_DETAIL)
    for k in range(12):
        a = k * math.pi / 6
        s.circle(60 + 34 * math.cos(a), 62 + 34 * math.sin(a), 14, fill=BLUSH, stroke=None)
    s.circle(60, 62, 44, fill=None, stroke=INK, sw=W_MAIN)
    s.circle(60, 62, 40, fill=BLUSH, stroke=None)
    s.circle(60, 62, 28, fill=PAPER, sw=W_DETAIL)
    ui.heart(s, 60, 63, 15, fill=BLUSH, sw=W_DETAIL)
    return s


# ------------------------------------------------------------------ build

OPTIONS = {
    "opt_speed": (ic_speed, {"en": "Talk speed", "ru": "Скорость диалога"}),
    "opt_language": (ic_globe, {"en": "Language", "ru": "Язык"}),
    "opt_coupon": (ic_ticket, {"en": "Coupon", "ru": "Купон"}),
    "opt_help": (ic_book, {"en": "How to play", "ru": "Как играть"}),
    "opt_link": (ic_house, {"en": "About Little Loft", "ru": "Об игре"}),
}
CHECK = {"en": "Show the currencies", "ru": "Показывать валюты"}
TREASURE_BUTTON = {"en": "Treasures", "ru": "Сокровища"}


def build():
    out = []
    M = "UI/Menu/"
    out.append(save(small_round(draw_tab), M + "menu_tab"))
    out.append(save(menu_bar(), M + "menu_bar"))
    for name in ("btn_info", "btn_shop", "btn_option", "btn_view", "btn_home"):
        out.append(save(small_round(getattr(ui, name)), M + name))
    out.append(save(small_round(draw_help, PAPER), M + "btn_help"))
    out.append(save(small_round(draw_close, BLUSH), M + "btn_close"))
    out.append(save(currency_panel(), M + "currency_panel"))
    ui.ICONS["icon_hotrain"] = hot_rain_icon
    for name in ui.ICONS:
        out.append(save(small_icon(name), M + name))
    out.append(save(window(), M + "window"))
    out.append(save(info_side(), M + "info_side"))
    for lang in LANGS:
        sfx = "" if lang == "en" else "_ru"
        for name, (icon, label) in OPTIONS.items():
            out.append(save(pill(540, 76, label=label[lang], lang=lang, icon=icon), M + name + sfx))
        out.append(save(check_box(False, lang, CHECK[lang]), M + "check_off" + sfx))
        out.append(save(check_box(True, lang, CHECK[lang]), M + "check_on" + sfx))
        out.append(save(pill(260, 76, label=TREASURE_BUTTON[lang], lang=lang, icon=ic_chest, size=28),
                        M + "btn_treasures" + sfx))
        out.append(save(coupon_bg(lang), "UI/menu/coupon_bg" + sfx))
        out.append(save(gohome(lang), M + "gohome" + sfx))
    out.append(save(slider_track(), M + "slider_track"))
    out.append(save(slider_knob(), M + "slider_knob"))
    out.append(save(icon_music(), M + "icon_music"))
    out.append(save(icon_rain(), M + "icon_rain"))
    out.append(save(icon_bell(), M + "icon_bell"))
    out.append(save(card(560, 330), M + "speed_panel"))
    for row in range(3):
        out.append(save(speed_button(row, True), M + "speed%d_on" % row))
        out.append(save(speed_button(row, False), M + "speed%d_off" % row))
    out.append(save(field(), M + "field"))
    out.append(save(btn_word("OK"), M + "btn_ok"))
    out.append(save(btn_yes(), M + "btn_yes"))
    out.append(save(btn_no(), M + "btn_no"))
    out.append(save(notice(), M + "notice"))
    out.append(save(card(600, 460, big(ic_globe)), M + "language_window"))
    out.append(save(card(600, 330, big(ic_clock, 1.5)), M + "closing_warning"))
    out.append(save(treasure_window(), M + "treasure_window"))
    for i in range(6):
        out.append(save(treasure(i), M + "treasure%d" % i))
    out.append(save(treasure_done(), M + "treasure_done"))
    out.append(save(ribbon(), M + "ribbon"))
    return out


if __name__ == "__main__":
    for p in build():
        print(p)
