"""The help pages: the first-start help of the home (7 pages), the park (3)
and the city (4), the help of the three menu windows and the shop's two
help panels, in English and Russian, at the paths the menu loads them from
(UI/menu/...).

A page is a card of 660 x 1000: a title, a picture that shows what the page
is about (drawn from the game's own pictures: the rooms, the character, the
interface), the words that explain it, and a line saying how to go on.
"""

import math
import os
import sys

from menukit import *       # noqa: F401,F403
import menukit as kit
import pieces

sys.path.insert(0, os.path.join(kit.ART, "endings"))
import kit as ek            # noqa: E402  (the ending stories' scenery: trees, benches, houses, the character)
import layout               # noqa: E402  (where the rooms' pictures stand)

PW, PH = 660, 1000
WIN = (34, 112, 626, 566)   # the picture's window on the card
TEXT_Y, TEXT_BOX, TEXT_SIZE, TEXT_LINES = 626, 584, 29, 7

HINT = {
    "next": {"en": "Tap to turn the page", "ru": "Коснитесь, чтобы перевернуть страницу"},
    "close": {"en": "Tap to close", "ru": "Коснитесь, чтобы закрыть"},
}


def rr(x0, y0, x1, y1, r):
    return svglib.rrect_path(x0, y0, x1 - x0, y1 - y0, r)


def page(lang, title, body, draw, dots=None):
    """One help page; draw(s, lang) draws the picture inside WIN (anything
    that runs past it is covered by the card)."""
    s = Svg(PW, PH)
    x0, y0, x1, y1 = WIN
    s.rect(8, 12, PW - 12, PH - 16, rx=34, fill=CREAM_SHADE, stroke=None)
    s.path(rr(x0, y0, x1, y1, 24), fill=PALE, stroke=None)
    draw(s, lang)
    # the card over whatever ran past the window
    s.path(rr(4, 4, PW - 8, PH - 12, 34) + " " + rr(x0, y0, x1, y1, 24), evenodd=True, fill=PAPER, stroke=None)
    s.path(rr(4, 4, PW - 8, PH - 12, 34), fill=None, sw=W_MAIN)
    s.path(rr(14, 14, PW - 18, PH - 22, 26), fill=None, stroke=CREAM_SHADE, sw=3)
    s.path(rr(x0, y0, x1, y1, 24), fill=None, sw=W_MAIN)
    words(s, title, PW / 2, 80, fit(title, 42, 560, lang, True), lang, True, DEEP)
    paragraph(s, body, PW / 2, TEXT_Y, TEXT_BOX, TEXT_SIZE, lang, TEXT_LINES)
    last = dots is None or dots[0] == dots[1] - 1
    if dots:
        k, n_ = dots
        gap = 26
        for i in range(n_):
            x = PW / 2 + (i - (n_ - 1) / 2) * gap
            s.circle(x, 922, 8 if i == k else 6, fill=BLUSH if i == k else CREAM_SHADE,
                     stroke=INK if i == k else None, sw=2.5)
    hint = HINT["close" if last else "next"][lang]
    words(s, hint, PW / 2, 966, fit(hint, 24, 560, lang), lang, False, SOFT_INK)
    return s


# ------------------------------------------------------------------ helpers

def t(lang, en, ru):
    return en if lang == "en" else ru


def label(s, lang, en, ru, x, y, size=24, fill=INK, anchor="middle", bold=True, box=240):
    text = t(lang, en, ru)
    words(s, text, x, y, fit(text, size, box, lang, bold), lang, bold, fill, anchor)


def tag(s, lang, en, ru, x, y, size=23, box=220):
    """A label on a little paper tag, centred at (x, y)."""
    text = t(lang, en, ru)
    sz = fit(text, size, box, lang, True)
    w = kit.width(text, sz, lang, True) + 28
    # A longer word (the Russian, mostly) stays inside the picture.
    x = min(max(x, WIN[0] + w / 2 + 10), WIN[2] - w / 2 - 10)
    s.rect(x - w / 2, y - 20, w, 40, rx=20, fill=PAPER, sw=W_DETAIL)
    words(s, text, x, y + sz * 0.36, sz, lang, True)


def scenery(s, parts_fn, x, y, k):
    """Scenery of the ending stories (drawn in a 640 x 760 page), placed."""
    s.raw(ek.placed(parts_fn, x, y, k))


def room_layers(view, boxes=True, lv=0, who=True):
    """The room's pictures as the scene stacks them. The floor and the beams
    run far past the canvas (the canvas cuts them); a screen draws its own,
    which stay inside it."""
    out = []
    for pic, key, x, y, _ in layout.VIEWS[view]:
        if pic.endswith("/floor") or pic.endswith("_beams"):
            out.append(("floor" if pic.endswith("/floor") else "beams", None, x, y))
            continue
        pic = pic.replace("{wall}", str(lv if key is None and "wall" in pic else 0))
        if key == "box" and not boxes:
            continue
        if key == "umbrella":
            continue
        frame = None
        if "(" in pic:
            frame = 1 if key == "ladder" else 0
        out.append((pic, frame, x, y))
    if who:
        out.append(("UI/Char/char_12(360x560)", 0, 0, -255))
    return out


