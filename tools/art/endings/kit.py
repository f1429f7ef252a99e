"""Shared pieces of the ending stories and the achievement badges: the page
and its paper border, skies, rain, grounds, rooms, props, and the character
placed on a page (always built by tools/art/character.py, never redrawn).

Page coordinates: 640 x 760 reference px, y down. Everything a scene draws
stays inside the bleed box (12 px from the edge); the paper border drawn last
covers what runs past the picture window.
"""

import math
import os
from dataclasses import replace
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, ART)
sys.path.insert(0, os.path.join(ART, "rooms"))

import character as ch                      # noqa: E402
from svgkit import (P, Svg, ellipse, group, heart, line, line_scale, n, pt, rect, shape, sparkle,   # noqa: E402,F401
                    drop_d, smooth_d, svg_doc, write, write_clip, _line)

PW, PH = 640, 760
BLEED = 12                     # scene content stays this far inside the edge
WIN = 22                       # the picture window inside the paper border
OUTER, OUTER_R = 5, 22         # the border's outline: 3 px clear of the edge
LEFT, TOP, RIGHT, BOTTOM = BLEED, BLEED, PW - BLEED, PH - BLEED


def ns(v):
    """A scale factor, written precisely enough for the lines to match it."""
    return ("%.4f" % v).rstrip("0").rstrip(".")


def c(name):
    return P.get(name, name)


# ------------------------------------------------------------------ files

class Defs:
    """Gradients of one picture, with ids unique in the file."""

    def __init__(self):
        self.items = []

    def linear(self, stops, x1, y1, x2, y2):
        gid = "l%d" % len(self.items)
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            n(o), c(col), (' stop-opacity="%s"' % n(op)) if op is not None else "")
            for o, col, op in (st if len(st) == 3 else (st[0], st[1], None) for st in stops))
        self.items.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                          '</linearGradient>' % (gid, n(x1), n(y1), n(x2), n(y2), s))
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r):
        gid = "r%d" % len(self.items)
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            n(o), c(col), (' stop-opacity="%s"' % n(op)) if op is not None else "")
            for o, col, op in (st if len(st) == 3 else (st[0], st[1], None) for st in stops))
        self.items.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s'
                          '</radialGradient>' % (gid, n(cx), n(cy), n(r), s))
        return "url(#%s)" % gid

    def glow(self, cx, cy, r, color="lamp", inner=0.55):
        return self.radial([(0, color, inner), (0.5, color, inner * 0.4), (1, color, 0)], cx, cy, r)

    def text(self):
        return "\n".join(self.items)


def rrect_d(x, y, w, h, r):
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s "
            "A%s,%s 0 0 1 %s,%s Z" % (
                n(x + r), n(y), n(x + w - r), n(r), n(r), n(x + w), n(y + r), n(y + h - r), n(r), n(r),
                n(x + w - r), n(y + h), n(x + r), n(r), n(r), n(x), n(y + h - r), n(y + r), n(r), n(r),
                n(x + r), n(y)))


def border():
    """The paper border of a story page, drawn over the scene."""
    outer = rrect_d(OUTER, OUTER, PW - 2 * OUTER, PH - 2 * OUTER, OUTER_R)
    inner = rrect_d(WIN, WIN, PW - 2 * WIN, PH - 2 * WIN, 16)
    return [
        '<path d="%s %s" fill="%s" fill-rule="evenodd"/>' % (outer, inner, c("paper")),
        shape(rrect_d(13, 13, PW - 26, PH - 26, 15), None, "cream-shade", 3),
        shape(outer, None, "ink", 4),
        shape(inner, None, "ink", 4),
    ]


def page_svg(parts, defs):
    body = "\n".join(p for p in parts if p)
    body += "\n" + "\n".join(border())
    return svg_doc(PW, PH, body, defs.text())


def glow_fill(defs, cx, cy, r, color="lamp", inner=0.55):
    """A soft round glow of lamp light, kept inside the picture window."""
    return fill_bleed(defs.glow(cx, cy, r, color, inner), None)


def fill_bleed(fill, stroke=None):
    return shape(rrect_d(LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP, 20), fill, stroke)


def band(top_d_points, fill, stroke="ink", width=4, bottom=BOTTOM):
    """A ground band: a smooth top edge through the points (x left to right),
    filled down to the bottom of the bleed box."""
    pts = list(top_d_points)
    d = "M%s %s" % (pt(pts[0]), _through(pts[1:], pts[0]))
    d += " L%s L%s Z" % (pt((pts[-1][0], bottom)), pt((pts[0][0], bottom)))
    out = [shape(d, fill, None)]
    if stroke:
        out.append(shape("M%s %s" % (pt(pts[0]), _through(pts[1:], pts[0])), None, stroke, width))
    return out


def _through(pts, start):
    out = []
    prev = start
    for p in pts:
        mx = (prev[0] + p[0]) / 2
        out.append("C%s %s %s" % (pt((mx, prev[1])), pt((mx, p[1])), pt(p)))
        prev = p
    return " ".join(out)


# ------------------------------------------------------------------ weather

def rain(seed, phase, box, count, color="mist", opacity=0.55, length=44, width=3, inside=None):
    """Slanted streaks falling down-left, inside box (x0, y0, x1, y1) and, if
    given, where inside(x, y) holds for both ends. phase 0..1 is one loop."""
    x0, y0, x1, y1 = box
    rnd = random.Random(seed)
    out = []
    span = (y1 - y0) + length
    for _ in range(count):
        x = rnd.uniform(x0, x1 + length * 0.3)
        y = rnd.uniform(y0 - length, y1)
        ln = length * rnd.uniform(0.75, 1.15)
        yy = y0 - length + (y - (y0 - length) + phase * span) % span
        xx = x - (yy - y) * 0.25
        dx, dy = -ln * 0.25, ln
        a, b = (xx, yy), (xx + dx, yy + dy)
        if a[1] < y0 + 2 or b[1] > y1 - 2 or a[0] > x1 - 2 or b[0] < x0 + 2:
            continue
        if inside and not (inside(*a) and inside(*b)):
            continue
        out.append(line("M%s L%s" % (pt(a), pt(b)), color, width, round(opacity * rnd.uniform(0.7, 1.0), 2)))
    return out


def drops_falling(seed, phase, box, count, r=5, inside=None):
    """Round drops (rain seen close), for the small windows of the badges."""
    x0, y0, x1, y1 = box
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x = rnd.uniform(x0, x1)
        y = y0 + (rnd.uniform(0, 1) + phase) % 1.0 * (y1 - y0)
        if inside and not inside(x, y):
            continue
        out.append(shape(drop_d(x, y, r), "rain", "ink", 2.5))
    return out


def ripples(cx, cy, rx, phase, color="sky-pale", count=2, seed=1):
    rnd = random.Random(seed)
    out = []
    for i in range(count):
        x = cx + rnd.uniform(-rx * 0.6, rx * 0.6)
        k = (phase + i / count) % 1.0
        r = 6 + 20 * k
        out.append(ellipse(x, cy + rnd.uniform(-4, 4), r, r * 0.3, None, color, 2.5, round(0.9 - 0.6 * k, 2)))
    return out


def cloud_d(cx, cy, w, h):
    """A soft cloud, flat underneath."""
    x0, x1 = cx - w / 2, cx + w / 2
    y = cy + h / 2
    return ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        pt((x0 + h * 0.4, y)),
        pt((x0 - h * 0.2, y)), pt((x0 - h * 0.1, cy - h * 0.2)), pt((x0 + w * 0.22, cy - h * 0.15)),
        pt((x0 + w * 0.25, cy - h * 0.9)), pt((cx + w * 0.05, cy - h * 1.0)), pt((cx + w * 0.12, cy - h * 0.4)),
        pt((cx + w * 0.25, cy - h * 0.8)), pt((x1 + h * 0.1, cy - h * 0.5)), pt((x1 - h * 0.3, cy + h * 0.05)),
        pt((x1 + h * 0.1, cy + h * 0.1)), pt((x1, y)), pt((x1 - h * 0.4, y))))


def cloud(cx, cy, w, h, fill="mist", stroke="ink", width=4, opacity=None):
    return shape(cloud_d(cx, cy, w, h), fill, stroke, width, opacity)


def sky(defs, top, bottom, y0=TOP, y1=BOTTOM, mid=None):
    stops = [(0, top), (1, bottom)] if mid is None else [(0, top), (0.55, mid), (1, bottom)]
    return fill_bleed(defs.linear(stops, 0, y0, 0, y1), None)


