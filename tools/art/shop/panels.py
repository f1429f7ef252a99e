#!/usr/bin/python3
"""Builds the pictures of the home shop's colour, pet and storage panels
(UI/Shop/*) and their section of docs/art-inventory.md: the panels' board,
the paint cans (coloured and grey), the palette card, the colour buttons
with three chips each, the mark of the chosen colour, the palette titles in
both languages, the pet hotel's room, in-room mark, empty cushion and colour
button, and the storage's slot with every decoration put out and stored.

    /usr/bin/python3 tools/art/shop/panels.py

Run after the shop's own script (tools/art/build.py does): a can's label and
the palette's chips come from the rooms' own colour pictures, the shop's item
tiles and the tables (Rules/paint_cans, Rules/furniture_tints,
Rules/wall_colours), so a room's new colours come into the panels at the next
run. The only words drawn are the palette titles (Talk/shop, rows "can_...").
"""

import csv
import importlib.util
import math
import json
import os
import re
import sys
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "menu"))

import menukit as kit  # noqa: E402
from menukit import *  # noqa: E402,F401,F403

HEADING = "## Home shop panels"
USE = {}
CAN_W, CAN_H = 140, 150
CHIP = 120
TITLE_W, TITLE_H = 400, 64
STORE_W, STORE_H = 160, 130
CHOICES = 6


# The shop's own script: where a picture is, and a picture's or a frame's size.
_spec = importlib.util.spec_from_file_location(
    "shop_build", os.path.join(os.path.dirname(os.path.abspath(__file__)), "build.py"))
shop = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(shop)
repo, made, size_of = shop.repo, shop.made, shop.fit_frame


def save(s, path, use):
    USE[path] = use
    return kit.save(s, path)


def table(name):
    with open(repo("resources", name + ".csv"), encoding="utf-8", newline="") as fh:
        return list(csv.DictReader(fh))


def words_of(lang):
    rows = table("Talk/shop" + ("_ru" if lang == "ru" else ""))
    return {r["name"]: r["text"] for r in rows}


# ------------------------------------------------------------ the colours

NAMED = {v.upper(): k for k, v in kit.svglib.P.items()}
PLAIN = {"INK", "INK-SOFT", "NIGHT", "NIGHT-DEEP"}


def frame_text(path, frame):
    """The SVG text of one frame of a sheet (or the whole picture)."""
    text = open(made(path), encoding="utf-8").read()
    if not re.search(r"\(\d+x\d+\)$", path):
        return text
    defs, parts = kit._split(text)
    return kit._frame_of(parts, frame or 0, size_of(path)[0])


def main_tones(path, frame, n=3):
    """The picture's n most used fills, outlines and night tones left out."""
    fills = Counter(c.upper() for c in re.findall(r'fill="(#[0-9A-Fa-f]{6})"', frame_text(path, frame)))
    tones = [c for c, _ in fills.most_common() if NAMED.get(c, "").upper() not in PLAIN]
    while len(tones) < n:
        tones.append(tones[-1] if tones else P["cream"])
    return tones[:n]


# A tint (the rooms' Rules/furniture_tints) shown by the family of tones it
# gives the white picture: light, middle, deep.
FAMILIES = {
    "pink": [P["skin"], P["blush"], P["blush-shade"]],
    "blue": [P["sky-pale"], P["mist"], P["rain"]],
    "warm": [P["lamp-light"], P["sweater"], P["lamp-shade"]],
    "grey": [P["silver-light"], P["silver"], P["silver-shade"]],
}


def family(r, g, b):
    if max(r, g, b) - min(r, g, b) < 0.08:
        return FAMILIES["grey"]
    if b >= r and b >= g:
        return FAMILIES["blue"]
    if g >= 0.84 or b <= 0.7:
        return FAMILIES["warm"]
    return FAMILIES["pink"]


def scene_fields():
    out = {}
    for scene in ("Main", "Main2"):
        data = json.load(open(repo("resources", "scenes", scene + ".json"), encoding="utf-8"))

        def walk(o):
            if isinstance(o, dict):
                for k, v in o.items():
                    if isinstance(v, list) and k.lower().endswith(("colours", "colour_spr")):
                        out[k] = v
                    walk(v)
            elif isinstance(o, list):
                for v in o:
                    walk(v)
        walk(data)
    return out