def top_bar_layers(outing=False, currencies=False, menu=True):
    out = [("UI/Menu/menu_tab", None, -322, 600), ("UI/Menu/btn_view", None, 322, 600)]
    if menu:
        out += [("UI/Menu/menu_bar", None, -165, 600), ("UI/Menu/btn_info", None, -241, 602),
                ("UI/Menu/btn_home" if outing else "UI/Menu/btn_shop", None, -165, 602),
                ("UI/Menu/btn_option", None, -89, 602)]
    if currencies:
        out.append(("UI/Menu/currency_panel", None, 118, 702))
    return out


def talk_layers():
    return [("UI/Talk/talk_item", None, 290, -400), ("UI/Talk/talk_button", None, 255, -545)]


def screen(s, cx, cy, k, layers):
    """The game's canvas drawn at k times its size, centred at (cx, cy);
    returns its rectangle for frame_screens."""
    W, H = 720 * k, 1280 * k
    x0, y0 = cx - W / 2, cy - H / 2
    for pic, frame, gx, gy in layers:
        if pic == "floor":
            floor_in(s, x0, y0, W, H, k)
        elif pic == "beams":
            beams_in(s, x0, y0, W, H, k)
        else:
            kit.embed_file(s, pic, x0 + (360 + gx) * k, y0 + (640 - gy) * k, k, frame=frame)
    return (x0, y0, x0 + W, y0 + H)


def floor_in(s, x0, y0, W, H, k):
    """The floorboards of a screen, from the wall's foot (game y -260) down."""
    top = y0 + (640 + 260) * k
    s.rect(x0, top, W, y0 + H - top, fill=LIGHT_WOOD, stroke=None)
    for i in range(1, 4):
        y = top + (y0 + H - top) * i / 4
        s.line(x0, y, x0 + W, y, stroke=LIGHT_WOOD_SHADE, sw=2.5)
    s.line(x0, top, x0 + W, top, stroke=INK, sw=2.5)


def beams_in(s, x0, y0, W, H, k):
    """The attic's two roof slopes, meeting over the middle."""
    ridge, knee = y0 + 40 * k, y0 + 460 * k
    for side in (-1, 1):
        edge = x0 if side < 0 else x0 + W
        s.poly([(x0 + W / 2, ridge), (edge, knee), (edge, knee - 60 * k), (x0 + W / 2, ridge - 8 * k)],
               fill=WOOD, sw=2.5)


def frame_screens(s, rects, around):
    """Phone frames round the screens; `around` (the picture's background)
    covers whatever the rooms' pictures draw past the canvas's edge."""
    wx0, wy0, wx1, wy1 = WIN
    outers = [rr(x0 - 12, y0 - 12, x1 + 12, y1 + 12, 24) for x0, y0, x1, y1 in rects]
    inners = [rr(x0, y0, x1, y1, 6) for x0, y0, x1, y1 in rects]
    s.path(" ".join([rr(wx0 - 8, wy0 - 8, wx1 + 8, wy1 + 8, 24)] + outers), evenodd=True, fill=around, stroke=None)
    for o, i in zip(outers, inners):
        s.path(o + " " + i, evenodd=True, fill=INK, stroke=None)
        s.path(o, fill=None, sw=W_MAIN)


def at(x0, y0, k, gx, gy):
    """Where a game position of a screen lands on the page."""
    return x0 + (360 + gx) * k, y0 + (640 - gy) * k


def round_picture(s, cx, cy, r, fill=PAPER):
    s.circle(cx, cy + 5, r, fill=CREAM_SHADE, stroke=None)
    s.circle(cx, cy, r, fill=fill, sw=W_MAIN)


def counter_text(s, text, x, y, size=30, fill=PAPER):
    words(s, text, x, y + size * 0.36, size, "en", True, fill)


def sky(s, top=MIST, bottom=PALE):
    """The picture's background; returns its fill for what must match it."""
    x0, y0, x1, y1 = WIN
    fill = s.lin([(0, top), (1, bottom)])
    s.rect(x0 - 8, y0 - 8, x1 - x0 + 16, y1 - y0 + 16, fill=fill, stroke=None)
    return fill


def rain(s, seed=3, color=MIST, count=26):
    r = svglib.Rng(seed)
    x0, y0, x1, y1 = WIN
    for _ in range(count):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1 - 60)
        s.line(x, y, x - 8, y + 26, stroke=color, sw=3, stroke_opacity=0.6)


def ground(s, y, fill=LEAF, shade=LEAF_SHADE):
    x0, _, x1, y1 = WIN
    s.path("M%s %s Q%s %s %s %s T%s %s V%s H%s Z" % (f(x0 - 4), f(y + 8), f((x0 + x1) / 2 - 100), f(y - 16),
                                                   f((x0 + x1) / 2), f(y), f(x1 + 4), f(y - 6), f(y1 + 4), f(x0 - 4)),
           fill=fill, sw=W_MAIN)
    s.path("M%s %s Q%s %s %s %s V%s H%s Z" % (f(x0 - 4), f(y + 52), f((x0 + x1) / 2), f(y + 36), f(x1 + 4), f(y + 54),
                                            f(y1 + 4), f(x0 - 4)), fill=shade, stroke=None)


