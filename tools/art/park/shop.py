"""The park shop's pictures: the goods of every panel as sheets of
140 x 112 frames (the pets, the pets in their colours, the night market's
dishes, the day stall's makeover items and ingredients, the flower and pot
colours, the three painting slots' paintings), the sold-out and just-sold
marks of a row, the plate a dish is eaten from, and the shop's help pages in
English and Russian.

The frames run as Rules/park_goods numbers them: the pet colours in the
pets' order (marimo, rabbit, turtle, goldfish), four a pet, its own colour
first; the flowers 0 to 3, then the pots.
"""

from parkkit import *  # noqa: F401,F403
import parkkit as pk
import help as menu_help      # noqa: E402  (the menu's help pages)

FW, FH = 140, 112

# A pet's coat in its own colour, then in its three extra ones, from the
# palette closest to the tints the rooms lay on it (Rules/pet_colours).
COATS = {
    "marimo": [("leaf", "leaf-dark"), ("leaf-dark", "wood-shade"), ("mist", "mist-shade"), ("skin", "skin-shade")],
    "rabbit": [("paper", "cream-shade"), ("wood-light", "wood-light-shade"), ("silver", "silver-shade"),
               ("blush", "blush-shade")],
    "tutle": [("leaf", "leaf-dark"), ("lamp", "lamp-shade"), ("blush", "blush-shade"), ("mist", "mist-shade")],
    "goldfish": [("sweater", "sweater-shade"), ("lamp-light", "lamp"), ("lavender", "rain-deep"),
                 ("leaf", "leaf-dark")],
}
PETS = ("marimo", "rabbit", "tutle", "goldfish")


def ground_shadow(s, cx=70, cy=96, rx=46):
    s.ellipse(cx, cy, rx, 7, fill=c("cream-shade"), stroke=None, opacity=0.8)


def marimo(s, coat, shade):
    ground_shadow(s, rx=38)
    s.circle(70, 62, 34, fill=c(coat), sw=W_MAIN)
    for i in range(9):
        a = i * 0.7
        x, y = 70 + 22 * math.cos(a), 62 + 20 * math.sin(a)
        s.line(x - 4, y, x + 4, y - 3, stroke=c(shade), sw=3)
    s.circle(60, 58, 3.5, fill=INK, stroke=None)
    s.circle(80, 58, 3.5, fill=INK, stroke=None)
    s.path("M64 70 Q70 75 76 70", stroke=INK, sw=3)


def rabbit(s, coat, shade):
    ground_shadow(s)
    for x, r in ((54, -12), (82, 12)):
        s.group("rotate(%d %d 40)" % (r, x))
        s.ellipse(x, 26, 10, 24, fill=c(coat), sw=W_MAIN)
        s.ellipse(x, 28, 4, 15, fill=c("blush"), stroke=None)
        s.raw("</g>")
    s.ellipse(70, 74, 40, 26, fill=c(coat), sw=W_MAIN)
    s.circle(58, 56, 22, fill=c(coat), sw=W_MAIN)
    s.ellipse(96, 82, 8, 6, fill=c(shade), stroke=None)
    s.circle(51, 54, 3.5, fill=INK, stroke=None)
    s.circle(42, 61, 3, fill=c("blush"), stroke=None)


def turtle(s, coat, shade):
    ground_shadow(s)
    s.ellipse(114, 78, 14, 10, fill=c("leaf-dark") if coat != "leaf" else c("lamp-light"), sw=W_DETAIL)
    for x in (42, 98):
        s.ellipse(x, 90, 10, 7, fill=c("cream"), sw=W_DETAIL)
    s.path("M26 84 Q30 36 70 34 Q110 36 114 84 Z", fill=c(coat), sw=W_MAIN)
    for d in ("M48 84 L56 56 L84 56 L92 84", "M56 56 L70 40 L84 56"):
        s.path(d, stroke=c(shade), sw=3)
    s.circle(118, 75, 2.5, fill=INK, stroke=None)


