#!/usr/bin/python3
"""Builds the note supplies' pictures (UI/NoteShop): the shop's sign with its
goods, the goods as the rows show them (the notebooks and the locks by how
many are owned, the last frame sold out), the eraser and the pencil, and the
help pages in both languages; and their section of docs/art-inventory.md.
The notebooks, pencils, erasers and locks are drawn as the notebooks' own.

    /usr/bin/python3 tools/art/noteshop/build.py
"""

import importlib.util
import os
import sys

ART = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(ART), "activities"))
sys.path.insert(0, os.path.join(os.path.dirname(ART), "menu"))

from kit import *        # noqa: E402,F401,F403
import kit               # noqa: E402
import menukit           # noqa: E402
import svgkit            # noqa: E402

_spec = importlib.util.spec_from_file_location("notes_art", os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "notes", "build.py"))
notes = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(notes)

S = "UI/NoteShop/"
HEADING = "## Note supplies"
GW, GH = 140, 112
CAP = 3


def price(item):
    return kit.rule("note_shop", "item", item, "price")


def sold_out_ribbon(s):
    s.rect(18, 40, GW - 36, 32, rx=14, fill=MIST, stroke=MIST_SHADE, sw=3, opacity=0.95)
    s.line(34, 56, GW - 34, 56, stroke=MIST_SHADE, sw=4)


def notebooks(s, i):
    # the notebooks still for sale on their stand: three, two, one, none
    s.rect(12, 88, GW - 24, 16, rx=6, fill=WOOD, sw=W_DETAIL)
    left = CAP - i
    for k in range(left):
        c, sh = notes.BOOKS[CAP - 1 - k]
        notes.notebook(s, 22 + k * 34, 18 + k * 4, 44, 68 - k * 4, c, sh)
    if left == 0:
        sold_out_ribbon(s)


def locks(s, i):
    # the locks still for sale on their hooks
    s.rect(14, 14, GW - 28, 12, rx=5, fill=WOOD, sw=W_DETAIL)
    for k in range(CAP):
        x = 34 + k * 36
        s.line(x, 26, x, 40, stroke=INK, sw=3)
        if k < CAP - i:
            notes.padlock(s, x, 62, 0.72)
    if i >= CAP:
        sold_out_ribbon(s)


def single(draw, k):
    def frame(s, i):
        s.ellipse(GW / 2, GH - 18, 44, 8, fill=CREAM_SHADE, stroke=None)
        draw(s, GW / 2, GH / 2 - 4, k)
    return frame


def sign():
    # the shop's awning over a shelf of everything it sells
    w, h = 560, 150
    s = Svg(w, h)
    s.rect(8, 34, w - 16, h - 44, rx=20, fill=CREAM, sw=W_MAIN)
    stripes = 8
    for k in range(stripes):
        x = 8 + k * (w - 16) / stripes
        s.rect(x, 8, (w - 16) / stripes, 38, rx=10, fill=RAIN if k % 2 == 0 else PAPER, sw=W_DETAIL)
    s.rect(28, 118, w - 56, 14, rx=6, fill=WOOD, sw=W_DETAIL)
    for k in range(CAP):
        c, sh = notes.BOOKS[k]
        notes.notebook(s, 44 + k * 34, 62 + k * 3, 40, 56 - k * 3, c, sh)
    notes.pencil(s, 240, 94, 1.2)
    notes.eraser(s, 330, 100, 1.2)
    notes.padlock(s, 420, 88, 1.0)
    notes.padlock(s, 480, 92, 0.8)
    return s


TEXT = {
    "en": {"help": "Note supplies",
           "rows": ["Notebooks for the stand at home, %d spades each; up to three." % price("notebook"),
                    "A pencil writes one page, %d spades." % price("pencil"),
                    "An eraser rubs out one page, %d spades." % price("eraser"),
                    "A lock shuts a notebook, %d spades; up to three. Spades come from outings: open "
                    "the shop once on each outing, and again after a walk." % price("lock")]},
    "ru": {"help": "Канцтовары",
           "rows": ["Тетради для подставки дома, по %d пик; не больше трёх." % price("notebook"),
                    "Карандаш пишет одну страницу, %d пики." % price("pencil"),
                    "Ластик стирает одну страницу, %d пики." % price("eraser"),
                    "Замок закрывает тетрадь, %d пик; не больше трёх. Пики дают прогулки: откройте "
                    "магазин раз за прогулку и ещё раз после похода." % price("lock")]},
}


def help_picture(lang):
    # the notebooks' help page, whose four icons are the shop's goods, with
    # the shop's words
    own = notes.TEXT
    notes.TEXT = TEXT
    try:
        return notes.help_picture(lang)
    finally:
        notes.TEXT = own


USE = {
    S + "sign": "the shop's awning over its goods, at the top of the window",
    S + "notebooks(140x112)": "the notebooks' row: frames 0-2 by the number owned, 3 sold out",
    S + "locks(140x112)": "the locks' row: frames 0-2 by the number owned, 3 sold out",
    S + "eraser(140x112)": "the erasers' row",
    S + "pencil(140x112)": "the pencils' row",
    S + "help": "the shop's help (`help_ru`)",
}

INTRO = "Made by `tools/art/noteshop/build.py`. Words other than the help pages' are the scene's."


def section(paths):
    return svgkit.inventory_section(HEADING, INTRO, USE, paths)


def build():
    out = [save(sign(), S + "sign"),
           save(sheet(GW, GH, CAP + 1, notebooks), S + "notebooks(140x112)"),
           save(sheet(GW, GH, CAP + 1, locks), S + "locks(140x112)"),
           save(sheet(GW, GH, 1, single(notes.eraser, 1.6)), S + "eraser(140x112)"),
           save(sheet(GW, GH, 1, single(notes.pencil, 1.5)), S + "pencil(140x112)")]
    for lang in LANGS:
        out.append(save(help_picture(lang), S + "help" + ("_ru" if lang == "ru" else "")))
    return out


def main():
    svgkit.write_section(HEADING, section(build()))


if __name__ == "__main__":
    main()