# Each can's pictures of its choices 0 to 5 in the rooms' scenes.
CAN_FIELDS = {"mat1": "matColours", "mat2": "mat2Colours", "shelf": "shelfColours", "light": "lightColours",
              "window": "windowColours", "drawer": "drawerColours", "book": "bookColour_spr",
              "bed": "bedColour_spr", "desk": "deskColour_spr", "rug": "rugColour_spr",
              "cabinet": "cabinetColour_spr"}
TINT_NAME = {"mat1": "mat", "mat2": "mat2"}


def picture_of(entry, choice):
    """(path, frame) of a scene list entry: "path#frame" or a sheet's "path#*"."""
    path, _, fr = entry.partition("#")
    if fr == "*":
        return path, choice
    return path, int(fr) if fr else None


def chip_tones():
    """(can, choice) -> three tones."""
    fields = scene_fields()
    tints = {(r["item"], int(r["choice"])): (float(r["r"]), float(r["g"]), float(r["b"]))
             for r in table("Rules/furniture_tints")}
    walls = {int(r["choice"]): r["first"] for r in table("Rules/wall_colours") if r["room"] == "up"}
    tones = {}
    for row in table("Rules/paint_cans"):
        can, item = int(row["can"]), row["item"]
        for choice in range(CHOICES):
            tint = tints.get((TINT_NAME.get(item, item), choice))
            if tint:
                tones[can, choice] = family(*tint)
            elif item == "wall":
                tones[can, choice] = main_tones(walls[choice], None) if choice else main_tones(
                    "UI/Roomup/head_wall03", None)
            else:
                entry = fields[CAN_FIELDS[item]]
                path, fr = picture_of(entry[min(choice, len(entry) - 1)], choice)
                tones[can, choice] = main_tones(path, fr)
    return tones


# ------------------------------------------------------------ the pieces

def board():
    s = kit.svglib.Svg(580, 860)
    kit.panel(s, 0, 0, 580, 860, fill=PAPER, r=30)
    s.rect(40, 74, 500, 4, rx=2, fill=CREAM_SHADE, stroke=None)
    return save(s, "UI/Shop/board", "the colour, pet and storage panels' card over the shop (its words are texts)")


def palette_card():
    s = kit.svglib.Svg(540, 640)
    kit.panel(s, 0, 0, 540, 640, fill=CREAM, r=30, shade=LIGHT_WOOD_SHADE)
    s.rect(166, 106, 208, 160, rx=24, fill=PALE, stroke=MIST, sw=3)
    # A painter's palette in the corner, its holes the chips' places.
    s.path("M30 70 q0 -44 52 -44 q40 0 40 26 q0 14 -16 14 q-12 0 -12 12 q0 22 -30 22 q-34 0 -34 -30 z",
           fill=LIGHT_WOOD, sw=W_DETAIL)
    for (x, y, c) in ((58, 44, BLUSH), (82, 38, GLOW), (52, 70, MIST)):
        s.circle(x, y, 6, fill=c, sw=2)
    return save(s, "UI/Shop/palette", "a can's palette: the furniture at y 128 from its centre, the title above, "
                                     "the six colour buttons below")


def can_shape(s, tones, furniture, grey):
    body, light, deep = (P["silver"], P["silver-light"], P["silver-shade"]) if grey else (tones[1], tones[0], tones[2])
    cx = CAN_W / 2
    s.ellipse(cx, CAN_H - 10, 52, 7, fill=INK, stroke=None, opacity=0.15)
    s.path("M22 40 V124 q48 22 96 0 V40", fill=body, sw=W_MAIN)
    s.path("M30 50 V118", stroke=light, sw=6)
    # The label with the furniture on it.
    s.rect(34, 62, 72, 50, rx=10, fill=PAPER, sw=W_DETAIL)
    w, h = size_of(furniture[0])
    k = min(62 / w, 42 / h)
    with s.group(opacity=0.35 if grey else None):
        kit.embed_file(s, furniture[0], cx, 87, k, furniture[1])
    s.ellipse(cx, 40, 48, 12, fill=deep, sw=W_MAIN)
    s.ellipse(cx, 38, 40, 8, fill=light, stroke=None)
    if not grey:
        s.path("M96 44 q6 0 6 10 q0 8 -4 8 q-4 0 -4 -8 z", fill=body, sw=2.5)
    s.path("M26 36 q44 -42 88 0", stroke=INK, sw=W_DETAIL)