def night(opacity=0.45):
    return fill_bleed("night", None).replace("/>", ' opacity="%s"/>' % n(opacity))


# ------------------------------------------------------------------ the character

def him(pose, x, feet_y, s, behind=None, front=None, upper_front=None, upper_behind=None, mirror=False):
    """The character from the shared generator, feet centred at (x, feet_y),
    scale s. The prop arguments are callables (built at the figure's scale so
    their lines keep their weight) in the 360 x 560 frame's coordinates."""
    pose = _legs_within(pose, feet_y, s)
    with line_scale(_line[-1] / s), _no_shoes_on_cut_legs():
        fig = ch.figure(pose,
                        behind=behind() if behind else (),
                        front=front() if front else (),
                        upper_front=upper_front() if upper_front else (),
                        upper_behind=upper_behind() if upper_behind else ())
    sx = -s if mirror else s
    return group([fig], "translate(%s %s) scale(%s %s)" % (n(x - 180 * sx), n(feet_y - ch.FEET_Y * s), ns(sx), ns(s)))


def _legs_within(pose, feet_y, s):
    """When his feet would be below the page (a close view), legs that end
    just past the bottom of the picture window, under the paper border, and
    no shoes: nothing of him is drawn outside the border."""
    if feet_y + 30 * s <= BOTTOM:
        return pose
    end = ch.FEET_Y - (feet_y - (BOTTOM - 2)) / s - 12         # frame y of the cut ends
    base = ch.LEGS.get(pose.legs, ch.LEGS["stand"])
    legs = {}
    for side in ("L", "R"):
        (hx, hy), (kx, ky), (fx, fy) = base[side]
        foot_y = max(min(fy, end), hy + 8)
        knee_y = hy + (foot_y - hy) * (ky - hy) / max(1.0, fy - hy)
        legs[side] = [(hx, hy), (kx, knee_y), (fx, foot_y)]
    legs["lift"] = base["lift"]
    name = "_cut_%s_%d" % (pose.legs, int(end))
    ch.LEGS[name] = legs
    return replace(pose, legs=name)


class _no_shoes_on_cut_legs:
    """The shoes are the last two parts of the legs; cut legs go without."""

    def __enter__(self):
        self.saved = ch.legs
        saved = self.saved
        ch.legs = lambda name: saved(name)[:-2] if name.startswith("_cut_") else saved(name)

    def __exit__(self, *exc):
        ch.legs = self.saved


def head_only(pose, x, y, s, rot=0):
    """Only his head (face centre at x, y), e.g. on a pillow."""
    with line_scale(_line[-1] / s):
        parts = ch.head(pose)
    return group(parts, "translate(%s %s) rotate(%s) scale(%s)" % (n(x), n(y), n(rot), ns(s)))


def arms_again(spec):
    """His sleeves and hands once more, to lie over something he hugs."""
    out = []
    for side in ("L", "R"):
        _, parts = ch.arm(spec, side)
        out += parts
    return out


class child_head:
    """Context: figures drawn inside get the bigger head of a small child."""

    def __enter__(self):
        self.saved = ch.head_group
        saved = self.saved
        ch.head_group = lambda pose, scale=1.25: saved(pose, scale)

    def __exit__(self, *exc):
        ch.head_group = self.saved


# Extra poses for the stories, built from the same parts.
ch.LEGS.setdefault("sit", {"L": [(158, 408), (148, 450), (146, 508)], "R": [(202, 408), (212, 450), (214, 508)],
                           "lift": (0, 0)})
ch.ARMS.setdefault("hold", {"L": ([(131, 280), (112, 346), (150, 340)], "paw", "mid"),
                            "R": ([(229, 280), (248, 346), (210, 340)], "paw", "mid")})
ch.ARMS.setdefault("hold_high", {"L": ([(131, 280), (104, 318), (138, 290)], "paw", "mid"),
                                 "R": ([(229, 280), (256, 318), (222, 290)], "paw", "mid")})
ch.ARMS.setdefault("cup", {"L": ([(131, 280), (108, 352), (146, 360)], "open", "mid"),
                           "R": ([(229, 280), (252, 352), (214, 360)], "open", "mid")})
ch.ARMS.setdefault("catch", {"L": ([(131, 280), (118, 340), (160, 318)], "open", "mid"),
                             "R": ([(229, 280), (242, 340), (200, 318)], "open", "mid")})
ch.ARMS.setdefault("ear", {"L": ([(131, 280), (112, 346), (150, 340)], "paw", "mid"),
                           "R": ([(229, 278), (288, 250), (262, 184)], "paw", "mid")})
ch.ARMS.setdefault("point", {"L": ([(131, 280), (106, 340), (108, 394)], "paw", "mid"),
                             "R": ([(229, 278), (292, 262), (324, 214)], "open", "mid")})
ch.ARMS.setdefault("hug", {"L": ([(131, 280), (118, 350), (186, 350)], "paw", "mid"),
                           "R": ([(229, 280), (242, 348), (176, 336)], "paw", "mid")})
ch.ARMS.setdefault("swing", {"L": ([(131, 280), (104, 250), (106, 196)], "paw", "mid"),
                             "R": ([(229, 280), (256, 250), (254, 196)], "paw", "mid")})
ch.ARMS.setdefault("spoon", {"L": ([(131, 280), (112, 346), (150, 362)], "paw", "mid"),
                             "R": ([(229, 280), (258, 330), (214, 300)], "paw", "mid")})
ch.ARMS.setdefault("draw", {"L": ([(131, 280), (112, 350), (150, 372)], "paw", "mid"),
                            "R": ([(229, 280), (256, 350), (222, 380)], "paw", "mid")})

Pose = ch.Pose


# ------------------------------------------------------------------ embedding room art

_ID = re.compile(r'id="([A-Za-z]\w*)"')


def embed_room(draw, lv, fw, fh, x, y, s, tag):
    """A frame of a room furniture sheet (drawn by tools/art/rooms) placed with
    its top-left at (x, y), scaled by s; strokes keep their display weight."""
    sv = Svg(fw, fh)
    draw(sv, lv)
    body = "\n".join(sv.body)
    defs = "\n".join(sv.defs)
    body = re.sub(r'url\(#(\w+)\)', lambda m: "url(#%s%s)" % (tag, m.group(1)), body)
    defs = _ID.sub(lambda m: 'id="%s%s"' % (tag, m.group(1)), defs)
    body = re.sub(r'stroke-width="([\d.]+)"', lambda m: 'stroke-width="%s"' % n(float(m.group(1)) / s), body)
    return group([body], "translate(%s %s) scale(%s)" % (n(x), n(y), ns(s))), defs


class EmbedDefs(Defs):
    def add_raw(self, text):
        if text:
            self.items.append(text)


# ------------------------------------------------------------------ rooms and places

def attic(defs, window=True, phase=0.0, night_time=False, win_box=(70, 170, 250, 420), wall="cream"):
    """The upper room: a sloping wood ceiling, a cream wall, an arched window
    with rain, floorboards. Returns the parts and the floor line."""
    out = [fill_bleed(wall, None)]
    # wall stripes (the striped paper)
    for x in range(40, 640, 70):
        out.append(rect(x, 12, 24, 560, "cream-shade", 0, opacity=None))
    out.append(shape("M12,12 L628,12 L628,60 L12,250 Z", "wood-light", "ink", 4))
    for k in range(1, 6):
        x = k * 120
        out.append(line("M%s,12 L%s,%s" % (n(x), n(x - 24), n(250 - (x - 12) * 190 / 616 + 4)), "wood-shade", 3))
    out.append(line("M12,252 L628,62", "wood-dark", 6))
    floor_y = 560
    out += floorboards(floor_y)
    if window:
        out += arch_window(defs, win_box, phase, night_time)
    return out, floor_y


def floorboards(y):
    out = [shape("M12,%s L628,%s L628,748 L12,748 Z" % (n(y), n(y)), "wood-light", None),
           shape("M12,%s L628,%s" % (n(y), n(y)), None, "ink", 4)]
    for k, yy in enumerate((y + 40, y + 92, y + 156)):
        if yy > BOTTOM - 8:
            break
        out.append(line("M12,%s L628,%s" % (n(yy), n(yy)), "wood-light-shade", 3))
        for j in range(4):
            x = 60 + ((k * 137 + j * 173) % 560)
            out.append(line("M%s,%s L%s,%s" % (n(x), n(yy), n(x - 8), n(min(yy + (48 if k < 2 else 60), BOTTOM - 4))),
                            "wood-light-shade", 3))
    out.append(rect(12, y, 616, 14, "wood-shade", 0, opacity=0.35))
    return out


