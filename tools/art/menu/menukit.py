"""Shared pieces of the menu's pictures: the palette and shapes of the art's
one library (tools/art/svgkit.py), the rooms' interface icons
(tools/art/rooms/ui.py), the words, and embedding pictures the game already
has (room layers, furniture frames, the character) into a new one.

Words are set in the game's own fonts, so that a label in a picture looks
like the texts around it: Lato for English, PT Sans for Russian.
"""

import importlib.machinery
import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, ART)
sys.path.insert(0, os.path.join(ART, "rooms"))

from svgkit import *        # noqa: E402,F401,F403  (Svg, the named tones, W_MAIN ...)
import svgkit as svglib     # noqa: E402
from svgkit import RES, DOCS  # noqa: E402  (the repository, or the art test's folder)
import ui                   # noqa: E402  (icons and round buttons of the home interface)

textpath = svglib.load_textpath()
# The game's fonts, beside DejaVu (textpath looks fonts up under its DejaVu folder).
textpath.FONTS.update({
    "lato": "../lato/Lato-Regular.ttf", "lato-bold": "../lato/Lato-Bold.ttf",
    "pt": "../paratype/PTS55F.ttf", "pt-bold": "../paratype/PTS75F.ttf",
})

LANGS = ("en", "ru")


def font(lang, bold=False):
    return ("lato" if lang == "en" else "pt") + ("-bold" if bold else "")


def words(s, text, x, y, size, lang="en", bold=False, fill=INK, anchor="middle"):
    s.raw(textpath.text_element(text, font=font(lang, bold), size=size, x=x, y=y, anchor=anchor, fill=fill))


def width(text, size, lang="en", bold=False):
    return textpath.measure(text, font(lang, bold), size)


def fit(text, size, box, lang="en", bold=False, smallest=16):
    """The largest size up to `size` at which the line is at most `box` wide."""
    while size > smallest and width(text, size, lang, bold) > box:
        size -= 1
    return size


def wrap(text, size, box, lang="en", bold=False):
    """Greedy lines of at most `box` pixels; "\\n" forces a break."""
    lines = []
    for para in text.split("\n"):
        cur = ""
        for w in para.split():
            t = (cur + " " + w).strip()
            if cur and width(t, size, lang, bold) > box:
                lines.append(cur)
                cur = w
            else:
                cur = t
        lines.append(cur)
    return lines


def paragraph(s, text, x, y, box, size, lang, max_lines, spacing=1.38, fill=INK, anchor="middle", bold=False):
    """Wraps and sets a paragraph from baseline y, shrinking until it takes at
    most max_lines; returns the baseline after the last line."""
    while True:
        lines = wrap(text, size, box, lang, bold)
        if len(lines) <= max_lines or size <= 16:
            break
        size -= 1
    for ln in lines:
        if ln:
            words(s, ln, x, y, size, lang, bold, fill, anchor)
        y += size * spacing
    return y


# ------------------------------------------------------------------ embedding

_TAG = re.compile(r"<(/?)([A-Za-z]+)\b[^>]*?(/?)>")


def _split(svg_text):
    """The defs and the top-level elements of a picture's text."""
    head = svg_text.index(">", svg_text.index("<svg")) + 1
    inner = svg_text[head:svg_text.rindex("</svg>")]
    defs, parts, depth, start = "", [], 0, None
    for m in _TAG.finditer(inner):
        closing, name, selfclose = m.group(1), m.group(2), m.group(3)
        if not closing and depth == 0:
            start = m.start()
        if not closing and not selfclose:
            depth += 1
        elif closing:
            depth -= 1
        if depth == 0 and start is not None:
            piece = inner[start:m.end()]
            start = None
            if name == "defs":
                defs += piece[piece.index(">") + 1:piece.rindex("</defs>")]
            else:
                parts.append(piece)
    return defs, parts


def _tag(s, kind):
    """An id prefix unique within the picture s, the same on every run."""
    s._embeds = getattr(s, "_embeds", 0) + 1
    return "%s%d_" % (kind, s._embeds)


def _retag(text, tag):
    text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (tag, m.group(1)), text)
    return re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (tag, m.group(1)), text)


def _keep_lines(text, s, exact=False):
    # exact: every line keeps its weight on screen (a button redrawn smaller).
    # Otherwise lines drawn smaller than the picture they came from stay
    # readable: never under 2.5 px on screen, never heavier than they were.
    def fix(m):
        w = float(m.group(1))
        return 'stroke-width="%s"' % f(w / s if exact else max(w, 2.5 / s))
    return re.sub(r'stroke-width="([\d.]+)"', fix, text)


def _frame_of(parts, frame, fw):
    """Frame `frame` of a sheet: the top-level group moved `frame * fw` right."""
    if len(parts) == 1 and parts[0].startswith("<g>"):
        parts = _split("<svg>" + parts[0][3:-4] + "</svg>")[1]
    shift = 'transform="translate(%d 0)"' % (frame * fw)
    for p in parts:
        first = p[:p.index(">")]
        if frame == 0 and "translate(" not in first:
            return p
        if shift in first:
            return p.replace(shift, "", 1)
    raise ValueError("no frame %d" % frame)


