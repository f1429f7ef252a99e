"""Shared pieces of the city's and the walks' pictures: where the city's
things stand (the same numbers as resources/scenes/parts/CityFront.json and
CityBack.json) and the drawing helpers of the park's kit they build on.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ART, "park"))

from parkkit import *  # noqa: E402,F401,F403
import parkkit as pk   # noqa: E402
import svgkit          # noqa: E402

# The street (front view): (centre x, centre y, width, height) in scene pixels.
FRONT = {
    "BusStop": (-265, -60, 100, 210),
    "HelpInterior": (-300, 100, 56, 56),
    "HelpReform": (110, 60, 56, 56),
    "HelpFood": (300, 40, 56, 56),
    "HelpBus": (-180, -70, 56, 56),
    "Treasure3": (250, -270, 64, 64),
}
# Flyers and coins lie at whole world units from this point (x -2..4, y -3),
# the first flyer of all at (74, -261) pixels from it.
STREET = (-60, -330)
# The river (back view).
BACK = {
    "NoteSign": (240, -200, 200, 150),
    "Treasure4": (-250, -260, 60, 60),
}


def write_section(heading, intro, paths):
    """The generator's section of docs/art-inventory.md: what it makes, and
    every picture it wrote."""
    rows = ["| `%s` |" % p for p in sorted(paths)]
    svgkit.write_section(heading, "\n".join([heading, "", intro, "", "| path |", "|---|"] + rows) + "\n")