def goldfish(s, coat, shade):
    s.rect(16, 24, 108, 78, rx=26, fill=c("sky-pale"), sw=W_DETAIL)
    s.path("M24 92 H116", stroke=c("mist-shade"), sw=3)
    s.path("M100 62 L124 44 L120 62 L124 80 Z", fill=c(shade), sw=W_DETAIL)
    s.ellipse(72, 62, 32, 20, fill=c(coat), sw=W_MAIN)
    s.path("M66 44 Q74 34 84 44", fill=c(shade), sw=W_DETAIL)
    s.circle(56, 58, 3.5, fill=INK, stroke=None)
    for x, y, r in ((40, 38, 4), (34, 28, 3)):
        s.circle(x, y, r, fill=None, stroke=c("mist-shade"), sw=2.5)


DRAW = {"marimo": marimo, "rabbit": rabbit, "tutle": turtle, "goldfish": goldfish}


def pets():
    return sheet(FW, FH, 4, lambda s, i: DRAW[PETS[i]](s, *COATS[PETS[i]][0]))


def pet_colours():
    def one(s, i):
        pet, colour = PETS[i // 4], i % 4
        DRAW[pet](s, *COATS[pet][colour])
        if colour:
            s.circle(122, 18, 12, fill=c(COATS[pet][colour][0]), sw=W_DETAIL)
    return sheet(FW, FH, 16, one)


# ------------------------------------------------------------ the night market

def bowl(s, fill="cream"):
    ground_shadow(s, rx=44)
    s.path("M26 66 H114 Q110 98 70 98 Q30 98 26 66 Z", fill=c(fill), sw=W_MAIN)


def dish(s, i):
    if i == 0:  # grilled corn on a stick
        s.line(70, 100, 70, 80, stroke=c("wood"), sw=6)
        s.ellipse(70, 48, 18, 36, fill=c("lamp"), sw=W_MAIN)
        for y in range(24, 76, 10):
            s.path("M56 %d H84" % y, stroke=c("lamp-shade"), sw=3)
        s.path("M60 70 Q70 60 80 70", stroke=c("wood-shade"), sw=3)
    elif i == 1:  # balls in a boat
        s.path("M20 70 L120 70 L106 96 L34 96 Z", fill=c("wood-light"), sw=W_MAIN)
        for x in (44, 70, 96):
            s.circle(x, 58, 15, fill=c("sweater"), sw=W_DETAIL)
            s.path("M%d 52 q6 -5 12 0" % (x - 6), stroke=c("wood-dark"), sw=3)
        s.line(104, 30, 88, 56, stroke=c("wood"), sw=4)
    elif i == 2:  # candy apple
        s.line(70, 20, 70, 44, stroke=c("wood"), sw=5)
        s.circle(70, 66, 30, fill=c("scarf"), sw=W_MAIN)
        s.path("M54 56 Q58 48 66 48", stroke=c("paper"), sw=4, opacity=0.8)
        s.path("M40 90 Q70 104 100 90", fill=c("blush"), sw=W_DETAIL)
    else:  # noodle cup
        s.path("M36 40 H104 L96 100 H44 Z", fill=c("paper"), sw=W_MAIN)
        s.rect(40, 58, 60, 16, fill=c("blush"), stroke=None)
        for x in (54, 66, 78, 90):
            s.path("M%d 40 q4 -12 0 -20" % x, stroke=c("lamp-shade"), sw=3)
        s.line(108, 14, 82, 44, stroke=c("wood"), sw=4)
        s.line(116, 20, 88, 46, stroke=c("wood"), sw=4)


def dishes():
    return sheet(FW, FH, 4, dish)


def plate():
    s = Svg(400, 340)
    s.ellipse(200, 190, 180, 130, fill=c("paper"), sw=W_MAIN)
    s.ellipse(200, 190, 140, 96, fill=None, stroke=c("cream-shade"), sw=4)
    for x, y in ((70, 80), (330, 90), (320, 290), (84, 280)):
        sparkle_at(s, x, y)
    return s


def sparkle_at(s, x, y, r=12):
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x), f(y - r), f(x + r / 3), f(y), f(x), f(y + r), f(x - r / 3), f(y)),
           fill=c("lamp"), sw=2.5)