def park_him(s, x, feet, k):
    kit.embed_file(s, "UI/Char/char_park(360x560)", x, feet - 280 * k, k, frame=0)


def city_row(s, base, k=0.55):
    """Little houses along a street."""
    for i, (x, lit) in enumerate(((120, 1), (270, 0), (420, 1), (560, 0))):
        house(s, x, base, k * (0.82 + 0.08 * (i % 2)), lit, False)


def tree_at(s, x, base, h, r, k=1.0, leaf="leaf", shade="leaf-dark"):
    """A tree of the ending stories with its trunk at x (their trees keep to
    the middle of a story page: one is drawn there and moved)."""
    scenery(s, lambda: ek.tree(320, 0, h, r, leaf, shade), x - 320 * k, base, k)


def house(s, x, base, k, lit=1, someone=True):
    """The little house of the title pictures (drawn at its scale, its lines at full weight)."""
    body, _glow = ek.house_small(x, base, k, lit, someone)
    s.raw("\n".join(body))


# ------------------------------------------------------------------ pictures: home

def pic_welcome(s, lang):
    around = sky(s, PALE, MIST)
    rect_ = screen(s, 330, 340, 0.3, room_layers("up_head") + talk_layers() + top_bar_layers())
    frame_screens(s, [rect_], around)
    hx, hy = at(rect_[0], rect_[1], 0.3, 0, -100)
    for dx, dy, r in ((-150, -120, 16), (-128, 40, 11), (150, -60, 13), (140, 110, 9)):
        ui.heart(s, hx + dx, hy + dy, r, fill=BLUSH, sw=W_DETAIL)
    for x, y in ((96, 180), (560, 240), (110, 470), (566, 470)):
        ui.drop_shape(s, x, y, 10, RAIN, sw=W_DETAIL)


def pic_talk(s, lang):
    sky(s, PALE, CREAM)
    # a balloon with his words, the talk button and its clock
    s.path("M80 150 H420 Q450 150 450 180 V260 Q450 290 420 290 H250 L226 318 L220 290 H80 Q50 290 50 260 V180 "
           "Q50 150 80 150 Z", fill=PAPER, sw=W_MAIN)
    label(s, lang, "Hello… It's raining again.", "Привет… Опять дождь.", 250, 230, 28, INK, box=360)
    kit.embed_file(s, "UI/Char/face(200x200)", 140, 430, 0.9, frame=2)
    kit.embed_file(s, "UI/Talk/talk_button", 470, 420, 1.35)
    counter_text(s, "5", 470 + 58 * 1.35, 420 - 34 * 1.35, 36)
    s.rect(400, 500, 140, 44, rx=22, fill=DEEP, sw=W_DETAIL)
    counter_text(s, "04:59", 470, 522, 26)
    kit.finger(s, 455, 425, 1.2)
    tag(s, lang, "5 talks", "5 разговоров", 560, 330)
    tag(s, lang, "the next one in", "следующий через", 330, 522, box=150)


def pic_closer(s, lang):
    sky(s, PALE, MIST)
    for i, (frame, x) in enumerate(((0, 130), (6, 330), (13, 530))):
        round_picture(s, x, 270, 84)
        kit.embed_file(s, "UI/Char/face(200x200)", x, 270, 0.78, frame=frame)
        tag(s, lang, "Lv.%d" % frame, "Ур. %d" % frame, x, 400, 26, 140)
        if i < 2:
            kit.arrow(s, x + 80, 200, x + 120, 200, BLUSH, 5, 12)
    kit.embed_file(s, "UI/Talk/levelup", 330, 500, 0.82)
    label(s, lang, "It seems a little more familiar.", "Мы стали немного ближе.", 330, 508, 22, INK, box=430)


def pic_rain(s, lang):
    sky(s, MIST, PALE)
    rain(s, 5, PAPER, 30)
    # the folded row of the currency panel, as the top bar shows it
    k, cx, cy = 1.5, 330, 300
    kit.embed(s, pieces.currency_row(), cx, cy, k)
    for (x0, x1), icon, num in zip(pieces.CURRENCY_FIELDS, ("icon_coldrain", "icon_hotrain", "icon_heart"),
                                   ("1240", "385", "12")):
        left = cx + (x0 - 170) * k
        kit.embed_file(s, "UI/Menu/" + icon, left + 30 * k, cy, 1.25)
        words(s, num, left + (x1 - x0) * k / 2 + 22 * k, cy + 12, 34, "en", True, INK)
    tag(s, lang, "cold rain: 1 a minute", "холодная: 1 в минуту", 200, 440, box=260)
    tag(s, lang, "hot rain: from talks", "горячая: от разговоров", 450, 500, box=260)
    kit.arrow(s, 196, 418, 150, 352, INK, 4)
    kit.arrow(s, 420, 478, 330, 352, INK, 4)
    kit.embed_file(s, "UI/Effect/raindrop", 110, 170, 1.2)
    pieces.ic_clock(s, 560, 170)


