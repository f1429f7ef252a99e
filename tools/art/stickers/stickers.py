"""The stickers and the sticker frame: the 30 new stickers that wait to be
dragged, their placed looks on the album, the album page and the tray of
the card's back, the frame on the upper room's wall in its closed, open and
complete looks, the frame's window and its 30 slots in English and Russian.

Sticker k is in the badges' order: stage + 3 x achievement for the tiered
achievements 0 to 7, then 24 + id - 20 for the single ones. Each is the
achievement's badge (tools/art/endings/medals.py) cut out of sticker paper.
"""

import math

from lib import *            # noqa: F401,F403
from lib import Defs, panel, pill, put, save, sheet, tape, words, rrect_d, ns

TIERS = ("bronze", "silver", "gold")
SHORT_EN = ["Talks", "Boxes", "Ladder", "Planes", "Cat", "Sleep", "Cooking", "Outings",
            "Window", "Books", "Menu", "Icebox", "Thanks", "Flower"]
SHORT_RU = ["Беседы", "Коробки", "Лестница", "Самолёты", "Кошка", "Сон", "Кухня", "Прогулки",
            "Окно", "Книги", "Меню", "Продукты", "Спасибо", "Цветок"]


def badge(defs, k, cx, cy, s):
    """Badge k (the badges' frame order) centred at (cx, cy), scaled by s,
    its lines keeping their weight."""
    with line_scale(1 / s):
        if k < 24:
            aid, stage = divmod(k, 3)
            icon, face = medals.TIERED[aid]
            parts = medals.medal_round(defs, 0, TIERS[stage], stage + 1, face)
            parts.append(group(icon(), "translate(%s %s)" % (n(medals.CX), n(medals.CY))))
        else:
            icon, face = medals.SINGLE[k - 24]
            parts, (bx, by) = medals.medal_rosette(defs, 0, face)
            parts.append(group(icon(), "translate(%s %s) scale(0.92)" % (n(bx), n(by))))
    return group(parts, "translate(%s %s) scale(%s) translate(-90 -88)" % (n(cx), n(cy), ns(s)))


def sticker_outline(k, cx, cy, r):
    """The sticker paper around a badge: a round cut for the medals, a cut
    following the rosette and its ribbons for the single ones."""
    if k < 24:
        return ellipse(cx, cy, r, r, "paper", "ink", 4)
    d = ("M%s C%s %s %s L%s C%s %s %s L%s C%s %s %s C%s %s %s Z" % (
        pt((cx - r * 0.98, cy - r * 0.1)), pt((cx - r * 1.0, cy - r * 0.7)), pt((cx - r * 0.55, cy - r * 1.05)),
        pt((cx, cy - r * 1.05)), pt((cx, cy - r * 1.05)), pt((cx + r * 0.55, cy - r * 1.05)),
        pt((cx + r * 1.0, cy - r * 0.7)), pt((cx + r * 0.98, cy - r * 0.1)), pt((cx + r * 0.72, cy + r * 1.02)),
        pt((cx + r * 0.6, cy + r * 1.1)), pt((cx + r * 0.2, cy + r * 0.9)), pt((cx, cy + r * 0.7)),
        pt((cx - r * 0.2, cy + r * 0.9)), pt((cx - r * 0.6, cy + r * 1.1)), pt((cx - r * 0.72, cy + r * 1.02))))
    return shape(d, "paper", "ink", 4)


NEW = 92    # the tray's step: waiting stickers stand side by side, never on one another


def new_sticker(defs, k):
    """A sticker waiting to be placed: the badge on its paper, a shine and a
    corner lifting off its backing, ready to be picked up."""
    c = NEW / 2
    out = [ellipse(c + 2, c + 5, 39, 39, "cream-shade", None) if k < 24 else None,
           sticker_outline(k, c, c - 1, 39),
           badge(defs, k, c, c - 2, 0.38),
           # the corner lifting: a fold of the paper's back
           shape("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (n(c + 19), n(c + 35), n(c + 32), n(c + 26),
                                                       n(c + 35), n(c + 17), n(c + 33), n(c + 30), n(c + 19), n(c + 35)),
                 "cream", "ink", 3),
           sparkle(c - 26, c - 28, 7, "paper")]
    return out