# ------------------------------------------------------------ the day stall

def can(s, x, y, paint):
    s.rect(x - 20, y - 22, 40, 46, rx=6, fill=c("silver-light"), sw=W_DETAIL)
    s.path("M%s %s Q%s %s %s %s V%s H%s Z" % (f(x - 20), f(y - 10), f(x), f(y - 24), f(x + 20), f(y - 10),
                                              f(y + 2), f(x - 20)), fill=c(paint), stroke=None)
    s.rect(x - 20, y - 22, 40, 46, rx=6, fill=None, sw=W_DETAIL)


def basic(s, i):
    ground_shadow(s)
    if i in (0, 1):  # a mat with its cans
        s.path("M14 88 L40 52 H126 L100 88 Z", fill=c("rain" if i == 0 else "lavender"), sw=W_MAIN)
        s.path("M34 80 L50 60 H110 L94 80 Z", fill=None, stroke=c("paper"), sw=3)
        can(s, 34, 34, "blush")
        can(s, 70, 28, "lamp")
        can(s, 106, 34, "leaf")
    elif i == 2:  # a shelf with its cans
        s.rect(22, 40, 96, 58, rx=4, fill=c("wood-light"), sw=W_MAIN)
        s.line(22, 68, 118, 68, stroke=c("wood-shade"), sw=3)
        can(s, 48, 30, "rain")
        can(s, 92, 30, "blush")
    else:  # the foam box becomes an icebox
        s.rect(12, 52, 48, 44, rx=6, fill=c("paper"), sw=W_DETAIL)
        s.path("M66 74 H82 M76 66 L84 74 L76 82", stroke=INK, sw=4)
        s.rect(88, 22, 42, 76, rx=8, fill=c("mist"), sw=W_MAIN)
        s.line(88, 50, 130, 50, stroke=INK, sw=3)
        s.line(96, 30, 96, 44, stroke=c("ink-soft"), sw=4)
        s.line(96, 58, 96, 72, stroke=c("ink-soft"), sw=4)


def ingredient(s, i):
    ground_shadow(s)
    if i == 0:  # bread
        s.path("M28 92 V58 Q28 30 70 30 Q112 30 112 58 V92 Z", fill=c("wood-light"), sw=W_MAIN)
        s.path("M36 60 Q70 44 104 60", stroke=c("wood-shade"), sw=3)
    elif i == 1:  # ham
        s.ellipse(70, 64, 46, 30, fill=c("blush"), sw=W_MAIN)
        s.ellipse(70, 64, 30, 18, fill=c("skin"), sw=W_DETAIL)
        s.ellipse(64, 60, 8, 5, fill=c("paper"), stroke=None)
    else:  # tofu in its water
        s.rect(24, 56, 92, 40, rx=8, fill=c("mist"), sw=W_DETAIL)
        s.path("M44 44 L88 44 L100 56 V82 H56 L44 70 Z", fill=c("paper"), sw=W_MAIN)
        s.path("M44 44 L56 56 H100 M56 56 V82", stroke=c("cream-shade"), sw=3)


FLOWERS = ("sweater", "lavender", "paper", "rain")
POTS = ("wood", "leaf", "cream", "rain-deep")


def flower(s, i):
    ground_shadow(s, rx=36)
    petal = FLOWERS[i] if i < 4 else "blush"
    pot = "wood-light" if i < 4 else POTS[i - 4]
    s.line(70, 66, 70, 40, stroke=c("leaf-dark"), sw=4)
    if i < 4:
        for k in range(6):
            a = k * math.pi / 3
            s.circle(70 + 14 * math.cos(a), 32 + 14 * math.sin(a), 10, fill=c(petal), sw=W_DETAIL)
        s.circle(70, 32, 8, fill=c("lamp"), sw=W_DETAIL)
    else:
        s.circle(70, 34, 10, fill=c("leaf"), sw=W_DETAIL)
    s.path("M46 64 H94 L88 98 H52 Z", fill=c(pot), sw=W_MAIN)
    s.rect(42, 60, 56, 12, rx=4, fill=c(pot), sw=W_DETAIL)