def arch_window(defs, box, phase, night_time=False, sill=True, outside=None):
    x0, y0, x1, y1 = box
    w = x1 - x0
    r = w / 2
    d = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (n(x0), n(y1), n(x0), n(y0 + r), n(r), n(r), n(x1), n(y0 + r),
                                                   n(x1), n(y1))
    ix0, iy0, ix1, iy1 = x0 + 14, y0 + 14, x1 - 14, y1 - 12
    ir = (ix1 - ix0) / 2
    inner = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (n(ix0), n(iy1), n(ix0), n(iy0 + ir), n(ir), n(ir),
                                                       n(ix1), n(iy0 + ir), n(ix1), n(iy1))
    out = [shape(d, "wood", "ink", 4)]
    if night_time:
        g = defs.linear([(0, "night-deep"), (1, "night")], 0, iy0, 0, iy1)
    else:
        g = defs.linear([(0, "mist"), (1, "sky-pale")], 0, iy0, 0, iy1)
    out.append(shape(inner, g, None))
    if outside:
        out += outside
    cxr, cyr = (ix0 + ix1) / 2, iy0 + ir

    def inside(x, y):
        if x < ix0 + 3 or x > ix1 - 3 or y > iy1 - 3:
            return False
        if y < cyr:
            return (x - cxr) ** 2 + (y - cyr) ** 2 < (ir - 4) ** 2
        return True
    out += rain(int(x0 + y0), phase, (ix0, iy0, ix1, iy1), 26, "rain" if night_time else "rain", 0.55, 34, 3, inside)
    out.append(line("M%s,%s L%s,%s M%s,%s L%s,%s" % (n(cxr), n(iy0 + 2), n(cxr), n(iy1), n(ix0), n(cyr + 30),
                                                   n(ix1), n(cyr + 30)), "wood", 8))
    out.append(shape(inner, None, "ink", 3))
    out.append(shape(d, None, "ink", 4))
    if sill:
        out.append(rect(x0 - 14, y1 - 4, w + 28, 22, "wood-light", 8, "ink", 4))
    return out


def round_window(defs, cx, cy, r, phase, night_time=False, outside=None):
    out = [ellipse(cx, cy, r, r, "wood", "ink", 4)]
    ri = r - 14
    g = defs.linear([(0, "night-deep" if night_time else "mist"), (1, "night" if night_time else "sky-pale")],
                    0, cy - ri, 0, cy + ri)
    out.append(ellipse(cx, cy, ri, ri, g, None))
    if outside:
        out += outside
    out += rain(int(cx + cy), phase, (cx - ri, cy - ri, cx + ri, cy + ri), 22, "rain", 0.55, 30, 3,
                lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 < (ri - 5) ** 2)
    out.append(line("M%s,%s L%s,%s M%s,%s L%s,%s" % (n(cx), n(cy - ri), n(cx), n(cy + ri), n(cx - ri), n(cy),
                                                   n(cx + ri), n(cy)), "wood", 7))
    out.append(ellipse(cx, cy, ri, ri, None, "ink", 3))
    out.append(ellipse(cx, cy, r, r, None, "ink", 4))
    return out


def kitchen(defs, phase=0.0):
    """The lower room: mist wall with wainscot, a small window, floorboards."""
    out = [fill_bleed("sky-pale", None)]
    out.append(shape("M12,420 L628,420 L628,560 L12,560 Z", "mist", None))
    for x in range(30, 640, 44):
        out.append(line("M%s,432 L%s,552" % (n(x), n(x)), "mist-shade", 3))
    out.append(rect(12, 412, 616, 16, "wood-light", 6, "ink", 4))
    out += floorboards(560)
    # beams along the ceiling
    out.append(rect(12, 12, 616, 40, "wood", 0, None))
    out.append(line("M12,52 L628,52", "ink", 4))
    for x in (150, 330, 510):
        out.append(rect(x, 12, 34, 62, "wood-shade", 8, "ink", 4))
    return out


def table_front(y, color="wood", top="wood-light", x0=LEFT, x1=RIGHT):
    """A table running across the page in front of everything below y."""
    out = [shape("M%s,%s L%s,%s L%s,748 L%s,748 Z" % (n(x0), n(y + 16), n(x1), n(y + 16), n(x1), n(x0)), color, None),
           line("M%s,%s L%s,%s" % (n(x0), n(y + 70), n(x1), n(y + 70)), "wood-shade", 3),
           rect(x0 - 6, y, x1 - x0 + 12, 30, top, 12, "ink", 4)]
    for k, yy in enumerate((y + 110, y + 160)):
        if yy > BOTTOM - 16:
            continue
        out.append(line("M%s,%s C%s,%s %s,%s %s,%s" % (n(x0), n(yy), n(x0 + 200), n(yy - 6), n(x1 - 200), n(yy + 6),
                                                    n(x1), n(yy)), "wood-shade", 3, 0.6))
    return out


def grass_ground(y, phase=0.0, color="leaf", dark="leaf-dark"):
    pts = [(LEFT, y + 6), (180, y - 6), (360, y + 4), (520, y - 8), (RIGHT, y + 2)]
    out = band(pts, color)
    out.append(shape("M12,%s C200,%s 440,%s 628,%s L628,748 L12,748 Z" % (n(y + 60), n(y + 48), n(y + 66), n(y + 56)),
                     dark, None, opacity=None))
    rnd = random.Random(int(y))
    for _ in range(14):
        x = rnd.uniform(40, 600)
        yy = rnd.uniform(y + 16, y + 44)
        out.append(line("M%s l-5,-11 M%s l1,-13 M%s l6,-10" % (pt((x - 3, yy)), pt((x, yy)), pt((x + 3, yy))), dark, 3))
    return out


def puddle(cx, cy, rx, phase, reflect=None):
    out = [ellipse(cx, cy, rx, rx * 0.2, "mist", "ink", 3),
           ellipse(cx - rx * 0.1, cy - 1, rx * 0.55, rx * 0.08, "sky-pale", None)]
    if reflect:
        out.append(ellipse(cx + rx * 0.2, cy, rx * 0.25, rx * 0.06, reflect, None, opacity=0.6))
    out += ripples(cx, cy, rx, phase, seed=int(cx))
    return out


# ------------------------------------------------------------------ nature

def tree(cx, base, h, r, leaf="leaf", shade="leaf-dark", trunk="wood"):
    # the crown spans cx - 1.42 r .. cx + 1.47 r: keep it inside the page
    cx = min(max(cx, LEFT + 1.42 * r + 4), RIGHT - 1.47 * r - 4)
    out = [shape("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        n(cx - 12), n(base), n(cx - 8), n(base - h * 0.3), n(cx - 8), n(base - h * 0.5), n(cx - 6), n(base - h * 0.7),
        n(cx + 6), n(base - h * 0.7), n(cx + 8), n(base - h * 0.5), n(cx + 8), n(base - h * 0.3), n(cx + 12), n(base)),
        trunk, "ink", 4)]
    top = base - h
    blobs = [(cx, top, r), (cx - r * 0.7, top + r * 0.45, r * 0.72), (cx + r * 0.72, top + r * 0.4, r * 0.75)]
    for bx, by, br in blobs:
        out.append(ellipse(bx, by, br, br * 0.9, leaf, "ink", 4))
    out.append(ellipse(cx + r * 0.55, top + r * 0.55, r * 0.45, r * 0.3, shade, None))
    return out


def canopy(y, bumps, fill, seed=1, depth=40):
    """Foliage hanging in from the top of the page: a band with a scalloped
    lower edge at about y."""
    rnd = random.Random(seed)
    xs = [LEFT + (RIGHT - LEFT) * i / bumps for i in range(bumps + 1)]
    ys = [y + rnd.uniform(-depth * 0.4, depth * 0.4) for _ in xs]
    d = "M%s,%s L%s,%s L%s,%s" % (n(LEFT), n(TOP), n(RIGHT), n(TOP), n(RIGHT), n(ys[-1]))
    for i in range(bumps, 0, -1):
        x0, x1 = xs[i], xs[i - 1]
        d += " C%s %s %s" % (pt((x0, ys[i] + depth)), pt((x1, ys[i - 1] + depth)), pt((x1, ys[i - 1])))
    d += " Z"
    return shape(d, fill, "ink", 4)


