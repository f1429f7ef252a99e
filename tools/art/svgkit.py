"""The one library of the art generators: the palette, number formatting,
line weights that survive scaling, element writers, the Svg document that
the room scripts build shape by shape, smooth tubes, sheets, clip files,
where the output goes, and the words (tools/art/textpath)."""

import importlib.machinery
import importlib.util
import json
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def read_palette(path=os.path.join(HERE, "palette.txt")):
    """The named colours of tools/art/palette.txt, in file order: name -> "#RRGGBB"."""
    out = {}
    with open(path, encoding="utf-8") as fh:
        for number, text in enumerate(fh, 1):
            text = text.strip()
            if not text or text.startswith("#"):
                continue
            m = re.match(r"([a-z][a-z-]*)\s+(#[0-9A-F]{6})(\s|$)", text)
            if not m or m.group(1) in out:
                raise ValueError("%s:%d: want 'name #RRGGBB what for', each name once" % (path, number))
            out[m.group(1)] = m.group(2)
    return out


# The palette: nothing else is used by the generators.
P = read_palette()

# Where pictures and clips (RES) and the inventory page (DOCS) are written:
# the repository, or another folder (the art test builds into a temporary one);
# LL_ART_OUT names another folder (tools/art/build.py --out).
_OUT = os.environ.get("LL_ART_OUT") or ROOT
RES = os.path.join(_OUT, "resources")
DOCS = os.path.join(_OUT, "docs")


_textpath = []


def load_textpath():
    """tools/art/textpath as a module (it needs python3-fonttools)."""
    if not _textpath:
        loader = importlib.machinery.SourceFileLoader("textpath", os.path.join(HERE, "textpath"))
        module = importlib.util.module_from_spec(importlib.util.spec_from_loader("textpath", loader))
        loader.exec_module(module)
        _textpath.append(module)
    return _textpath[0]


# Line weights are given at display size; a drawing made inside a scaled
# group divides them by its scale so a 4 px outline stays 4 px on screen.
_line = [1.0]


class line_scale:
    def __init__(self, k):
        self.k = k

    def __enter__(self):
        _line.append(self.k)

    def __exit__(self, *exc):
        _line.pop()


def sw(w):
    return n(w * _line[-1])


