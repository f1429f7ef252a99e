"""The city's pictures (see build.py)."""


from citykit import *  # noqa: F401,F403
import citykit as ck
import pieces               # noqa: E402  (the menu's dialogs and buttons)
import help as menu_help    # noqa: E402  (the menu's help pages)
import windows as park_windows  # noqa: E402  (the park's walk window, the same card for the bus)

OUT = "UI/city/"
SEASON_SUFFIX = {"spring": " (3)", "summer": "", "winter": " (2)"}  # autumn shows the summer's

T = {
    "sea_title": ("The bus to the seaside", "Автобус к морю"),
    "sea_sub": ("A ride down to the sand and the waves.", "Поездка к песку и волнам."),
    "price": ("Price", "Цена"),
    "wait": ("Next bus in", "Следующий через"),
    "have": ("You have", "У тебя есть"),
    "go": ("Get on", "Поехали"),
    "ad_title": ("A sooner bus?", "Автобус пораньше?"),
    "ad_body": ("Watch a short video: the next ride costs 120 and the bus comes in only 5 minutes.",
                "Посмотри короткое видео: следующая поездка будет стоить 120, а автобус придёт всего через 5 минут."),
    "tap_close": ("Tap to close", "Коснитесь, чтобы закрыть"),
}


def t(key, lang):
    return T[key][0 if lang == "en" else 1]


# ------------------------------------------------------------------ the views by season

def view(which, season):
    """The base look of the city's view with the season laid over it."""
    s = Svg(W, H)
    pk.mk.embed_file(s, "UI/Outing/city_" + which, W / 2, H / 2)
    if season == "spring":
        # blossom trees in the street's planters, petals in the air and on the ground
        spots = ((150, 905), (570, 905)) if which == "front" else ((240, 880), (520, 880))
        for i, (x, base) in enumerate(spots):
            s.rect(x - 34, base - 10, 68, 36, rx=8, fill=WOOD, sw=W_MAIN)
            pk.tree(s, x, base - 10, 150, 56, c("blush"), c("blush-shade"), seed=i)
            pk.blossoms(s, x, base - 160, 56, 40 + i)
        pk.petals(s, 61 if which == "front" else 62, 26, 0, W, 300, 1240)
    elif season == "winter":
        # snow on the roofs, the awnings and the railing; a white street edge; flakes
        if which == "front":
            for x, base, w, h in ((-20, 700, 200, 420), (200, 640, 170, 460), (390, 700, 190, 380), (600, 660, 140, 440)):
                pk.snow_cap(s, x - 6, x + w + 6, base - h - 10, 12)
            for x, w in ((-10, 240), (240, 230), (480, 250)):
                pk.snow_cap(s, x + 4, x + w, 672, 8)
            s.rect(-2, 852, W + 4, 16, rx=6, fill=PAPER, sw=W_DETAIL)
        else:
            pk.snow_cap(s, 320, 410, 300, 10)
            s.rect(-2, 828, W + 4, 14, rx=6, fill=PAPER, sw=W_DETAIL)
            s.rect(-2, 872, W + 4, 14, rx=6, fill=PAPER, sw=W_DETAIL)
        g = pk.rnd(71 if which == "front" else 72)
        for _ in range(60):
            s.circle(g.uniform(10, W - 10), g.uniform(120, 1260), g.choice([3, 3.5, 4.5]), fill=PAPER, stroke=INK, sw=2.5)
    return s


# ------------------------------------------------------------------ things

def paper():
    """A flyer blown into the street: a folded sheet with a printed heading."""
    s = Svg(80, 64)
    pk.soft_shadow(s, 40, 56, 30, 5)
    s.path("M10 18 L62 8 L72 44 L20 56 Z", fill=PAPER, sw=W_DETAIL)
    s.path("M20 56 L28 40 L72 44", fill=None, stroke=SOFT_INK, sw=2.5)
    s.path("M22 19 L51 13 L53 23 L24 29 Z", fill=BLUSH, stroke=None)
    for k in range(2):
        s.line(22 + k * 2, 34 + k * 8, 56 + k * 2, 27 + k * 8, stroke=MIST_SHADE, sw=3)
    return s


