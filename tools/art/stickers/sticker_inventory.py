"""Writes the section "## Stickers, the information card and the ending box"
of docs/art-inventory.md, before the endings' section (which is the page's
last), replacing it if it is there and keeping the rest."""

import os
import re

from lib import DOCS
from svgkit import RES

HEADING = "## Stickers, the information card and the ending box"
BEFORE = "## Achievements and endings"

# What each picture is for; the sizes are read from the files.
USES = [
    ("UI/Info/face(260x300)", "his face for each love level (frame = level 0 to 13), a photo taped to the card with "
     "the word for his mood under it; drawn from the character's parts (tools/art/character.py); the backdrop "
     "warms with the level"),
    ("UI/Info/face_ru(260x300)", "the same with the Russian words"),
    ("UI/Info/card_front", "the card's front, 600 x 780 as the information window's card place: the band of the "
     "level and the love bar at the top, the goals' paper below (its heading line 500 px from the top)"),
    ("UI/Info/card_back", "the card's back, under the sticker sheet: blue, with a title plate at the top left"),
    ("UI/Info/level(124x124)", "the badge of the love level: 0 round, the level is a text over it; 1 the top "
     "levels' heart (the game's fonts have no heart to write)"),
    ("UI/Info/bar_back", "the love bar's track; the fill (`UI/Info/bar_fill`, 396 x 16) is scaled from its left "
     "edge by the points, the heart (`UI/Info/bar_heart`) sits at its end"),
    ("UI/Info/bar_fill", "the love bar's fill"),
    ("UI/Info/bar_heart", "the heart at the end of the love bar's fill"),
    ("UI/Info/goal(64x64)", "the goals of the checklist by row: 0 bookshelf, 1 window, 2 wallpaper, 3 bed, "
     "4 cabinet, 5 desk, 6 lamp, 7 drawer, 8 gas range, 9 ice box, 10 shelf, 11 the door box (D), 12 the ladder "
     "box (A); the furniture is the rooms' own art, scaled"),
    ("UI/Info/goal_row", "a goal's row: its icon on the left, the label, the check box on the right"),
    ("UI/Info/check", "a goal met"),
    ("UI/Info/check_empty", "a goal not yet met"),
    ("UI/Info/name_field", "the nickname's input field"),
    ("UI/Info/name_panel", "the naming panel, with its title in words"),
    ("UI/Info/name_panel_ru", "its Russian overlay"),
    ("UI/Info/rename_panel", "the naming panel of the one rename, with what it costs"),
    ("UI/Info/rename_panel_ru", "its Russian overlay"),
    ("UI/Info/name_yes_no", "the question that shows the typed name before it is kept"),
    ("UI/Info/name_yes_no_ru", "its Russian overlay"),
    ("UI/Info/toast_level", "the name toast's line: a new nickname from love level 4"),
    ("UI/Info/toast_level_ru", "the same in Russian"),
    ("UI/Info/notice", "the notice that the love points are full but goals are missing; the close mark at the top "
     "right (centre (228, 138) from the notice's centre)"),
    ("UI/Info/notice_ru", "its Russian overlay"),
    ("UI/Info/smile", "the marker above level 12: his happiest smile as a stamp"),
    ("UI/Info/end_mark", "the marker once the all-endings sticker is placed: its badge as a stamp"),
    ("UI/Info/btn_flip", "turns the card to its back (the words are a text)"),
    ("UI/Info/btn_flip_back", "turns it to its front"),
    ("UI/Info/btn_name", "gives him a nickname"),
    ("UI/Info/btn_rename", "the one rename"),
    ("UI/Info/sticker_new(92x92)", "a new sticker waiting in the tray of the card's back, to be dragged onto the "
     "album: the achievement's badge cut out of sticker paper, a corner lifting; frame k = the badges' frame k "
     "(stage + 3 x id for ids 0 to 7, then 24 + id - 20)"),
    ("UI/Info/sticker_placed(62x62)", "the same sticker pressed flat on the album, in the metal of the highest "
     "placed; frames as above"),
    ("UI/Info/album", "the album page of the card's back: its page (200 x 304 inside a 16 px cover) is the drop "
     "area, x -2.5..2.5, y -3.97..3.64 in world units when the album stands at (0, -6.6); 14 spots, 3 a row"),
    ("UI/Info/tray", "the backing paper below the album where new stickers wait, two rows of 6 (more are stacked on them)"),
    ("UI/Info/story_blank", "the story window's blank page, shown before a story's first picture"),
    ("UI/Frame/wall(150x140)", "the sticker frame on the upper room's back wall: 0 a cloth over the bare board "
     "(no sticker placed yet, not touchable), 1 open with stickers, 2 complete (all thirty) with a gold star"),
    ("UI/Frame/window", "the frame opened: a cork board with the 30 empty places, 6 a row, rows at game y 260 "
     "to -380, 160 apart (the board centred at (0, -10))"),
    ("UI/Frame/slot(104x134)", "a placed sticker's slot in the frame, with its short name; frames as the stickers'"),
    ("UI/Frame/slot_ru(104x134)", "the same with the Russian names"),
    ("UI/EndingBox/chest(150x130)", "the keepsake box on the upper room's floor (front view): 0 tied shut, no "
     "ending yet; 1 the lid lifted on a glow, some endings; 2 open and full, a gold bow: all nine"),
    ("UI/EndingBox/window", "the ending box opened: a wooden lid over paper, the title plate, the list's well "
     "(rows at game y 394 down, 96 apart), the chosen ending's area below a ribbon"),
    ("UI/EndingBox/row", "an ending's row in the list: its keepsake on the left, number, the piece of the code "
     "in the tag on the right"),
    ("UI/EndingBox/row_chosen", "the outline over the chosen row"),
    ("UI/EndingBox/keepsake(80x80)", "the keepsake of each ending, by the ending player's number: the leaf, the "
     "talk balloons, the fried egg, the blue conch, the umbrella drawing, the swing, the toy car by the tall "
     "buildings, the cushion, the heart with the melting snowflake"),
    ("UI/EndingBox/play", "the replay button (its words are a text)"),
    ("UI/EndingBox/hint", "the slip behind a hint, with a little bulb"),
    ("UI/EndingBox/complete", "the gold ribbon behind the completion words, once all nine are found"),
]