def leaf_d(size):
    """A simple pointed leaf along +x from the stem at (0, 0)."""
    s = size
    return "M0,0 C%s,%s %s,%s %s,0 C%s,%s %s,%s 0,0 Z" % (
        n(s * 0.25), n(-s * 0.45), n(s * 0.8), n(-s * 0.4), n(s), n(s * 0.8), n(s * 0.4), n(s * 0.25), n(s * 0.45))


def maple_d(s):
    """A five-pointed maple leaf centred on (0, 0), stem down."""
    pts = []
    lobes = [(-90, 1.0), (-30, 0.85), (30, 0.85), (-150, 0.85), (150, 0.85)]
    order = [-90, -30, 30, 90, 150, 210]
    angles = [-90, -38, 10, 60, 120, 170, 218]
    tips = {-90: 1.0, -38: 0.88, 10: 0.72, 170: 0.72, 218: 0.88}
    d = ""
    seq = [(-90, 1.0), (-62, 0.45), (-30, 0.95), (0, 0.45), (28, 0.78), (62, 0.4), (90, 0.3),
           (118, 0.4), (152, 0.78), (180, 0.45), (210, 0.95), (242, 0.45)]
    for i, (a, r) in enumerate(seq):
        x = math.cos(math.radians(a)) * r * s
        y = math.sin(math.radians(a)) * r * s
        pts.append((x, y))
    d = "M%s" % pt(pts[0])
    for i in range(1, len(pts) + 1):
        p0 = pts[i - 1]
        p1 = pts[i % len(pts)]
        mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
        d += " Q%s %s" % (pt((mx * 1.02, my * 1.02)), pt(p1))
    return d + " Z"


def maple(x, y, s, rot, fill="sweater-shade", vein="ink-soft", width=3, opacity=None):
    return group([shape(maple_d(s), fill, "ink", width, opacity),
                  line("M0,%s L0,%s M0,0 L%s,%s M0,0 L%s,%s" % (n(s * 0.3), n(-s * 0.75), n(s * 0.6), n(-s * 0.3),
                                                              n(-s * 0.6), n(-s * 0.3)), vein, 2.5),
                  line("M0,%s L%s,%s" % (n(s * 0.28), n(s * 0.05), n(s * 0.62)), "ink", 3)],
                 "translate(%s %s) rotate(%s)" % (n(x), n(y), n(rot)))


def leaf(x, y, s, rot, fill="leaf", vein="leaf-dark", width=3):
    return group([shape(leaf_d(s), fill, "ink", width), line("M2,0 L%s,0" % n(s * 0.8), vein, 2.5)],
                 "translate(%s %s) rotate(%s)" % (n(x), n(y), n(rot)))


AUTUMN = ["sweater-shade", "scarf", "lamp", "wood", "sweater"]


# ------------------------------------------------------------------ props

def mug(x, y, s=1.0, fill="cream", steam=None, deco="heart"):
    """A mug standing with its bottom centre at (x, y)."""
    w, h = 54 * s, 58 * s
    out = [shape("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        n(x - w / 2), n(y - h), n(x + w / 2), n(y - h), n(x + w / 2 + 1), n(y), n(x + w / 2 - 8 * s), n(y),
        n(x - w / 2 + 8 * s), n(y), n(x - w / 2 - 1), n(y), n(x - w / 2), n(y - h)), fill, "ink", 4),
        shape("M%s,%s C%s,%s %s,%s %s,%s" % (n(x + w / 2), n(y - h * 0.78), n(x + w / 2 + 24 * s), n(y - h * 0.8),
                                            n(x + w / 2 + 22 * s), n(y - h * 0.25), n(x + w / 2 - 1), n(y - h * 0.28)),
              None, "ink", 4),
        ellipse(x, y - h, w / 2, 6 * s, "wood-dark", "ink", 3)]
    if deco == "heart":
        out.append(heart(x, y - h * 0.48, 8 * s, "blush", 2.5))
    elif deco == "drop":
        out.append(shape(drop_d(x, y - h * 0.42, 7 * s), "rain", "ink", 2.5))
    if steam is not None:
        out += steam_curls(x, y - h - 8 * s, steam, s)
    return out


def steam_curls(x, y, phase, s=1.0, count=2, color="paper"):
    out = []
    for k in range(count):
        dx = (k - (count - 1) / 2) * 20 * s
        sway = 6 * s if (k + int(phase * 3)) % 2 else -6 * s
        d = "M%s,%s q%s,%s 0,%s q%s,%s 0,%s" % (n(x + dx), n(y), n(-10 * s + sway * 0.3), n(-14 * s), n(-28 * s),
                                             n(10 * s + sway * 0.3), n(-14 * s), n(-28 * s))
        out.append(line(d, "ink-soft", 7))
        out.append(line(d, color, 3.5))
    return out


def teapot(x, y, s=1.0, fill="rain"):
    w, h = 100 * s, 74 * s
    out = [shape("M%s,%s C%s,%s %s,%s %s,%s" % (n(x - w / 2 + 4), n(y - h * 0.55), n(x - w / 2 - 30 * s),
                                               n(y - h * 0.9), n(x - w / 2 - 40 * s), n(y - h * 0.55),
                                               n(x - w / 2 - 46 * s), n(y - h * 0.95)), None, "ink", 9 * s),
           shape("M%s,%s C%s,%s %s,%s %s,%s" % (n(x - w / 2 + 4), n(y - h * 0.55), n(x - w / 2 - 30 * s),
                                               n(y - h * 0.9), n(x - w / 2 - 40 * s), n(y - h * 0.55),
                                               n(x - w / 2 - 46 * s), n(y - h * 0.95)), None, fill, 4.5 * s),
           shape("M%s,%s C%s,%s %s,%s %s,%s" % (n(x + w / 2 - 6), n(y - h * 0.75), n(x + w / 2 + 30 * s),
                                               n(y - h * 0.8), n(x + w / 2 + 26 * s), n(y - h * 0.2), n(x + w / 2 - 8),
                                               n(y - h * 0.22)), None, "ink", 4),
           shape("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
               n(x - w / 2), n(y - 6 * s), n(x - w / 2 - 6 * s), n(y - h * 0.7), n(x - w * 0.3), n(y - h), n(x), n(y - h),
               n(x + w * 0.3), n(y - h), n(x + w / 2 + 6 * s), n(y - h * 0.7), n(x + w / 2), n(y - 6 * s)),
               fill, "ink", 4),
           rect(x - w / 2 + 4, y - 10 * s, w - 8, 10 * s, fill, 5, "ink", 3),
           ellipse(x, y - h, 22 * s, 7 * s, "cream", "ink", 3),
           ellipse(x, y - h - 10 * s, 7 * s, 6 * s, "lamp", "ink", 3),
           shape("M%s,%s Q%s,%s %s,%s" % (n(x - w * 0.3), n(y - h * 0.55), n(x - w * 0.22), n(y - h * 0.85),
                                        n(x - w * 0.05), n(y - h * 0.9)), None, "paper", 4, 0.7)]
    return out


def book_closed(x, y, w, h, fill="rain-deep", rot=0):
    return group([rect(-w / 2, -h / 2, w, h, "paper", 6, "ink", 3.5),
                  rect(-w / 2, -h / 2, w - 6, h, fill, 6, "ink", 3.5),
                  line("M%s,%s L%s,%s" % (n(-w / 2 + 10), n(-h / 2 + 2), n(-w / 2 + 10), n(h / 2 - 2)), "ink-soft", 2.5),
                  rect(-w / 2 + 18, -h / 4, w * 0.45, h * 0.18, "lamp", 3, None)],
                 "translate(%s %s) rotate(%s)" % (n(x), n(y), n(rot)))