PLACED = 62


def placed_sticker(defs, k):
    """A sticker pressed flat on the album page."""
    c = PLACED / 2
    return [sticker_outline(k, c, c, 27), badge(defs, k, c, c - 1, 0.27)]


# ------------------------------------------------------------------ the card's sheet

ALBUM_W, ALBUM_H = 232, 336     # the page inside is the drop area: 200 x 304
PAGE = (16, 16, 200, 304)
CELL_W, CELL_H = 66, 60.8


def album():
    """The album page of the card's back, with a spot for each achievement's
    sticker (3 columns, 5 rows; the last spot is a doodle)."""
    W, H = ALBUM_W, ALBUM_H
    x0, y0, pw, ph = PAGE
    out = [rect(8, 12, W - 12, H - 14, "wood-shade", 22),
           rect(4, 4, W - 12, H - 14, "rain-deep", 22, "ink", 4),    # the cover behind the page
           rect(x0, y0, pw, ph, "paper", 10, "ink", 3.5)]
    # the page's lines and spots
    for r in range(5):
        for col in range(3):
            cx = x0 + CELL_W * (col + 0.5)
            cy = y0 + CELL_H * (r + 0.5)
            if (r, col) == (4, 2):
                out.append(heart(cx, cy + 2, 12, "blush", 3))
                out.append(line("M%s,%s q8,-10 16,0 q8,10 16,0" % (n(cx - 16), n(cy + 22)), "blush-shade", 3))
                continue
            out.append(ellipse(cx, cy, 25, 25, "cream", "cream-shade", 3))
    # rings binding the page
    for y in (40, 110, 180, 250, 300):
        out.append(ellipse(8, y, 7, 7, "none", "silver-shade", 3.5))
    return out


def tray():
    """The strip of backing paper where new stickers wait, two rows of six."""
    W, H = 560, 232
    out = panel(4, 4, W - 12, H - 14, "sky-pale", "mist-shade", 34, "mist", 4)
    for k in range(7):
        x = 56 + k * 82
        out.append(line("M%s,26 L%s,40" % (n(x), n(x + 8)), "mist", 3))
    return out


# ------------------------------------------------------------------ the frame

WALL_W, WALL_H = 150, 140


def wall_frame(look, defs):
    """The frame on the wall: 0 a bare cork board with a cloth pinned over
    it (nothing placed yet), 1 open with a few stickers, 2 full, with a gold
    star on top."""
    out = [line("M40,10 L75,2 L110,10", "ink-soft", 3), ellipse(75, 4, 4, 4, "wood-dark", "ink", 2.5)]
    out.append(rect(6, 12, WALL_W - 12, WALL_H - 20, "wood", 14, "ink", 4))
    out.append(rect(18, 24, WALL_W - 36, WALL_H - 44, "wood-light", 8, "ink", 3))
    dots = [(34, 44), (60, 78), (98, 40), (120, 92), (46, 100), (86, 62), (110, 66), (72, 104)]
    for x, y in dots:
        out.append(ellipse(x, y, 2.5, 2.5, "wood-light-shade", None))
    if look == 0:
        # a cloth pinned over the board
        out.append(shape("M20,24 L130,24 L126,74 Q100,60 75,80 Q50,60 24,74 Z", "cream", "ink", 3.5))
        out.append(line("M50,30 Q56,48 48,64 M100,30 Q94,48 102,64", "cream-shade", 3))
        out += [ellipse(24, 28, 5, 5, "blush", "ink", 2.5), ellipse(126, 28, 5, 5, "blush", "ink", 2.5)]
    else:
        spots = [(0, 42, 48), (3, 78, 46), (12, 112, 50), (24, 46, 88), (18, 82, 92), (27, 114, 90)]
        shown = spots[:3] if look == 1 else spots
        for k, x, y in shown:
            out.append(group([ellipse(x, y, 17, 17, "paper", "ink", 3), badge(defs, k, x, y, 0.16)]))
        if look == 2:
            out.append(kit.star(75, 14, 15, "gold", 3))
            out += [sparkle(14, 20, 6, "lamp-light"), sparkle(138, 124, 6, "lamp-light")]
    return out


