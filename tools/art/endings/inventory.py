"""Writes the section "## Achievements and endings" at the end of
docs/art-inventory.md (replacing it if it is there, keeping the rest)."""

import os

import pages
import story_text

HEADING = "## Achievements and endings"

TIERED_NAMES = ["talks", "boxes cleared", "room changes by the ladder", "airplanes at the window",
                "the cat at the window", "sleeps", "dishes cooked", "outings"]
TIERED_ICONS = ["two talk balloons", "an open box with sparkles", "the ladder through the hatch, arrows up and down",
                "an airplane over a cloud", "the cat on the sill", "moon, star and z z on a night face",
                "the frying pan with an egg", "a signpost on a green hill"]
SINGLE_NAMES = ["window fully upgraded", "bookshelf fully upgraded", "all ten dishes", "all ten ingredients",
                "all endings seen (thank you for playing)", "the flower fully grown"]
SINGLE_ICONS = ["the arched window with curtains", "the full bookcase with a plant", "a bowl of rice with two plates",
                "a basket of egg, carrot, mushroom and cucumber", "the little house with a heart",
                "the flower in its pot"]

STORY_NAMES = {
    "endleaf": (0, "the leaves: autumn in the park, a leaf brighter than the rest, kept in his book"),
    "endTalk": (1, "the first talks: awkward, a little easier, the hope that they will feel easy"),
    "endcook": (2, "cooking: the first burnt egg, ten dishes, food you make yourself"),
    "endSea": (3, "the seaside: the bus, shells in the sand, the blue conch, the waves in it"),
    "endDraw": (4, "the paintings: a wall of paintings, a blank page, his umbrella drawing hung with them"),
    "endPark": (5, "the park: a strange familiar playground that keeps his childhood days"),
    "endCity": (6, "the city: the wet street, the rooftop, toy cars below, the attic far away"),
    "endMlik": (7, "the milk: the box at the window, a row of bottles with stamps, the cushion he won"),
    "endheart": (8, "the heart: the shy first day, the awkwardness melted like snow, what you mean to him"),
    "endLast": (9, "the last ending: the house, the boxes, the seasons, all they did, a warm farewell"),
}


MUSIC = [
    ("leaves", "an autumn waltz: harp arpeggios, wooden flute, airy pad, a music box letting notes fall", "D minor, 3/4, 96 bpm, 60 s"),
    ("talks", "shy then easier: felt piano with small pauses over off-beat ukulele, then an ocarina that flows", "G major, 88 bpm, 55 s"),
    ("cooking", "a bouncy kitchen shuffle: marimba, ukulele chops, hopping bass, shaker and claps, a whistle", "C major, swung, 116 bpm, 54 s"),
    ("seaside", "slow and dreamy: rocking harp, vibraphone tune, airy pad, waves", "E major, 6/8, 80 bpm, 54 s"),
    ("paintings", "playful and careful: music box over felt piano and a tiptoeing bass, a ukulele sketch, brushes", "B flat major, 100 bpm, 62 s"),
    ("park", "a lullaby waltz: music box over harp and warm pad, a far whistle the second time", "F major, 3/4, 84 bpm, 60 s"),
    ("city", "a rooftop ballad: vibraphone, electric piano, walking upright bass, brushes and ride", "D flat major, swung, 72 bpm, 67 s"),
    ("milk", "a bright morning tune with a secret: celesta, felt piano, plucked ukulele, shaker", "A major, 108 bpm, 58 s"),
    ("heart", "tender and plain: rocking felt piano, ocarina, warm pad, a shimmer of celesta at the end", "E flat major, 66 bpm, 73 s"),
    ("last", "the whole story: the title's music box and theme, a new ocarina tune with felt piano, harp and soft "
     "drums, the theme again fuller than ever, the music box alone at the close, celesta drops all through",
     "F major, 78 bpm, 86 s"),
]


