"""Shared pieces of the sticker, information-card and ending-box art: the
paper panels and buttons of the interface, words as paths, and everything
of tools/art/endings/kit.py (the palette with its added tones, the
character, props, rooms), so that these pictures match the stories and the
badges.

Picture coordinates are reference px, y down, as in every generator.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ART, "endings"))

from kit import *            # noqa: E402,F401,F403
from kit import Defs, rrect_d, ns, c, P   # noqa: E402,F401
import kit                   # noqa: E402,F401
import character as ch       # noqa: E402,F401
import medals                # noqa: E402,F401

from svgkit import DOCS, ROOT, load_textpath   # noqa: E402,F401

textpath = load_textpath()


def put(draw, x, y, s=1.0, rot=0):
    """kit.placed for a drawing that gives one element or a list of them."""
    def parts():
        got = draw()
        return [got] if isinstance(got, str) else got
    return kit.placed(parts, x, y, s, rot)


def words(text, x, y, size, font="sans-bold", fill="ink", anchor="middle", fit=None):
    """A line of words as a path, its baseline at y; with fit, the size
    shrinks until the line is at most that wide."""
    if fit:
        while size > 12 and textpath.measure(text, font, size) > fit:
            size -= 1
    return textpath.text_element(text, font=font, size=size, x=x, y=y, anchor=anchor, fill=P.get(fill, fill))


def doc(w, h, parts, defs=None):
    return svg_doc(w, h, "\n".join(p for p in parts if p), defs.text() if defs else "")


def save(rel, w, h, parts, defs=None):
    """Writes resources/<rel>.svg; rel without the extension."""
    write(rel + ".svg", doc(w, h, parts, defs))
    return rel


def sheet(rel, fw, fh, frames, defs=None):
    """frames: lists of parts, each drawn in its own frame's coordinates."""
    body = []
    for i, fr in enumerate(frames):
        g = "\n".join(p for p in fr if p)
        body.append(group([g], "translate(%d 0)" % (i * fw)) if i else group([g]))
    name = "%s(%dx%d)" % (rel, fw, fh)
    write(name + ".svg", svg_doc(fw * len(frames), fh, "\n".join(body), defs.text() if defs else ""))
    return name


def panel(x, y, w, h, fill="paper", shadow="cream-shade", r=30, inner="cream-shade", width=4):
    """A paper panel of the interface: a flat shadow below, the ink outline,
    a thin inner line."""
    r = min(r, h / 2, w / 2)
    out = [rect(x + 4, y + 8, w, h, shadow, r)] if shadow else []
    out.append(rect(x, y, w, h, fill, r, "ink", width))
    if inner:
        ri = max(4, r - 10)
        out.append(rect(x + 10, y + 10, w - 20, h - 20, "none", ri, inner, 3))
    return out


def pill(x, y, w, h, fill, shade, light=None):
    """A raised pill button: its shade below, the face, a shine line."""
    r = h / 2
    out = [rect(x, y + 6, w, h, shade, r), rect(x, y, w, h, fill, r, "ink", 4)]
    if light:
        out.append(line("M%s,%s L%s,%s" % (n(x + r), n(y + 11), n(x + w - r), n(y + 11)), light, 3))
    return out


def tape(cx, cy, w, h, rot=0, fill="lamp-light"):
    """A strip of paper tape, its ends cut in little zigzags."""
    x0, x1, y0, y1 = -w / 2, w / 2, -h / 2, h / 2
    k = h / 4
    d = "M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        n(x0), n(y0), n(x1), n(y0), n(x1 - 5), n(y0 + k), n(x1), n(y0 + 2 * k), n(x1 - 5), n(y0 + 3 * k),
        n(x1), n(y1), n(x0), n(y1), n(x0 + 5), n(y1 - k), n(x0), n(y1 - 2 * k), n(x0 + 5), n(y1 - 3 * k))
    return group([shape(d, fill, "ink", 3)], "translate(%s %s) rotate(%s)" % (n(cx), n(cy), n(rot)))


def check_mark(cx, cy, s=1.0, fill="leaf"):
    d = "M%s,%s L%s,%s L%s,%s" % (n(cx - 16 * s), n(cy + 1 * s), n(cx - 4 * s), n(cy + 13 * s), n(cx + 18 * s),
                                  n(cy - 13 * s))
    return [line(d, "ink", 11 * s), line(d, fill, 6 * s)]