def n(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pt(p):
    return "%s,%s" % (n(p[0]), n(p[1]))


def stroke_attrs(color="ink", width=4):
    return ('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
            % (P[color], sw(width)))


def _element(head, fill, stroke, width, opacity, extra):
    """An element with its fill, round-joined outline, opacity and extras."""
    a = [head, 'fill="%s"' % (P.get(fill, fill) if fill else "none")]
    if stroke:
        a.append(stroke_attrs(stroke, width))
    if opacity is not None:
        a.append('opacity="%s"' % n(opacity))
    if extra:
        a.append(extra)
    return " ".join(a) + "/>"


def shape(d, fill=None, stroke="ink", width=4, opacity=None, extra=""):
    """A path with fill and a round-joined ink outline."""
    return _element('<path d="%s"' % d, fill, stroke, width, opacity, extra)


def line(d, color="ink", width=3, opacity=None):
    return shape(d, None, color, width, opacity)


def ellipse(cx, cy, rx, ry, fill=None, stroke="ink", width=4, opacity=None, extra=""):
    return _element('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"' % (n(cx), n(cy), n(rx), n(ry)),
                    fill, stroke, width, opacity, extra)


def rect(x, y, w, h, fill, r=0, stroke=None, width=4, opacity=None, extra=""):
    a = ['<rect x="%s" y="%s" width="%s" height="%s"' % (n(x), n(y), n(w), n(h))]
    if r:
        a.append('rx="%s"' % n(r))
    a.append('fill="%s"' % P.get(fill, fill))
    if stroke:
        a.append(stroke_attrs(stroke, width))
    if opacity is not None:
        a.append('opacity="%s"' % n(opacity))
    if extra:
        a.append(extra)
    return " ".join(a) + "/>"


def group(items, transform=None, opacity=None):
    a = "<g"
    if transform:
        a += ' transform="%s"' % transform
    if opacity is not None:
        a += ' opacity="%s"' % n(opacity)
    return a + ">\n" + "\n".join(i for i in items if i) + "\n</g>"


def heart(cx, cy, s, fill="blush", width=3, opacity=None):
    d = "M%s C%s %s %s C%s %s %s Z" % (
        pt((cx, cy + s * 0.9)),
        pt((cx - s * 1.4, cy + s * 0.05)), pt((cx - s * 0.75, cy - s * 1.15)), pt((cx, cy - s * 0.35)),
        pt((cx + s * 0.75, cy - s * 1.15)), pt((cx + s * 1.4, cy + s * 0.05)), pt((cx, cy + s * 0.9)))
    return shape(d, fill, "ink", width, opacity)


def sparkle(cx, cy, s, fill="lamp", width=2.5, opacity=None, stroke="ink"):
    k = s * 0.28
    d = "M%s Q%s %s Q%s %s Q%s %s Q%s %s Z" % (
        pt((cx, cy - s)), pt((cx + k, cy - k)), pt((cx + s, cy)), pt((cx + k, cy + k)),
        pt((cx, cy + s)), pt((cx - k, cy + k)), pt((cx - s, cy)), pt((cx - k, cy - k)), pt((cx, cy - s)))
    return shape(d, fill, stroke, width, opacity)


def drop_d(cx, cy, r):
    """A raindrop whose round part has radius r centred at (cx, cy)."""
    return "M%s C%s %s %s A%s %s 0 0 1 %s C%s %s %s Z" % (
        pt((cx, cy - r * 2.1)), pt((cx + r * 0.5, cy - r * 1.3)), pt((cx + r, cy - r * 0.6)), pt((cx + r, cy)),
        n(r), n(r), pt((cx - r, cy)), pt((cx - r, cy - r * 0.6)), pt((cx - r * 0.5, cy - r * 1.3)),
        pt((cx, cy - r * 2.1)))


# ---------------------------------------------------------------- geometry

def lerp(a, b, t):
    return a + (b - a) * t


def lerp_pt(a, b, t):
    return (lerp(a[0], b[0], t), lerp(a[1], b[1], t))


def norm(v):
    length = math.hypot(v[0], v[1]) or 1.0
    return (v[0] / length, v[1] / length)


def _catmull(points):
    """Cubic segments through the points (Catmull-Rom), as path text."""
    out = []
    m = len(points)
    for i in range(m - 1):
        p0 = points[max(i - 1, 0)]
        p1 = points[i]
        p2 = points[i + 1]
        p3 = points[min(i + 2, m - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append("C%s %s %s" % (pt(c1), pt(c2), pt(p2)))
    return " ".join(out)


def tube_d(points, widths, end_bulge=0.7, start_bulge=0.7, open_start=False):
    """Outline of a soft tube (sleeve, leg, scarf) along a polyline; with
    open_start the outline leaves out the start cap (a sleeve growing out of
    the body)."""
    m = len(points)
    left, right = [], []
    tangents = []
    for i in range(m):
        a = points[max(i - 1, 0)]
        b = points[min(i + 1, m - 1)]
        t = norm((b[0] - a[0], b[1] - a[1]))
        tangents.append(t)
        nx, ny = -t[1], t[0]
        w = widths[i] / 2
        left.append((points[i][0] + nx * w, points[i][1] + ny * w))
        right.append((points[i][0] - nx * w, points[i][1] - ny * w))
    te, ts = tangents[-1], tangents[0]
    ce = (points[-1][0] + te[0] * widths[-1] * end_bulge, points[-1][1] + te[1] * widths[-1] * end_bulge)
    cs = (points[0][0] - ts[0] * widths[0] * start_bulge, points[0][1] - ts[1] * widths[0] * start_bulge)
    if open_start:
        return "M%s %s Q%s %s %s" % (pt(left[0]), _catmull(left), pt(ce), pt(right[-1]),
                                    _catmull(list(reversed(right))))
    return "M%s %s Q%s %s %s Q%s %s Z" % (
        pt(left[0]), _catmull(left), pt(ce), pt(right[-1]),
        _catmull(list(reversed(right))), pt(cs), pt(left[0]))


def smooth_d(points, closed=True):
    pts = list(points)
    if closed:
        pts = pts + [pts[0]]
    return "M%s %s%s" % (pt(pts[0]), _catmull(pts), " Z" if closed else "")


# ---------------------------------------------------------------- files

def svg_doc(w, h, body, defs=""):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
    if defs:
        head += "<defs>\n%s\n</defs>\n" % defs
    return head + body + "\n</svg>\n"


def write(relpath, text):
    path = os.path.join(RES, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return relpath


def write_sheet(folder, name, fw, fh, frames, defs=""):
    """frames: list of SVG fragments drawn in frame coordinates."""
    body = []
    for i, fr in enumerate(frames):
        body.append(group([fr], "translate(%d 0)" % (i * fw)) if i else group([fr]))
    rel = "%s/%s(%dx%d).svg" % (folder, name, fw, fh)
    write(rel, svg_doc(fw * len(frames), fh, "\n".join(body), defs))
    return rel[:-4]


def write_clip(name, sheet, timeline, loop=True):
    """timeline: list of (frame, seconds[, alpha]) on one sheet or (picture, frame, seconds[, alpha])."""
    frames = []
    for entry in timeline:
        if isinstance(entry[0], str):
            pic, frame, dur = entry[0], entry[1], entry[2]
            alpha = entry[3] if len(entry) > 3 else None
        else:
            pic, frame, dur = sheet, entry[0], entry[1]
            alpha = entry[2] if len(entry) > 2 else None
        f = {"picture": pic, "frame": frame, "duration": round(dur, 3)}
        if alpha is not None:
            f["alpha"] = round(alpha, 3)
        frames.append(f)
    rows = ",\n".join("  " + json.dumps(f, ensure_ascii=False) for f in frames)
    write("Anim/%s.json" % name, '{ "loop": %s,\n "frames": [\n%s\n ] }\n' % ("true" if loop else "false", rows))
    return sum(f["duration"] for f in frames)


def picture_table(uses):
    """The inventory's table of pictures made: path, size and use, by path
    (`uses` maps a resource path to what it is for)."""
    rows = ["| path | size | use |", "|---|---|---|"]
    for p in sorted(uses):
        txt = open(os.path.join(RES, p + ".svg"), encoding="utf-8").read(400)
        m = re.search(r'width="(\d+)" height="(\d+)"', txt)
        rows.append("| `%s` | %sx%s | %s |" % (p, m.group(1), m.group(2), uses[p]))
    return rows


def inventory_section(heading, intro, uses, paths):
    """A generator's inventory section: its heading, its intro and the table
    of `uses`, which must say what every picture made is for (a Russian
    variant shares its English picture's use)."""
    missing = set(p for p in paths if not p.endswith("_ru")) - set(uses)
    assert not missing, "no use written for %s" % sorted(missing)
    return "\n".join([heading, "", intro, ""] + picture_table(uses)) + "\n"


def write_section(heading, section):
    """Puts a generator's section into docs/art-inventory.md: in its place if
    the page has it, else before the endings' section (which keeps what
    stands above it), else at the end. `section` starts with `heading`."""
    path = os.path.join(DOCS, "art-inventory.md")
    text = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
    i = text.find("\n" + heading + "\n")
    if i >= 0:
        j = text.find("\n## ", i + 1)
        text = text[:i + 1] + section + ("\n" + text[j + 1:] if j >= 0 else "")
    else:
        j = text.find("\n## Achievements and endings\n")
        text = (text[:j + 1] + section + "\n" + text[j + 1:]) if j >= 0 else text.rstrip("\n") + "\n\n" + section
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def inventory_rows(paths, use):
    """The lines of an inventory section's table: each picture's path, its
    size as its file says, and `use(path)`, in path order."""
    rows = ["| path | size | use |", "|---|---|---|"]
    for p in sorted(set(paths)):
        head = open(os.path.join(RES, p + ".svg"), encoding="utf-8").read(400)
        m = re.search(r'width="(\d+)" height="(\d+)"', head)
        rows.append("| `%s` | %sx%s | %s |" % (p, m.group(1), m.group(2), use(p)))
    return rows


# ---------------------------------------------------------------- the room writer
# The room and interface scripts build a picture shape by shape on an Svg
# document, with these names for the palette's tones.

INK, SOFT_INK = P["ink"], P["ink-soft"]
DEEP, RAIN, MIST, PALE = P["rain-deep"], P["rain"], P["mist"], P["sky-pale"]
DARK_WOOD, WOOD, LIGHT_WOOD = P["wood-dark"], P["wood"], P["wood-light"]
CREAM, PAPER, BLUSH = P["cream"], P["paper"], P["blush"]
GLOW, GLOW_LIGHT = P["lamp"], P["lamp-light"]
LEAF, LAVENDER, NIGHT, NIGHT_DEEP = P["leaf"], P["lavender"], P["night"], P["night-deep"]
WOOD_SHADE, LIGHT_WOOD_SHADE, CREAM_SHADE = P["wood-shade"], P["wood-light-shade"], P["cream-shade"]
LEAF_SHADE, BLUSH_SHADE, DEEP_SHADE = P["leaf-dark"], P["blush-shade"], P["rain-deep-shade"]
GLOW_SHADE, MIST_SHADE = P["lamp-shade"], P["mist-shade"]

W_MAIN = 4
W_DETAIL = 3


def pct(v):
    return "%s%%" % f(v * 100.0)


def f(v):
    """Compact number formatting."""
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def style(fill=None, stroke=INK, sw=W_MAIN, opacity=None, fill_opacity=None,
          stroke_opacity=None, cap=True):
    a = []
    a.append('fill="%s"' % (fill if fill else "none"))
    if stroke:
        sw = max(sw, 2.5)  # thinner lines vanish at phone size
        a.append('stroke="%s" stroke-width="%s"' % (stroke, f(sw)))
        if cap:
            a.append('stroke-linejoin="round" stroke-linecap="round"')
    if opacity is not None:
        a.append('opacity="%s"' % f(opacity))
    if fill_opacity is not None:
        a.append('fill-opacity="%s"' % f(fill_opacity))
    if stroke_opacity is not None:
        a.append('stroke-opacity="%s"' % f(stroke_opacity))
    return " ".join(a)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._gid = 0
        self._gcache = {}

    # --- gradients -------------------------------------------------------
    def _gradient(self, key, make):
        """One definition per distinct gradient; `make(gid, stops)` writes it."""
        if key in self._gcache:
            return self._gcache[key]
        self._gid += 1
        gid = "g%d" % self._gid
        stops = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(st[0]), st[1], (' stop-opacity="%s"' % f(st[2])) if len(st) > 2 else "")
            for st in key[1])
        self.defs.append(make(gid, stops))
        ref = "url(#%s)" % gid
        self._gcache[key] = ref
        return ref

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient in the shape's bounding box; stops: [(off, colour[, opacity])]."""
        return self._gradient(("l", tuple(stops), x1, y1, x2, y2), lambda gid, s:
                              '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                              % (gid, pct(x1), pct(y1), pct(x2), pct(y2), s))

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        """Radial gradient; user=True takes cx, cy, r in picture pixels (round on any box)."""
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = f if user else pct
        return self._gradient(("r", tuple(stops), cx, cy, r, user), lambda gid, s:
                              '<radialGradient id="%s"%s cx="%s" cy="%s" r="%s">%s</radialGradient>'
                              % (gid, units, c(cx), c(cy), c(r), s))

    # --- shapes ----------------------------------------------------------
    def raw(self, s):
        self.body.append(s)

    def rect(self, x, y, w, h, rx=0, **st):
        r = (' rx="%s"' % f(rx)) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>'
                         % (f(x), f(y), f(w), f(h), r, style(**st)))

    def circle(self, cx, cy, r, **st):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), style(**st)))

    def ellipse(self, cx, cy, rx, ry, **st):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>'
                         % (f(cx), f(cy), f(rx), f(ry), style(**st)))

    def path(self, d, evenodd=False, **st):
        fr = ' fill-rule="evenodd"' if evenodd else ""
        self.body.append('<path d="%s"%s %s/>' % (d, fr, style(**st)))

    def line(self, x1, y1, x2, y2, stroke=INK, sw=W_DETAIL, **st):
        self.body.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>'
                         % (f(x1), f(y1), f(x2), f(y2), style(fill=None, stroke=stroke, sw=sw, **st)))

    def poly(self, pts, closed=True, **st):
        tag = "polygon" if closed else "polyline"
        p = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        self.body.append('<%s points="%s" %s/>' % (tag, p, style(**st)))

    def group(self, transform=None, opacity=None):
        a = []
        if transform:
            a.append('transform="%s"' % transform)
        if opacity is not None:
            a.append('opacity="%s"' % f(opacity))
        self.body.append("<g %s>" % " ".join(a))
        return _Group(self)

    def text(self):
        return "".join([
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (self.w, self.h, self.w, self.h),
            ("<defs>%s</defs>\n" % "\n".join(self.defs)) if self.defs else "",
            "\n".join(self.body), "\n</svg>\n"])

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(self.text())


class _Group:
    def __init__(self, svg):
        self.svg = svg

    def __enter__(self):
        return self.svg

    def __exit__(self, *a):
        self.svg.body.append("</g>")


def rrect_path(x, y, w, h, r):
    """Rounded rectangle as a path (lets shapes be combined into one path)."""
    r = min(r, w / 2, h / 2)
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ"
            % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
               f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r),
               f(x + r), f(y)))


def sheet(frame_w, frame_h, frames, draw):
    """A picture sheet: frames left to right, draw(svg, index) in frame space."""
    s = Svg(frame_w * frames, frame_h)
    for i in range(frames):
        with s.group("translate(%d 0)" % (i * frame_w)):
            draw(s, i)
    return s


class Rng:
    """Tiny deterministic generator so reruns give identical files."""
    def __init__(self, seed):
        self.x = seed & 0xFFFFFFFF or 1

    def next(self):
        self.x ^= (self.x << 13) & 0xFFFFFFFF
        self.x ^= self.x >> 17
        self.x ^= (self.x << 5) & 0xFFFFFFFF
        return self.x

    def uniform(self, a, b):
        return a + (b - a) * (self.next() % 10000) / 10000.0

    def choice(self, seq):
        return seq[self.next() % len(seq)]