def coin():
    s = Svg(56, 56)
    pk.soft_shadow(s, 28, 50, 20, 4)
    s.circle(28, 26, 21, fill=c("gold"), sw=W_DETAIL)
    s.circle(28, 26, 13, fill=None, stroke=c("gold-shade"), sw=3)
    s.path("M22 26 L28 18 L34 26 L28 34 Z", fill=c("gold-light"), stroke=INK, sw=2.5)
    return s


def treasure3():
    """A brass key dropped by the lamp post."""
    s = Svg(64, 64)
    pk.soft_shadow(s, 32, 56, 22, 4)
    s.circle(20, 30, 12, fill=c("lamp"), sw=W_DETAIL)
    s.circle(20, 30, 5, fill=PALE, sw=2.5)
    s.rect(30, 26, 26, 8, rx=3, fill=c("lamp"), sw=2.5)
    s.rect(46, 33, 6, 9, rx=2, fill=c("lamp-shade"), sw=2.5)
    return s


def treasure4():
    """A paper boat moored at the railing."""
    s = Svg(64, 64)
    s.path("M8 38 H56 L46 52 H18 Z", fill=PAPER, sw=W_DETAIL)
    s.path("M24 38 L32 12 L42 38 Z", fill=c("cream"), sw=W_DETAIL)
    s.path("M10 56 q10 -6 22 0 t22 0", stroke=RAIN, sw=3)
    return s


def note_sign():
    """The note store's sign: by day, and lit by night (a frame each)."""
    s = Svg(400, 150)
    for k, lit in enumerate((False, True)):
        with s.group("translate(%d 0)" % (k * 200)):
            s.rect(96, 96, 8, 50, rx=3, fill=DARK_WOOD, sw=2.5)
            if lit:
                pk.lamp_glow(s, 100, 60, 92, 0.5)
            s.rect(20, 16, 160, 86, rx=16, fill=c("lamp-light") if lit else CREAM, sw=W_MAIN)
            s.rect(58, 30, 44, 56, rx=5, fill=PAPER, sw=W_DETAIL)
            for y in (44, 56, 68):
                s.line(66, y, 94, y, stroke=MIST_SHADE, sw=3)
            s.path("M112 82 l30 -40 l8 6 l-30 40 l-10 4 z", fill=BLUSH, sw=2.5)
    return s


def help_sign():
    s = Svg(56, 56)
    s.circle(28, 28, 24, fill=PAPER, sw=W_DETAIL)
    words(s, "?", 28, 40, 34, "en", True, DEEP)
    return s


# ------------------------------------------------------------------ the bus window

def sea_window(lang):
    s = pieces.card(park_windows.FOREST_W, park_windows.FOREST_H, pieces.big(ic_bus))
    title = t("sea_title", lang)
    words(s, title, 300, 130, fit(title, 40, 520, lang, True), lang, True, DEEP)
    sub = t("sea_sub", lang)
    words(s, sub, 300, 170, fit(sub, 26, 520, lang), lang, False, SOFT_INK)
    x0, y0, x1, y1 = 60, 192, 540, 352
    s.rect(x0, y0, x1 - x0, y1 - y0, rx=20, fill=s.lin([(0, PALE), (1, MIST)]), stroke=None)
    s.rect(x0, 262, x1 - x0, 40, fill=RAIN, stroke=None)
    for x in range(80, 540, 70):
        s.path("M%d 282 q16 -8 32 0" % x, stroke=PALE, sw=3)
    s.rect(x0, 302, x1 - x0, y1 - 302, fill=CREAM, stroke=None)
    s.rect(180, 230, 200, 80, rx=20, fill=GLOW, sw=W_MAIN)
    for x in (196, 246, 296):
        s.rect(x, 244, 38, 28, rx=6, fill=PALE, sw=W_DETAIL)
    for x in (214, 346):
        s.circle(x, 312, 14, fill=INK, stroke=None)
    s.rect(x0, y0, x1 - x0, y1 - y0, rx=20, fill=None, sw=W_MAIN)
    for key, icon in (("price", "icon_hotrain"), ("wait", None), ("have", "icon_hotrain")):
        y = park_windows.FOREST_ROWS[key]
        s.rect(64, y - 30, 472, 60, rx=22, fill=CREAM, sw=W_DETAIL)
        if icon:
            pk.icon(s, icon, 102, y, 22)
        else:
            park_windows.ic_clock(s, 102, y)
        label = t(key, lang)
        words(s, label, 136, y + 10, fit(label, 28, 250, lang, True), lang, True, INK, "start")
        s.rect(392, y - 22, 156, 44, rx=16, fill=PAPER, sw=W_DETAIL)
    return s