def open_book(cx, cy, w, h, fill="rain-deep", lines=True):
    out = [shape("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        n(cx), n(cy - h / 2 + 8), n(cx - w * 0.25), n(cy - h / 2), n(cx - w / 2 - 6), n(cy - h / 2 + 4),
        n(cx - w / 2 - 10), n(cy + h / 2 + 8), n(cx - w * 0.25), n(cy + h / 2), n(cx), n(cy + h / 2 + 10),
        n(cx + w * 0.25), n(cy + h / 2), n(cx + w / 2 + 10), n(cy + h / 2 + 8), n(cx + w / 2 + 6),
        n(cy - h / 2 + 4), n(cx + w * 0.25), n(cy - h / 2), n(cx), n(cy - h / 2 + 8)), fill, "ink", 4)]
    for side in (-1, 1):
        d = "M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
            n(cx), n(cy - h / 2 + 4), n(cx + side * w * 0.25), n(cy - h / 2 - 6), n(cx + side * w / 2), n(cy - h / 2),
            n(cx + side * w / 2), n(cy + h / 2), n(cx + side * w * 0.25), n(cy + h / 2 - 6), n(cx), n(cy + h / 2 + 2))
        out.append(shape(d, "paper", "ink", 3.5))
        if lines:
            for k in range(4):
                yy = cy - h / 2 + 16 + k * (h - 30) / 4
                out.append(line("M%s,%s Q%s,%s %s,%s" % (n(cx + side * 12), n(yy + 3), n(cx + side * w * 0.25),
                                                        n(yy - 4), n(cx + side * (w / 2 - 10)), n(yy)),
                                "ink-soft", 2.5, 0.6))
    out.append(line("M%s,%s L%s,%s" % (n(cx), n(cy - h / 2 + 4), n(cx), n(cy + h / 2 + 2)), "ink-soft", 3))
    return out


def umbrella_open(cx, cy, rx, ry, tilt=0, handle=120, fill="lamp", light="lamp-light"):
    """An open umbrella standing on its own (canopy centre at cx, cy)."""
    out = []
    xs = [cx - rx + k * (2 * rx / 5) for k in range(6)]
    out.append(shape("M%s A%s %s 0 0 1 %s Z" % (pt((cx - rx, cy)), n(rx), n(ry), pt((cx + rx, cy))), fill, None))
    for k in range(5):
        if k % 2:
            x0, x1 = xs[k], xs[k + 1]
            d = "M%s Q%s %s L%s Z" % (pt((x0, cy)), pt(((x0 + x1) / 2, cy + ry * 0.16)), pt((x1, cy)), pt((cx, cy - ry)))
            out.append(shape(d, light, None))
    outline = "M%s A%s %s 0 0 1 %s" % (pt((cx - rx, cy)), n(rx), n(ry), pt((cx + rx, cy)))
    for k in range(5):
        x0, x1 = xs[5 - k], xs[4 - k]
        outline += " Q%s %s" % (pt(((x0 + x1) / 2, cy + ry * 0.16)), pt((x1, cy)))
    for k in range(1, 5):
        out.append(line("M%s Q%s %s" % (pt((xs[k], cy)), pt((cx + (xs[k] - cx) * 0.55, cy - ry * 0.78)),
                                        pt((cx, cy - ry))), "lamp-shade", 3))
    out.append(shape(outline + " Z", None, "ink", 4))
    out.append(shape("M%s l-4,-12 l8,0 Z" % pt((cx, cy - ry + 1)), "wood-dark", "ink", 3))
    shaft = "M%s L%s q0,16 -12,16 q-10,0 -10,-10" % (pt((cx, cy)), pt((cx, cy + handle)))
    out.insert(0, line(shaft, "ink", 8))
    out.insert(1, line(shaft, "wood-dark", 4))
    return group(out, "rotate(%s %s %s)" % (n(tilt), n(cx), n(cy)))


def bucket(x, y, s=1.0, fill="rain", water=False):
    w, h = 70 * s, 64 * s
    out = [shape("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (n(x - w / 2), n(y - h), n(x + w / 2), n(y - h), n(x + w / 2 - 8 * s),
                                                   n(y), n(x - w / 2 + 8 * s), n(y)), fill, "ink", 4),
           ellipse(x, y - h, w / 2, 8 * s, "mist" if water else "rain-deep", "ink", 3),
           shape("M%s,%s C%s,%s %s,%s %s,%s" % (n(x - w / 2 + 2), n(y - h), n(x - w / 2), n(y - h - 46 * s),
                                               n(x + w / 2), n(y - h - 46 * s), n(x + w / 2 - 2), n(y - h)),
                 None, "ink", 3.5),
           line("M%s,%s L%s,%s" % (n(x - w / 2 + 8 * s), n(y - h * 0.45), n(x + w / 2 - 6 * s), n(y - h * 0.45)),
                "rain-deep", 3)]
    return out


def bench(x, y, w=220, fill="wood"):
    out = []
    for lx in (x - w / 2 + 24, x + w / 2 - 24):
        out.append(rect(lx - 7, y - 46, 14, 46, "wood-dark", 5, "ink", 3.5))
    out.append(rect(x - w / 2, y - 58, w, 18, fill, 7, "ink", 4))
    out.append(rect(x - w / 2 + 6, y - 112, w - 12, 16, fill, 7, "ink", 4))
    out.append(rect(x - w / 2 + 6, y - 88, w - 12, 16, fill, 7, "ink", 4))
    for lx in (x - w / 2 + 30, x + w / 2 - 30):
        out.append(rect(lx - 6, y - 118, 12, 66, "wood-dark", 5, "ink", 3.5))
    return out


def lamp_post(x, y, h, lit=False, defs=None):
    out = [rect(x - 6, y - h, 12, h, "night", 5, "ink", 3.5),
           rect(x - 16, y - 10, 32, 12, "night", 5, "ink", 3.5),
           shape("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (n(x - 20), n(y - h), n(x + 20), n(y - h), n(x + 14), n(y - h - 40),
                                                   n(x - 14), n(y - h - 40)), "lamp-light" if lit else "cream",
                 "ink", 3.5),
           shape("M%s,%s L%s,%s L%s,%s Z" % (n(x - 22), n(y - h - 40), n(x + 22), n(y - h - 40), n(x), n(y - h - 58)),
                 "night", "ink", 3.5)]
    if lit and defs:
        out.insert(0, glow_fill(defs, x, y - h - 20, 90, "lamp", 0.55))
    return out


def swing_set(x, y, h, phase=0.0, seat=True, occupant=None):
    """A-frame swing: legs at x +- 110; seat swings with phase (degrees)."""
    out = []
    top = y - h
    for side in (-1, 1):
        lx = x + side * 120
        out.append(line("M%s,%s L%s,%s L%s,%s" % (n(lx - 34), n(y), n(lx), n(top), n(lx + 34), n(y)), "ink", 12))
        out.append(line("M%s,%s L%s,%s L%s,%s" % (n(lx - 34), n(y), n(lx), n(top), n(lx + 34), n(y)), "rain-deep", 6))
    out.append(line("M%s,%s L%s,%s" % (n(x - 128), n(top), n(x + 128), n(top)), "ink", 14))
    out.append(line("M%s,%s L%s,%s" % (n(x - 128), n(top), n(x + 128), n(top)), "scarf", 7))
    if seat:
        ang = phase
        rope = h - 60
        for sx in (-34, 34):
            px = x + sx
            ex = px + math.sin(math.radians(ang)) * rope
            ey = top + math.cos(math.radians(ang)) * rope
            out.append(line("M%s,%s L%s,%s" % (n(px), n(top + 4), n(ex), n(ey)), "ink-soft", 3.5))
        sx0 = x + math.sin(math.radians(ang)) * rope
        sy0 = top + math.cos(math.radians(ang)) * rope
        out.append(rect(sx0 - 46, sy0 - 4, 92, 14, "wood-light", 6, "ink", 3.5))
    return out


def slide(x, y, h):
    out = [line("M%s,%s L%s,%s M%s,%s L%s,%s" % (n(x), n(y), n(x), n(y - h), n(x + 40), n(y), n(x + 40), n(y - h)),
                "ink", 11),
           line("M%s,%s L%s,%s M%s,%s L%s,%s" % (n(x), n(y), n(x), n(y - h), n(x + 40), n(y), n(x + 40), n(y - h)),
                "rain", 5)]
    for k in range(1, 5):
        yy = y - k * h / 5
        out.append(line("M%s,%s L%s,%s" % (n(x), n(yy), n(x + 40), n(yy)), "ink-soft", 4))
    out.append(shape("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        n(x + 30), n(y - h + 4), n(x + 60), n(y - h + 4), n(x + 120), n(y - h * 0.4), n(x + 140), n(y - 10),
        n(x + 190), n(y - 10), n(x + 190), n(y + 4), n(x + 130), n(y + 4), n(x + 100), n(y - h * 0.3), n(x + 30),
        n(y - h + 24)), "lamp", "ink", 4))
    out.append(rect(x - 10, y - h - 14, 64, 18, "blush", 6, "ink", 3.5))
    return out


