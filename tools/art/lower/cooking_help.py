"""The cooking help (UI/menu/help08 and its Russian twin), a help page in
the menu's style: the icebox and the gas range out of their boxes, and how
cooking goes."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "menu"))

from menukit import *       # noqa: E402,F401,F403
import menukit as kit       # noqa: E402
import help as menu_help    # noqa: E402

TITLE = {"en": "Cooking", "ru": "Готовка"}
BODY = {
    "en": "Clear the boxes of the icebox and the gas range first. The icebox keeps the ingredients "
          "found on outings; the gas range cooks a dish once all of its ingredients are there. "
          "A dish costs hearts and brings love points, and then the range rests for an hour.",
    "ru": "Сначала убери коробки с холодильника и плиты. В холодильнике хранятся продукты, "
          "найденные на прогулках; на плите готовится блюдо, когда для него есть всё нужное. "
          "Блюдо стоит сердец и приносит очки любви, а потом плита час отдыхает.",
}


def picture(s, lang):
    x0, y0, x1, y1 = menu_help.WIN
    menu_help.sky(s, MIST, PALE)
    s.rect(x0 - 8, 430, x1 - x0 + 16, y1 - 422, fill=LIGHT_WOOD, stroke=None)
    s.line(x0 - 8, 430, x1 + 8, 430, stroke=INK, sw=W_MAIN)
    kit.embed_file(s, "UI/Roomdown/back_ice(190x230)", 210, 330, 1.2, frame=3)
    kit.embed_file(s, "UI/Roomdown/back_gasrange(210x200)", 450, 348, 1.2, frame=4)
    kit.finger(s, 470, 360, 0.9)
    menu_help.tag(s, lang, "ingredients", "продукты", 210, 170)
    menu_help.tag(s, lang, "dishes", "блюда", 450, 190)
    ui.heart(s, 560, 470, 18, fill=BLUSH, sw=W_DETAIL)
    kit.arrow(s, 520, 470, 400, 480, INK, 4, 12)


def build():
    out = []
    for lang in LANGS:
        path = "UI/menu/help08" + ("" if lang == "en" else "_ru")
        kit.save(menu_help.page(lang, TITLE[lang], BODY[lang], picture), path)
        out.append(path)
    return out