def ic_bus(s, x, y):
    s.rect(x - 20, y - 16, 40, 28, rx=8, fill=GLOW, sw=W_DETAIL)
    s.rect(x - 14, y - 11, 12, 10, rx=2, fill=PALE, stroke=None)
    s.rect(x + 2, y - 11, 12, 10, rx=2, fill=PALE, stroke=None)
    s.circle(x - 10, y + 14, 5, fill=INK, stroke=None)
    s.circle(x + 10, y + 14, 5, fill=INK, stroke=None)


def go_button(lang):
    return pieces.pill(260, 84, fill=GLOW, shade=GLOW_SHADE, label=t("go", lang), lang=lang, size=34)


def ad_offer(lang):
    s = pieces.card(560, 420, pieces.big(park_windows.ic_tv))
    title = t("ad_title", lang)
    words(s, title, 280, 134, fit(title, 38, 480, lang, True), lang, True, DEEP)
    paragraph(s, t("ad_body", lang), 280, 190, 470, 28, lang, 4)
    return s


# ------------------------------------------------------------------ help

def city_screen(which):
    layers = [("UI/city/city_background" if which == "front" else "UI/city/city_background2", None, 0, 0)]
    if which == "front":
        sx, sy = STREET
        layers.append(("UI/city/city_paper", None, sx + 40, sy - 120))
        layers.append(("UI/city/city_coin", None, sx + 160, sy - 120))
        for name in ("HelpInterior", "HelpReform", "HelpFood"):
            x, y, _, _ = FRONT[name]
            layers.append(("UI/city/help_sign", None, x, y))
    else:
        x, y, _, _ = BACK["NoteSign"]
        layers.append(("UI/noteStore/cirt_note_enter(200x150)", 0, x, y))
    layers.append(("UI/Char/char_park(360x560)", 0, 0, -255))
    return layers


def pointing(s, lang, rect_, k, items):
    x0, y0 = rect_[0], rect_[1]
    for (gx, gy), (en, ru), side in items:
        px, py = menu_help.at(x0, y0, k, gx, gy)
        tx = 120 if side < 0 else 540
        menu_help.tag(s, lang, en, ru, tx, py, box=170)
        park_windows.kit_arrow_to(s, tx + (60 if side < 0 else -60), py, px, py)


def pic_street(s, lang):
    around = menu_help.sky(s, PALE, MIST)
    k = 0.4
    rect_ = menu_help.screen(s, 330, 340, k, city_screen("front"))
    menu_help.frame_screens(s, [rect_], around)
    sx, sy = STREET
    bx, by, _, _ = FRONT["BusStop"]
    pointing(s, lang, rect_, k, [((sx + 40, sy - 120), ("a flyer", "листовка"), -1),
                                 ((sx + 160, sy - 120), ("a coin", "монетка"), 1),
                                 ((bx, by), ("the bus", "автобус"), -1),
                                 (FRONT["HelpFood"][:2], ("help", "помощь"), 1)])


def pic_river(s, lang):
    around = menu_help.sky(s, PALE, MIST)
    k = 0.4
    rect_ = menu_help.screen(s, 330, 340, k, city_screen("back"))
    menu_help.frame_screens(s, [rect_], around)
    pointing(s, lang, rect_, k, [(BACK["NoteSign"][:2], ("notes", "записки"), 1)])
    menu_help.round_picture(s, 120, 170, 40)
    pk.mk.embed_file(s, "UI/Menu/btn_view", 120, 170, 0.9)


HELP = [
    (pic_street, ("The street", "Улица"),
     ("Flyers blow along the street now and then: pick them up for rain water. Very rarely a coin rolls by, worth a "
      "diamond. The bus stop is where the bus leaves for the seaside. The question marks tell about the shops.",
      "Иногда по улице ветер гонит листовки: поднимите их, и будет дождевая вода. Очень редко мимо катится "
      "монетка, за неё дают алмаз. С остановки автобус уходит к морю. Знаки вопроса расскажут о магазинах.")),
    (pic_river, ("The river", "Река"),
     ("Turn round to the river: the note store is on the bank, and something may be hidden along the railing. "
      "Talk with him on the way: every fifth talk in the city brings a diamond.",
      "Повернитесь к реке: на берегу магазин записок, а у перил, может быть, что-то спрятано. Разговаривайте "
      "с ним по дороге: каждый пятый разговор в городе приносит алмаз.")),
]

