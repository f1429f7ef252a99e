"""The park's windows and the help of its first visit, in English and
Russian: the walk into the forest (its card, the go button, the button of
the shorter wait and the offer behind it, the notice of no video yet), the
wait under the parasol, the leaf plant found, and the two pages of help.

The cards are the menu's dialogs (tools/art/menu/pieces.py); the numbers
they show (the price, the wait, the hot rain owned) are texts of the scene,
set in the places these pictures leave for them (FOREST_ROWS).
"""

import math

from parkkit import *  # noqa: F401,F403
import parkkit as pk
import pieces                 # noqa: E402  (the menu's dialogs and buttons)
import help as menu_help      # noqa: E402  (the menu's help pages)

T = {
    "forest_title": ("The forest path", "Тропинка в лес"),
    "forest_sub": ("A walk under the tall trees.", "Прогулка под высокими деревьями."),
    "price": ("Price", "Цена"),
    "wait": ("Next walk in", "Следующая через"),
    "have": ("You have", "У тебя есть"),
    "go": ("Let's go", "Пойдём"),
    "ad_title": ("A shorter wait?", "Ждать поменьше?"),
    "ad_body": ("Watch a short video: the next walk costs 120 and its wait is only 5 minutes.",
                "Посмотри короткое видео: следующая прогулка будет стоить 120, а ждать придётся всего 5 минут."),
    "adwait_title": ("No video is ready yet.", "Видео пока не готово."),
    "adwait_body": ("Try again in a little while.", "Попробуй чуть позже."),
    "wait_title": ("Wait under the parasol?", "Подождать под зонтиком?"),
    "wait_body": ("Someone may come by to the market.", "Может быть, на рынок кто-нибудь заглянет."),
    "leaf_title": ("A little leaf plant!", "Маленькое растение!"),
    "leaf_body": ("It grew from all the leaves you gathered. It waits for you in the lower room.",
                  "Оно выросло из всех листьев, что ты собрал. Оно ждёт тебя в нижней комнате."),
    "tap_close": ("Tap to close", "Коснитесь, чтобы закрыть"),
}


def t(key, lang):
    return T[key][0 if lang == "en" else 1]


# ------------------------------------------------------------------ icons

def ic_tree(s, x, y):
    s.path("M%s %s L%s %s L%s %s Z" % (f(x - 20), f(y + 12), f(x), f(y - 24), f(x + 20), f(y + 12)), fill=LEAF,
           sw=W_DETAIL)
    s.path("M%s %s L%s %s L%s %s Z" % (f(x - 14), f(y - 2), f(x), f(y - 30), f(x + 14), f(y - 2)), fill=LEAF,
           sw=W_DETAIL)
    s.line(x, y + 12, x, y + 22, stroke=INK, sw=4)


def ic_tv(s, x, y):
    s.rect(x - 22, y - 15, 44, 32, rx=8, fill=PALE, sw=W_DETAIL)
    s.path("M%s %s l12 8 l-12 8 z" % (f(x - 5), f(y - 7)), fill=BLUSH, sw=2.5)
    s.path("M%s %s l-7 -9 M%s %s l7 -9" % (f(x - 4), f(y - 15), f(x + 4), f(y - 15)), stroke=INK, sw=3)


def ic_parasol(s, x, y):
    s.path("M%s %s A26 20 0 0 1 %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(x - 26), f(y), f(x + 26), f(y), f(x + 13), f(y - 6), f(x), f(y), f(x - 13), f(y - 6), f(x - 26), f(y)),
        fill=c("scarf"), sw=W_DETAIL)
    s.line(x, y, x, y + 22, stroke=INK, sw=4)


def ic_sprout(s, x, y):
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - 14), f(y + 4), f(x + 14), f(y + 4), f(x + 10), f(y + 22),
                                             f(x - 10), f(y + 22)), fill=CREAM, sw=W_DETAIL)
    s.line(x, y + 4, x, y - 14, stroke=LEAF_SHADE, sw=3.5)
    s.raw(ek.leaf(x, y - 12, 18, -150, "leaf", "leaf-dark", 2.5))
    s.raw(ek.leaf(x, y - 14, 18, -30, "leaf", "leaf-dark", 2.5))


def ic_clock(s, x, y):
    s.circle(x, y, 18, fill=PAPER, sw=W_DETAIL)
    s.path("M%s %s V%s L%s %s" % (f(x), f(y - 11), f(y), f(x + 8), f(y + 5)), stroke=INK, sw=3.5)


# ------------------------------------------------------------------ the forest window

FOREST_W, FOREST_H = 600, 720
# The rows of the card: label, icon; the number sits at x 470 (picture px).
FOREST_ROWS = {"price": 408, "wait": 478, "have": 548}
FOREST_NUMBER_X = 470
FOREST_BUTTONS_Y = 646