def furniture_of(item):
    """The shop's tile of the item at its top (the look the colours are for)."""
    if item == "bed":
        return "UI/Shop/look_bed(140x112)", 1
    path = "UI/Shop/item_%s(140x112)" % item
    width = int(re.search(r'width="(\d+)"', open(made(path), encoding="utf-8").read(400)).group(1))
    return path, width // 140 - 1


def cans(tones, grey):
    rows = table("Rules/paint_cans")

    def draw(s, i):
        can_shape(s, tones[int(rows[i]["can"]), 1], furniture_of(rows[i]["item"]), grey)
    s = kit.svglib.sheet(CAN_W, CAN_H, len(rows), draw)
    name = "UI/Shop/can%s(%dx%d)" % ("_grey" if grey else "", CAN_W, CAN_H)
    return save(s, name, ("grey, untouchable: a can not usable yet" if grey else "a usable paint can, in its "
                          "furniture's first colour") + "; one frame a can, in Rules/paint_cans' order")


def chips(tones):
    rows = table("Rules/paint_cans")

    def draw(s, i):
        can, choice = divmod(i, CHOICES)
        three = tones[can, choice]
        s.rect(8, 12, CHIP - 14, CHIP - 16, rx=26, fill=CREAM_SHADE, stroke=None)
        s.rect(6, 6, CHIP - 14, CHIP - 16, rx=26, fill=PAPER if choice else CREAM, sw=W_MAIN)
        for k, (x, y) in enumerate(((38, 44), (76, 44), (57, 78))):
            s.circle(x, y, 19, fill=three[k], sw=W_DETAIL)
            s.path("M%d %d a12 12 0 0 1 10 -8" % (x - 10, y - 3), stroke=PAPER, sw=3)
        if choice == 0:
            # The own look: the chips of the furniture as it came, and a turn-back arrow.
            kit.arrow(s, 100, 28, 88, 16, color=SOFT_INK, sw=4, head=8)
    s = kit.svglib.sheet(CHIP, CHIP, len(rows) * CHOICES, draw)
    return save(s, "UI/Shop/chips(%dx%d)" % (CHIP, CHIP),
                "the colour buttons, three chips each: can * 6 + choice (0 the furniture's own look, 1 to 5 its "
                "colours, as the rooms draw them)")


def chip_mark():
    s = kit.svglib.Svg(CHIP, CHIP)
    s.rect(3, 3, CHIP - 8, CHIP - 10, rx=28, fill=None, stroke=P["gold"], sw=7)
    s.circle(CHIP - 16, 16, 13, fill=P["gold"], sw=W_DETAIL)
    s.path("M%d 16 l5 5 l8 -9" % (CHIP - 23), stroke=PAPER, sw=3.5)
    return save(s, "UI/Shop/chip_mark", "the colour stored, over its button")


def titles(lang):
    w = words_of(lang)
    rows = table("Rules/paint_cans")

    def draw(s, i):
        s.path("M20 10 H380 l-14 22 l14 22 H20 l14 -22 z", fill=GLOW_LIGHT, sw=W_MAIN)
        s.path("M40 18 H360", stroke=PAPER, sw=3)
        text = w["can_" + rows[i]["item"]]
        size = kit.fit(text, 34, 300, lang, bold=True)
        kit.words(s, text, TITLE_W / 2, 44, size, lang, bold=True)
    s = kit.svglib.sheet(TITLE_W, TITLE_H, len(rows), draw)
    suffix = "_ru" if lang == "ru" else ""
    return save(s, "UI/Shop/palette_title%s(%dx%d)" % (suffix, TITLE_W, TITLE_H),
                "the palette's title, the furniture's name in %s: one frame a can" %
                ("Russian" if lang == "ru" else "English"))


