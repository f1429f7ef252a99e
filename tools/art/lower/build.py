#!/usr/bin/python3
"""Builds the lower room's windows and buttons (UI/Lower), its closing
picture story (UI/Lower/story0-2), the cooking help (UI/menu/help08 and
_ru), and their section of docs/art-inventory.md. The room's own pieces are
drawn by tools/art/rooms/ (lower_room.py).

    /usr/bin/python3 tools/art/lower/build.py

Needs python3-fonttools and the game's fonts (fonts-lato, fonts-paratype).
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import windows               # noqa: E402  (first: it sets up the menu's kit)
import cooking_help          # noqa: E402
import story                 # noqa: E402
import svgkit                # noqa: E402

HEADING = "## Lower room's windows"

USE = {
    "UI/Lower/btn_stickers": "the room bar's button (x -70, y -600): the information card at its sticker sheet",
    "UI/Lower/box_dialog": "the box dialog: title at (0, 120) from its centre, the price row at 50, the balance at -10, "
                           "the level line at -75, yes and no at (+-130, -165)",
    "UI/Lower/level(72x72)": "the love level a box waits for, a heart with the number, frame = level (0 to 13)",
    "UI/Lower/purifier_window": "the water purifier's window: the purifier drawn in, the balances' paper at -70 "
                                "from its centre, the two exchange buttons at (+-140, -200)",
    "UI/Lower/exchange_btn(240x110)": "the purifier's two buttons: 0 cold into hot, 1 hot into cold; the word under the drops",
    "UI/Lower/exchange_card": "the exchange confirmation's card",
    "UI/Lower/exchange(420x120)": "what an exchange trades: 0 400 rain for 10 hot, 1 20 hot for 200 rain",
    "UI/Lower/result(360x300)": "an exchange's result: 0 hot water in a cup, 1 cold water in a glass; its line at -100",
    "UI/Lower/goods_window": "the souvenir window: two planks of five entries, the paper for the souvenir's words",
    "UI/Lower/goods_slot": "a souvenir entry's card", "UI/Lower/goods_unknown": "a souvenir not earned yet",
    "UI/Lower/goods_mark": "the mark of an earned souvenir (the entry's top right)",
    "UI/Lower/out_window": "the outing window: the destination at 185 from its centre, its name's plaque at 20, "
                           "the wait's plaque at -165, the go and ad buttons at -295",
    "UI/Lower/out_place(360x220)": "the destination: 0 the park, 1 the city",
    "UI/Lower/btn_go": "the departure (its word is the scene's, at its right)",
    "UI/Lower/btn_ad": "the outing ad's offer: half the hearts, a shorter rest",
    "UI/Lower/ad_offer": "the outing ad's offer, with its words", "UI/Lower/ad_offer_ru": "the same in Russian",
    "UI/Lower/walk_confirm": "the departure's confirmation; the question and the price are the scene's",
    "UI/Lower/walk_confirm_ru": "the same in Russian",
    "UI/Lower/story0": "the closing story, page 1: waiting by the open door with the umbrella",
    "UI/Lower/story1": "page 2: out once more in the rain", "UI/Lower/story2": "page 3: home under the warm lamp",
    "UI/menu/help08": "the cooking help", "UI/menu/help08_ru": "the cooking help in Russian",
}


def section(paths):
    L = [HEADING, ""]
    L.append("Made by `tools/art/lower/build.py` (windows.py, story.py, cooking_help.py); the room's own pieces "
             "(colours, walls, purifier, switch, pets, souvenirs) are in the rooms' section above. Sizes are the "
             "size shown. The story pages are drawn like the ending stories and carry no words: the captions "
             "are the scene's, in both languages.")
    L.append("")
    L.append("| path | size | use |")
    L.append("|---|---|---|")
    for p in sorted(set(paths)):
        txt = open(os.path.join(svgkit.RES, p + ".svg"), encoding="utf-8").read()
        m = re.search(r'width="(\d+)" height="(\d+)"', txt)
        L.append("| `%s` | %sx%s | %s |" % (p, m.group(1), m.group(2), USE.get(p, "")))
    return "\n".join(L) + "\n"


def main():
    paths = windows.build() + story.build() + cooking_help.build()
    svgkit.write_section(HEADING, section(paths))


if __name__ == "__main__":
    main()