# ------------------------------------------------------------ the paintings

FRAMES = {"special": "lamp", "movie": "ink-soft", "story": "wood"}


def framed(s, frame, sky, draw):
    s.rect(14, 8, 112, 96, rx=6, fill=c(frame), sw=W_MAIN)
    s.rect(26, 20, 88, 72, fill=c(sky), sw=W_DETAIL)
    draw(s)


def painting(kind, i):
    # The special and film paintings after their titles (Talk/paintings): a
    # kiss, a scream, a pearl earring, a smile without eyebrows; a body and
    # its double, a house under balloons, a head of many moods, the attic
    # walking up a hill.
    def special(s):
        def kiss():
            s.circle(56, 58, 15, fill=c("skin"), sw=3)
            s.circle(84, 58, 15, fill=c("skin"), sw=3)
            s.path("M41 54 Q44 36 60 40 Q52 46 44 58 Z", fill=c("hair"), sw=2.5)
            s.path("M99 54 Q96 36 80 40 Q88 46 96 58 Z", fill=c("hair-light"), sw=2.5)
            s.path("M70 38 Q64 30 70 26 Q76 30 70 38 Z", fill=c("blush"), sw=2.5)
            s.path("M40 92 Q56 74 70 82 Q84 74 100 92 Z", fill=c("sweater"), sw=3)

        def scream():
            for k in range(3):
                s.path("M26 %s Q48 %s 70 %s T114 %s" % (28 + 9 * k, 20 + 9 * k, 30 + 9 * k, 28 + 9 * k),
                       stroke=c(("sweater", "scarf", "lamp")[k]), sw=4)
            s.path("M62 92 Q60 72 70 70 Q80 72 78 92 Z", fill=c("ink-soft"), sw=3)
            s.ellipse(70, 58, 11, 14, fill=c("skin"), sw=3)
            s.ellipse(70, 63, 3, 5, fill=c("ink"), stroke=None)
            s.path("M59 54 Q54 62 60 70 M81 54 Q86 62 80 70", stroke=INK, sw=3)

        def pearl():
            s.rect(26, 20, 88, 72, fill=c("night-deep"), stroke=None)
            s.path("M52 92 Q50 70 68 66 Q86 70 88 92 Z", fill=c("lamp"), sw=3)
            s.circle(70, 52, 15, fill=c("skin"), sw=3)
            s.path("M54 50 Q56 30 74 32 Q90 34 88 48 Q80 40 66 42 Z", fill=c("rain"), sw=2.5)
            s.path("M86 46 Q96 60 88 74", fill=c("lamp-light"), sw=2.5)
            s.circle(66, 68, 3.5, fill=c("paper"), sw=1.5)

        def smile():
            s.path("M26 64 Q48 54 70 62 T114 58 V92 H26 Z", fill=c("leaf"), stroke=None)
            s.path("M46 92 Q46 70 70 68 Q94 70 94 92 Z", fill=c("wood-dark"), sw=3)
            s.ellipse(70, 48, 13, 16, fill=c("skin"), sw=3)
            s.path("M56 52 Q56 28 70 30 Q84 28 84 52 Q80 40 70 38 Q60 40 56 52 Z", fill=c("hair-shade"), sw=2.5)
            s.path("M64 56 Q70 59 76 56", stroke=INK, sw=2)
            s.path("M60 86 Q70 80 80 86", stroke=c("skin-shade"), sw=3)

        [kiss, scream, pearl, smile][i]()

    def movie(s):
        s.rect(26, 20, 88, 10, fill=c("ink"), stroke=None)
        s.rect(26, 82, 88, 10, fill=c("ink"), stroke=None)
        for x in range(32, 112, 14):
            s.rect(x, 23, 6, 4, fill=c("paper"), stroke=None)
            s.rect(x, 85, 6, 4, fill=c("paper"), stroke=None)

        def double():
            s.circle(56, 46, 8, fill=c("skin"), sw=2.5)
            s.path("M48 78 Q48 58 56 56 Q64 58 64 78 Z", fill=c("sweater"), sw=2.5)
            s.circle(84, 46, 8, fill=c("mist"), sw=2.5, opacity=0.9)
            s.path("M76 78 Q76 58 84 56 Q92 58 92 78 Z", fill=c("lavender"), sw=2.5)
            s.path("M64 50 Q70 44 76 50", stroke=c("lamp"), sw=3)

        def balloons():
            for x, y, tone in ((58, 40, "blush"), (70, 34, "lamp"), (82, 40, "rain"), (64, 48, "leaf"), (78, 48, "lavender")):
                s.line(x, y + 6, 70, 64, stroke=c("paper"), sw=1.5)
                s.circle(x, y, 6, fill=c(tone), sw=2)
            s.path("M58 78 V66 L70 58 L82 66 V78 Z", fill=c("cream"), sw=2.5)

        def moods():
            s.circle(70, 56, 20, fill=c("skin"), sw=3)
            for x, y, tone in ((58, 50, "lamp"), (70, 46, "rain"), (82, 50, "blush"), (64, 64, "leaf"), (78, 64, "lavender")):
                s.circle(x, y, 5, fill=c(tone), stroke=None)

        def walking_attic():
            s.path("M26 80 L114 52 V82 H26 Z", fill=c("leaf"), stroke=None)
            s.path("M54 58 L68 42 L82 58 Z", fill=c("wood"), sw=2.5)
            s.rect(56, 58, 24, 14, fill=c("cream"), sw=2.5)
            s.path("M60 72 L56 80 M76 72 L80 76", stroke=INK, sw=3)

        [double, balloons, moods, walking_attic][i]()

    def story(s):
        # the story's scene, a little further on at each painting (a path and a
        # small house, a star more each time), with him as its title tells:
        # in the dark, standing up, wandering, far away, discovering, being
        # there, walking along, going outside, his whole body, feeling
        dark = i == 0
        if dark:
            s.rect(26, 20, 88, 72, fill=c("night-deep"), stroke=None)
        s.path("M26 80 Q70 64 114 80 V92 H26 Z", fill=c("leaf-dark" if dark else "leaf"), stroke=None)
        hx = 36 + 6 * i
        s.path("M%s 70 L%s 54 L%s 70 Z" % (f(hx), f(hx + 14), f(hx + 28)), fill=c("blush"), sw=3)
        s.rect(hx + 4, 70, 20, 14, fill=c("lamp-light" if dark else "cream"), sw=3)
        s.circle(100 - 4 * i, 36, 7, fill=c("paper" if dark else "lamp"), sw=2.5)
        for k in range(i + 1):
            s.circle(32 + k * 8.5, 28, 2.5, fill=c("paper"), stroke=None)

        def him(x, y, k=1.0, arms="down"):
            s.circle(x, y - 15 * k, 4.5 * k, fill=c("skin"), sw=2)
            s.path("M%s %s L%s %s" % (f(x), f(y - 10 * k), f(x), f(y)), stroke=c("sweater"), sw=3.5 * k)
            reach = {"down": (6, 2), "up": (7, -8), "open": (9, -3)}[arms]
            s.path("M%s %s L%s %s M%s %s L%s %s" % (f(x - reach[0] * k), f(y - 6 * k + reach[1] * k), f(x), f(y - 8 * k),
                                                    f(x + reach[0] * k), f(y - 6 * k + reach[1] * k), f(x), f(y - 8 * k)),
                   stroke=c("sweater"), sw=2.5 * k)
            s.path("M%s %s L%s %s M%s %s L%s %s" % (f(x - 3 * k), f(y + 8 * k), f(x), f(y), f(x + 3 * k), f(y + 8 * k),
                                                    f(x), f(y)), stroke=c("trousers"), sw=2.5 * k)

        if i == 2:  # a winding way behind him
            s.path("M40 86 Q52 74 64 82 T92 76", stroke=c("paper"), sw=2, opacity=0.8)
        if i == 4:
            sparkle_at(s, 96, 56, 6)
        if i == 6:
            him(66, 80)
        if i == 9:
            s.path("M92 58 Q86 50 92 46 Q98 50 92 58 Z", fill=c("blush"), sw=2)
        spot = [(90, 80, 1.0, "down"), (92, 78, 1.2, "up"), (100, 78, 1.0, "down"), (104, 70, 0.6, "down"),
                (80, 80, 1.0, "open"), (hx + 32 if hx + 32 < 110 else 64, 80, 1.0, "down"), (78, 80, 1.0, "down"),
                (hx - 4 if hx > 40 else 96, 82, 1.0, "down"), (96, 82, 1.5, "open"), (78, 80, 1.0, "down")][i]
        him(*spot)

    draw = {"special": special, "movie": movie, "story": story}[kind]
    sky = {"special": "sky-pale", "movie": "night-deep", "story": "mist"}[kind]
    return lambda s, _i=i: framed(s, FRAMES[kind], sky, draw)