# ------------------------------------------------------------ the pets

def pet_room():
    s = kit.svglib.Svg(250, 270)
    kit.panel(s, 0, 0, 250, 270, fill=PAPER, r=26)
    s.path("M40 210 V110 a85 85 0 0 1 170 0 V210 z", fill=PALE, stroke=MIST, sw=3)
    s.ellipse(125, 196, 74, 16, fill=BLUSH, sw=W_DETAIL)
    s.ellipse(125, 192, 60, 10, fill=P["skin"], stroke=None)
    return save(s, "UI/Shop/pet_room", "a pet's room in the hotel: its picture stands on the cushion, y 16 "
                                       "from the centre")


def pet_inroom():
    s = kit.svglib.Svg(150, 150)
    s.poly([(20, 64), (75, 16), (130, 64)], fill=BLUSH, sw=W_MAIN)
    s.rect(30, 62, 90, 76, rx=10, fill=CREAM, sw=W_MAIN)
    s.rect(52, 78, 46, 46, rx=23, fill=GLOW_LIGHT, sw=W_DETAIL)
    kit.ui.heart(s, 75, 44, 8, fill=PAPER, sw=2.5)
    return save(s, "UI/Shop/pet_inroom", "left in the hotel while the pet is in its room: its house, the pet "
                                         "small in the lit window")


def pet_away():
    s = kit.svglib.Svg(150, 150)
    s.ellipse(75, 110, 56, 14, fill=CREAM_SHADE, sw=W_DETAIL)
    s.circle(75, 62, 34, fill=None, stroke=MIST_SHADE, sw=4)
    kit.words(s, "?", 75, 80, 52, "en", bold=True, fill=MIST_SHADE)
    return save(s, "UI/Shop/pet_away", "a pet not met yet: its empty cushion")


def colour_button():
    s = kit.svglib.Svg(64, 64)
    s.circle(32, 34, 27, fill=CREAM_SHADE, stroke=None)
    s.circle(32, 31, 27, fill=PAPER, sw=W_MAIN)
    for (x, y, c) in ((22, 26, BLUSH), (40, 24, GLOW), (31, 41, MIST)):
        kit.ui.drop_shape(s, x, y, 7, c, sw=2.5)
    return save(s, "UI/Shop/btn_colour", "a pet's next colour")


# ------------------------------------------------------------ the storage

def storage_slot():
    s = kit.svglib.Svg(236, 250)
    kit.panel(s, 0, 0, 236, 250, fill=PAPER, r=24)
    s.rect(28, 148, 180, 10, rx=5, fill=LIGHT_WOOD, sw=W_DETAIL)
    return save(s, "UI/Shop/storage_slot", "a storage slot: the decoration at y 26 from its centre, on the shelf")


def leaf(s):
    s.path("M80 20 q40 20 26 70 q-50 -6 -52 -40 q0 -20 26 -30 z", fill=P["sweater"], sw=W_MAIN)
    s.path("M58 96 L96 34 M74 70 l18 4 M68 58 l-10 -12", stroke=P["sweater-shade"], sw=3)


def frame_picture(s):
    s.rect(46, 22, 68, 84, rx=4, fill=WOOD, sw=W_MAIN)
    s.rect(56, 32, 48, 64, fill=PALE, sw=W_DETAIL)
    s.path("M56 84 l14 -18 l10 10 l8 -8 l16 20", fill=LEAF, sw=W_DETAIL)


def note_board(s):
    s.rect(36, 26, 88, 72, rx=8, fill=LIGHT_WOOD, sw=W_MAIN)
    for (x, y, c) in ((48, 36, PAPER), (86, 40, GLOW_LIGHT), (60, 64, MIST)):
        s.rect(x, y, 26, 24, rx=3, fill=c, sw=W_DETAIL)
        s.circle(x + 13, y + 3, 3, fill=BLUSH, stroke=None)