def pic_boxes(s, lang):
    sky(s, CREAM, PALE)
    s.rect(WIN[0] - 4, 430, WIN[2] - WIN[0] + 8, 150, fill=LIGHT_WOOD, stroke=None)
    s.line(WIN[0], 430, WIN[2], 430, stroke=INK, sw=W_MAIN)
    kit.embed_file(s, "UI/Roomup/box_bed", 170, 360, 0.8)
    kit.arrow(s, 290, 330, 360, 330, BLUSH, 6, 16)
    kit.embed_file(s, "UI/Roomup/head_bed(400x260)", 480, 350, 0.62, frame=2)
    round_picture(s, 325, 230, 40)
    kit.embed_file(s, "UI/Menu/icon_heart", 325, 232, 1.3)
    round_picture(s, 560, 180, 40)
    kit.embed_file(s, "UI/Menu/btn_shop", 560, 180, 0.9)
    tag(s, lang, "hearts open boxes", "сердца открывают коробки", 200, 500, box=280)
    tag(s, lang, "the shop: better furniture", "магазин: мебель лучше", 440, 540, box=300)


def pic_rooms(s, lang):
    around = sky(s, PALE, MIST)
    k = 0.24
    frame_screens(s, [screen(s, 170, 330, k, room_layers("up_head") + top_bar_layers()),
                      screen(s, 490, 330, k, room_layers("up_back") + top_bar_layers())], around)
    round_picture(s, 330, 250, 42)
    kit.embed_file(s, "UI/Menu/btn_view", 330, 250, 0.95)
    kit.arrow(s, 300, 310, 360, 310, BLUSH, 5)
    kit.arrow(s, 360, 340, 300, 340, DEEP, 5)
    tag(s, lang, "front", "перед", 170, 530, box=200)
    tag(s, lang, "back: the ladder down", "зад: лестница вниз", 480, 530, box=250)


def pic_menu(s, lang):
    sky(s, MIST, PALE)
    k = 1.0
    # the top bar as it looks in the room: the tab, the open menu, the turn button
    band_y = 250
    s.rect(WIN[0] - 4, band_y - 56, WIN[2] - WIN[0] + 8, 112, fill=s.lin([(0, CREAM_SHADE), (1, CREAM)]), stroke=None)
    for pic, x in (("menu_tab", 84), ("menu_bar", 258), ("btn_info", 182), ("btn_shop", 258), ("btn_option", 334)):
        kit.embed_file(s, "UI/Menu/" + pic, x, band_y, k)
    kit.embed_file(s, "UI/Menu/btn_view", 570, band_y, k)
    for i, x in enumerate((84, 182, 258, 334, 570)):
        kit.badge(s, x + 26, band_y - 36, i + 1)
    for i, (en, ru) in enumerate((("menu open / close", "меню: открыть / закрыть"),
                                  ("his card", "его карточка"), ("the shop", "магазин"),
                                  ("options", "настройки"), ("the other side", "другая сторона"))):
        y = 352 + i * 40
        kit.badge(s, 120, y - 8, i + 1, 15)
        label(s, lang, en, ru, 148, y, 24, INK, "start", True, 300)
    kit.embed_file(s, "UI/Menu/btn_home", 510, 440, 1.0)
    tag(s, lang, "on an outing: home", "на прогулке: домой", 510, 510, box=200)


# ------------------------------------------------------------------ pictures: park and city

def pic_park(s, lang):
    sky(s, PALE, MIST)
    tree_at(s, 140, 470, 200, 70)
    scenery(s, lambda: ek.bench(0, 0, 200), 470, 470, 0.9)
    ground(s, 470)
    park_him(s, 330, 520, 0.62)
    scenery(s, lambda: ek.bucket(0, 0, 1.0, "rain", True), 560, 520, 0.9)
    scenery(s, lambda: [ek.leaf(0, 0, 1.0, 30)], 470, 300, 1.2)
    scenery(s, lambda: [ek.maple(0, 0, 1.0, -20)], 220, 240, 1.2)


def pic_clovers(s, lang):
    sky(s, PALE, CREAM)
    ground(s, 490)
    # a stall with its striped awning
    s.rect(300, 260, 260, 230, rx=10, fill=LIGHT_WOOD, sw=W_MAIN)
    s.rect(320, 360, 220, 130, rx=8, fill=CREAM, sw=W_DETAIL)
    for i in range(6):
        col = BLUSH if i % 2 == 0 else PAPER
        s.path("M%s 200 h44 v50 q-22 22 -44 0 z" % f(298 + i * 44), fill=col, sw=W_DETAIL)
    for x, col in ((350, BLUSH), (400, RAIN), (450, LEAF), (500, GLOW)):
        s.rect(x - 16, 380, 32, 40, rx=8, fill=col, sw=W_DETAIL)
    round_picture(s, 160, 300, 80)
    kit.embed_file(s, "UI/Menu/icon_clover", 160, 300, 3.0)
    tag(s, lang, "every 5th talk", "каждый 5-й разговор", 160, 420, box=220)