def embed_file(s, path, x, y, scale=1.0, frame=None, anchor="center"):
    """A picture of the game (resources/<path>.svg, or one frame of a sheet)
    drawn into s with its centre (or top-left) at x, y, scaled."""
    # A generated picture from this build; a hand-drawn one (UI/Common) from the repository.
    made = os.path.join(RES, path + ".svg")
    if not os.path.exists(made):
        made = os.path.join(svglib.ROOT, "resources", path + ".svg")
    text = open(made, encoding="utf-8").read()
    m = re.search(r'width="(\d+)" height="(\d+)"', text)
    W, H = int(m.group(1)), int(m.group(2))
    fm = re.search(r"\((\d+)x(\d+)\)$", path)
    defs, parts = _split(text)
    if fm:
        W, H = int(fm.group(1)), int(fm.group(2))
        parts = [_frame_of(parts, frame or 0, W)]
    tag = _tag(s, "e")
    body = _keep_lines(_retag("\n".join(parts), tag), scale)
    if defs:
        s.defs.append(_retag(defs, tag))
    x0, y0 = (x - W * scale / 2, y - H * scale / 2) if anchor == "center" else (x, y)
    s.raw('<g transform="translate(%s %s) scale(%s)">\n%s\n</g>' % (f(x0), f(y0), _num(scale), body))
    return W * scale, H * scale


def embed(s, pic, x, y, scale=1.0, anchor="center", exact=False):
    """A picture made here (an Svg) drawn into s the same way."""
    tag = _tag(s, "m")
    body = _keep_lines(_retag("\n".join(pic.body), tag), scale, exact)
    if pic.defs:
        s.defs.append(_retag("\n".join(pic.defs), tag))
    x0, y0 = (x - pic.w * scale / 2, y - pic.h * scale / 2) if anchor == "center" else (x, y)
    s.raw('<g transform="translate(%s %s) scale(%s)">\n%s\n</g>' % (f(x0), f(y0), _num(scale), body))


def _num(v):
    return ("%.4f" % v).rstrip("0").rstrip(".")


def save(s, relpath):
    s.save(os.path.join(RES, relpath + ".svg"))
    return relpath


# ------------------------------------------------------------------ shapes

def panel(s, x, y, w, h, fill=PAPER, r=28, shade=CREAM_SHADE, inner=True):
    """A soft card filling the box (x, y, w, h) with its shade below, 3 px
    clear of the box's edges: the outline, a faint inner line."""
    s.rect(x + 9, y + 11, w - 14, h - 16, rx=r, fill=shade, stroke=None)
    s.rect(x + 5, y + 5, w - 14, h - 16, rx=r, fill=fill, sw=W_MAIN)
    if inner:
        s.rect(x + 15, y + 15, w - 34, h - 36, rx=max(r - 10, 6), fill=None, stroke=shade, sw=3)


def wood_frame(s, x, y, w, h, r=34):
    """A window frame filling the box, 3 px clear of its edges: light wood
    with a paper pane inside."""
    s.rect(x + 9, y + 13, w - 14, h - 18, rx=r, fill=WOOD_SHADE, stroke=None)
    s.rect(x + 5, y + 5, w - 14, h - 18, rx=r, fill=s.lin([(0, LIGHT_WOOD), (1, WOOD)]), sw=W_MAIN)
    s.rect(x + 23, y + 23, w - 50, h - 54, rx=r - 14, fill=PAPER, sw=W_DETAIL)
    s.path("M%s %s H%s" % (f(x + r + 5), f(y + 14), f(x + w - r - 9)), stroke=CREAM, sw=3)


def arrow(s, x0, y0, x1, y1, color=INK, sw=5, head=14):
    """A hand-drawn pointing arrow from (x0, y0) to (x1, y1)."""
    import math
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length, dx / length
    cx, cy = mx + nx * length * 0.12, my + ny * length * 0.12
    s.path("M%s %s Q%s %s %s %s" % (f(x0), f(y0), f(cx), f(cy), f(x1), f(y1)), stroke=color, sw=sw)
    ux, uy = x1 - cx, y1 - cy
    ul = math.hypot(ux, uy) or 1
    ux, uy = ux / ul, uy / ul
    for side in (1, -1):
        hx = x1 - ux * head + side * uy * head * 0.6
        hy = y1 - uy * head - side * ux * head * 0.6
        s.line(x1, y1, hx, hy, stroke=color, sw=sw)


def badge(s, cx, cy, number, r=19, fill=BLUSH):
    """A numbered callout."""
    s.circle(cx, cy, r, fill=fill, sw=W_DETAIL)
    words(s, str(number), cx, cy + r * 0.45, r * 1.25, "en", True, PAPER)


def finger(s, x, y, scale=1.0):
    """A hand tapping with its forefinger's tip at (x, y), and the ring of the tap."""
    k = scale
    s.circle(x, y, 22 * k, fill=None, stroke=PAPER, sw=5)
    s.circle(x, y, 22 * k, fill=None, stroke=INK, sw=2.5)
    with s.group("translate(%s %s) rotate(-28)" % (f(x), f(y))):
        s.rect(-9 * k, -2 * k, 18 * k, 46 * k, rx=9 * k, fill=SKIN, sw=W_DETAIL)       # the forefinger
        s.rect(-14 * k, 30 * k, 40 * k, 44 * k, rx=16 * k, fill=SKIN, sw=W_DETAIL)     # the hand
        s.rect(-9 * k, 26 * k, 16 * k, 10 * k, rx=5 * k, fill=SKIN, stroke=None)       # the joint, no seam
        s.path("M%s %s q%s %s %s %s" % (f(-14 * k), f(48 * k), f(-10 * k), f(-4 * k), f(-12 * k), f(-16 * k)),
               stroke=INK, sw=W_DETAIL)                                                 # the thumb
        s.path("M%s %s h%s M%s %s h%s" % (f(8 * k), f(40 * k), f(14 * k), f(8 * k), f(52 * k), f(14 * k)),
               stroke=SKIN_SHADE, sw=2.5)                                               # folded fingers


SKIN = "#F7D9C4"         # skin and skin-shade of docs/art.md
SKIN_SHADE = "#EDBFA5"
