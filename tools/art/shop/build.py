#!/usr/bin/python3
"""Builds the home shop's pictures (UI/Shop/*) and their section of
docs/art-inventory.md: the rows and their item pictures, the tabs, the
buttons, the top-level mark, the box's cover, the function slots with their
goods, the bought mark and the tape, the confirmation card and the two
not-enough notices.

    /usr/bin/python3 tools/art/shop/build.py

The item pictures are the rooms' own: every level of every item is the
frame the room shows at that level (the sheets of
resources/Rules/furniture_sheets.csv, the rug of the upper room's scene,
the wall pictures the rooms load by level, the full bookcase from level 15),
drawn into the shop's tile. Run it after the rooms' script (tools/art/build.py
does), so that a room's new art is in the shop too. No words are drawn:
every text of the shop is a text of its scene, in both languages.
"""

import csv
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "menu"))

import menukit as kit  # noqa: E402
from menukit import *  # noqa: E402,F401,F403

GOLD, GOLD_LIGHT, GOLD_SHADE = P["gold"], P["gold-light"], P["gold-shade"]

HEADING = "## Home shop"
TILE_W, TILE_H = 140, 112      # an item's picture in its row
FUNC_W, FUNC_H = 180, 104      # a household good in its slot
USE = {}                       # path -> what it is, for the inventory


def repo(*parts):
    return os.path.join(kit.svglib.ROOT, *parts)


def made(path):
    """A picture of this build, else the repository's (as embed_file reads it)."""
    p = os.path.join(kit.RES, path + ".svg")
    return p if os.path.exists(p) else repo("resources", path + ".svg")


def exists(path):
    return os.path.exists(made(path))


def frames(path):
    """The frame count of a sheet."""
    text = open(made(path), encoding="utf-8").read(400)
    w = int(re.search(r'width="(\d+)"', text).group(1))
    fw = int(re.search(r"\((\d+)x\d+\)$", path).group(1))
    return w // fw


def save(s, path, use):
    USE[path] = use
    return kit.save(s, path)


# ------------------------------------------------------------------ the items

# Which of the room's picture lists shows each item (Rules/furniture_sheets).
SHEET_LIST = {"book": "book_spr", "bed": "bed_spr", "cabinet": "cabinet_spr", "rug": "rug_spr",
              "desk": "desk_spr", "light": "light_spr", "window": "window_spr", "mat1": "mat_spr",
              "mat2": "mat2_spr", "drawer": "drawer_spr", "shelf": "shelf_spr"}
# The wall's level pictures, which the rooms load by level (the front wall of the attic).
WALL_LEVELS = ["UI/Roomup/head_wall0%d" % level for level in range(4)]
FULL_BOOKCASE = "UI/Roomup/full_book(270x166)"  # the upper room shows it from book level 15
FULL_BOOK_LEVEL = 15


def shop_items():
    """(item, its room, whether it starts in a box) of Rules/shop_items."""
    with open(repo("resources", "Rules", "shop_items.csv"), encoding="utf-8", newline="") as fh:
        return [(row["item"], row["rooms"], row["box"] != "-") for row in csv.DictReader(fh)]


def furniture_sheets():
    with open(repo("resources", "Rules", "furniture_sheets.csv"), encoding="utf-8", newline="") as fh:
        return {row["list"]: row["picture"] for row in csv.DictReader(fh)}


def scene_sheet(key):
    """An item's sheet as a room's scene file names it, for a list the table lacks."""
    for scene in ("Main", "Main2"):
        text = open(repo("resources", "scenes", scene + ".json"), encoding="utf-8").read()
        m = re.search(r'"(UI/Room(?:up|down)/%s\(\d+x\d+\))"' % re.escape(key), text)
        if m:
            return m.group(1)
    raise SystemExit("shop: no picture of '%s' in the rooms' sheets or scenes" % key)


