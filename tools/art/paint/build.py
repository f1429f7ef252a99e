#!/usr/bin/python3
"""Builds the upper room's painting pictures: the frame that hangs on the
wall (a board with its cord and nail, the painting laid into it), the
painting window's board, the mark behind a painting's button (off, on) and
the empty place of a painting not bought yet; and their section of
docs/art-inventory.md. The eighteen paintings themselves are the park shop's
sheets (tools/art/park/shop.py), one catalogue for the shop and the room.

    /usr/bin/python3 tools/art/paint/build.py

Edit this script and run tools/art/build.py again; never edit the output by hand.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "park"))

from parkkit import *  # noqa: E402,F401,F403
import svgkit          # noqa: E402

HEADING = "## Paintings"
MW, MH = 150, 124  # a mark: a painting button's frame (140 x 112) and its glow


def wall_frame():
    """The frame's board; the painting (140 x 112) lies 18 px below the picture's centre."""
    s = Svg(180, 180)
    s.path("M90 14 L38 52 M90 14 L142 52", stroke=c("wood-shade"), sw=3)
    s.circle(90, 14, 6, fill=c("silver"), sw=W_DETAIL)
    s.rect(6, 40, 168, 136, rx=10, fill=c("wood"), sw=W_MAIN)
    s.rect(16, 50, 148, 116, rx=6, fill=c("wood-light"), sw=W_DETAIL)
    s.rect(22, 56, 136, 104, rx=4, fill=c("cream"), stroke=c("wood-shade"), sw=3)
    return s


def board():
    s = Svg(660, 1080)
    panel(s, 0, 0, 660, 1080)
    # three shelves under the three series
    for y in (318, 520, 800):
        s.rect(46, y, 568, 12, rx=6, fill=c("wood-light"), sw=W_DETAIL)
    s.rect(40, 830, 580, 232, rx=20, fill=c("cream"), stroke=c("cream-shade"), sw=3)
    return s


def marks():
    def one(s, i):
        if i == 0:
            s.rect(4, 4, MW - 8, MH - 8, rx=12, fill=None, stroke=c("cream-shade"), sw=3)
        else:
            s.rect(3, 3, MW - 6, MH - 6, rx=14, fill=c("lamp-light"), stroke=c("lamp"), sw=6)
            for x, y in ((12, 12), (MW - 12, 12), (12, MH - 12), (MW - 12, MH - 12)):
                s.circle(x, y, 5, fill=c("lamp"), stroke=None)
    return sheet(MW, MH, 2, one)


def empty_place():
    s = Svg(140, 112)
    s.rect(18, 12, 104, 88, rx=8, fill=c("cream"), stroke=c("cream-shade"), sw=4)
    s.rect(32, 26, 76, 60, rx=4, fill=None, stroke=c("cream-shade"), sw=3)
    s.circle(70, 18, 4, fill=c("cream-shade"), stroke=None)
    return s


def section(paths):
    L = [HEADING, "",
         "Made by `tools/art/paint/build.py` (run `/usr/bin/python3 tools/art/build.py`) for the upper room's "
         "paintings (`resources/scenes/parts/Paintings.json`): the wall frame, into which the painting hung is "
         "laid (the painting 18 px below the picture's centre), the window's board with its three "
         "shelves (special, film, story) and the caption's field, the mark behind a painting's button (150 x 124: "
         "off, on) and the empty place of a painting not bought yet. The paintings are the park shop's sheets "
         "`UI/ParkShop/paintings_*(140x112)`; their titles and captions are texts (`Talk/paintings`).",
         "", "| path | size |", "|---|---|"]
    for p in paths:
        L.append("| `%s` | %s |" % (p, size(p)))
    return "\n".join(L) + "\n"


def size(path):
    import re
    with open(os.path.join(RES, path + ".svg"), encoding="utf-8") as fh:
        m = re.search(r'width="([0-9.]+)" height="([0-9.]+)"', fh.read(400))
    return "%sx%s" % (m.group(1), m.group(2)) if m else "?"


def build():
    return [save(wall_frame(), "UI/Paint/wall_frame"), save(board(), "UI/Paint/window"),
            save(marks(), "UI/Paint/mark(150x124)"), save(empty_place(), "UI/Paint/empty")]


if __name__ == "__main__":
    out = build()
    for p in out:
        print(p)
    svgkit.write_section(HEADING, section(out))
