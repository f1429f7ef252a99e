"""What the pictures of the home's activities share: the art's one library
and the menu's helpers (the game's fonts for words, embedding, panels), the
character's head, the rooms' furniture and interface, the home clocks'
visitors, and the rule tables the pictures quote."""

import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
for p in (ART, os.path.join(ART, "rooms"), os.path.join(ART, "menu")):
    if p not in sys.path:
        sys.path.insert(0, p)

from svgkit import *  # noqa: E402,F401,F403
import svgkit  # noqa: E402
from menukit import words, fit, wrap, paragraph, embed, panel, save  # noqa: E402,F401
import menukit  # noqa: E402,F401
import ui  # noqa: E402,F401

LANGS = ("en", "ru")


def rule(table, key_column, key, column):
    """A number of a rule table of resources/Rules, as the game reads it."""
    path = os.path.join(svgkit.ROOT, "resources", "Rules", table + ".csv")
    with open(path, encoding="utf-8") as fh:
        for row in csv.DictReader(fh):
            if row[key_column] == key:
                return int(row[column])
    raise KeyError("%s has no %s %s" % (table, key_column, key))


def glow(s, cx, cy, r, opacity=0.35, colour=None):
    """A soft round glow of lamp light."""
    g = s.rad([(0, colour or GLOW_LIGHT, opacity), (1, colour or GLOW_LIGHT, 0)], cx, cy, r, user=True)
    s.circle(cx, cy, r, fill=g, stroke=None)


def star(s, cx, cy, r, fill=GLOW, sw=W_DETAIL, inner=0.45, stroke=INK):
    pts = []
    import math
    for k in range(10):
        rr = r if k % 2 == 0 else r * inner
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.poly(pts, fill=fill, stroke=stroke, sw=sw)


def moon(s, cx, cy, r, fill=GLOW, sw=W_DETAIL):
    """A crescent moon opening to the right."""
    s.path("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %s Z" % (
        f(cx + r * 0.2), f(cy - r * 0.98), f(r), f(r), f(cx + r * 0.2), f(cy + r * 0.98),
        f(r * 0.78), f(r * 0.78), f(cx + r * 0.2), f(cy - r * 0.98)), fill=fill, sw=sw)


def zz(s, x, y, size, fill=PAPER):
    """A sleepy "z": a zigzag of three strokes, outlined."""
    d = "M%s %s H%s L%s %s H%s" % (f(x - size / 2), f(y - size / 2), f(x + size / 2), f(x - size / 2), f(y + size / 2),
                                   f(x + size / 2))
    s.path(d, stroke=INK, sw=max(3, size * 0.34) + 3)
    s.path(d, stroke=fill, sw=max(3, size * 0.34))


def icon_rows(s, icons, rows, lang, y=130):
    """A help page's rows: an icon in its cream tile, then its words."""
    for draw, text in zip(icons, rows):
        s.rect(40, y, 104, 104, rx=30, fill=CREAM, sw=W_DETAIL)
        draw(s, 92, y + 52)
        paragraph(s, text, 166, y + 34, 380, 27, lang, 4, spacing=1.3, anchor="start")
        y += 156