def level_pictures(key, sheets):
    """(path, frame) the room shows at each level of the item, level 0 first."""
    if key == "wall":
        return [(p, None) for p in WALL_LEVELS]
    sheet = sheets.get(SHEET_LIST[key]) or scene_sheet(key)
    out = [(sheet, i) for i in range(frames(sheet))]
    if key == "book" and exists(FULL_BOOKCASE):
        while len(out) <= FULL_BOOK_LEVEL:
            out.append(out[-1])
        out[FULL_BOOK_LEVEL:] = [(FULL_BOOKCASE, 0)] * (len(out) - FULL_BOOK_LEVEL)
    return out


def tile(s):
    """The little stage every item stands on: a pale tile with a floor."""
    s.rect(6, 8, TILE_W - 10, TILE_H - 10, rx=18, fill=MIST_SHADE, stroke=None)
    s.rect(4, 4, TILE_W - 10, TILE_H - 10, rx=18, fill=PALE, sw=W_DETAIL)
    s.path("M12 %s H%s" % (f(TILE_H - 30), f(TILE_W - 14)), stroke=MIST, sw=3)


def fit_frame(path):
    """The frame size of a sheet, or the picture's size."""
    m = re.search(r"\((\d+)x(\d+)\)$", path)
    if m:
        return int(m.group(1)), int(m.group(2))
    text = open(made(path), encoding="utf-8").read(400)
    m = re.search(r'width="(\d+)" height="(\d+)"', text)
    return int(m.group(1)), int(m.group(2))


def item_frame(s, path, frame):
    """One level's picture, fitted into the tile and standing on its floor."""
    w, h = fit_frame(path)
    box_w, box_h = TILE_W - 26, TILE_H - 24
    k = min(box_w / w, box_h / h)
    cx, bottom = (TILE_W - 6) / 2, TILE_H - 16
    kit.embed_file(s, path, cx - w * k / 2, bottom - h * k, k, frame, anchor="top-left")


def wall_frame(s, path):
    """A wallpaper's level as a hanging sample: a strip of the room's wall on its rod."""
    w, h = fit_frame(path)
    strip_h = TILE_H - 34
    k = strip_h / h
    x0, y0 = (TILE_W - 6 - w * k) / 2, 16
    kit.embed_file(s, path, x0, y0, k, None, anchor="top-left")
    s.rect(x0, y0, w * k, strip_h, rx=3, fill=None, sw=W_DETAIL)
    s.path("M%s %s q6 8 0 12" % (f(x0 + w * k), f(y0 + strip_h - 14)), fill=CREAM_SHADE, sw=W_DETAIL)
    s.rect(x0 - 12, y0 - 6, w * k + 24, 9, rx=4.5, fill=WOOD, sw=W_DETAIL)


# The looks of an item that an outing shop upgraded, as the room shows them
# (Rules/shop_labels, column "look"): the large bed's two grades.
LOOKS = {"bed": "UI/Roomup/big_bed(420x300)"}


def look_sheet(key):
    path = LOOKS[key]
    s = kit.svglib.Svg(TILE_W * frames(path), TILE_H)
    for i in range(frames(path)):
        with s.group("translate(%d 0)" % (i * TILE_W)):
            tile(s)
            item_frame(s, path, i)
    return save(s, "UI/Shop/look_%s(%dx%d)" % (key, TILE_W, TILE_H),
                "%s upgraded by an outing shop, as the room shows it: one frame a look" % key)


def item_sheet(key, sheets):
    levels = level_pictures(key, sheets)
    s = kit.svglib.Svg(TILE_W * len(levels), TILE_H)
    for i, (path, frame) in enumerate(levels):
        with s.group("translate(%d 0)" % (i * TILE_W)):
            tile(s)
            if key == "wall":
                wall_frame(s, path)
            else:
                item_frame(s, path, frame)
    path = "UI/Shop/item_%s(%dx%d)" % (key, TILE_W, TILE_H)
    return save(s, path, "%s: the room's picture at every level, 0 first (%d)" % (key, len(levels)))


