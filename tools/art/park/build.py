#!/usr/bin/python3
"""Builds the park's pictures: its two views in every season and their
night looks, the stalls, the visitors and their spot, the parasol, the
leaf, the bucket, the leaf plant, the treasure, the note store's entrance,
the park's windows and notices and the help of the first visit, the park shop's goods, marks and
help (shop.py), in English and Russian; and their section of docs/art-inventory.md.

    /usr/bin/python3 tools/art/park/build.py [scenes] [things] [windows] [shop]

Needs python3-fonttools and the game's fonts (fonts-lato, fonts-paratype).
Edit the scripts here and run it again; never edit the output by hand.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import svgkit     # noqa: E402

import scenes     # noqa: E402
import things     # noqa: E402
import windows    # noqa: E402
import shop       # noqa: E402


HEADING = "## Park"
RES = os.path.join(os.path.dirname(os.path.dirname(HERE)), "..", "resources")


def size(path):
    with open(os.path.join(RES, path + ".svg"), encoding="utf-8") as fh:
        m = re.search(r'width="([0-9.]+)" height="([0-9.]+)"', fh.read(400))
    return "%sx%s" % (m.group(1), m.group(2)) if m else "?"


def section(paths):
    L = [HEADING, ""]
    L.append("Made by `tools/art/park/build.py` (run `/usr/bin/python3 tools/art/build.py`). The park's land "
             "pictures hold their own sky in each season and stand in the base scene's Ground groups "
             "(`resources/scenes/park.json`), in place of the base look's `UI/Outing/park_*` and its shared sky: the playground in front (`park_playground`, summer and the "
             "scene's own; `(3)` spring, `(4)` autumn, `(2)` winter) and the market behind (`park_market`, the "
             "same numbering). The pieces the player touches on the playground are drawn into it; where they "
             "stand is `parkkit.py`'s FRONT and BACK, the numbers of parts/ParkFront and parts/ParkBack. The "
             "night looks (`park_night`, `park_night_market`) are veils with the glow of the lamps and the "
             "moon, laid over each view's things. The visitor spot is a sheet of three (240 x 170: empty, the "
             "pet seller's, the painting seller's), the bucket a sheet of two (75 x 80: empty, with rain). "
             "Every window and help page has a Russian picture (`_ru`); the words in them are paths. "
             "The park shop's goods (`UI/ParkShop/`, `shop.py`) are sheets of 140 x 112 frames numbered as "
             "Rules/park_goods numbers them (the pet colours four a pet in the pets' order, its own colour first; "
             "the flowers, then the pots), the three painting slots' sheets, the sold-out and just-sold marks and "
             "the plate a dish is eaten from; its help pages are `park_help03` to `park_help08` and "
             "`park_help_ru(4)` to `park_help_ru(9)`.")
    L.append("")
    L.append("| path | size |")
    L.append("|---|---|")
    for p in sorted(set(paths)):
        L.append("| `%s` | %s |" % (p, size(p)))
    return "\n".join(L) + "\n"


def main(only):
    paths = []
    if not only or "scenes" in only:
        paths += scenes.build()
    if not only or "things" in only:
        paths += things.build()
    if not only or "windows" in only:
        paths += windows.build()
    if not only or "shop" in only:
        paths += shop.build()
    for p in paths:
        print(p)
    if not only:
        svgkit.write_section(HEADING, section(paths))


if __name__ == "__main__":
    main(sys.argv[1:])
