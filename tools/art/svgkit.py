"""Small helpers shared by the art generators: the palette, number formatting,
line weights that survive scaling, smooth tubes, sheets and clip files."""

import json
import math
import os

# The named colours of docs/art.md. Nothing else is used by the generators.
P = {
    "ink": "#4A3B3B", "ink-soft": "#6E5A55",
    "rain-deep": "#4E6E9E", "rain": "#7FA3CF", "mist": "#B9D1EA", "sky-pale": "#E6F0F9",
    "wood-dark": "#6F4528", "wood": "#A0683A", "wood-light": "#CFA070",
    "cream": "#F3E3C8", "paper": "#FBF5EA",
    "blush": "#E7868A", "lamp": "#F4C65A", "lamp-light": "#F9DD94",
    "leaf": "#7BAF7E", "leaf-dark": "#5E9163", "lavender": "#AE98C9",
    "night": "#2E3A5C", "night-deep": "#232C47",
    "skin": "#F7D9C4", "skin-shade": "#EDBFA5",
    "hair": "#8A5636", "hair-shade": "#6B3F27", "hair-light": "#A9724B",
    "sweater": "#E5AE52", "sweater-shade": "#CC9140",
    "trousers": "#4E6E9E", "trousers-shade": "#3F5B85", "shoes": "#6F4528",
    "scarf": "#C9626A", "scarf-shade": "#AD4F58", "mouth": "#B85A5E",
}

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RES = os.path.join(ROOT, "resources")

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