# ------------------------------------------------------------------ the rows

def row():
    s = kit.svglib.Svg(596, 112)
    kit.panel(s, 0, 0, 596, 116, fill=PAPER, r=24)
    return save(s, "UI/Shop/row", "one entry of a list; its item picture stands at x -222 from its centre")


def button(w, h, fill, shade, mark=None):
    s = kit.svglib.Svg(w, h)
    r = (h - 10) / 2
    s.rect(4, 8, w - 8, h - 10, rx=r, fill=shade, stroke=None)
    s.rect(4, 3, w - 8, h - 10, rx=r, fill=fill, sw=W_MAIN)
    s.path("M%s 12 H%s" % (f(4 + r), f(w - 4 - r)), stroke=PAPER, sw=3)
    if mark:
        mark(s)
    return s


def top_mark():
    """The top level: a gold rosette with a star, nothing more to buy."""
    s = kit.svglib.Svg(76, 76)
    for k in range(12):
        a = math.pi * 2 * k / 12
        s.circle(38 + 26 * math.cos(a), 38 + 26 * math.sin(a), 9, fill=GOLD_SHADE, sw=W_DETAIL)
    s.circle(38, 38, 27, fill=GOLD, sw=W_MAIN)
    s.circle(38, 38, 19, fill=GOLD_LIGHT, stroke=GOLD_SHADE, sw=3)
    pts = []
    for k in range(10):
        r = 12 if k % 2 == 0 else 5.5
        a = -math.pi / 2 + math.pi * k / 5
        pts.append((38 + r * math.cos(a), 39 + r * math.sin(a)))
    s.poly(pts, fill=PAPER, stroke=GOLD_SHADE, sw=2.5)
    return save(s, "UI/Shop/max", "an entry at its top level, in the buy button's place")


def cover_box():
    """An item still in its box: the row wrapped in cardboard, taped."""
    s = kit.svglib.Svg(596, 112)
    s.rect(9, 11, 582, 96, rx=18, fill=WOOD_SHADE, stroke=None)
    s.rect(5, 5, 582, 98, rx=18, fill=LIGHT_WOOD, sw=W_MAIN)
    s.path("M170 30 H572 M170 80 H572", stroke=LIGHT_WOOD_SHADE, sw=3)
    s.rect(536, 5, 30, 98, fill=GLOW, sw=W_DETAIL)
    s.path("M543 5 V103", stroke=GLOW_LIGHT, sw=3)
    return save(s, "UI/Shop/cover_box", "over an entry whose item still stands in its box, in either room; "
                                       "the box's own picture stands in its tile at x -222")