def wood_flower(s):
    s.path("M80 104 V60", stroke=WOOD, sw=6)
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        s.ellipse(80 + 16 * math.cos(a), 50 + 16 * math.sin(a), 11, 11, fill=LIGHT_WOOD, sw=W_DETAIL)
    s.circle(80, 50, 9, fill=WOOD_SHADE, sw=W_DETAIL)


def empty(s):
    pass


# The decorations in slot order (Rules/storage): a room's picture (path,
# frame), or a drawing where no room has one yet.
DECORATIONS = {
    "watercan": ("UI/Roomdown/watering_can", None), "plant": ("UI/Clock/leafplant(150x180)", 4),
    "frame": frame_picture, "empty": empty, "fallleaf": leaf, "note": note_board,
    "scarf": ("UI/Roomup/scarf", None), "woodflower": wood_flower, "hat": ("UI/Roomup/summer_hat", None),
    "map": ("UI/Roomup/map", None), "rug": ("UI/Roomup/rug(300x110)", 0), "ribbon": ("UI/Menu/ribbon", None),
}


def decoration(s, name, cx, cy, box, opacity=None):
    d = DECORATIONS[name]
    with s.group(opacity=opacity):
        if callable(d):
            pic = kit.svglib.Svg(160, 130)
            d(pic)
            kit.embed(s, pic, cx, cy, box / 130)
        else:
            w, h = size_of(d[0])
            k = min(box / w, box / h)
            kit.embed_file(s, d[0], cx, cy, k, d[1])


def storage_pictures():
    slots = table("Rules/storage")

    def draw(s, i):
        slot, stored = divmod(i, 2)
        name = slots[slot]["name"]
        if name == "empty":
            s.rect(30, 40, 100, 70, rx=12, fill=None, stroke=CREAM_SHADE, sw=4)
            return
        if not stored:
            s.ellipse(80, 62, 66, 54, fill=GLOW_LIGHT, stroke=None, opacity=0.5)
            decoration(s, name, 80, 62, 104)
            return
        # Stored: a closed box with the decoration drawn faint on its side.
        s.rect(28, 40, 104, 80, rx=8, fill=LIGHT_WOOD, sw=W_MAIN)
        s.path("M24 40 H136 l-8 -16 H32 z", fill=LIGHT_WOOD_SHADE, sw=W_MAIN)
        s.rect(72, 24, 16, 30, fill=GLOW, sw=W_DETAIL)
        decoration(s, name, 80, 88, 50, opacity=0.45)
    s = kit.svglib.sheet(STORE_W, STORE_H, len(slots) * 2, draw)
    return save(s, "UI/Shop/storage(%dx%d)" % (STORE_W, STORE_H),
                "the storage's decorations in Rules/storage's order: slot * 2 put out, slot * 2 + 1 stored")


# ------------------------------------------------------------ building

def section():
    L = [HEADING, ""]
    L.append("Made by `tools/art/shop/panels.py` (run `/usr/bin/python3 tools/art/build.py`, which runs it after "
             "the shop's script). The panels lie over the shop in the menu's shop window "
             "(`parts/ShopReform`, `parts/ShopPetHotel`, `parts/ShopStorage`). A can's colour and the palette's "
             "chips are the main tones of the rooms' own colour pictures (the lists of the rooms' scenes, the "
             "walls of `Rules/wall_colours`), or the tone family of a tint of `Rules/furniture_tints`; the "
             "palette titles are the only words, from `Talk/shop`.")
    L.append("")
    L += kit.svglib.picture_table(USE)
    return "\n".join(L) + "\n"


def main():
    tones = chip_tones()
    for make in (board, palette_card, chip_mark, pet_room, pet_inroom, pet_away, colour_button, storage_slot,
                 storage_pictures):
        print(make())
    print(cans(tones, False))
    print(cans(tones, True))
    print(chips(tones))
    for lang in ("en", "ru"):
        print(titles(lang))
    kit.svglib.write_section(HEADING, section())
    print("section of docs/art-inventory.md")


if __name__ == "__main__":
    main()