def pic_forest(s, lang):
    sky(s, MIST, PALE)
    for x, h, r in ((115, 260, 70), (260, 220, 60), (450, 280, 80), (565, 230, 50)):
        tree_at(s, x, 480, h, r, 0.9, "leaf-dark", "leaf")
    ground(s, 480, LEAF, LEAF_SHADE)
    s.path("M250 580 Q300 520 340 500 Q380 488 420 482", fill=None, stroke=CREAM, sw=26)
    round_picture(s, 540, 170, 46)
    kit.embed_file(s, "UI/Menu/btn_home", 540, 170, 1.05)
    kit.arrow(s, 470, 180, 410, 200, BLUSH, 5)


def pic_city(s, lang):
    sky(s, PALE, MIST)
    city_row(s, 470)
    s.rect(WIN[0] - 4, 470, WIN[2] - WIN[0] + 8, 110, fill=MIST_SHADE, sw=W_MAIN)
    s.line(WIN[0], 520, WIN[2], 520, stroke=PAPER, sw=6)
    kit.embed_file(s, "UI/Char/char_12(360x560)", 330, 400, 0.45, frame=0)
    scenery(s, lambda: [ek.paper_sheet(0, 0, 40, 50, -12)], 130, 500, 1.0)
    kit.embed_file(s, "UI/Menu/treasure3", 540, 520, 0.5)


def pic_diamonds(s, lang):
    sky(s, PALE, CREAM)
    city_row(s, 500, 0.5)
    round_picture(s, 330, 290, 90)
    kit.embed_file(s, "UI/Menu/icon_diamond", 330, 290, 3.2)
    tag(s, lang, "every 5th talk", "каждый 5-й разговор", 330, 420, box=240)


def pic_sea(s, lang):
    x0, y0, x1, y1 = WIN
    sky(s, PALE, MIST)
    s.rect(x0 - 4, 330, x1 - x0 + 8, 120, fill=s.lin([(0, RAIN), (1, DEEP)]), stroke=None)
    for y in (360, 400):
        s.path("M%s %s q30 -12 60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0" % (f(x0), f(y)),
               stroke=PALE, sw=3)
    s.rect(x0 - 4, 440, x1 - x0 + 8, 140, fill=CREAM, sw=W_MAIN)
    scenery(s, lambda: [ek.shell(0, 0, 1.0)], 200, 500, 1.5)
    scenery(s, lambda: [ek.shell(0, 0, 1.0, "lamp-light", 20)], 280, 530, 1.1)
    # a bottle with a note
    s.path("M430 470 l70 -30 q14 -6 20 8 l6 14 q6 14 -8 20 l-70 30 q-20 8 -28 -12 q-8 -20 10 -30 z",
           fill=MIST, sw=W_MAIN)
    s.rect(470, 466, 26, 14, rx=3, fill=PAPER, sw=2.5)
    # the bus on the coast road
    s.rect(WIN[0] - 4, 292, WIN[2] - WIN[0] + 8, 40, fill=MIST_SHADE, sw=W_DETAIL)
    s.rect(380, 190, 190, 90, rx=22, fill=GLOW, sw=W_MAIN)
    for x in (400, 444, 488):
        s.rect(x, 206, 34, 30, rx=6, fill=PALE, sw=W_DETAIL)
    s.circle(420, 284, 14, fill=INK, stroke=None)
    s.circle(530, 284, 14, fill=INK, stroke=None)


def pic_city_home(s, lang):
    sky(s, GLOW_LIGHT, PALE)
    house(s, 330, 500, 0.8)
    ground(s, 500, LEAF, LEAF_SHADE)
    round_picture(s, 130, 200, 46)
    kit.embed_file(s, "UI/Menu/btn_home", 130, 200, 1.05)
    kit.finger(s, 140, 210, 1.0)


# ------------------------------------------------------------------ pictures: the windows

def pic_card(s, lang):
    sky(s, CREAM, PALE)
    kit.panel(s, 115, 135, 430, 420)
    round_picture(s, 220, 240, 64)
    kit.embed_file(s, "UI/Char/face(200x200)", 220, 240, 0.6, frame=5)
    label(s, lang, "Lv.5", "Ур.5", 380, 214, 40, DEEP, box=180)
    s.rect(300, 240, 200, 26, rx=13, fill=CREAM_SHADE, sw=W_DETAIL)
    s.rect(300, 240, 130, 26, rx=13, fill=BLUSH, sw=W_DETAIL)
    label(s, lang, "nickname", "прозвище", 400, 300, 24, SOFT_INK, box=180)
    for i, (done, en, ru) in enumerate(((True, "window: Lv.5", "окно: ур. 5"),
                                        (False, "icebox: open the box", "холодильник: коробка"))):
        y = 380 + i * 56
        s.rect(160, y - 20, 40, 40, rx=9, fill=PAPER, sw=W_DETAIL)
        if done:
            s.path("M168 %s l9 10 l17 -22" % f(y), stroke=LEAF_SHADE, sw=6)
        label(s, lang, en, ru, 216, y + 9, 24, INK, "start", True, 290)
    kit.embed_file(s, "UI/Common/arrow_right", 510, 500, 0.5)