def house_small(cx, base, s, lit=1, someone=True, defs=None):
    """The little attic house of the title pictures (tools/art/title.py)."""
    import title
    body, glow, frame = title.house(cx, base, s, lit, someone)
    out = body + frame
    glow = [g.replace("url(#glow)", defs.glow(cx, base - 290 * s, 190 * s, "lamp", 0.65)) if defs else g
            for g in glow]
    return out, glow


# ------------------------------------------------------------------ food

def plate(x, y, rx, fill="paper", rim="mist"):
    return [ellipse(x, y, rx, rx * 0.32, rim, "ink", 4), ellipse(x, y - 2, rx * 0.72, rx * 0.2, fill, "ink", 3)]


def fried_egg(x, y, s=1.0, burnt=False):
    d = "M%s C%s %s %s C%s %s %s C%s %s %s Z" % (
        pt((x - 40 * s, y)), pt((x - 46 * s, y - 18 * s)), pt((x - 10 * s, y - 24 * s)), pt((x + 4 * s, y - 16 * s)),
        pt((x + 30 * s, y - 24 * s)), pt((x + 50 * s, y - 6 * s)), pt((x + 34 * s, y + 8 * s)),
        pt((x + 10 * s, y + 18 * s)), pt((x - 30 * s, y + 16 * s)), pt((x - 40 * s, y)))
    out = [shape(d, "paper", "ink", 3.5)]
    if burnt:
        out.append(shape("M%s q%s,%s %s,%s" % (pt((x - 38 * s, y + 4 * s)), n(10 * s), n(12 * s), n(30 * s), n(10 * s)),
                         None, "wood", 4))
    out.append(ellipse(x + 2 * s, y - 4 * s, 14 * s, 11 * s, "lamp", "ink", 3))
    out.append(ellipse(x - 2 * s, y - 8 * s, 5 * s, 3.5 * s, "paper", None))
    return out


def bowl(x, y, s=1.0, fill="rain", food="rice", steam=None):
    w = 66 * s
    out = []
    if food == "rice":
        out.append(shape("M%s C%s %s %s Z" % (pt((x - w * 0.88, y - 40 * s)), pt((x - w * 0.6, y - 74 * s)),
                                             pt((x + w * 0.6, y - 74 * s)), pt((x + w * 0.88, y - 40 * s))),
                         "paper", "ink", 3.5))
        for k in range(5):
            out.append(ellipse(x - w * 0.5 + k * w * 0.25, y - 52 * s - (k % 2) * 6 * s, 4 * s, 3 * s, "lamp", None))
        out.append(ellipse(x - w * 0.2, y - 60 * s, 5 * s, 3 * s, "leaf", None))
    elif food == "soup":
        out.append(ellipse(x, y - 40 * s, w * 0.86, 10 * s, "leaf-dark", "ink", 3))
        out.append(shape("M%s q10,-8 22,0 q10,8 22,0" % pt((x - 30 * s, y - 41 * s)), None, "leaf", 3))
    out.append(shape("M%s C%s %s %s L%s C%s %s %s Z" % (
        pt((x - w, y - 40 * s)), pt((x - w * 0.9, y)), pt((x - w * 0.4, y + 6 * s)), pt((x, y + 6 * s)),
        pt((x, y + 6 * s)), pt((x + w * 0.4, y + 6 * s)), pt((x + w * 0.9, y)), pt((x + w, y - 40 * s))),
        fill, "ink", 4))
    out.append(line("M%s Q%s %s" % (pt((x - w * 0.8, y - 22 * s)), pt((x, y - 8 * s)), pt((x + w * 0.8, y - 22 * s))),
                    "paper", 3, 0.7))
    if steam is not None:
        out += steam_curls(x, y - 70 * s, steam, s * 0.9)
    return out


def sandwich(x, y, s=1.0):
    out = [shape("M%s L%s L%s Z" % (pt((x - 44 * s, y)), pt((x + 44 * s, y)), pt((x, y - 40 * s))), "cream", "ink", 3.5),
           shape("M%s L%s" % (pt((x - 38 * s, y - 6 * s)), pt((x + 38 * s, y - 6 * s))), None, "leaf", 5),
           shape("M%s L%s" % (pt((x - 32 * s, y - 12 * s)), pt((x + 32 * s, y - 12 * s))), None, "blush", 5),
           shape("M%s L%s L%s Z" % (pt((x - 40 * s, y - 14 * s)), pt((x + 40 * s, y - 14 * s)), pt((x, y - 54 * s))),
                 "cream", "ink", 3.5)]
    return out


def frying_pan(x, y, s=1.0, egg=True, burnt=False, sizzle=None):
    out = [line("M%s L%s" % (pt((x + 70 * s, y - 8 * s)), pt((x + 150 * s, y - 24 * s))), "ink", 16 * s),
           line("M%s L%s" % (pt((x + 72 * s, y - 8 * s)), pt((x + 148 * s, y - 24 * s))), "wood-dark", 9 * s),
           ellipse(x, y, 80 * s, 22 * s, "ink-soft", "ink", 4),
           ellipse(x, y - 4 * s, 66 * s, 15 * s, "night", None)]
    if egg:
        out += fried_egg(x, y - 8 * s, 0.9 * s, burnt)
    if sizzle is not None:
        rnd = random.Random(int(sizzle * 10) + 3)
        for _ in range(5):
            a = rnd.uniform(math.pi * 1.1, math.pi * 1.9)
            r = rnd.uniform(70, 96) * s
            out.append(ellipse(x + math.cos(a) * r, y - 14 * s + math.sin(a) * r * 0.45, 3.5, 3.5, "lamp-light",
                               "ink", 2.5))
    return out


# ------------------------------------------------------------------ small things

def star(cx, cy, r, fill="lamp", width=2.5, rot=0):
    pts = []
    for k in range(10):
        a = math.radians(-90 + rot + k * 36)
        rr = r if k % 2 == 0 else r * 0.48
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    d = "M" + " L".join(pt(p) for p in pts) + " Z"
    return shape(d, fill, "ink", width)


def moon(cx, cy, r, fill="lamp"):
    d = "M%s A%s %s 0 1 0 %s A%s %s 0 1 1 %s Z" % (pt((cx + r * 0.3, cy - r * 0.95)), n(r), n(r),
                                                 pt((cx + r * 0.3, cy + r * 0.95)), n(r * 0.78), n(r * 0.78),
                                                 pt((cx + r * 0.3, cy - r * 0.95)))
    return shape(d, fill, "ink", 3.5)


def zz(x, y, s, color="rain-deep"):
    d = "M%s l%s,0 l%s,%s l%s,0" % (pt((x, y)), n(s), n(-s), n(s), n(s))
    return [line(d, "paper", 3 + s * 0.28), line(d, color, s * 0.18 + 1.5)]


def milk_bottle(x, y, s=1.0, full=True, label="rain"):
    w, h = 34 * s, 84 * s
    d = "M%s L%s C%s %s %s L%s Q%s %s L%s Q%s %s L%s C%s %s %s Z" % (
        pt((x - w * 0.28, y - h)), pt((x + w * 0.28, y - h)), pt((x + w * 0.28, y - h * 0.7)), pt((x + w / 2, y - h * 0.65)),
        pt((x + w / 2, y - h * 0.5)), pt((x + w / 2, y - 4 * s)), pt((x + w / 2, y)), pt((x + w / 2 - 6 * s, y)),
        pt((x - w / 2 + 6 * s, y)), pt((x - w / 2, y)), pt((x - w / 2, y - 4 * s)), pt((x - w / 2, y - h * 0.5)),
        pt((x - w / 2, y - h * 0.65)), pt((x - w * 0.28, y - h * 0.7)), pt((x - w * 0.28, y - h)))
    out = [shape(d, "paper" if full else "sky-pale", "ink", 3.5)]
    if not full:
        out.append(shape("M%s L%s L%s L%s Z" % (pt((x - w / 2 + 3, y - 14 * s)), pt((x + w / 2 - 3, y - 14 * s)),
                                               pt((x + w / 2 - 4, y - 4)), pt((x - w / 2 + 4, y - 4))), "paper", None))
    out.append(rect(x - w * 0.32, y - h - 8 * s, w * 0.64, 10 * s, "rain-deep" if full else "mist-shade", 3, "ink", 3))
    out.append(rect(x - w / 2 + 4 * s, y - h * 0.46, w - 8 * s, h * 0.24, label, 4, "ink", 2.5))
    out.append(shape(drop_d(x, y - h * 0.32, 4.5 * s), "paper", None))
    out.append(line("M%s L%s" % (pt((x - w / 2 + 7 * s, y - h * 0.62)), pt((x - w / 2 + 7 * s, y - h * 0.52))),
                    "sky-pale" if full else "paper", 3))
    return out


