#!/usr/bin/python3
"""Builds the notebooks' pictures (UI/Note): the note window, the stand in
its three looks, a cover and a page look per notebook, the shelf icons, the
pencil and eraser icons, the writing buttons, the lock button, cover, open
lock, question, clear button, digits and arrows, the blinking pencil and the
help pages in both languages; and their section of docs/art-inventory.md.

    /usr/bin/python3 tools/art/notes/build.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "activities"))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "menu"))

from kit import *        # noqa: E402,F401,F403
import kit               # noqa: E402
import pieces            # noqa: E402
import svgkit            # noqa: E402

S = "UI/Note/"
HEADING = "## Notebooks"
# The three notebooks' covers: blush, sky blue, leaf, each with its shade.
BOOKS = [(BLUSH, BLUSH_SHADE), (RAIN, DEEP), (LEAF, LEAF_SHADE)]
BOOK_W, BOOK_H = 460, 620


def note_window():
    w, h = 680, 1040
    s = Svg(w, h)
    menukit.wood_frame(s, 0, 0, w, h)
    panel(s, 40, 150, w - 80, h - 300, fill=CREAM)
    # the shelf the notebooks wait on
    s.rect(60, 118, w - 120, 22, rx=8, fill=WOOD, sw=W_MAIN)
    return s


def notebook(s, x, y, w, h, colour, shade):
    s.rect(x + 4, y + 6, w, h, rx=18, fill=shade, stroke=None)
    s.rect(x, y, w, h, rx=18, fill=colour, sw=W_MAIN)
    s.rect(x, y, w * 0.14, h, rx=14, fill=shade, sw=W_DETAIL)
    for k in range(5):
        yy = y + h * (0.15 + k * 0.175)
        s.circle(x + w * 0.07, yy, max(2.5, w * 0.018), fill=PAPER, sw=2)


def cover(s, i):
    c, sh = BOOKS[i]
    notebook(s, 10, 10, BOOK_W - 24, BOOK_H - 24, c, sh)
    # the title's label
    s.rect(110, 110, 290, 110, rx=24, fill=PAPER, sw=W_DETAIL)
    s.line(130, 196, 380, 196, stroke=CREAM_SHADE, sw=3)
    ui.heart(s, 255, 480, 34, fill=PAPER, sw=W_DETAIL)


def page(s, i):
    c, sh = BOOKS[i]
    s.rect(14, 16, BOOK_W - 24, BOOK_H - 24, rx=18, fill=sh, stroke=None)
    s.rect(10, 10, BOOK_W - 24, BOOK_H - 24, rx=18, fill=PAPER, sw=W_MAIN)
    s.rect(10, 10, 30, BOOK_H - 24, rx=14, fill=c, sw=W_DETAIL)
    # ten ruled lines under the text box (the scene's 44 px lines)
    for k in range(10):
        y = 104 + k * 44
        s.line(62, y, BOOK_W - 40, y, stroke=MIST, sw=2)


def stand(s, i):
    # a small wooden stand with one, two or three notebooks in it
    s.rect(10, 86, 140, 26, rx=8, fill=WOOD, sw=W_MAIN)
    for k in range(i + 1):
        c, sh = BOOKS[k]
        x = 24 + k * 40
        s.rect(x, 20 + k * 6, 34, 68 - k * 6, rx=6, fill=c, sw=W_DETAIL)
        s.rect(x, 20 + k * 6, 8, 68 - k * 6, rx=4, fill=sh, sw=2)
    s.rect(16, 70, 128, 18, rx=6, fill=LIGHT_WOOD, sw=W_DETAIL)


def shelf_icon(s, i):
    c, sh = BOOKS[i]
    notebook(s, 14, 8, 66, 92, c, sh)


def pencil(s, x, y, k=1.0):
    s.path("M%s %s l%s %s l%s %s l%s %s z" % (f(x - 22 * k), f(y + 16 * k), f(32 * k), f(-32 * k), f(10 * k),
                                              f(10 * k), f(-32 * k), f(32 * k)), fill=GLOW, sw=W_DETAIL)
    s.path("M%s %s l%s %s l%s %s z" % (f(x - 22 * k), f(y + 16 * k), f(-4 * k), f(14 * k), f(14 * k),
                                       f(-4 * k)), fill=menukit.SKIN, sw=2.5)
    s.path("M%s %s l%s %s" % (f(x + 10 * k), f(y - 16 * k), f(10 * k), f(10 * k)), stroke=BLUSH, sw=6 * k)


def eraser(s, x, y, k=1.0):
    s.rect(x - 22 * k, y - 14 * k, 44 * k, 28 * k, rx=8 * k, fill=BLUSH, sw=W_DETAIL)
    s.rect(x - 22 * k, y - 14 * k, 16 * k, 28 * k, rx=6 * k, fill=RAIN, sw=2.5)


def icon(draw, w=64, h=64, k=1.0):
    s = Svg(w, h)
    draw(s, w / 2, h / 2, k)
    return s


def padlock(s, x, y, k=1.0, open_=False, fill=GLOW):
    shackle = "M%s %s v%s q0 %s %s %s q%s 0 %s %s v%s" % (
        f(x - 14 * k), f(y - 4 * k), f(-10 * k), f(-16 * k), f(14 * k), f(-16 * k), f(14 * k), f(14 * k),
        f(16 * k), f(-12 * k if open_ else 10 * k))
    s.path(shackle, stroke=INK, sw=W_MAIN)
    s.rect(x - 22 * k, y - 4 * k, 44 * k, 36 * k, rx=8 * k, fill=fill, sw=W_MAIN)
    s.circle(x, y + 12 * k, 5 * k, fill=INK, stroke=None)


def round_button(draw, size=90, base=CREAM):
    s = Svg(size, size + 6)
    c = size / 2
    s.circle(c, c + 6, c - 4, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.circle(c, c, c - 4, fill=base, sw=W_MAIN)
    draw(s, c, c)
    return s


def lock_cover():
    # a strap across the notebook with the lock on it
    w, h = 436, 132
    s = Svg(w, h)
    s.rect(0, 26, w, 80, fill=DARK_WOOD, sw=W_MAIN)
    s.circle(w / 2, 66, 62, fill=CREAM, sw=W_MAIN)
    padlock(s, w / 2, 60, 1.5)
    return s


def no_pencil():
    s = Svg(200, 90)
    s.rect(4, 4, 192, 82, rx=30, fill=MIST, stroke=MIST_SHADE, sw=3, opacity=0.92)
    pencil(s, 100, 45, 0.9)
    s.line(70, 18, 130, 72, stroke=BLUSH_SHADE, sw=7)
    return s


def action(draw, fill=LEAF, shade=LEAF_SHADE):
    s = pieces.pill(200, 90, fill=fill, shade=shade)
    draw(s, 100, 42, 1.0)
    return s


def digit(s, i):
    s.rect(4, 8, 72, 92, rx=16, fill=CREAM_SHADE, stroke=None)
    s.rect(4, 4, 72, 92, rx=16, fill=PAPER, sw=W_MAIN)
    words(s, str(i), 40, 70, 56, "en", True, INK)


def arrow_small(up):
    s = Svg(70, 50)
    if up:
        s.path("M10 40 L35 10 L60 40 Z", fill=GLOW, sw=W_MAIN)
    else:
        s.path("M10 10 L35 40 L60 10 Z", fill=GLOW, sw=W_MAIN)
    return s


def page_arrow(s, i):
    # the right arrow: 0 usable, 1 at the last page
    fill = GLOW if i == 0 else MIST
    s.path("M14 12 L56 40 L14 68 Z", fill=fill, sw=W_MAIN)


def blink(s, i):
    # the pencil by the start button, nodding as if it waits to write
    pencil(s, 40, 40 - 6 * i, 0.9)
    if i == 0:
        kit.star(s, 66, 14, 8, fill=GLOW_LIGHT, sw=2.5)


def clear_button():
    return round_button(lambda s, x, y: (padlock(s, x - 8, y - 6, 0.7, True, MIST),
                                         ui.drop_shape(s, x + 20, y + 16, 10, RAIN, sw=2.5)), 90, BLUSH)


def question():
    s = pieces.card(560, 380, lambda s, x, y: padlock(s, x, y - 4, 0.9))
    return s


def lock_window():
    s = pieces.card(600, 640, lambda s, x, y: padlock(s, x, y - 4, 0.9))
    s.rect(40, 370, 520, 90, rx=26, fill=CREAM, stroke=CREAM_SHADE, sw=3)
    return s


CLEAR = kit.rule("note_costs", "cost", "clear_lock", "cold_rain")
TEXT = {
    "en": {"help": "Notebooks",
           "rows": ["Touch the stand to open your notebooks. Take one from the shelf, touch its cover to open it.",
                    "Touch the pencil to write a page of up to ten lines; saving it uses one pencil.",
                    "Erasing a written page uses one eraser. Titles cost nothing and can be rewritten.",
                    "A lock shuts a notebook with four digits and a hint. A forgotten lock comes off for %d "
                    "cold rain." % CLEAR]},
    "ru": {"help": "Блокноты",
           "rows": ["Коснитесь подставки, чтобы открыть блокноты. Возьмите блокнот с полки и коснитесь обложки.",
                    "Коснитесь карандаша, чтобы написать страницу до десяти строк; сохранение тратит карандаш.",
                    "Стирание страницы тратит ластик. Заголовки бесплатны, их можно переписывать.",
                    "Замок закрывает блокнот четырьмя цифрами с подсказкой. Забытый замок снимается за %d "
                    "холодной воды." % CLEAR]},
}


def help_picture(lang):
    w, h = 600, 800
    s = Svg(w, h)
    panel(s, 0, 0, w, h)
    band = TEXT[lang]["help"]
    s.rect(34, 24, w - 68, 64, rx=32, fill=s.lin([(0, LIGHT_WOOD), (1, WOOD)]), sw=W_MAIN)
    words(s, band, w / 2, 24 + 64 * 0.68, fit(band, 36, w - 200, lang, True), lang, True, PAPER)
    icons = [lambda s, x, y: shelf_icon_at(s, x, y), lambda s, x, y: pencil(s, x, y, 1.2),
             lambda s, x, y: eraser(s, x, y, 1.2), lambda s, x, y: padlock(s, x, y - 6, 1.0)]
    kit.icon_rows(s, icons, TEXT[lang]["rows"], lang)
    return s


def shelf_icon_at(s, x, y):
    c, sh = BOOKS[0]
    notebook(s, x - 24, y - 32, 48, 64, c, sh)


USE = {
    S + "window": "the note window: the shelf at the top, the notebook's place in the middle",
    S + "stand(160x120)": "the stand in the upper room: frames 0-2 with one, two or three notebooks",
    S + "cover(460x620)": "each notebook's cover, frames 0-2 (the title's label near the top)",
    S + "page(460x620)": "each notebook's page, frames 0-2, ruled for the ten lines of the scene's text box",
    S + "shelf(96x110)": "the notebooks on the window's shelf, frames 0-2",
    S + "icon_pencil": "the pencils' count",
    S + "icon_eraser": "the erasers' count",
    S + "btn_write": "start writing a page",
    S + "btn_save": "save the page being written",
    S + "btn_cancel": "stop writing without saving",
    S + "btn_erase": "erase a written page",
    S + "btn_title": "write or rewrite the title",
    S + "no_pencil": "over the writing button while no pencil is left",
    S + "btn_lock": "set a lock (on the cover, while a free lock is owned)",
    S + "lock_cover": "the strap across a locked notebook's cover: touch it to enter the number",
    S + "open_lock": "an opened lock: touch it to take the lock off",
    S + "btn_clear": "take off a forgotten lock (the number window, opening)",
    S + "question": "the lock question and the confirms",
    S + "lock_window": "the number window: the digits in the middle, the hint in the field below",
    S + "digit(80x100)": "the lock's digits 0-9",
    S + "arrow_up": "a digit up",
    S + "arrow_down": "a digit down",
    S + "page_arrow(70x80)": "the page arrows (the left one mirrored): 0 usable, 1 at page 30",
    S + "blink(80x80)": "the pencil blinking by the writing button, frames 0-1",
    S + "help": "the notebooks' help (`help_ru`)",
}

INTRO = "Made by `tools/art/notes/build.py`. Words other than the help pages' are the scene's."


def section(paths):
    return svgkit.inventory_section(HEADING, INTRO, USE, paths)


def build():
    out = []
    out.append(save(note_window(), S + "window"))
    out.append(save(sheet(160, 120, 3, stand), S + "stand(160x120)"))
    out.append(save(sheet(BOOK_W, BOOK_H, 3, cover), S + "cover(460x620)"))
    out.append(save(sheet(BOOK_W, BOOK_H, 3, page), S + "page(460x620)"))
    out.append(save(sheet(96, 110, 3, shelf_icon), S + "shelf(96x110)"))
    out.append(save(icon(pencil), S + "icon_pencil"))
    out.append(save(icon(eraser), S + "icon_eraser"))
    out.append(save(action(pencil), S + "btn_write"))
    out.append(save(pieces.btn_yes(), S + "btn_save"))
    out.append(save(pieces.btn_no(), S + "btn_cancel"))
    out.append(save(action(eraser, BLUSH, BLUSH_SHADE), S + "btn_erase"))
    out.append(save(round_button(lambda s, x, y: pencil(s, x, y, 0.8), 70), S + "btn_title"))
    out.append(save(no_pencil(), S + "no_pencil"))
    out.append(save(round_button(lambda s, x, y: padlock(s, x, y - 4, 0.8)), S + "btn_lock"))
    out.append(save(lock_cover(), S + "lock_cover"))
    out.append(save(round_button(lambda s, x, y: padlock(s, x, y - 4, 0.8, True, LEAF)), S + "open_lock"))
    out.append(save(clear_button(), S + "btn_clear"))
    out.append(save(question(), S + "question"))
    out.append(save(lock_window(), S + "lock_window"))
    out.append(save(sheet(80, 100, 10, digit), S + "digit(80x100)"))
    out.append(save(arrow_small(True), S + "arrow_up"))
    out.append(save(arrow_small(False), S + "arrow_down"))
    out.append(save(sheet(70, 80, 2, page_arrow), S + "page_arrow(70x80)"))
    out.append(save(sheet(80, 80, 2, blink), S + "blink(80x80)"))
    for lang in LANGS:
        out.append(save(help_picture(lang), S + "help" + ("_ru" if lang == "ru" else "")))
    return out


def main():
    svgkit.write_section(HEADING, section(build()))


if __name__ == "__main__":
    main()