def pic_currency(kind):
    icon = {"hearts": "icon_heart", "clovers": "icon_clover", "diamonds": "icon_diamond"}[kind]

    def draw(s, lang):
        sky(s, PALE, CREAM)
        round_picture(s, 330, 250, 96)
        kit.embed_file(s, "UI/Menu/" + icon, 330, 250, 3.4)
        if kind == "hearts":
            kit.embed_file(s, "UI/Roomdown/box_drawer", 140, 470, 0.55)
            kit.embed_file(s, "UI/Roomdown/door", 520, 470, 0.33)
            tag(s, lang, "boxes", "коробки", 140, 530, box=160)
            tag(s, lang, "outings", "прогулки", 520, 530, box=160)
        elif kind == "clovers":
            tree_at(s, 130, 540, 150, 50, 0.8)
            scenery(s, lambda: ek.bench(0, 0, 180), 520, 540, 0.7)
            tag(s, lang, "park and forest", "парк и лес", 330, 440, box=260)
        else:
            city_row(s, 560, 0.42)
            tag(s, lang, "city and seaside", "город и море", 330, 440, box=260)
    return draw


def pic_shop(s, lang):
    sky(s, CREAM, PALE)
    for i, lv in enumerate((1, 2)):
        x = 190 + i * 280
        kit.panel(s, x - 125, 155, 250, 310)
        kit.embed_file(s, "UI/Roomup/head_shelf(230x230)", x, 280, 0.85, frame=lv)
        label(s, lang, "Lv.%d" % lv, "Ур.%d" % lv, x, 430, 30, DEEP)
    kit.arrow(s, 318, 300, 342, 300, BLUSH, 6, 14)
    for x, icon, num in ((250, "icon_coldrain", "300"), (420, "icon_hotrain", "40")):
        kit.embed_file(s, "UI/Menu/" + icon, x - 40, 515, 1.0)
        words(s, num, x + 10, 526, 30, "en", True)


def pic_options(s, lang):
    sky(s, CREAM, PALE)
    for i, (icon, value) in enumerate((("icon_music", 0.8), ("icon_rain", 0.45), ("icon_bell", 1.0))):
        y = 170 + i * 70
        kit.embed_file(s, "UI/Menu/" + icon, 110, y, 1.0)
        kit.embed_file(s, "UI/Menu/slider_track", 340, y, 1.0)
        kit.embed_file(s, "UI/Menu/slider_knob", 160 + 360 * value, y - 2, 1.0)
    for i in range(3):
        kit.embed_file(s, "UI/Menu/speed%d_%s" % (i, "on" if i == 1 else "off"), 180 + i * 150, 410, 0.85)
    round_picture(s, 180, 520, 32)
    pieces.ic_globe(s, 180, 520)
    round_picture(s, 330, 520, 32)
    pieces.ic_ticket(s, 330, 520)
    round_picture(s, 480, 520, 32)
    pieces.ic_book(s, 480, 520)


def pic_colours(s, lang):
    sky(s, CREAM, PALE)
    kit.embed_file(s, "UI/Roomup/head_shelf(230x230)", 200, 330, 1.0, frame=3)
    # a paint can with its brush
    s.rect(400, 300, 130, 150, rx=18, fill=MIST, sw=W_MAIN)
    s.ellipse(465, 300, 65, 18, fill=BLUSH, sw=W_MAIN)
    s.path("M420 296 q30 30 40 0 q10 24 30 4", fill=BLUSH, stroke=INK, sw=W_DETAIL)
    s.path("M470 250 L560 160", stroke=WOOD, sw=12)
    s.path("M470 250 L560 160", fill=None, stroke=INK, sw=3)
    for i, col in enumerate((BLUSH, RAIN, LEAF, LAVENDER, GLOW)):
        s.circle(160 + i * 80, 520, 24, fill=col, sw=W_DETAIL)
    s.circle(160, 520, 32, fill=None, stroke=INK, sw=3)


def pic_storage(s, lang):
    sky(s, CREAM, PALE)
    s.rect(160, 300, 340, 200, rx=16, fill=LIGHT_WOOD, sw=W_MAIN)
    s.path("M150 300 L200 220 H460 L510 300 Z", fill=LIGHT_WOOD_SHADE, sw=W_MAIN)
    kit.embed_file(s, "UI/Roomup/rug(300x110)", 330, 250, 0.6, frame=2)
    kit.embed_file(s, "UI/Menu/ribbon", 230, 400, 0.7)
    kit.embed_file(s, "UI/Menu/treasure_done", 410, 410, 0.6)
    kit.finger(s, 420, 420, 1.0)


# ------------------------------------------------------------------ the pages

