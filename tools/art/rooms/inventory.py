"""Writes docs/art-inventory.md: every picture made by this folder's scripts
with its size, frame count and use, and the room layouts of layout.py."""
import os, re, sys
import layout
import lower_room

USE = {
    "UI/Roomup/back_book(210x150)": "bookcase, levels 0-15 (0: loose books under the box; 1-4 planks on bricks; 5+ a real case that fills and gets dressed; 15 complete)",
    "UI/Roomup/head_bed(400x260)": "bed, levels 0-5 (0: bare mattress under the box)",
    "UI/Roomup/back_desk(240x240)": "desk, levels 0-6 (0: an upturned crate under the box)",
    "UI/Roomup/head_shelf(230x230)": "cabinet, levels 0-6 (0: an empty crate under the box)",
    "UI/Roomup/rug(300x110)": "upper-room rug (both rug images), levels 0-3",
    "UI/Roomup/full_book(270x166)": "the full bookcase from book level 15, wide and low under the wall where the sticker frame hangs: frame 0 its own oak, 1-5 the paint colours (blue, blush, lavender, forest, sea)",
    "UI/Roomup/big_bed(420x300)": "the large bed from the city: frame 0 the old iron bed (bedmaxlv 1), 1 the complete canopy bed (2)",
    "UI/Roomup/big_bed_colour(420x300)": "the complete bed in its colours, frames 0-5 as the bookcase's",
    "UI/Roomup/desk_colour(240x240)": "the top desk in its colours, frames 0-5",
    "UI/Roomup/rug_colour(300x110)": "rug colours: frame 0 white (takes the tints of choices 1-3), 1 the forest rug, 2 the sea rug",
    "UI/Roomup/shelf_colour(230x230)": "cabinet colours at its top level: frame 0 white for the tints, 1 forest, 2 sea",
    "UI/Roomup/scarf": "winter scarf on a peg", "UI/Roomup/summer_hat": "summer hat on a peg",
    "UI/Roomup/map": "the treasure map pinned over the desk", "UI/Roomup/treasure0": "treasure 0: a brass key with its twinkle",
    "UI/Roomup/treasure1": "treasure 1: a glass marble with its twinkle",
    "UI/Roomup/marimo(90x104)": "the marimo in its jar, one frame a colour (green, gold, pink, lavender)",
    "UI/Roomup/rabbit": "the rabbit, drawn pale so that its colours are tints",
    "UI/Roomup/dish": "the dish left after a delivery, washed by a touch",
    "UI/Roomup/head_wallre_01": "wall colour 1 (sky blue, clouds), layer 1", "UI/Roomup/back_wallre_01": "wall colour 1, layer 2",
    "UI/Roomup/head_wallre_02": "wall colour 2 (blush, hearts), layer 1", "UI/Roomup/back_wallre_02": "wall colour 2, layer 2",
    "UI/Roomup/head_wallre_03": "wall colour 3 (lavender lattice), layer 1", "UI/Roomup/back_wallre_03": "wall colour 3, layer 2",
    "UI/Roomup/forest_wall1": "the forest wall (birch mural), layer 1", "UI/Roomup/forest_wall2": "the forest wall, layer 2",
    "UI/Roomup/sea_wall1": "the sea wall (waves, a lighthouse), layer 1", "UI/Roomup/sea_wall2": "the sea wall (a sail), layer 2",
    "UI/Upper/touch_start": "the title overlay's touch-to-start label", "UI/Upper/touch_start_ru": "its Russian label",
    "UI/Upper/notice": "the one-time notice (the game speaks Russian too), words in the picture", "UI/Upper/notice_ru": "its Russian picture",
    "UI/Upper/again_park": "back-again prompt after a park outing left unfinished", "UI/Upper/again_park_ru": "its Russian picture",
    "UI/Upper/again_city": "back-again prompt after a city outing", "UI/Upper/again_city_ru": "its Russian picture",
    "UI/Upper/yes": "yes (a tick), no words", "UI/Upper/no": "no (a cross), no words",
    "UI/Upper/box_dialog": "box dialog: the box's picture at (0, 110), price and balance rows at y -41 and -103",
    "UI/Upper/level(100x100)": "level badges 0-13 for the level a box needs",
    "UI/Upper/map_window": "the treasure map, large", "UI/Upper/toast_frame": "a paper strip for short notices",
    "UI/Upper/btn_sticker": "the room bar: the stickers (the information card's back)", "UI/Upper/btn_delivery": "the room bar: the food delivery",
    "UI/Upper/btn_booklist": "the room bar: the book list", "UI/Upper/link_button": "green button with a line of text",
    "UI/Delivery/window": "the delivery window and the menus (680 x 940, title band at the top)",
    "UI/Delivery/confirm": "the confirmation and the free delivery panels",
    "UI/Delivery/menu1": "menu 1 (home cooking)", "UI/Delivery/menu2": "menu 2 (cafe sweets)",
    "UI/Delivery/food(150x150)": "the eight foods: rice balls, curry, noodle soup, omelette rice, pancakes, strawberry cake, pudding, parfait",
    "UI/Delivery/food_card": "a food's card on its menu: price pill (heart) and love pill (sparkle)",
    "UI/Delivery/frame(300x300)": "the confirmation's frame by menu: a tray, a doily",
    "UI/Delivery/card1": "stamp card of menu 1: ten slots", "UI/Delivery/card2": "stamp card of menu 2",
    "UI/Delivery/stamp(60x60)": "a stamp of card 1 and of card 2", "UI/Delivery/complete": "a full card's mark",
    "UI/Delivery/free_button": "the free delivery's button on a full card", "UI/Delivery/free_food(260x200)": "what the free delivery brings, by menu",
    "UI/Delivery/illust": "the delivery on its way, words in the picture", "UI/Delivery/illust_ru": "its Russian picture",
    "UI/Delivery/help": "how the delivery works", "UI/Delivery/help_ru": "its Russian picture", "UI/Delivery/help_button": "the help's button",
    "UI/BookList/window(680x1000)": "the book list: frame 0 the closed album, 1 the open one",
    "UI/BookList/tab(130x100)": "the five tabs: bookshelf, window, flowers, wallpaper, lamp",
    "UI/BookList/text(640x300)": "the page: frame 0 a single line, 1 a line with more after it",
    "UI/BookList/level": "a level button (its label is a text)", "UI/BookList/next": "the next-page button",
    "UI/Roomdown/head_window(280x210)": "window (front view), levels 0-8 (0: grimy taped frame); the pane is transparent, the outside shows through",
    "UI/Roomdown/back_window(220x220)": "second window (back view), levels 0-8, same steps as the front window",
    "UI/Roomdown/head_flowerseed(100x170)": "flower pot and flower, stages 0-10 (0: soil only); serves the flower and the pot list",
    "UI/Roomdown/back_ice(190x230)": "icebox, levels 0-4 (0: a picnic cool box under the box)",
    "UI/Roomdown/light(150x130)": "hanging lamp, levels 0-4 (0: bare bulb); the frame's top edge is the ceiling",
    "UI/Roomdown/back_shelf(240x130)": "kitchen wall shelf, levels 0-4 (0: a bare plank)",
    "UI/Roomdown/back_gasrange(210x200)": "gas range, levels 0-5 (0: a camping burner on a crate under the box)",
    "UI/Roomdown/head_carpet(230x200)": "mat 1 (front view), levels 0-4 (0: a worn doormat)",
    "UI/Roomdown/back_carpet(200x80)": "mat 2 (kitchen runner), levels 0-4 (0: a rag)",
    "UI/Roomdown/head_tvdown(350x150)": "drawer / TV stand, levels 0-4 (0: a crate with a radio under the box)",
    "UI/Roomup/ladder(220x300)": "floor hatch: frame 0 shut (the ladder box stands on it), frame 1 open with the ladder (usable)",
    "UI/Roomdown/ladder": "ladder leaning up through the ceiling hatch",
    "UI/Roomup/night01": "night overlay of the upper room (glow at the lantern)",
    "UI/Roomdown/night01": "night overlay of the lower room, first night look (glow at the lamp)",
    "UI/Roomdown/night02": "second night look: the light switch is on",
    "UI/Roomup/head_window": "round gable window frame (front view)",
    "UI/Roomup/back_window": "arched dormer window frame (back view)",
    "UI/Roomdown/door": "front door",
    "UI/Roomdown/umbrella": "umbrella in its stand, shown by the door once the door box is cleared",
    "UI/Roomdown/box_seed": "seed box on the flower pot",
    "UI/Load/leaving": "backdrop shown over a room while it is being left",
    "UI/Load/blocker": "scene-transition blocker (tag \"scene\"): 1440 wide so that at x = 300 it still covers the canvas; the rooms park it at x = -4000",
    "UI/Notice/toast": "toast frame with one text line (text box about 500 x 60, centred 20 px right of the middle)",
    "UI/Notice/toast_small": "small toast frame with one text line",
    "UI/Notice/longabsence": "long-absence notice with its words; the close mark is the circle at the top right (centre (252, 202) relative to the picture)",
    "UI/Notice/longabsence_ru": "Russian overlay: the same notice in Russian, opaque, the same size, so it covers the English one",
    "UI/Talk/talk_button": "talk button; the badge circle for the talk count is centred at (58, 34) relative to the button",
    "UI/Talk/talk_balloon": "talk balloon: a 230 px body with its tail below; text box 620 x 136 centred at (0, 37) relative to the picture; the close button at (305, -67)",
    "UI/Talk/balloon_close": "close button of the balloon (inside the body's lower right corner)",
    "UI/Talk/question_back": "backdrop behind the two answer buttons",
    "UI/Talk/answer1": "answer button 1 (label box 264 x 46)", "UI/Talk/answer2": "answer button 2",
    "UI/Talk/levelup": "level-up ribbon above the balloon; text line 500 x 48 centred on it, between the two hearts",
    "UI/Talk/quit_balloon": "quit balloon, the talk balloon's shape; two text lines centred at (0, 18), 640 x 150",
    "UI/Talk/quit_balloon_sleep": "second quit image while the character sleeps (moon and z z inside the top right corner); same text box",
    "UI/Talk/talk_item": "talk-item button (double love points), its \"x2\" on a tag inside the badge",
    "UI/Effect/raindrop": "rain-gained effect, image 0",
    "UI/Effect/dish": "rain-gained effect, image 1 (washed dish, caught snowflake)",
}