def paintings(kind, count):
    return sheet(FW, FH, count, lambda s, i: painting(kind, i)(s))


# ------------------------------------------------------------ marks

def sold_out():
    s = Svg(84, 64)
    s.rect(4, 6, 76, 52, rx=18, fill=c("ink-soft"), sw=W_DETAIL)
    return s


def just_sold():
    s = Svg(84, 64)
    s.rect(4, 6, 76, 52, rx=18, fill=c("leaf"), sw=W_DETAIL)
    s.path("M26 32 L38 44 L60 20", stroke=c("paper"), sw=7)
    return s


# ------------------------------------------------------------ help

def shelf_of(s, path, frames, y, k=1.2):
    step = 560 / len(frames)
    for n, fr in enumerate(frames):
        x = 50 + step * (n + 0.5)
        menu_help.round_picture(s, x, y, 62)
        embed_file(s, path, x, y, k * 0.8, fr)


def pic_paintings(s, lang):
    menu_help.sky(s, PALE, CREAM)
    for n, (kind, fr) in enumerate((("special", 1), ("movie", 2), ("story", 3))):
        x = 130 + n * 200
        embed_file(s, "UI/ParkShop/paintings_%s(140x112)" % kind, x, 260, 1.2, fr)
    menu_help.tag(s, lang, "15", "15", 130, 380, box=160)
    menu_help.tag(s, lang, "15", "15", 330, 380, box=160)
    menu_help.tag(s, lang, "4, 8 ... 40", "4, 8 ... 40", 530, 380, box=180)
    embed_file(s, "UI/Menu/icon_clover", 330, 470, 2.0)