HOME = [
    (pic_welcome, "Welcome to Little Loft", "Добро пожаловать в Little Loft",
     "He lives here, in a little attic with rain on the window. Keep him company: talk with him, make "
     "the rooms cosy and now and then send him out for a walk. Everything runs on real time, even while "
     "the game is closed.",
     "Он живёт здесь, в маленькой мансарде, где по окну стучит дождь. Составьте ему компанию: "
     "разговаривайте с ним, обустраивайте комнаты и иногда отправляйте его на прогулку. Всё идёт в "
     "настоящем времени, даже когда игра закрыта."),
    (pic_talk, "Talking", "Разговоры",
     "Tap the talk button to talk with him. There are five talks; a new one comes every five minutes, "
     "and the clock under the button shows when. Every talk brings hot rain water and a love point.",
     "Нажмите кнопку разговора, чтобы поговорить с ним. Разговоров пять; новый появляется каждые пять "
     "минут, а часы под кнопкой показывают, когда. Каждый разговор приносит горячую дождевую воду и "
     "очко симпатии."),
    (pic_closer, "Growing closer", "Ближе друг к другу",
     "When his love points are full and the rooms have what he needs, you grow closer: a new level. He "
     "opens up a little more with each one. His card in the menu shows what the next level still needs.",
     "Когда очки симпатии заполнены и в комнатах есть всё, что ему нужно, вы становитесь ближе: новый "
     "уровень. С каждым уровнем он немного раскрывается. Его карточка в меню показывает, чего ещё "
     "не хватает для следующего."),
    (pic_rain, "Rain water", "Дождевая вода",
     "Cold rain water gathers by itself: a drop for every minute, also while you are away. Hot rain "
     "water comes from talking. Both pay for furniture. Tick “Show the currencies” in the options to "
     "see them at the top, and tap them to see all six.",
     "Холодная дождевая вода собирается сама: капля за каждую минуту, даже когда вас нет. Горячая вода "
     "приходит от разговоров. Обе идут на мебель. Включите «Показывать валюты» в настройках, чтобы "
     "видеть их вверху, и нажмите на них, чтобы увидеть все шесть."),
    (pic_boxes, "Boxes and furniture", "Коробки и мебель",
     "Some of his things still wait in their boxes. Hearts open them, and every fifth talk brings a "
     "heart. The shop in the menu makes each piece of furniture better, step by step, for rain water.",
     "Часть его вещей ещё лежит в коробках. Их открывают сердца, а каждый пятый разговор приносит "
     "сердце. Магазин в меню шаг за шагом улучшает мебель за дождевую воду."),
    (pic_rooms, "Two rooms, two sides", "Две комнаты, две стороны",
     "The turn button at the top right shows the other side of the room, and he turns with it. The "
     "ladder in the attic floor leads down to the kitchen and the living room.",
     "Кнопка поворота вверху справа показывает другую сторону комнаты, и он поворачивается вместе с ней. "
     "Лестница в полу мансарды ведёт вниз, на кухню и в гостиную."),
    (pic_menu, "The menu", "Меню",
     "The button at the top left opens and closes the menu: his card, the shop and the options. From the "
     "lower room he can go out to the park or the city; on an outing, the house button brings you both "
     "home.",
     "Кнопка вверху слева открывает и закрывает меню: его карточку, магазин и настройки. Из нижней "
     "комнаты он может пойти в парк или в город; на прогулке кнопка с домиком вернёт вас обоих домой."),
]

PARK = [
    (pic_park, "The park", "Парк",
     "A walk in the park. Visitors drop by now and then, leaves fall, and his bucket fills with rain "
     "while you stay. Talking here needs a talk, but does not use it up.",
     "Прогулка в парке. Иногда сюда заходят гости, падают листья, а ведёрко наполняется дождём, пока "
     "вы здесь. Для разговора нужен свободный разговор, но он не тратится."),
    (pic_clovers, "Clovers", "Клеверы",
     "In the park every fifth talk brings a clover. Clovers buy things at the park's stalls and, after "
     "dark, at the night market: colours, pets and things for the home.",
     "В парке каждый пятый разговор приносит клевер. Клеверы тратятся в лавках парка, а после заката "
     "на ночном рынке: краски, питомцы и вещи для дома."),
    (pic_forest, "Further on, and home", "Дальше и домой",
     "A path leads on from the park into the forest, once its wait is over. When you have had enough, "
     "the house button in the menu takes you both home.",
     "Из парка тропинка ведёт дальше, в лес, когда закончится ожидание. Когда нагуляетесь, кнопка с "
     "домиком в меню вернёт вас обоих домой."),
]

