#!/usr/bin/python3
"""Builds the park's pictures: its two views in every season and their
night looks, the stalls, the visitors and their spot, the parasol, the
leaf, the bucket, the leaf plant, the treasure, the note store's entrance,
the park's windows and notices and the help of the first visit, in English
and Russian; and their section of docs/art-inventory.md.

    /usr/bin/python3 tools/art/park/build.py [scenes] [things] [windows]

Needs python3-fonttools and the game's fonts (fonts-lato, fonts-paratype).
Edit the scripts here and run it again; never edit the output by hand.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenes     # noqa: E402
import things     # noqa: E402
import windows    # noqa: E402


def main(only):
    paths = []
    if not only or "scenes" in only:
        paths += scenes.build()
    if not only or "things" in only:
        paths += things.build()
    if not only or "windows" in only:
        paths += windows.build()
    for p in paths:
        print(p)


if __name__ == "__main__":
    main(sys.argv[1:])
