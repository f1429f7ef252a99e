#!/usr/bin/python3
"""Builds the city shops' pictures (UI/CityShop): the reform building's
floor buttons (not chosen, chosen), the interior shop's furniture as each
purchase makes it, the sold-out cover of its rows, and the two signs of the
street that lead into the shops; and their section of docs/art-inventory.md.

    /usr/bin/python3 tools/art/cityshop/build.py

The furniture is the rooms' own frames on the home shop's tile (its
generator's helpers), so the shop shows what the room will show. No picture
holds words: the floor names and every other word are texts of the scene.
Run it after the rooms' and the home shop's scripts (tools/art/build.py does).
"""

import csv
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ART, "menu"))

import menukit as kit  # noqa: E402
from menukit import *  # noqa: E402,F401,F403

_spec = importlib.util.spec_from_file_location("shop_art", os.path.join(ART, "shop", "build.py"))
shop = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(shop)

S = "UI/CityShop/"
HEADING = "## City shops"
USE = {}

# The interior shop sells an item at its level before the purchase; its
# picture is the room's at the level after: the picture list and the frame
# of level 0's purchase (the bed's and the lamp's upgrades have pictures of
# their own).
BOUGHT_LOOK = {
    "bed": ("UI/Roomup/big_bed(420x300)", 0),
    "light": ("UI/Roomdown/light_up(150x130)", 0),
    "icebox": ("icebox_spr", 1),
    "desk": ("desk_spr", 1),
    "gasrange": ("gasrange_spr", 1),
}
FLOOR_W, FLOOR_H = 280, 96


def save(s, path, use):
    USE[path] = use
    return kit.save(s, path)


def table(name):
    with open(shop.repo("resources", "Rules", name + ".csv"), encoding="utf-8", newline="") as fh:
        return list(csv.DictReader(fh))


def interior_sheet():
    sheets = shop.furniture_sheets()
    rows = sorted(table("city_interior"), key=lambda r: int(r["frame"]))
    assert [int(r["frame"]) for r in rows] == list(range(len(rows))), "city_interior: frames must run 0, 1, 2 ..."
    s = kit.svglib.Svg(shop.TILE_W * len(rows), shop.TILE_H)
    for i, r in enumerate(rows):
        path, first = BOUGHT_LOOK[r["item"]]
        path = sheets.get(path, path)
        frame = first + int(r["level"])
        assert frame < shop.frames(path), "%s has no picture of level %d" % (r["item"], int(r["level"]) + 1)
        with s.group("translate(%d 0)" % (i * shop.TILE_W)):
            shop.tile(s)
            shop.item_frame(s, path, frame)
    return save(s, S + "interior(%dx%d)" % (shop.TILE_W, shop.TILE_H),
                "the interior shop's furniture as each purchase makes it: one frame a row of Rules/city_interior")


def floor_button():
    def draw(s, i):
        on = i == 1
        top = 4 if on else 10
        s.rect(6, top + 4, FLOOR_W - 10, FLOOR_H - top - 6, rx=24, fill=WOOD_SHADE if on else LIGHT_WOOD_SHADE,
               stroke=None)
        s.rect(4, top, FLOOR_W - 10, FLOOR_H - top - 6, rx=24, fill=PAPER if on else CREAM, sw=W_MAIN)
        # the floor's stair step at the left, lit when it is the floor shown
        s.path("M20 %s h14 v-12 h14 v-12 h14" % f(FLOOR_H - 20), stroke=GLOW_SHADE if on else LIGHT_WOOD_SHADE, sw=4)
        if on:
            s.path("M76 %s H%s" % (f(FLOOR_H - 14), f(FLOOR_W - 40)), stroke=GLOW, sw=5)
    s = kit.svglib.sheet(FLOOR_W, FLOOR_H, 2, draw)
    return save(s, S + "floor(%dx%d)" % (FLOOR_W, FLOOR_H),
                "a floor button of the reform building: not shown, shown (the floor's name is a text of the scene)")


def sold_out():
    s = kit.svglib.Svg(596, 112)
    s.rect(5, 5, 582, 98, rx=18, fill=MIST, stroke=None, opacity=0.82)
    s.rect(5, 5, 582, 98, rx=18, fill=None, stroke=MIST_SHADE, sw=W_DETAIL)
    # a ribbon across the row, where its word stands
    s.path("M180 34 H560 l-14 22 l14 22 H180 l14 -22 z", fill=BLUSH, sw=W_MAIN)
    s.path("M198 42 H540", stroke=P["blush-shade"], sw=3)
    return save(s, S + "sold_out", "over an interior shop row whose furniture is at its top level (its word is a "
                                   "text); the item's picture shows through at x -222")


def sign_reform():
    """The reform building's sign: a hanging board with a roller and three swatches."""
    s = kit.svglib.Svg(80, 120)
    s.rect(36, 0, 8, 14, rx=3, fill=DARK_WOOD, sw=W_DETAIL)
    s.rect(8, 16, 64, 98, rx=14, fill=WOOD_SHADE, stroke=None)
    s.rect(6, 12, 64, 98, rx=14, fill=PAPER, sw=W_MAIN)
    s.rect(18, 24, 40, 18, rx=7, fill=LAVENDER, sw=W_DETAIL)
    s.path("M58 33 h6 v14 h-26 v10", stroke=INK, sw=W_DETAIL)
    s.rect(34, 56, 8, 16, rx=3, fill=WOOD, sw=W_DETAIL)
    for k, c in enumerate((BLUSH, LEAF, RAIN)):
        s.circle(22 + k * 16, 90, 7, fill=c, sw=W_DETAIL)
    return save(s, S + "sign_reform", "the street's way into the reform building, on its purple front")


def sign_interior():
    """The interior shop's door plaque: a lamp over an armchair."""
    s = kit.svglib.Svg(88, 110)
    s.rect(9, 9, 74, 96, rx=16, fill=BLUSH_SHADE, stroke=None)
    s.rect(6, 5, 74, 96, rx=16, fill=PAPER, sw=W_MAIN)
    s.path("M30 18 h26 l6 18 h-38 z", fill=GLOW, sw=W_DETAIL)
    s.line(43, 36, 43, 48, stroke=INK, sw=W_DETAIL)
    s.rect(20, 56, 46, 24, rx=9, fill=BLUSH, sw=W_DETAIL)
    s.rect(14, 52, 12, 32, rx=6, fill=BLUSH_SHADE, sw=W_DETAIL)
    s.rect(60, 52, 12, 32, rx=6, fill=BLUSH_SHADE, sw=W_DETAIL)
    s.path("M22 84 v8 M64 84 v8", stroke=INK, sw=W_MAIN)
    return save(s, S + "sign_interior", "the street's way into the interior shop, on the pink shop's door")


def write_inventory():
    intro = ("Made by `tools/art/cityshop/build.py` (run `/usr/bin/python3 tools/art/build.py`, which runs it after "
             "the home shop's script). The city shops (`resources/scenes/parts/CityShop.json`) stand on the home "
             "shop's layout and take its rows, covers, chips and item pictures (`UI/Shop`); these are what they add. "
             "No picture holds words.")
    kit.svglib.write_section(HEADING, kit.svglib.inventory_section(HEADING, intro, USE, list(USE)))


def main():
    for make in (interior_sheet, floor_button, sold_out, sign_reform, sign_interior):
        print(make())
    write_inventory()
    print("section of docs/art-inventory.md")


if __name__ == "__main__":
    main()