SLOT_W, SLOT_H = 104, 134
SLOT_COLS, SLOT_DX, SLOT_DY = 6, 106, 160
SLOT_TOP = 260       # game y of the first row's centre


def slot_order():
    """The slots in the frame's order (24 tiered, then 6 single): (sticker k,
    column, row) laid 6 to a row, two achievements a row."""
    out = []
    for k in range(30):
        out.append((k, k % SLOT_COLS, k // SLOT_COLS))
    return out


def slot(defs, k, ru):
    """A sticker's slot in the frame: a little card pinned to the board with
    the sticker and its name."""
    out = [rect(5, 9, SLOT_W - 8, SLOT_H - 12, "wood-shade", 10),
           rect(3, 3, SLOT_W - 8, SLOT_H - 12, "paper", 10, "ink", 3.5),
           ellipse(SLOT_W / 2, 8, 6, 6, "blush", "ink", 2.5)]
    out.append(sticker_outline(k, SLOT_W / 2 - 1, 54, 32))
    out.append(badge(defs, k, SLOT_W / 2 - 1, 53, 0.32))
    idx = k // 3 if k < 24 else 8 + (k - 24)
    name = (SHORT_RU if ru else SHORT_EN)[idx]
    out.append(words(name, SLOT_W / 2 - 1, 114, 18, "sans-bold", "ink", fit=SLOT_W - 18))
    return out


def frame_window():
    """The frame opened: a cork board in a wooden frame, with the empty
    places of the slots."""
    W, H = 680, 1120
    out = [rect(10, 16, W - 16, H - 20, "wood-shade", 36),
           rect(6, 6, W - 16, H - 20, "wood", 36, "ink", 4),
           rect(26, 96, W - 56, H - 130, "wood-light", 20, "ink", 4)]
    for k in range(60):
        x = 50 + (k * 97) % (W - 110)
        y = 120 + (k * 61) % (H - 180)
        out.append(ellipse(x, y, 2.5, 2.5, "wood-light-shade", None))
    out += panel(170, 16, 330, 72, "cream", "wood-shade", 28)
    # the empty places, where the slots go (game y of row r: SLOT_TOP - r * SLOT_DY;
    # the window's centre is at game y -10)
    for k, col, row in slot_order():
        gx = (col - (SLOT_COLS - 1) / 2) * SLOT_DX
        gy = SLOT_TOP - row * SLOT_DY
        px, py = W / 2 + gx, H / 2 - (gy + 10)
        out.append(rect(px - SLOT_W / 2 + 6, py - SLOT_H / 2 + 6, SLOT_W - 14, SLOT_H - 14, "wood-light-shade", 10))
        out.append(ellipse(px, py - 14, 24, 24, "none", "wood-shade", 3))
    return out


def build():
    names = []
    d = Defs()
    names.append(sheet("UI/Info/sticker_new", NEW, NEW, [new_sticker(d, k) for k in range(30)], d))
    d = Defs()
    names.append(sheet("UI/Info/sticker_placed", PLACED, PLACED, [placed_sticker(d, k) for k in range(30)], d))
    names.append(save("UI/Info/album", ALBUM_W, ALBUM_H, album()))
    names.append(save("UI/Info/tray", 560, 232, tray()))
    d = Defs()
    names.append(sheet("UI/Frame/wall", WALL_W, WALL_H, [wall_frame(k, d) for k in range(3)], d))
    names.append(save("UI/Frame/window", 680, 1120, frame_window()))
    for ru in (False, True):
        d = Defs()
        names.append(sheet("UI/Frame/slot" + ("_ru" if ru else ""), SLOT_W, SLOT_H,
                           [slot(d, k, ru) for k in range(30)], d))
    return names