def pic_pets(s, lang):
    menu_help.sky(s, PALE, MIST)
    shelf_of(s, "UI/ParkShop/pets(140x112)", [0, 1, 2, 3], 230)
    shelf_of(s, "UI/ParkShop/pet_colours(140x112)", [1, 5, 10, 15], 420)


def pic_food(s, lang):
    menu_help.sky(s, c("night"), c("rain-deep"))
    shelf_of(s, "UI/ParkShop/dishes(140x112)", [0, 1, 2, 3], 260)
    for n in range(5):
        svglib_heart(s, 150 + n * 90, 440)


def svglib_heart(s, x, y):
    s.raw(pk.svglib.heart(x, y, 22))


def pic_reform(s, lang):
    menu_help.sky(s, PALE, CREAM)
    shelf_of(s, "UI/ParkShop/basic(140x112)", [0, 1, 2, 3], 300)


def pic_ingredients(s, lang):
    menu_help.sky(s, PALE, CREAM)
    shelf_of(s, "UI/ParkShop/ingredients(140x112)", [0, 1, 2], 300)


def pic_flowers(s, lang):
    menu_help.sky(s, PALE, MIST)
    shelf_of(s, "UI/ParkShop/flowers(140x112)", [0, 1, 2, 3], 230)
    shelf_of(s, "UI/ParkShop/flowers(140x112)", [4, 5, 6, 7], 420)