SHOP_HELP = [
    ("cityhelp_interior", None, ("The interior shop", "Магазин мебели"),
     ("Better furniture for home, a level at a time: the bed, the fridge, the desk, the lamp and the gas range. "
      "Paid in cold and hot rain water.",
      "Мебель получше для дома, по уровню за раз: кровать, холодильник, стол, лампа и газовая плита. "
      "Платите холодной и горячей дождевой водой.")),
    ("cityhelp_reform", None, ("The paint and fabric floors", "Этажи красок и тканей"),
     ("New colours for the furniture at home: paint downstairs for cold rain water, fabric upstairs for hot, "
      "and diamonds on both floors.",
      "Новые цвета для мебели дома: краски внизу за холодную дождевую воду, ткани наверху за горячую, "
      "и алмазы на обоих этажах.")),
    ("cityhelp_bus", None, ("The bus", "Автобус"),
     ("Once every ten minutes a bus takes him to the seaside, for 240 hot rain water. It does not run at night.",
      "Раз в десять минут автобус отвозит его к морю за 240 горячей дождевой воды. Ночью он не ходит.")),
    ("cityhelp_food", None, ("The food truck", "Фургон с едой"),
     ("A dish eaten on the spot, for diamonds, brings love points. The crate beside the truck sells vegetables "
      "for cooking once there is a fridge at home.",
      "Блюдо, съеденное на месте, за алмазы приносит очки любви. В ящике у фургона продаются овощи для "
      "готовки, когда дома есть холодильник.")),
]


def shop_help(title, body, lang):
    k = 0 if lang == "en" else 1
    s = pieces.card(600, 480, pieces.big(lambda s_, x, y: words(s_, "?", x, y + 12, 34, "en", True, DEEP)))
    words(s, title[k], 300, 140, fit(title[k], 38, 520, lang, True), lang, True, DEEP)
    paragraph(s, body[k], 300, 210, 500, 28, lang, 5)
    hint = T["tap_close"][k]
    words(s, hint, 300, 440, fit(hint, 22, 500, lang), lang, False, SOFT_INK)
    return s


def help_pages():
    out = []
    for i, (draw, title, body) in enumerate(HELP):
        for lang in LANGS:
            k = 0 if lang == "en" else 1
            page = menu_help.page(lang, title[k], body[k], draw, (i, len(HELP)))
            out.append(save(page, OUT + ("cityhelp (%d)" if lang == "en" else "cityhelp_ru (%d)") % (i + 1)))
    for name, _, title, body in SHOP_HELP:
        for lang in LANGS:
            out.append(save(shop_help(title, body, lang), OUT + name + ("" if lang == "en" else "_ru")))
    return out


HEADING = "## City"


INTRO = ("Made by `tools/art/city/build.py`, over the base looks of `## Outings`: the city's views by season "
             "(`city_background` summer and autumn, ` (3)` spring, ` (2)` winter; `city_background2` the river), the "
             "flyer and the coin of the street, the two treasures, the note store's sign (day, lit), the shops' help "
             "signs, the bus window, the help of the first visit and the shops' helps in both languages.")


def build():
    out = []
    for season, suffix in SEASON_SUFFIX.items():
        out.append(save(view("front", season), OUT + "city_background" + suffix))
        out.append(save(view("back", season), OUT + "city_background2" + suffix))
    out.append(save(paper(), OUT + "city_paper"))
    out.append(save(coin(), OUT + "city_coin"))
    out.append(save(treasure3(), OUT + "city_treasure3"))
    out.append(save(treasure4(), OUT + "city_treasure4"))
    out.append(save(help_sign(), OUT + "help_sign"))
    out.append(save(note_sign(), "UI/noteStore/cirt_note_enter(200x150)"))
    for lang in LANGS:
        ru = "" if lang == "en" else "_ru"
        out.append(save(sea_window(lang), OUT + "sea_window" + ru))
        out.append(save(go_button(lang), OUT + "bus_go" + ru))
        out.append(save(ad_offer(lang), OUT + "sea_ad" + ru))
    out += help_pages()
    ck.write_section(HEADING, INTRO, out)
    return out