USE.update(lower_room.USE)


def kind(path):
    base = os.path.basename(path)
    if "_wall0" in base:
        return "wall, level %s (front view = head, back view = back)" % base[-1]
    if base.startswith("header_"):
        return "the book list's header of a tab" + (" (Russian)" if base.endswith("_ru") else "")
    if base.startswith("box_"):
        return "closed cardboard box with a pictogram of what is inside"
    if "_outside_night" in base:
        return "outside seen through the window, night"
    if "_outside" in base:
        return "outside seen through the window, day"
    if "_rain(" in base:
        return "rain falling outside the window, 3-frame loop"
    if "_beams" in base:
        return "ceiling and beams layer (transparent elsewhere)"
    if base == "floor":
        return "floor boards"
    return ""


def main(res, out):
    rows = []
    for folder in ("Roomup", "Roomdown", "Load", "Talk", "Notice", "Effect", "Upper", "Delivery", "BookList"):
        d = os.path.join(res, "UI", folder)
        if not os.path.isdir(d):
            continue
        for fn in sorted(os.listdir(d)):
            if not fn.endswith(".svg"):
                continue
            p = "UI/%s/%s" % (folder, fn[:-4])
            txt = open(os.path.join(d, fn)).read()
            m = re.search(r'width="(\d+)" height="(\d+)"', txt)
            W, H = int(m.group(1)), int(m.group(2))
            fm = re.search(r"\((\d+)x(\d+)\)$", p)
            frames = W // int(fm.group(1)) if fm else 1
            size = "%sx%s" % (fm.group(1), fm.group(2)) if fm else "%dx%d" % (W, H)
            rows.append((p, size, frames, USE.get(p) or kind(p)))
    L = []
    L.append("# Art inventory: rooms and home interface\n")
    L.append("Made by the scripts in `tools/art/rooms/` (run `/usr/bin/python3 tools/art/rooms/build.py`; "
             "they rewrite every file below and this page). Positions are game coordinates: reference "
             "pixels, origin at the canvas centre, y up, of the picture's (frame's) centre.\n")
    L.append("## Two views per room\n")
    L.append("Each room has a front view (pictures named `head_...`) and a back view (`back_...`), "
             "swapped by the view toggle; the character turns with it. Upper room: front = gable wall with the "
             "round window, bed, cabinet, rug; back = arched window, desk, bookcase, floor hatch with the ladder. "
             "Lower room: front = window, drawer/TV stand, flower pot, mat 1, door; back = arched window, wall shelf, "
             "icebox, gas range, mat 2, ladder up. The lamp (lower room) and the lantern (upper room, drawn in the "
             "beams) hang at the top centre in both views, where the single night overlay has its warm glow.\n")
    L.append("Draw order, back to front, as in the tables below: wall, outside, rain, window, (shelf), floor, "
             "(lower ladder), beams, furniture, boxes, character, night overlay, interface. The outside and rain pictures sit exactly behind the "
             "window's pane; at night show `..._outside_night` instead of `..._outside`.\n")
    L.append("Furniture frames share one base line: the feet of standing furniture are at game y = -310 "
             "(the wall meets the floor at y = -260, the floor reaches the bottom edge); the character "
             "(360 x 560 frame, figure about 300 x 520) stands at about (0, -210) with his feet near y = -480.\n")
    L.append("Wall levels: `head_wall00`-`head_wall03` and `back_wall00`-`back_wall03` in both rooms "
             "(0 bare planks, 1 plain paint, in the attic with a stencilled band of raindrops and a picture rail, 2 striped paper, 3 flowered paper over wainscot; the attic also has the five wall colours below). In the lower room "
             "wall layer 1 is `back_wall0N` and layer 2 `head_wall0N`, as the room loads them.\n")
    L.append("Top levels assumed by the sheets (frame count - 1): book 15, bed 5, desk 6, cabinet 6, rug 3, "
             "window 8, flower 10, icebox 4, lamp 4, shelf 4, gas range 5, mats 4, drawer 4, wall 3. The price "
             "tables must not go higher.\n")
    for name, title in (("up_head", "Upper room, front view"), ("up_back", "Upper room, back view"),
                        ("down_head", "Lower room, front view"), ("down_back", "Lower room, back view")):
        L.append("## %s\n" % title)
        L.append("| picture | x | y | what |\n|---|---|---|---|")
        for pic, key, x, y, what in layout.VIEWS[name]:
            L.append("| `%s` | %d | %d | %s |" % (pic.replace("{wall}", "N"), x, y, what))
        L.append("| `%s` | 0 | 0 | night overlay |\n" % layout.NIGHT[name.split("_")[0]])
        extra = {"up_head": layout.UP_HEAD_BY_STORE, "up_back": layout.UP_BACK_BY_STORE,
                 "down_head": layout.DOWN_HEAD_BY_STORE, "down_back": layout.DOWN_BACK_BY_STORE}.get(name)
        if extra:
            L.append("Shown by the store in this view:\n")
            L.append("| picture | x | y | what |\n|---|---|---|---|")
            for pic, key, x, y, what in extra:
                L.append("| `%s` | %d | %d | %s |" % (pic, x, y, what))
            L.append("")
    L.append("## Interface positions (suggested)\n")
    L.append("| picture | x | y |\n|---|---|---|")
    for p, x, y in (("UI/Talk/talk_button", 255, -545), ("UI/Talk/talk_balloon", 0, 240), ("UI/Talk/balloon_close", 305, 173),
                    ("UI/Talk/question_back", 0, 62), ("UI/Talk/answer1", -168, 62), ("UI/Talk/answer2", 168, 62),
                    ("UI/Talk/levelup", 0, 408), ("UI/Talk/quit_balloon", 0, 240), ("UI/Talk/talk_item", 290, -400),
                    ("UI/Notice/toast", 0, 120), ("UI/Notice/longabsence", 0, 60), ("UI/Load/leaving", 0, 0),
                    ("UI/Load/blocker", 300, 0), ("UI/Upper/btn_sticker", -70, -600), ("UI/Upper/btn_delivery", 10, -600),
                    ("UI/Upper/btn_booklist", 90, -600), ("UI/Upper/box_dialog", 0, 60), ("UI/Delivery/window", 0, 30),
                    ("UI/Delivery/confirm", 0, 40), ("UI/BookList/window(680x1000)", 0, 20), ("UI/Upper/map_window", 0, 40),
                    ("UI/Upper/notice", 0, 40), ("UI/Upper/again_park", 0, 60), ("UI/Upper/touch_start", 0, -430)):
        L.append("| `%s` | %d | %d |" % (p, x, y))
    L.append("\n## Every picture\n")
    L.append("| path | frame size | frames | use |\n|---|---|---|---|")
    for p, size, frames, use in rows:
        L.append("| `%s` | %s | %d | %s |" % (p, size, frames, use))
    L.append("\n## Tones added to the palette\n")
    L.append("Listed in docs/art.md: `wood-shade` #8A5632, `wood-light-shade` #B88A5C, `cream-shade` #E2CCA8, "
             "`blush-shade` #CC6E74, `rain-deep-shade` #3E5A85, `lamp-shade` #DDA83E, `mist-shade` #9FBCDB.\n")
    # Sections that other scripts write (the home clocks', the endings') follow ours: keep them.
    kept = ""
    if os.path.exists(out):
        old = open(out).read()
        marks = [m for m in (old.find("## Home clocks"), old.find("## Main menu and options"),
                             old.find("## Achievements and endings")) if m >= 0]
        if marks:
            kept = old[min(marks):]
    with open(out, "w") as fh:
        fh.write("\n".join(L) + "\n" + kept)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources", sys.argv[2] if len(sys.argv) > 2 else "docs/art-inventory.md")
