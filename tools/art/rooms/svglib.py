"""Small SVG writer for the room and interface art.

Only emits what the game's SVG rasteriser draws: basic shapes, paths, group
transforms, fill/stroke/opacity and gradients in <defs>.
"""
import os

# Named palette (shared art direction) plus a few in-between tones.
INK = "#4A3B3B"
SOFT_INK = "#6E5A55"
DEEP = "#4E6E9E"
RAIN = "#7FA3CF"
MIST = "#B9D1EA"
PALE = "#E6F0F9"
DARK_WOOD = "#6F4528"
WOOD = "#A0683A"
LIGHT_WOOD = "#CFA070"
CREAM = "#F3E3C8"
PAPER = "#FBF5EA"
BLUSH = "#E7868A"
GLOW = "#F4C65A"         # lamp
GLOW_LIGHT = "#F9DD94"   # lamp-light
LEAF = "#7BAF7E"
LAVENDER = "#AE98C9"
NIGHT = "#2E3A5C"
NIGHT_DEEP = "#232C47"
# one step darker / lighter tones used for flat shading
WOOD_SHADE = "#8A5632"
LIGHT_WOOD_SHADE = "#B88A5C"
CREAM_SHADE = "#E2CCA8"
LEAF_SHADE = "#5E9163"   # leaf-dark
BLUSH_SHADE = "#CC6E74"
DEEP_SHADE = "#3E5A85"
GLOW_SHADE = "#DDA83E"
MIST_SHADE = "#9FBCDB"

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