def forest_window(lang):
    s = pieces.card(FOREST_W, FOREST_H, pieces.big(ic_tree))
    title = t("forest_title", lang)
    words(s, title, 300, 130, fit(title, 40, 520, lang, True), lang, True, DEEP)
    sub = t("forest_sub", lang)
    words(s, sub, 300, 170, fit(sub, 26, 520, lang), lang, False, SOFT_INK)
    # a look down the path
    x0, y0, x1, y1 = 60, 192, 540, 352
    s.rect(x0, y0, x1 - x0, y1 - y0, rx=20, fill=s.lin([(0, PALE), (1, MIST)]), stroke=None)
    s.path("M%s %s C200 300 400 290 %s %s V%s H%s Z" % (f(x0), f(y1 - 50), f(x1), f(y1 - 60), f(y1), f(x0)),
           fill=LEAF, stroke=None)
    s.path("M250 %s C280 320 320 300 330 282 C340 300 360 330 390 %s Z" % (f(y1), f(y1)), fill=CREAM, stroke=None)
    for x, h, r, col in ((110, 76, 30, LEAF_SHADE), (190, 64, 26, LEAF), (420, 70, 28, LEAF), (500, 80, 32, LEAF_SHADE)):
        pk.tree(s, x, y1 - 40, h, r, col, LEAF_SHADE)
    s.rect(x0, y0, x1 - x0, y1 - y0, rx=20, fill=None, sw=W_MAIN)
    for key, icon in (("price", "icon_hotrain"), ("wait", None), ("have", "icon_hotrain")):
        y = FOREST_ROWS[key]
        s.rect(64, y - 30, 472, 60, rx=22, fill=CREAM, sw=W_DETAIL)
        if icon:
            pk.icon(s, icon, 102, y, 22)
        else:
            ic_clock(s, 102, y)
        label = t(key, lang)
        words(s, label, 136, y + 10, fit(label, 28, 250, lang, True), lang, True, INK, "start")
        s.rect(372, y - 22, 156, 44, rx=16, fill=PAPER, sw=W_DETAIL)
    return s


def go_button(lang):
    return pieces.pill(260, 84, fill=LEAF, shade=LEAF_SHADE, label=t("go", lang), lang=lang, size=34)


def ad_button():
    s = pieces.pill(130, 84, fill=GLOW, shade=GLOW_SHADE)
    ic_tv(s, 65, 38)
    return s


def ad_offer(lang):
    s = pieces.card(560, 420, pieces.big(ic_tv))
    title = t("ad_title", lang)
    words(s, title, 280, 134, fit(title, 38, 480, lang, True), lang, True, DEEP)
    paragraph(s, t("ad_body", lang), 280, 190, 470, 28, lang, 4)
    return s


def ad_wait(lang):
    s = pieces.card(520, 300, pieces.big(ic_tv))
    title = t("adwait_title", lang)
    words(s, title, 260, 138, fit(title, 34, 460, lang, True), lang, True, DEEP)
    body = t("adwait_body", lang)
    words(s, body, 260, 184, fit(body, 28, 460, lang), lang, False, SOFT_INK)
    hint = t("tap_close", lang)
    words(s, hint, 260, 258, fit(hint, 22, 460, lang), lang, False, SOFT_INK)
    return s


def wait_window(lang):
    s = pieces.card(600, 440, pieces.big(ic_parasol))
    title = t("wait_title", lang)
    words(s, title, 300, 134, fit(title, 38, 520, lang, True), lang, True, DEEP)
    body = t("wait_body", lang)
    words(s, body, 300, 180, fit(body, 28, 520, lang), lang, False, SOFT_INK)
    s.rect(220, 210, 160, 64, rx=24, fill=CREAM, sw=W_DETAIL)
    pk.icon(s, "icon_clover", 262, 242, 24)
    words(s, "4", 326, 256, 40, "en", True, INK)
    return s


def leaf_window(lang):
    s = pieces.card(600, 560, pieces.big(ic_sprout))
    title = t("leaf_title", lang)
    words(s, title, 300, 134, fit(title, 38, 520, lang, True), lang, True, DEEP)
    pk.mk.embed_file(s, "UI/park_playground/park_leafplant", 300, 270, 1.3)
    paragraph(s, t("leaf_body", lang), 300, 400, 500, 28, lang, 3)
    hint = t("tap_close", lang)
    words(s, hint, 300, 520, fit(hint, 22, 500, lang), lang, False, SOFT_INK)
    return s


# ------------------------------------------------------------------ help

def park_screen(view, night=False, extra=()):
    """The park as the game shows it, for a help page."""
    season = ""
    layers = [("UI/park_playground/park_playground" + season if view == "front" else
               "UI/park_playground/park_market" + season, None, 0, 0)]
    if view == "front":
        x, y, _, _ = FRONT["Bucket"]
        layers.append(("UI/park_playground/park_bucket(75x80)", 1, x, y))
        lx, ly = LEAVES
        layers.append(("UI/park_playground/park_leaf", None, lx - 160, ly - 160))
    else:
        for name, pic in (("Stall", "park_stall_day"), ("Spot", "park_visitor(240x170)"),
                          ("NoteEntrance", None)):
            x, y, _, _ = BACK[name]
            if pic:
                layers.append(("UI/park_playground/" + pic, 0 if "(" in pic else None, x, y))
        x, y, _, _ = BACK["Parasol"]
        layers.append(("UI/park_playground/park_parasol", None, x, y))
        x, y, _, _ = BACK["NoteEntrance"]
        layers.append(("UI/noteStore/park_note_enter", None, x, y))
    layers.append(("UI/Char/char_park(360x560)", 0, 0, -255))
    layers += list(extra)
    return layers


