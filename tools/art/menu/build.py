#!/usr/bin/python3
"""Builds the menu's pictures: the top bar, the windows and dialogs
(UI/Menu/*), and the help pages and the coupon panel (UI/menu/*), and their
section of docs/art-inventory.md.

    /usr/bin/python3 tools/art/menu/build.py [help] [pieces]

Needs python3-fonttools and the game's fonts (fonts-lato, fonts-paratype).
Edit the scripts here and run it again; never edit the output by hand.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import help as help_pages    # noqa: E402
import menukit               # noqa: E402
import pieces                # noqa: E402

HEADING = "## Main menu and options"

USE = {
    "UI/Menu/menu_tab": "menu button at the top left (showButtons): opens and puts away the menu bar",
    "UI/Menu/menu_bar": "the menu bar: a wooden strip for three 68 px buttons at x = -76, 0, 76 (from its centre)",
    "UI/Menu/btn_info": "information window", "UI/Menu/btn_shop": "shop window (at home)",
    "UI/Menu/btn_home": "go home (on an outing, in the shop button's place)",
    "UI/Menu/btn_option": "options window", "UI/Menu/btn_view": "view toggle, top right",
    "UI/Menu/btn_help": "a window's help, on its frame's top left", "UI/Menu/btn_close": "close",
    "UI/Menu/currency_panel": "the currency board: six rows of 33 px (names and balances) above a wooden sill "
                              "with the three fields of the top bar (x 10-138, 140-250, 252-330 in the picture); "
                              "folded, only the sill shows",
    "UI/Menu/icon_coldrain": "cold rain", "UI/Menu/icon_hotrain": "hot rain", "UI/Menu/icon_heart": "hearts",
    "UI/Menu/icon_clover": "clovers (park, forest)", "UI/Menu/icon_diamond": "diamonds (city, seaside)",
    "UI/Menu/icon_spade": "spades (note supplies)",
    "UI/Menu/window": "the three menu windows: a wooden frame, its title plaque over the top edge",
    "UI/Menu/info_side": "the information window's companion shelf (window 3)",
    "UI/Menu/btn_treasures": "the treasures, on the companion shelf",
    "UI/Menu/icon_music": "music slider", "UI/Menu/icon_rain": "rain slider", "UI/Menu/icon_bell": "sounds slider",
    "UI/Menu/slider_track": "volume slider track (the slider's size)", "UI/Menu/slider_knob": "its handle",
    "UI/Menu/opt_speed": "option: talk speed", "UI/Menu/opt_language": "option: language",
    "UI/Menu/opt_coupon": "option: coupon", "UI/Menu/opt_help": "option: how to play (the place's first-start help)",
    "UI/Menu/opt_link": "option: the page about the game",
    "UI/Menu/check_off": "option: show the currencies, not ticked", "UI/Menu/check_on": "ticked",
    "UI/Menu/speed_panel": "the talk speed chooser",
    "UI/Menu/field": "the coupon's text field", "UI/Menu/btn_ok": "OK", "UI/Menu/btn_yes": "yes",
    "UI/Menu/btn_no": "no", "UI/Menu/notice": "the coupon's answer",
    "UI/Menu/language_window": "the language window (its words are texts of the scene)",
    "UI/Menu/closing_warning": "the countdown before the game closes for the new language",
    "UI/Menu/treasure_window": "the treasure window: six hollows at (-190|0|190, 180|0) from its centre",
    "UI/Menu/treasure_done": "the mark of all six: the map they lead to",
    "UI/Menu/gohome": "the go-home question on an outing", "UI/Menu/ribbon": "the coupon's ribbon on the "
                                                                             "information window",
    "UI/menu/coupon_bg": "the coupon panel with its words",
    "UI/menu/help04": "information window's help, page 1 (the card)",
    "UI/menu/help04_1": "page 2 at home (hearts)", "UI/menu/help04_2": "page 2 in the park and the forest (clovers)",
    "UI/menu/help04_3": "page 2 in the city and at the seaside (diamonds)",
    "UI/menu/help05": "shop window's help", "UI/menu/help06": "options window's help",
    "UI/menu/help09": "the shop's recolouring help", "UI/menu/help10": "the shop's storage help",
}


def use(path):
    base = path[:-3] if path.endswith("_ru") else path
    m = re.match(r"UI/Menu/speed(\d)_(on|off)$", base)
    if m:
        return "talk speed %s, %s" % (("0.5", "1.0", "1.5")[int(m.group(1))], "chosen" if m.group(2) == "on" else "not chosen")
    m = re.match(r"UI/Menu/treasure(\d)$", base)
    if m:
        return "treasure %s (%s)" % (m.group(1), ("attic: a brass key", "attic: a pocket watch", "lower room: a marble",
                                                 "city: an old coin", "city: a tram ticket", "park: an acorn")[int(m.group(1))])
    m = re.match(r"UI/menu/help_(home|park|city)(\d)$", base)
    if m:
        return "first-start help of the %s, page %d" % (m.group(1), int(m.group(2)) + 1)
    text = USE.get(base, "")
    return text + (" (Russian)" if path.endswith("_ru") else "")


def section(paths):
    L = [HEADING, ""]
    L.append("Made by `tools/art/menu/` (run `/usr/bin/python3 tools/art/menu/build.py`; it rewrites every file "
             "below and this section). Every piece is drawn at the size it is shown, so its lines keep their "
             "weight; words in the pictures are set in the game's fonts (Lato, PT Sans). The layout is the "
             "interface layer's (`resources/scenes/parts/Menu.json`): the top bar band holds the menu button "
             "(x -322), the menu bar (x -165; put away at y 700), the currency panel (x 118; folded at y 702, "
             "down at y 486) and the view toggle (x 322), all at y 600; the windows are 680 x 1000 at (0, -60), "
             "below the top bar, which stays in reach over them; the toast (`UI/Notice/toast`) stands at "
             "(0, 494), in the popup band.")
    L.append("")
    L.append("The help pages (`UI/menu/help*`, 660 x 1000, shown at (0, -10)) are cards with a title, a picture "
             "made of the game's own pictures (the rooms, the character, the interface) and the words that "
             "explain it, with a page count for the sequences. The upper-case `UI/Menu` and the lower-case "
             "`UI/menu` are two folders: the help and the coupon panel live at the paths the menu loads them from.")
    L.append("")
    L.append("| path | size | use |")
    L.append("|---|---|---|")
    for p in sorted(set(paths)):
        txt = open(os.path.join(menukit.RES, p + ".svg"), encoding="utf-8").read()
        m = re.search(r'width="(\d+)" height="(\d+)"', txt)
        L.append("| `%s` | %sx%s | %s |" % (p, m.group(1), m.group(2), use(p)))
    return "\n".join(L) + "\n"


def main(only):
    paths = []
    if not only or "pieces" in only:
        paths += pieces.build()
    if not only or "help" in only:
        paths += help_pages.build()
    for p in paths:
        print(p)
    if not only:
        menukit.svglib.write_section(HEADING, section(paths))
        print("section of docs/art-inventory.md")


if __name__ == "__main__":
    main(sys.argv[1:])