STORY_TOLD = {
    0: "talks, bronze: he peeks from behind a box; a small hello with a heart",
    1: "talks, silver: tea, books and the rain; laughing together",
    2: "talks, gold: a late talk over tea; a story told with his hands; a heart too big to hold",
    3: "boxes, bronze: a taped box; a book waiting inside",
    4: "boxes, silver: one box after another; the bed and cabinet, the boxes folded",
    5: "boxes, gold: the last box glowing; a cardboard house made of the empties",
    6: "the ladder, bronze: a look down the hatch; careful steps down",
    7: "the ladder, silver: a hop off the last rung; tea taken upstairs",
    8: "the ladder, gold: a tray of tea up the ladder; the third step creaks; not a drop spilt",
    9: "airplanes, bronze: an airplane crosses the window; he waves to it",
    10: "airplanes, silver: he folds a paper airplane; it flies after the real one",
    11: "airplanes, gold: trails at dusk; blinking lights at night; one drawn on the misted glass",
    12: "the cat, bronze: a cat on the sill in the rain; a saucer of milk",
    13: "the cat, silver: in from the rain with a towel ready; asleep on the cushion",
    14: "the cat, gold: in his arms; a nap together; paw prints on the window",
    15: "sleep, bronze: a big yawn; asleep under the moon",
    16: "sleep, silver: sheep over a fence in a dream; a bright morning",
    17: "sleep, gold: reading in bed; the book on his nose; morning tea",
    18: "cooking, bronze: an egg in the pan; a little too long",
    19: "cooking, silver: carrots chopped; a pot that simmers; a soup to taste",
    20: "cooking, gold: the table full; the chef's hat; a place set for you",
    21: "the finest window: a grimy frame; a good scrub; curtains in the light",
    22: "a wall of books: a few on a plank; an armful more; the full bookcase",
    23: "the full menu: ten dishes ticked in his notebook; all of them at once",
    24: "the full icebox: every shelf filled; the basket of ingredients",
    26: "the flower: a seed watered; a sprout; in full bloom",
    27: "outings, bronze: the yellow umbrella at the door; the park in the rain",
    28: "outings, silver: the busy wet city; a forest path and a leaf to keep",
    29: "outings, gold: shells by the sea; fireflies in the forest at dusk; home with postcards",
}


def size_of(rel):
    text = open(os.path.join(RES, rel + ".svg"), encoding="utf-8").read(400)
    m = re.search(r'width="(\d+)" height="(\d+)"', text)
    return (int(m.group(1)), int(m.group(2))) if m else (0, 0)


def section(stories):
    L = [HEADING, ""]
    L.append("Made by `tools/art/stickers/build.py` (run with /usr/bin/python3 from the repository root; it "
             "rewrites every file below and this section). The stickers are the badges of "
             "`tools/art/endings/medals.py` cut out of paper; the stories are drawn with the endings' kit, so the "
             "character, rooms and props are the ones of the ending stories.")
    L.append("")
    L.append("| path | frame size | frames | use |")
    L.append("|---|---|---|---|")
    for rel, use in USES:
        w, h = size_of(rel)
        m = re.search(r"\((\d+)x(\d+)\)$", rel)
        fw, fh = (int(m.group(1)), int(m.group(2))) if m else (w, h)
        L.append("| `%s` | %dx%d | %d | %s |" % (rel, fw, fh, w // fw if fw else 1, use))
    L.append("")
    L.append("### Sticker stories")
    L.append("")
    L.append("`UI/Sticker/sticker_00` to `sticker_68`, 640 x 760 pages in the ending stories' paper border, with "
             "no words (both languages share them). The folder's name order is the story order: a story runs "
             "from its first picture (`Rules/sticker_stories.csv`) to the next story's. The all-endings sticker "
             "(story 25) plays the last ending instead.")
    L.append("")
    L.append("| story | pictures | what it tells |")
    L.append("|---|---|---|")
    for number, first, count in sorted(stories):
        L.append("| %d | %s | %s |" % (number, ", ".join("%02d" % k for k in range(first, first + count)),
                                        STORY_TOLD[number]))
    return "\n".join(L) + "\n\n"


def write(stories):
    path = os.path.join(DOCS, "art-inventory.md")
    text = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
    ours = section(stories)
    i = text.find(HEADING + "\n")
    if i >= 0:
        j = text.find("\n## ", i + len(HEADING))
        text = text[:i] + ours + (text[j + 1:] if j >= 0 else "")
    else:
        j = text.find(BEFORE)
        text = text[:j] + ours + text[j:] if j >= 0 else text.rstrip("\n") + "\n\n" + ours
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)