def pic_playground(s, lang):
    around = menu_help.sky(s, PALE, MIST)
    k = 0.4
    rect_ = menu_help.screen(s, 330, 340, k, park_screen("front"))
    menu_help.frame_screens(s, [rect_], around)
    x0, y0 = rect_[0], rect_[1]
    for name, (en, ru), side in (("Swing", ("swing", "качели"), -1), ("Slide", ("slide", "горка"), 1),
                                 ("Signpost", ("to the forest", "в лес"), 1), ("Bucket", ("rain", "дождь"), -1)):
        gx, gy, _, _ = FRONT[name]
        px, py = menu_help.at(x0, y0, k, gx, gy)
        tx = 120 if side < 0 else 540
        menu_help.tag(s, lang, en, ru, tx, py, box=170)
        kit_arrow_to(s, tx + (60 if side < 0 else -60), py, px, py)
    lx, ly = LEAVES
    px, py = menu_help.at(x0, y0, k, lx - 160, ly - 160)
    menu_help.tag(s, lang, "a leaf", "листок", 120, py + 40, box=170)
    kit_arrow_to(s, 180, py + 40, px, py)


def kit_arrow_to(s, x0, y0, x1, y1):
    if abs(x1 - x0) < 12:
        return
    pk.mk.arrow(s, x0, y0, x1 + (14 if x1 < x0 else -14), y1, BLUSH, 4, 12)


def pic_market(s, lang):
    around = menu_help.sky(s, PALE, MIST)
    k = 0.4
    rect_ = menu_help.screen(s, 330, 340, k, park_screen("back"))
    menu_help.frame_screens(s, [rect_], around)
    x0, y0 = rect_[0], rect_[1]
    for name, (en, ru), side in (("Stall", ("stall", "лавка"), -1), ("Parasol", ("wait here", "ждать тут"), 1),
                                 ("NoteEntrance", ("notes", "записки"), -1), ("Bench", ("bench", "скамейка"), -1)):
        gx, gy, _, _ = BACK[name]
        px, py = menu_help.at(x0, y0, k, gx, gy)
        tx = 120 if side < 0 else 540
        menu_help.tag(s, lang, en, ru, tx, py, box=170)
        kit_arrow_to(s, tx + (60 if side < 0 else -60), py, px, py)
    # the view toggle that turns to the market
    menu_help.round_picture(s, 560, 170, 40)
    pk.mk.embed_file(s, "UI/Menu/btn_view", 560, 170, 0.9)


HELP = [
    (pic_playground, ("The playground", "Детская площадка"),
     ("Touch the swing, the slide, the seesaw or the sandpit: he has something to say about each. Now and then a "
      "leaf falls: pick it up for rain water. The bucket fills with rain while you stay, so empty it before you "
      "go. The signpost leads into the forest.",
      "Коснитесь качелей, горки, балансира или песочницы: ему есть что о них сказать. Иногда падает листок: "
      "поднимите его, и будет дождевая вода. Пока вы здесь, ведёрко наполняется дождём, так что опустошите его "
      "перед уходом. Указатель ведёт в лес.")),
    (pic_market, ("The market", "Рынок"),
     ("Turn round to the market. Its stall sells by day, the night market by night. Sellers come by now and then; "
      "wait under the parasol for one, for 4 clovers. After dark other visitors come. Rest on the bench for a "
      "word or two.",
      "Повернитесь к рынку. Днём работает лавка, ночью — ночной рынок. Иногда приходят продавцы; за 4 клевера "
      "можно подождать кого-нибудь под зонтиком. После заката приходят другие гости. А на скамейке можно "
      "немного поговорить.")),
]


def help_pages():
    out = []
    for i, (draw, title, body) in enumerate(HELP):
        for lang in LANGS:
            k = 0 if lang == "en" else 1
            s = menu_help.page(lang, title[k], body[k], draw, (i, len(HELP)))
            name = "park_help (%d)" % (i + 1) if lang == "en" else "park_help_ru (%d)" % (i + 1)
            out.append(save(s, "UI/park_playground/" + name))
    return out


def build():
    out = []
    for lang in LANGS:
        ru = "" if lang == "en" else "_ru"
        out.append(save(forest_window(lang), "UI/park_playground/forest_window" + ru))
        out.append(save(go_button(lang), "UI/park_playground/forest_go" + ru))
        out.append(save(ad_offer(lang), "UI/park_playground/forest_ad" + ru))
        out.append(save(ad_wait(lang), "UI/park_playground/ad_wait" + ru))
        out.append(save(wait_window(lang), "UI/park_playground/parasol_window" + ru))
        out.append(save(leaf_window(lang), "UI/park_playground/leafplant_window" + ru))
    out.append(save(ad_button(), "UI/park_playground/forest_adbutton"))
    out += help_pages()
    return out