CITY = [
    (pic_city, "The city", "Город",
     "The city is busy and bright. Flyers and coins turn up in the streets: pick them up. Talking here "
     "needs a talk, but does not use it up.",
     "Город шумный и яркий. На улицах попадаются листовки и монетки: подбирайте их. Для разговора "
     "нужен свободный разговор, но он не тратится."),
    (pic_diamonds, "Diamonds", "Алмазы",
     "In the city every fifth talk brings a diamond. Diamonds buy things in the city's shops: furniture "
     "and floors, colours, a bigger bed and lamp.",
     "В городе каждый пятый разговор приносит алмаз. Алмазы тратятся в городских магазинах: мебель и "
     "полы, краски, большая кровать и лампа."),
    (pic_sea, "The seaside", "Море",
     "A bus goes from the city to the seaside, once its wait is over. On the shore there are shells to "
     "look for, and bottles with notes in them.",
     "Из города к морю ходит автобус, когда закончится ожидание. На берегу можно искать ракушки и "
     "бутылки с записками."),
    (pic_city_home, "Going home", "Домой",
     "The house button in the menu takes you both home. After a little rest he can go out again.",
     "Кнопка с домиком в меню вернёт вас обоих домой. Немного отдохнув, он сможет снова пойти гулять."),
]

SINGLE = {
    "help04": (pic_card, "His card", "Его карточка",
               "His card shows your love level and the points towards the next one, his face at this level, "
               "the nickname you give him and the goals of the next level: each goal met gets a tick. Turn "
               "the card over for the stickers you have collected.",
               "На его карточке: уровень симпатии и очки до следующего, его лицо на этом уровне, прозвище, "
               "которое вы ему дадите, и цели следующего уровня: выполненные отмечены галочкой. Переверните "
               "карточку, чтобы увидеть собранные наклейки."),
    "help04_1": (pic_currency("hearts"), "Hearts", "Сердца",
                 "At home every fifth talk brings a heart. Hearts open the boxes, pay for food deliveries "
                 "and send him out on an outing.",
                 "Дома каждый пятый разговор приносит сердце. Сердца открывают коробки, оплачивают доставку "
                 "еды и отправляют его на прогулку."),
    "help04_2": (pic_currency("clovers"), "Clovers", "Клеверы",
                 "In the park and the forest talks bring clovers instead: one for every fifth talk. Spend "
                 "them at the park's stalls.",
                 "В парке и в лесу разговоры приносят клеверы: один за каждый пятый. Тратьте их в лавках "
                 "парка."),
    "help04_3": (pic_currency("diamonds"), "Diamonds", "Алмазы",
                 "In the city and at the seaside talks bring diamonds instead: one for every fifth talk. "
                 "Spend them in the city's shops.",
                 "В городе и у моря разговоры приносят алмазы: один за каждый пятый. Тратьте их в городских "
                 "магазинах."),
    "help05": (pic_shop, "The shop", "Магазин",
               "Each piece of furniture grows level by level. Choose one, see what its next level costs in "
               "cold and hot rain water, and buy it: the room changes at once, and new levels give him new "
               "things to talk about.",
               "Каждый предмет мебели растёт уровень за уровнем. Выберите предмет, посмотрите, сколько стоит "
               "следующий уровень в холодной и горячей воде, и купите: комната изменится сразу, а новые "
               "уровни дают ему новые темы для разговора."),
    "help06": (pic_options, "Options", "Настройки",
               "The sliders set the music, the rain and the sounds. Talk speed is how fast he speaks. Here "
               "you also choose the language, enter a coupon code, read how to play again and open the "
               "page about the game.",
               "Ползунки задают громкость музыки, дождя и звуков. Скорость диалога: как быстро он говорит. "
               "Здесь же выбирается язык, вводится код купона, снова открывается «Как играть» и страница "
               "об игре."),
    "help09": (pic_colours, "Colours", "Цвета",
               "Paint cans from the shops give a piece of furniture new colours. Choose the piece, then a "
               "colour you own: it is painted at once, and you can change it back whenever you like.",
               "Банки с краской из магазинов дают мебели новые цвета. Выберите предмет, затем купленный "
               "цвет: он перекрасится сразу, а вернуть прежний можно в любой момент."),
    "help10": (pic_storage, "Storage", "Кладовка",
               "Decorations you have found or bought wait in storage. Tap one to put it in the room, and "
               "tap it again to put it away.",
               "Найденные и купленные украшения ждут в кладовке. Нажмите на украшение, чтобы поставить его "
               "в комнату, и ещё раз, чтобы убрать."),
}


def build(only=None):
    out = []
    for lang in LANGS:
        sfx = "" if lang == "en" else "_ru"
        for name, pages in (("home", HOME), ("park", PARK), ("city", CITY)):
            for k, (draw, ten, tru, ben, bru) in enumerate(pages):
                path = "UI/menu/help_%s%d%s" % (name, k, sfx)
                if only and not any(o in path for o in only):
                    continue
                s = page(lang, t(lang, ten, tru), t(lang, ben, bru), draw, (k, len(pages)))
                out.append(save(s, path))
        for name, (draw, ten, tru, ben, bru) in SINGLE.items():
            path = "UI/menu/%s%s" % (name, sfx)
            if only and not any(o in path for o in only):
                continue
            dots = (0, 2) if name == "help04" else (1, 2) if name.startswith("help04_") else None
            out.append(save(page(lang, t(lang, ten, tru), t(lang, ben, bru), draw, dots), path))
    return out


if __name__ == "__main__":
    for p in build(sys.argv[1:]):
        print(p)