def section(order, clip_info):
    L = [HEADING, ""]
    L.append("Made by `tools/art/endings/build.py` (badges, story pages and their clips) and "
             "`tools/art/endings/story_text.py` (the story tables); `tools/art/endings/check.py` checks that every "
             "colour is a named one and that nothing shows outside a page's rounded border. Run them with "
             "/usr/bin/python3 from the repository root; they rewrite every file below and this section.")
    L.append("")
    L.append("### Achievement badges")
    L.append("")
    L.append("`UI/Reward/achieve(180x180)`, 30 frames, read at 180 px and at 90 px. A counted achievement is a round "
             "medal whose rim is the metal of its stage, with one (bronze), two (silver) or three (gold) stars on "
             "the rim; frame = stage index + 3 x id. A single achievement is a gold rosette with a blue and a pink "
             "ribbon tail; frame = 24 + id - 20.")
    L.append("")
    L.append("| frames | id | achievement | picture |")
    L.append("|---|---|---|---|")
    for i, (name, icon) in enumerate(zip(TIERED_NAMES, TIERED_ICONS)):
        L.append("| %d, %d, %d | %d | %s (bronze, silver, gold) | %s |" % (3 * i, 3 * i + 1, 3 * i + 2, i, name, icon))
    for i, (name, icon) in enumerate(zip(SINGLE_NAMES, SINGLE_ICONS)):
        L.append("| %d | %d | %s | %s |" % (24 + i, 20 + i, name, icon))
    L.append("")
    L.append("### Ending stories")
    L.append("")
    L.append("Each page is a 640 x 760 picture for a story window centred on the screen: the scene inside a paper "
             "border with rounded corners (transparent outside them). The pictures hold no words, so both languages "
             "use the same pictures and clips; the caption of each page comes from the story table below. Page p of "
             "a story is the picture `UI/Ending/<prefix><p>`, the rest frame of its loop; the other frames of the "
             "loop are `UI/Ending/<prefix><p>_2` to `_4`. The clip `Anim/<prefix><p>` loops them (rain, a blink, "
             "a leaf, steam, a swing).")
    L.append("")
    L.append("| ending | prefix | pages | what it tells |")
    L.append("|---|---|---|---|")
    for prefix in order:
        idx, what = STORY_NAMES[prefix]
        L.append("| %d | `%s` | %d | %s |" % (idx, prefix, story_text.PAGES[prefix], what))
    L.append("")
    L.append("| clip | pictures | loop | caption (English) |")
    L.append("|---|---|---|---|")
    lines = dict(story_text.STORIES)
    for prefix in order:
        for num in range(1, story_text.PAGES[prefix] + 1):
            frames, length = clip_info[(prefix, num)]
            L.append("| `Anim/%s%d` | %d | %.2f s | %s |" % (prefix, num, frames, length, lines[prefix][num - 1][0]))
    L.append("")
    L.append("### Story table")
    L.append("")
    L.append("`Talk/ending_story` (English) and `Talk/ending_story_ru` (Russian): one column per story, named by its "
             "prefix (`%s`), one row per page (row = page - 1), 15 rows. A story with fewer pages repeats its last "
             "line in the rows below it, so every cell holds text. Lines are plain text without markup, at most 3 "
             "lines of DejaVu Sans 32 px (English) or 4 lines of DejaVu Serif 24 px (Russian) in a 620 px box."
             % "`, `".join(order))
    L.append("")
    L.append("### Ending music")
    L.append("")
    L.append("One recipe a story, `resources/Sound/recipes/BGM/ending<N>.sound`, giving the clip `Sound/BGM/ending<N>` "
             "(N = the ending's index above; docs/sound.md). Each loops seamlessly at the music level (-20 LUFS).")
    L.append("")
    L.append("| clip | ending | piece | key, tempo, length |")
    L.append("|---|---|---|---|")
    for i, (name, piece, facts) in enumerate(MUSIC):
        L.append("| `Sound/BGM/ending%d` | %d %s | %s | %s |" % (i, i, name, piece, facts))
    L.append("")
    L.append("### Tones added to the palette")
    L.append("")
    L.append("Listed in docs/art.md: `bronze` #C27E4E, `bronze-light` #E3AE80, `bronze-shade` #96592F, `silver` "
             "#B7C0CE, `silver-light` #E6EBF2, `silver-shade` #8993A5, `gold` #EDB93A, `gold-light` #FAE08C, "
             "`gold-shade` #C18A1E.")
    return "\n".join(L) + "\n"


def write(path, order, clip_info, extra=""):
    """Our section at the end of the inventory page (the rooms' scripts write the start)."""
    text = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
    i = text.find("\n" + HEADING + "\n")
    if i >= 0:
        text = text[:i + 1]
    if not text.endswith("\n\n"):
        text = text.rstrip("\n") + "\n\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + section(order, clip_info) + extra)