def box_tile(key, room):
    """The box the item waits in, as its room shows it, in the entry's tile."""
    path = "UI/%s/box_%s" % ("Roomup" if room == "up" else "Roomdown", key)
    s = kit.svglib.Svg(TILE_W, TILE_H)
    s.rect(6, 8, TILE_W - 10, TILE_H - 10, rx=18, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.rect(4, 4, TILE_W - 10, TILE_H - 10, rx=18, fill=CREAM, sw=W_DETAIL)
    item_frame(s, path, None)
    return save(s, "UI/Shop/box_%s" % key, "%s still in its box (the room's box), on the cover of its entry" % key)


def tab():
    w, h = 188, 68

    def draw(s, i):
        on = i == 1
        top = 4 if on else 10
        s.rect(6, top + 4, w - 10, h - top - 6, rx=20, fill=WOOD_SHADE if on else LIGHT_WOOD_SHADE, stroke=None)
        s.rect(4, top, w - 10, h - top - 6, rx=20, fill=PAPER if on else CREAM, sw=W_MAIN)
        if on:
            s.path("M30 %s H%s" % (f(h - 14), f(w - 36)), stroke=GLOW, sw=5)
    s = kit.svglib.sheet(w, h, 2, draw)
    return save(s, "UI/Shop/tab(188x68)", "a tab of the shop: not chosen, chosen (its words are texts of the scene)")


def slot():
    s = kit.svglib.Svg(288, 236)
    kit.panel(s, 0, 0, 288, 240, fill=PAPER, r=26)
    s.rect(47, 12, 194, 108, rx=20, fill=PALE, stroke=MIST, sw=3)
    return save(s, "UI/Shop/slot", "a slot of the function tab: the good's picture at y 52 from its centre")


def bought():
    s = button(150, 50, LEAF, LEAF_SHADE)
    s.circle(26, 23, 13, fill=PAPER, sw=W_DETAIL)
    s.path("M19 23 l5 5 l9 -10", stroke=LEAF_SHADE, sw=3.5)
    return save(s, "UI/Shop/bought", "a household function bought (its word is a text of the scene)")


def tape():
    """Not open yet: the good's tile dimmed, one strip of tape across it and a padlock."""
    s = kit.svglib.Svg(200, 112)
    s.rect(3, 2, 194, 108, rx=20, fill=NIGHT, stroke=None, opacity=0.35)
    d = "M20 94 L180 18"
    s.path(d, stroke=INK, sw=20)
    s.path(d, stroke=GLOW, sw=14)
    s.path("M60 79 L72 73 M128 47 L140 41", stroke=GLOW_LIGHT, sw=3)
    s.circle(100, 57, 25, fill=CREAM, sw=W_MAIN)
    s.rect(86, 53, 28, 22, rx=6, fill=GLOW_SHADE, sw=W_DETAIL)
    s.path("M91 53 v-6 a9 9 0 0 1 18 0 v6", stroke=INK, sw=W_DETAIL)
    s.circle(100, 64, 3.5, fill=INK, stroke=None)
    return save(s, "UI/Shop/tape", "over a slot's good while it is not open yet")


def confirm():
    s = kit.svglib.Svg(560, 600)
    kit.panel(s, 0, 0, 560, 604, fill=PAPER, r=32)
    s.rect(165, 108, 230, 184, rx=24, fill=PALE, stroke=MIST, sw=3)
    return save(s, "UI/Shop/confirm", "the purchase's confirmation: the picture of what it buys at y 118 from "
                                     "its centre, its texts and the yes and no buttons of the menu")


def toast(kind):
    s = kit.svglib.Svg(560, 76)
    kit.panel(s, 0, 0, 560, 80, fill=PAPER, r=26, inner=False)
    s.circle(44, 36, 25, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.circle(44, 34, 25, fill=CREAM, sw=W_DETAIL)
    icon = kit.svglib.Svg(60, 60)
    kit.ui.ICONS["icon_" + kind](icon, 30, 27 if kind == "hotrain" else 26)
    kit.embed(s, icon, 44, 33, 0.66)
    name = {"coldrain": "cold", "hotrain": "hot"}[kind]
    return save(s, "UI/Shop/toast_" + name, "not enough %s rain for a purchase, under the shop window (its words "
                                            "are a text of the scene, in both languages)" % name)


# ------------------------------------------------------------------ the goods

def good_switch(s):
    """A light switch on the kitchen wall, the lamp's glow above it."""
    s.circle(90, 30, 20, fill=GLOW_LIGHT, stroke=None, opacity=0.5)
    s.rect(62, 22, 56, 84, rx=12, fill=CREAM, sw=W_MAIN)
    s.rect(76, 40, 28, 46, rx=8, fill=PAPER, sw=W_DETAIL)
    s.rect(80, 44, 20, 20, rx=5, fill=GLOW, sw=W_DETAIL)
    for y in (30, 98):
        s.circle(90, y, 3, fill=SOFT_INK, stroke=None)


def good_can(s):
    """A watering can with a few drops from its spout."""
    s.path("M116 58 L156 36 L162 44 L124 72 Z", fill=RAIN, sw=W_MAIN)
    s.rect(52, 50, 70, 58, rx=14, fill=RAIN, sw=W_MAIN)
    s.path("M62 52 q24 -36 50 0", stroke=INK, sw=W_MAIN)
    s.path("M62 60 H112", stroke=MIST, sw=3)
    s.path("M60 98 H114", stroke=DEEP, sw=3)
    for x, y in ((166, 58), (158, 70), (170, 78)):
        kit.ui.drop_shape(s, x, y, 4.5, MIST, sw=2.5)


def good_purifier(s):
    """A water purifier: a jug of clear water on a stand, a cold and a hot tap."""
    s.rect(62, 12, 56, 48, rx=14, fill=MIST, sw=W_MAIN)
    s.path("M68 30 H112", stroke=PALE, sw=3)
    kit.ui.drop_shape(s, 90, 46, 7, RAIN, sw=2.5)
    s.rect(50, 58, 80, 50, rx=12, fill=PAPER, sw=W_MAIN)
    s.rect(64, 72, 16, 14, rx=4, fill=RAIN, sw=W_DETAIL)
    s.rect(100, 72, 16, 14, rx=4, fill=BLUSH, sw=W_DETAIL)
    s.path("M72 86 v8 M108 86 v8", stroke=INK, sw=W_DETAIL)


def good_reform(s):
    """Furniture made over: a paint can and a brush with fresh paint."""
    s.ellipse(78, 44, 34, 10, fill=BLUSH, sw=W_MAIN)
    s.path("M44 44 V96 q34 16 68 0 V44", fill=CREAM, sw=W_MAIN)
    s.ellipse(78, 44, 34, 10, fill=BLUSH, sw=W_MAIN)
    s.path("M50 70 q28 10 56 0", stroke=BLUSH, sw=6)
    s.path("M124 92 L146 30", stroke=WOOD, sw=10)
    s.path("M124 92 L146 30", stroke=INK, sw=3)
    s.path("M138 34 l6 -24 l16 6 l-6 22 z", fill=LAVENDER, sw=W_DETAIL)


def good_storage(s):
    """The storage: a wooden chest with its lid up and a scarf hanging out."""
    s.rect(40, 56, 100, 52, rx=10, fill=WOOD, sw=W_MAIN)
    s.path("M40 58 q0 -36 50 -36 q50 0 50 36 z", fill=LIGHT_WOOD, sw=W_MAIN)
    s.path("M40 58 H140", stroke=INK, sw=W_MAIN)
    s.rect(82, 50, 16, 18, rx=4, fill=GLOW, sw=W_DETAIL)
    s.path("M112 60 q6 26 -4 40 q10 2 18 -4 q-4 -18 -2 -36 z", fill=P["scarf"], sw=W_DETAIL)
    s.path("M56 80 H74 M106 92 H124", stroke=WOOD_SHADE, sw=3)


def good_pets(s):
    """The pet hotel: a little house with a heart over its round door."""
    s.poly([(44, 58), (90, 18), (136, 58)], fill=BLUSH, sw=W_MAIN)
    s.rect(52, 56, 76, 52, rx=8, fill=CREAM, sw=W_MAIN)
    s.path("M76 108 V90 a14 14 0 0 1 28 0 V108", fill=WOOD, sw=W_DETAIL)
    kit.ui.heart(s, 90, 42, 8, fill=PAPER, sw=2.5)
    s.circle(140, 96, 9, fill=LEAF, sw=W_DETAIL)


GOODS = [("switch", good_switch), ("wateringcan", good_can), ("purifier", good_purifier),
         ("reform", good_reform), ("storage", good_storage), ("pethotel", good_pets)]
# What the lower room shows once a function is bought: the slot shows the
# same picture, when the room has it.
ROOM_GOODS = {"switch": ("UI/Roomdown/switch(60x90)", 0), "wateringcan": ("UI/Roomdown/watering_can", None),
              "purifier": ("UI/Roomdown/purifier", None)}


def goods():
    def draw(s, i):
        name, drawn = GOODS[i]
        room = ROOM_GOODS.get(name)
        if room and exists(room[0]):
            w, h = fit_frame(room[0])
            k = min((FUNC_W - 40) / w, (FUNC_H - 16) / h)
            s.ellipse(FUNC_W / 2, FUNC_H - 8, 50, 5, fill=INK, stroke=None, opacity=0.15)
            kit.embed_file(s, room[0], (FUNC_W - w * k) / 2, FUNC_H - 10 - h * k, k, room[1], anchor="top-left")
            return
        # Each good is drawn on 180 x 120 and set into its frame a little smaller.
        good = kit.svglib.Svg(180, 120)
        good.ellipse(90, 110, 58, 6, fill=INK, stroke=None, opacity=0.15)
        drawn(good)
        kit.embed(s, good, FUNC_W / 2, FUNC_H / 2, 0.86)
    s = kit.svglib.sheet(FUNC_W, FUNC_H, len(GOODS), draw)
    return save(s, "UI/Shop/function(%dx%d)" % (FUNC_W, FUNC_H),
                "the function tab's slots in slot order: " + ", ".join(n for n, _ in GOODS))


# ------------------------------------------------------------------ building

def section():
    L = [HEADING, ""]
    L.append("Made by `tools/art/shop/build.py` (run `/usr/bin/python3 tools/art/build.py`, which runs it after "
             "the rooms' script; it rewrites every file below and this section). The shop lies in the menu's shop "
             "window (`resources/scenes/parts/Shop.json`, in `Windows/Shop/Content`, 600 x 880): the tabs at "
             "y 392, the purse at y 330, six rows of 112 px from y 240 down (step 120), the function slots in two "
             "columns (x -150, 150) from y 178 (step 250), the confirmation at y -20; the not-enough notices stand "
             "under the window, in the band the open window leaves free (canvas y -600). No picture holds words: "
             "every text is a text of the scene.")
    L.append("")
    L.append("The item pictures are the rooms' own frames at each level (the sheets of "
             "`Rules/furniture_sheets`, the rug of the attic's scene, the walls the rooms load by level, and "
             "the full bookcase from book level 15 once the attic has it) on the shop's tile, so an entry shows "
             "what the room shows; a room's new art comes into the shop at the next run.")
    L.append("")
    L.append("| path | size | use |")
    L.append("|---|---|---|")
    for p in sorted(USE):
        txt = open(os.path.join(kit.RES, p + ".svg"), encoding="utf-8").read(400)
        m = re.search(r'width="(\d+)" height="(\d+)"', txt)
        L.append("| `%s` | %sx%s | %s |" % (p, m.group(1), m.group(2), USE[p]))
    return "\n".join(L) + "\n"


def write_inventory():
    kit.svglib.write_section(HEADING, section())


def main():
    sheets = furniture_sheets()
    for key, room, boxed in shop_items():
        print(item_sheet(key, sheets))
        if boxed:
            print(box_tile(key, room))
        if key in LOOKS:
            print(look_sheet(key))
    for make in (row, top_mark, cover_box, tab, slot, bought, tape, confirm, goods):
        print(make())
    print(save(button(84, 64, LEAF, LEAF_SHADE), "UI/Shop/btn_buy", "an entry's buy button (its word is a text)"))
    print(save(button(140, 52, LEAF, LEAF_SHADE), "UI/Shop/btn_buy_wide", "a function's buy button"))
    print(save(button(140, 52, RAIN, DEEP), "UI/Shop/btn_open", "a panel slot's open button"))
    for kind in ("coldrain", "hotrain"):
        print(toast(kind))
    write_inventory()
    print("section of docs/art-inventory.md")


if __name__ == "__main__":
    main()