def milk_box(x, y, w=150, h=96):
    out = [rect(x - w / 2, y - h, w, h, "rain", 10, "ink", 4),
           rect(x - w / 2 - 6, y - h - 14, w + 12, 22, "rain-deep", 8, "ink", 4),
           rect(x - 30, y - h * 0.62, 60, 34, "paper", 8, "ink", 3),
           shape(drop_d(x, y - h * 0.38, 7), "rain", "ink", 2.5)]
    return out


def cushion(cx, cy, w, h, fill="sky-pale", rot=0, face=True):
    d = ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        pt((-w / 2, -h / 2)), pt((-w / 6, -h / 2 + 10)), pt((w / 6, -h / 2 + 10)), pt((w / 2, -h / 2)),
        pt((w / 2 - 10, -h / 6)), pt((w / 2 - 10, h / 6)), pt((w / 2, h / 2)),
        pt((w / 6, h / 2 - 10)), pt((-w / 6, h / 2 - 10)), pt((-w / 2, h / 2)),
        pt((-w / 2 + 10, h / 6)), pt((-w / 2 + 10, -h / 6)), pt((-w / 2, -h / 2))))
    out = [shape(d, fill, "ink", 4),
           shape("M%s Q%s %s" % (pt((-w / 2 + 16, h / 2 - 14)), pt((0, h / 2 - 26)), pt((w / 2 - 16, h / 2 - 14))),
                 None, "mist-shade", 3)]
    if face:
        out += [shape(drop_d(0, 4, min(w, h) * 0.16), "rain", "ink", 3),
                ellipse(-w * 0.06, -h * 0.02, 3, 3.5, "ink", None), ellipse(w * 0.06, -h * 0.02, 3, 3.5, "ink", None),
                line("M%s Q%s %s" % (pt((-5, h * 0.08)), pt((0, h * 0.13)), pt((5, h * 0.08))), "ink", 2.5)]
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        out.append(ellipse(sx * w / 2, sy * h / 2, 6, 6, "lamp", "ink", 3))
    return group(out, "translate(%s %s) rotate(%s)" % (n(cx), n(cy), n(rot)))


def cat(x, y, s=1.0, fill="cream", patch="wood-light", tail_phase=0.0, eyes="happy"):
    """A cat sitting, seen from the front, bottom centre at (x, y)."""
    def P_(px, py):
        return pt((x + px * s, y + py * s))
    out = []
    tail = 24 * math.sin(tail_phase * math.pi * 2)
    out.append(line("M%s C%s %s %s" % (P_(30, -8), P_(70, -4), P_(76 + tail * 0.3, -40), P_(58 + tail, -66)), "ink", 16 * s))
    out.append(line("M%s C%s %s %s" % (P_(30, -8), P_(70, -4), P_(76 + tail * 0.3, -40), P_(58 + tail, -66)), fill, 9 * s))
    body = "M%s C%s %s %s C%s %s %s C%s %s %s Z" % (P_(-40, 0), P_(-46, -40), P_(-30, -78), P_(0, -78), P_(30, -78),
                                                    P_(46, -40), P_(40, 0), P_(20, 4), P_(-20, 4), P_(-40, 0))
    out.append(shape(body, fill, "ink", 4))
    out.append(shape("M%s C%s %s %s Z" % (P_(6, -76), P_(40, -70), P_(46, -20), P_(38, -2)), patch, None))
    out.append(shape(body, None, "ink", 4))
    hx, hy = 0, -98
    head = "M%s L%s L%s C%s %s %s L%s L%s C%s %s %s C%s %s %s Z" % (
        P_(-38, -84), P_(-40, -128), P_(-20, -112), P_(-8, -116), P_(8, -116), P_(20, -112), P_(40, -128), P_(38, -84),
        P_(40, -66), P_(20, -60), P_(0, -60), P_(-20, -60), P_(-40, -66), P_(-38, -84))
    out.append(shape(head, fill, "ink", 4))
    out.append(shape("M%s L%s L%s Z" % (P_(16, -112), P_(34, -122), P_(34, -98)), patch, None))
    out.append(shape(head, None, "ink", 4))
    if eyes == "happy":
        for sx in (-1, 1):
            out.append(line("M%s Q%s %s" % (P_(sx * 18 - 7, -88), P_(sx * 18, -96), P_(sx * 18 + 7, -88)), "ink", 3.5))
    else:
        for sx in (-1, 1):
            out.append(ellipse(x + sx * 18 * s, y - 90 * s, 4.5 * s, 6 * s, "ink", None))
    out.append(shape("M%s L%s L%s Z" % (P_(-4, -80), P_(4, -80), P_(0, -75)), "blush", "ink", 2.5))
    out.append(line("M%s Q%s %s M%s Q%s %s" % (P_(0, -75), P_(-5, -70), P_(-9, -73), P_(0, -75), P_(5, -70), P_(9, -73)),
                    "ink", 2.5))
    for sx in (-1, 1):
        out.append(line("M%s L%s M%s L%s" % (P_(sx * 26, -78), P_(sx * 46, -82), P_(sx * 26, -73), P_(sx * 46, -70)),
                        "ink-soft", 2.5))
    for sx in (-1, 1):
        out.append(ellipse(x + sx * 16 * s, y - 2 * s, 13 * s, 8 * s, fill, "ink", 3.5))
    return out


def airplane(cx, cy, s=1.0, rot=0, fill="paper", wing="rain-deep"):
    with line_scale(_line[-1] / s):
        return group(_airplane(fill, wing), "translate(%s %s) rotate(%s) scale(%s)" % (n(cx), n(cy), n(rot), ns(s)))


def _airplane(fill, wing):
    out = [shape("M-22,-2 L-44,-26 L-32,-26 L-4,-4 Z", wing, "ink", 3),
           shape("M-8,4 L-30,34 L-14,34 L14,6 Z", wing, "ink", 3),
           shape("M-56,-4 C-56,-12 -40,-14 -20,-12 L40,-10 C56,-9 66,-4 66,0 C66,6 56,8 40,8 L-40,8 "
                 "C-52,8 -56,4 -56,-4 Z", fill, "ink", 3.5),
           shape("M-54,-6 L-62,-26 L-48,-26 L-38,-10 Z", wing, "ink", 3),
           shape("M40,-9 C52,-8 60,-4 62,-1 L46,-1 Z", "mist", None)]
    for k in range(4):
        out.append(ellipse(-20 + k * 14, -2, 3.5, 3.5, "mist", "ink", 2.5))
    return out


def placed(draw, x, y, s=1.0, rot=0):
    """draw() builds a drawing in its own coordinates; placed at (x, y),
    rotated and scaled with its line weights kept."""
    with line_scale(_line[-1] / s):
        parts = draw()
    return group(parts, "translate(%s %s) rotate(%s) scale(%s)" % (n(x), n(y), n(rot), ns(s)))


def shell(cx, cy, s=1.0, fill="blush", rot=0):
    """A scallop shell."""
    return placed(lambda: _shell(fill), cx, cy, s, rot)


def _shell(fill):
    out = [shape("M0,14 C-26,12 -34,-8 -22,-22 C-12,-32 12,-32 22,-22 C34,-8 26,12 0,14 Z", fill, "ink", 3),
           shape("M-8,12 L-10,20 L10,20 L8,12 Z", fill, "ink", 3)]
    for a in (-60, -30, 0, 30, 60):
        ex = math.sin(math.radians(a)) * 22
        ey = -math.cos(math.radians(a)) * 26 + 4
        out.append(line("M0,12 L%s,%s" % (n(ex), n(ey)), "ink-soft", 2.5))
    return out


def conch(cx, cy, s=1.0, rot=0, shine=False):
    """The blue conch of the seaside story: spire to the left, the pink
    opening facing us, the body tapering to a point on the right."""
    return placed(lambda: _conch(shine), cx, cy, s, rot)


