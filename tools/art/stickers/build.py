#!/usr/bin/python3
"""Builds the art of the stickers, the sticker frame, the information card
and the ending box.

    /usr/bin/python3 tools/art/stickers/build.py [part ...]

with parts among: box, card, stickers, stories. Without arguments everything is drawn and the
section of docs/art-inventory.md is written again. Edit the scripts here
and run it again; never edit the output by hand.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import box        # noqa: E402
import card       # noqa: E402
import stickers   # noqa: E402
import stories    # noqa: E402
import sticker_inventory  # noqa: E402

PARTS = {"box": box.build, "card": card.build, "stickers": stickers.build, "stories": stories.build}


def main(only):
    for name, fn in PARTS.items():
        if only and name not in only:
            continue
        for pic in fn():
            print("picture", pic)
    if not only:
        sticker_inventory.write(stories.table())
        print("section of docs/art-inventory.md")


if __name__ == "__main__":
    main(set(sys.argv[1:]))