# The pages as ParkShop's help lists them: the paintings, the pets and their
# colours, the night market, the makeover, the ingredients, the flowers.
HELP = [
    ("park_help05", "park_help_ru(6)", pic_paintings, ("The painting seller", "Художник"),
     ("Three paintings are on offer: a special one and a movie one for 15 clovers each, and the next story "
      "painting, which costs 4 clovers more each time, up to 40. A painting bought is gone until your next visit. "
      "They hang at home.",
      "Продаются три картины: особая и картина из кино по 15 клеверов и следующая картина-история, которая "
      "каждый раз дороже на 4 клевера, до 40. Купленная картина исчезает до следующего визита. Они висят дома.")),
    ("park_help06", "park_help_ru(7)", pic_pets, ("The pet seller", "Продавец питомцев"),
     ("Each pet needs a place at home: the marimo a desk, the rabbit a clean duvet, the goldfish a water purifier; "
      "the turtle needs nothing. Once a pet lives with you, its colours are sold on the second tab.",
      "Каждому питомцу нужно место дома: маримо — письменный стол, кролику — чистое одеяло, рыбке — очиститель "
      "воды; черепахе ничего не нужно. Когда питомец живёт у вас, его цвета продаются на второй вкладке.")),
    ("park_help03", "park_help_ru(4)", pic_food, ("The night market", "Ночной рынок"),
     ("After dark the stall sells snacks for clovers. He eats them at once, and each brings love points. "
      "Come back often: something waits at home after the 20th.",
      "После заката лавка продаёт угощения за клеверы. Он съедает их сразу, и каждое приносит очки любви. "
      "Приходите почаще: после 20-го дома кое-что появится.")),
    ("park_help04", "park_help_ru(5)", pic_reform, ("The market stall", "Прилавок"),
     ("By day the stall sells paint for the mats and the shelf once they are at their best, and the icebox "
      "upgrade for the foam box, for cold and hot rain water.",
      "Днём лавка продаёт краску для ковриков и полки, когда они на высшем уровне, и апгрейд пенопласта до "
      "ледяного ящика, за холодную и горячую дождевую воду.")),
    ("park_help07", "park_help_ru(8)", pic_ingredients, ("Ingredients", "Продукты"),
     ("With the icebox upgrade the stall sells bread, ham and tofu for cooking. Tofu needs a fridge.",
      "С ледяным ящиком лавка продаёт хлеб, ветчину и тофу для готовки. Для тофу нужен холодильник.")),
    ("park_help08", "park_help_ru(9)", pic_flowers, ("Flower colours", "Цвета цветов"),
     ("When the flower at home is fully grown, the stall sells four flower colours (200 hot rain water and 8 "
      "clovers) and four pot colours (150 and 5).",
      "Когда цветок дома вырастет, лавка продаёт четыре цвета цветка (200 горячей воды и 8 клеверов) и четыре "
      "цвета горшка (150 и 5).")),
]


def help_pages():
    out = []
    for en_name, ru_name, draw, title, body in HELP:
        for lang in LANGS:
            k = 0 if lang == "en" else 1
            s = menu_help.page(lang, title[k], body[k], draw)
            out.append(save(s, "UI/park_playground/" + (en_name if lang == "en" else ru_name)))
    return out


def build():
    out = [
        save(pets(), "UI/ParkShop/pets(140x112)"),
        save(pet_colours(), "UI/ParkShop/pet_colours(140x112)"),
        save(dishes(), "UI/ParkShop/dishes(140x112)"),
        save(sheet(FW, FH, 4, basic), "UI/ParkShop/basic(140x112)"),
        save(sheet(FW, FH, 3, ingredient), "UI/ParkShop/ingredients(140x112)"),
        save(sheet(FW, FH, 8, flower), "UI/ParkShop/flowers(140x112)"),
        save(paintings("special", 4), "UI/ParkShop/paintings_special(140x112)"),
        save(paintings("movie", 4), "UI/ParkShop/paintings_movie(140x112)"),
        save(paintings("story", 10), "UI/ParkShop/paintings_story(140x112)"),
        save(sold_out(), "UI/ParkShop/sold_out"),
        save(just_sold(), "UI/ParkShop/just_sold"),
        save(plate(), "UI/ParkShop/dish_plate"),
    ]
    out += help_pages()
    return out