def _conch(shine):
    # drawn standing: the spire on top, the body tapering to a point below
    body = ("M-46,-26 C-40,-40 -20,-46 0,-46 C22,-46 44,-40 50,-24 C56,-8 46,10 34,28 C24,44 16,60 8,80 "
            "C0,62 -14,44 -26,28 C-40,10 -54,-8 -46,-26 Z")
    out = [shape("M-24,-40 C-20,-62 -8,-80 0,-92 C8,-80 20,-62 24,-40 Z", "rain", "ink", 4),
           line("M-18,-52 C-6,-48 6,-48 18,-54", "rain-deep", 3),
           line("M-11,-68 C-4,-65 4,-65 11,-69", "rain-deep", 3),
           shape(body, "rain", "ink", 4),
           shape("M38,-30 C50,-14 44,8 32,28 C22,44 14,60 8,80 C22,56 56,20 50,-24 Z", "rain-deep", None),
           shape(body, None, "ink", 4),
           # the pink opening on its right side
           shape("M4,-28 C24,-34 42,-22 40,-4 C38,16 24,34 12,58 C8,38 -2,20 -4,0 C-5,-14 -4,-22 4,-28 Z",
                 "blush", "ink", 3.5),
           shape("M10,-18 C24,-20 32,-10 30,2 C28,14 20,26 14,38 C12,22 6,10 6,-2 Z", "cream", None),
           # knobs along the shoulder
           shape("M-40,-30 l-4,-13 l11,6", "rain", "ink", 3),
           shape("M-18,-44 l0,-13 l10,10", "rain", "ink", 3),
           shape("M20,-44 l6,-12 l5,13", "rain", "ink", 3),
           line("M-30,-20 C-36,-4 -30,12 -20,26", "sky-pale", 4)]
    if shine:
        out.append(sparkle(44, -60, 9, "paper"))
        out.append(sparkle(-52, -50, 6, "paper"))
    return out


def snowflake(cx, cy, r, color="paper"):
    out = []
    for k in range(3):
        a = math.radians(k * 60)
        dx, dy = math.cos(a) * r, math.sin(a) * r
        out.append(line("M%s L%s" % (pt((cx - dx, cy - dy)), pt((cx + dx, cy + dy))), "ink-soft", 6, 0.35))
        out.append(line("M%s L%s" % (pt((cx - dx, cy - dy)), pt((cx + dx, cy + dy))), color, 3))
    return out


def painting(x, y, w, h, kind, frame="wood"):
    """A small painting in a frame (the collection on the wall)."""
    out = [rect(x, y, w, h, frame, 8, "ink", 4)]
    ix, iy, iw, ih = x + 10, y + 10, w - 20, h - 20
    if kind == "hills":
        out.append(rect(ix, iy, iw, ih, "sky-pale", 4))
        out.append(shape("M%s L%s C%s %s %s C%s %s %s L%s Z" % (
            pt((ix, iy + ih)), pt((ix, iy + ih * 0.6)), pt((ix + iw * 0.15, iy + ih * 0.4)),
            pt((ix + iw * 0.3, iy + ih * 0.35)), pt((ix + iw * 0.5, iy + ih * 0.55)),
            pt((ix + iw * 0.7, iy + ih * 0.75)), pt((ix + iw * 0.85, iy + ih * 0.45)), pt((ix + iw, iy + ih * 0.5)),
            pt((ix + iw, iy + ih))), "leaf", None))
        out.append(ellipse(ix + iw * 0.75, iy + ih * 0.25, 8, 8, "lamp", None))
    elif kind == "sea":
        out.append(rect(ix, iy, iw, ih * 0.55, "mist", 4))
        out.append(rect(ix, iy + ih * 0.5, iw, ih * 0.5, "rain-deep", 4))
        out.append(line("M%s q8,-6 16,0 t16,0 t16,0" % pt((ix + 6, iy + ih * 0.7)), "sky-pale", 3))
    elif kind == "portrait":
        out.append(rect(ix, iy, iw, ih, "lavender", 4))
        out.append(ellipse(ix + iw / 2, iy + ih * 0.42, iw * 0.2, ih * 0.2, "skin", "ink", 2.5))
        out.append(shape("M%s C%s %s %s Z" % (pt((ix + iw * 0.15, iy + ih)), pt((ix + iw * 0.2, iy + ih * 0.6)),
                                             pt((ix + iw * 0.8, iy + ih * 0.6)), pt((ix + iw * 0.85, iy + ih))),
                         "night", None))
        out.append(ellipse(ix + iw / 2, iy + ih * 0.3, iw * 0.22, ih * 0.12, "hair-shade", None))
    elif kind == "stars":
        out.append(rect(ix, iy, iw, ih, "night", 4))
        for k in range(3):
            out.append(ellipse(ix + iw * (0.25 + k * 0.25), iy + ih * (0.3 + (k % 2) * 0.2), 9, 9, "lamp", None))
        out.append(line("M%s q%s,-%s %s,0" % (pt((ix + 6, iy + ih * 0.8)), n(iw * 0.4), n(ih * 0.2), n(iw - 12)),
                        "rain", 4))
    elif kind == "flower":
        out.append(rect(ix, iy, iw, ih, "cream", 4))
        out.append(line("M%s L%s" % (pt((ix + iw / 2, iy + ih - 4)), pt((ix + iw / 2, iy + ih * 0.45))), "leaf-dark", 4))
        for k in range(5):
            a = k * math.pi * 2 / 5
            out.append(ellipse(ix + iw / 2 + math.cos(a) * 9, iy + ih * 0.38 + math.sin(a) * 9, 7, 7, "blush", None))
        out.append(ellipse(ix + iw / 2, iy + ih * 0.38, 5, 5, "lamp", None))
    elif kind == "balloon":
        out.append(rect(ix, iy, iw, ih, "sky-pale", 4))
        out.append(ellipse(ix + iw / 2, iy + ih * 0.38, iw * 0.22, ih * 0.26, "blush", "ink", 2.5))
        out.append(line("M%s L%s" % (pt((ix + iw / 2, iy + ih * 0.64)), pt((ix + iw / 2, iy + ih - 6))), "ink", 2.5))
    elif kind == "house":
        out.append(rect(ix, iy, iw, ih, "mist", 4))
        out.append(rect(ix + iw * 0.3, iy + ih * 0.5, iw * 0.4, ih * 0.42, "cream", 2))
        out.append(shape("M%s L%s L%s Z" % (pt((ix + iw * 0.22, iy + ih * 0.52)), pt((ix + iw / 2, iy + ih * 0.22)),
                                           pt((ix + iw * 0.78, iy + ih * 0.52))), "wood", None))
    out.append(rect(ix, iy, iw, ih, "none", 4, "ink", 3))
    return out


def paper_sheet(x, y, w, h, rot=0, fill="paper"):
    return group([rect(0, 0, w, h, fill, 6, "ink", 3.5),
                  shape("M%s L%s L%s Z" % (pt((w - 22, h)), pt((w, h - 22)), pt((w, h))), "cream-shade", None)],
                 "translate(%s %s) rotate(%s)" % (n(x), n(y), n(rot)))


def kid_umbrella(x, y, s=1.0):
    """His own drawing: a small yellow umbrella in crayon, with three drops."""
    def P_(px, py):
        return pt((x + px * s, y + py * s))
    out = [shape("M%s Q%s %s Q%s %s Q%s %s Q%s %s Q%s %s Z" % (
        P_(-80, 0), P_(0, -96), P_(80, 0), P_(60, -14), P_(40, 0), P_(20, -14), P_(0, 0), P_(-20, -14), P_(-40, 0),
        P_(-60, -14), P_(-80, 0)), "lamp", "sweater-shade", 5),
        line("M%s Q%s %s" % (P_(0, -56), P_(-30, -30), P_(-40, 0)), "sweater-shade", 4),
        line("M%s Q%s %s" % (P_(0, -56), P_(30, -30), P_(40, 0)), "sweater-shade", 4),
        line("M%s L%s Q%s %s" % (P_(0, -54), P_(2, 66), P_(4, 84), P_(-14, 80)), "wood-dark", 5)]
    for dx, dy in ((-70, -70), (64, -80), (-92, 40), (84, 30)):
        out.append(shape(drop_d(x + dx * s, y + dy * s, 8 * s), "rain", "rain-deep", 3))
    return out


def star_sky(seed, box, count, phase=0.0):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    out = []
    for i in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        big = (i + int(phase * 3)) % 3 == 0
        out.append(sparkle(x, y, 7 if big else 4.5, "lamp-light", 2.5, None, stroke=None))
    return out
