#!/usr/bin/python3
"""The character, built from shared parts, and every sheet and clip that
shows him standing: the love-level faces, the idle clips by level band, the
talk clips, the wave and the park clips.

    /usr/bin/python3 tools/art/character.py

writes resources/UI/Char/*.svg and resources/Anim/*.json. Edit the parts
here and run it again; never edit the output by hand.
"""

import math
from dataclasses import dataclass, field, replace

from svgkit import (P, _line, ellipse, rect, group, heart, lerp, lerp_pt, line, line_scale, n, norm,
                    pt, shape, sparkle, drop_d, tube_d, write_clip, write_sheet, sw)

FRAME_W, FRAME_H = 360, 560
HEAD = (180, 150)      # face centre in frame coordinates
NECK = (180, 232)      # the head turns about this point
FEET_Y = 546
LIFT = 14              # the upper body stands this much higher than drawn
HEAD_SCALE = 0.9       # about the neck: a young man, not a child

# ------------------------------------------------------------------ poses


@dataclass(frozen=True)
class Pose:
    arms: object = "down"          # a name of ARMS, or (name, name, t) in between
    legs: str = "stand"
    eyes: object = "open"          # a name, or (left, right)
    look: tuple = (0, 0)           # pupil offset, px
    brows: str = "neutral"
    mouth: str = "smile_small"
    blush: int = 0                 # 0 none .. 3 strong with hatching
    breath: float = 0              # upper body lift, px
    bob: float = 0                 # extra head lift, px
    sway: float = 0                # whole figure, degrees about the feet
    tilt: float = 0                # head, degrees about the neck
    scarf: bool = False
    wind: float = 0                # scarf tail swing, px
    extras: tuple = ()             # "sweat", "shy", ("hearts", phase), "sparkles", "note"
    ground: str = "shadow"         # "shadow", "grass" or ""


# Arm joints: shoulder, elbow, wrist (frame coordinates), the hand, and the
# layer: "back" arms go behind the body, "mid" over the body under the head.
ARMS = {
    "down": {"L": ([(131, 280), (106, 340), (108, 394)], "paw", "mid"),
             "R": ([(229, 280), (254, 340), (252, 394)], "paw", "mid")},
    "together": {"L": ([(131, 280), (110, 342), (158, 384)], "paw", "mid"),
                 "R": ([(229, 280), (250, 342), (202, 384)], "paw", "mid")},
    "clasp_chest": {"L": ([(131, 280), (110, 350), (160, 326)], "paw", "mid"),
                    "R": ([(229, 280), (250, 350), (200, 326)], "paw", "mid")},
    "heart": {"L": ([(131, 280), (108, 342), (154, 306)], "paw", "mid"),
              "R": ([(229, 280), (252, 342), (206, 306)], "paw", "mid")},
    "behind": {"L": ([(124, 282), (94, 342), (132, 396)], "none", "back"),
               "R": ([(236, 282), (266, 342), (228, 396)], "none", "back")},
    "scratch": {"L": ([(131, 280), (106, 340), (108, 394)], "paw", "mid"),
                "R": ([(229, 278), (286, 238), (254, 172)], "open", "mid")},
    "scratch_mid": {"L": ([(131, 280), (106, 340), (108, 394)], "paw", "mid"),
                    "R": ([(229, 280), (280, 292), (268, 228)], "open", "mid")},
    "gesture": {"L": ([(131, 280), (106, 340), (108, 394)], "paw", "mid"),
                "R": ([(229, 280), (262, 352), (296, 330)], "open", "mid")},
    "gesture_up": {"L": ([(131, 280), (106, 340), (108, 394)], "paw", "mid"),
                   "R": ([(229, 280), (266, 346), (298, 304)], "open", "mid")},
    "wave_a": {"L": ([(131, 280), (106, 340), (108, 394)], "paw", "mid"),
               "R": ([(229, 278), (290, 240), (284, 178)], "open", "mid")},
    "wave_mid": {"L": ([(131, 280), (106, 340), (108, 394)], "paw", "mid"),
                 "R": ([(229, 280), (284, 300), (290, 244)], "open", "mid")},
    "wave_b": {"L": ([(131, 280), (106, 340), (108, 394)], "paw", "mid"),
               "R": ([(229, 278), (290, 240), (312, 186)], "open", "mid")},
    "wave_low_a": {"L": ([(131, 280), (106, 340), (108, 394)], "paw", "mid"),
                   "R": ([(229, 280), (272, 330), (262, 272)], "open", "mid")},
    "wave_low_b": {"L": ([(131, 280), (106, 340), (108, 394)], "paw", "mid"),
                   "R": ([(229, 280), (272, 330), (282, 278)], "open", "mid")},
    "book": {"L": ([(131, 280), (112, 346), (148, 352)], "paw", "mid"),
             "R": ([(229, 280), (248, 346), (212, 352)], "paw", "mid")},
    "umbrella": {"L": ([(131, 280), (104, 336), (100, 390)], "paw", "mid"),
                 "R": ([(229, 280), (276, 334), (276, 284)], "paw", "mid")},
    "umbrella_swing": {"L": ([(131, 280), (110, 338), (118, 390)], "paw", "mid"),
                       "R": ([(229, 280), (276, 334), (276, 284)], "paw", "mid")},
}

LEGS = {
    "stand": {"L": [(158, 408), (155, 470), (153, 522)], "R": [(202, 408), (205, 470), (207, 522)],
              "lift": (0, 0)},
    "step_l": {"L": [(158, 408), (148, 462), (152, 508)], "R": [(202, 408), (205, 470), (207, 522)],
               "lift": (1, 0)},
    "step_r": {"L": [(158, 408), (155, 470), (153, 522)], "R": [(202, 408), (212, 462), (208, 508)],
               "lift": (0, 1)},
}


def arm_joints(spec, side):
    if isinstance(spec, tuple):
        a, b, t = spec
        ja, ha, la = ARMS[a][side]
        jb, hb, lb = ARMS[b][side]
        joints = [lerp_pt(p, q, t) for p, q in zip(ja, jb)]
        return joints, (hb if t >= 0.5 else ha), (lb if t >= 0.5 else la)
    return ARMS[spec][side]

# ------------------------------------------------------------------ parts


def hand(wrist, direction, kind, side):
    """Drawn before the sleeve, which covers its back half (sweater paws)."""
    if kind == "none":
        return ""
    ang = math.degrees(math.atan2(direction[1], direction[0]))
    flip = -1 if side == "R" else 1
    if kind == "paw":
        body = [ellipse(8, 0, 15, 14, "skin", "ink", 3.5),
                line("M15,%s Q21,%s 22,%s" % (n(-4 * flip), n(-1 * flip), n(4 * flip)), "ink-soft", 2.5)]
    else:  # open palm, fingers together, thumb out
        palm = "M-2,-14 C8,-19 28,-19 36,-10 C41,-4 41,6 36,11 C28,19 8,19 -2,15 Z"
        body = [ellipse(12, -17 * flip, 10, 6.5, "skin", "ink", 3.5,
                        extra='transform="rotate(%s 12 %s)"' % (n(-40 * flip), n(-17 * flip))),
                shape(palm, "skin", "ink", 3.5),
                line("M27,%s L38,%s" % (n(-5 * flip), n(-5 * flip)), "ink-soft", 2.5),
                line("M27,%s L38,%s" % (n(3 * flip), n(3 * flip)), "ink-soft", 2.5),
                line("M25,%s L35,%s" % (n(10 * flip), n(11 * flip)), "ink-soft", 2.5)]
    return group(body, "translate(%s %s) rotate(%s)" % (n(wrist[0]), n(wrist[1]), n(ang)))


def sleeve(joints, side, shade):
    widths = [46, 42, 42]
    d = tube_d(joints, widths, 0.22, 0.35)
    out = [shape(d, "sweater", None)]
    if shade:
        out.append(shape(tube_d(joints, [18, 16, 14], 0.2, 0.2), "sweater-shade", None,
                         extra='transform="translate(7 2)"'))
    out.append(shape(d, None, "ink", 4))
    w = joints[-1]
    t = norm((w[0] - joints[-2][0], w[1] - joints[-2][1]))
    ang = math.degrees(math.atan2(t[1], t[0]))
    cx, cy = w[0] + t[0] * 2, w[1] + t[1] * 2
    cuff = [rect(-9, -23, 18, 46, "sweater-shade", 8, "ink", 3.5),
            line("M-2,-15 L-2,15", "ink-soft", 2.5), line("M4,-13 L4,13", "ink-soft", 2.5)]
    out.append(group(cuff, "translate(%s %s) rotate(%s)" % (n(cx), n(cy), n(ang))))
    return out, (w[0] + t[0] * 9, w[1] + t[1] * 9), t


def arm(spec, side):
    joints, kind, layer = arm_joints(spec, side)
    out, wrist, t = sleeve(joints, side, side == "R")
    return layer, [hand(wrist, t, kind, side)] + out


def legs(name):
    spec = LEGS[name]
    out = []
    for side in ("L", "R"):
        (hx, hy), (kx, ky), foot = spec[side]
        joints = [(hx, hy - LIFT), (kx, ky - LIFT / 2), foot]
        d = tube_d(joints, [46, 42, 38], 0.3, 0.3)
        out.append(shape(d, "trousers", None))
        if side == "R":
            out.append(shape(tube_d(joints, [14, 12, 10], 0.2, 0.2), "trousers-shade", None,
                             extra='transform="translate(10 0)"'))
        out.append(shape(d, None, "ink", 4))
    for side in ("L", "R"):
        fx, fy = spec[side][-1]
        lifted = spec["lift"][0 if side == "L" else 1]
        dx = -4 if side == "L" else 4
        rot = (-10 if side == "L" else 10) if lifted else 0
        shoe = [shape("M-26,4 C-28,-10 -14,-16 0,-16 C16,-16 28,-8 28,6 C28,14 18,16 0,16 C-16,16 -26,14 -26,4 Z",
                      "shoes", "ink", 4),
                line("M-14,-9 Q0,-13 14,-8", "wood", 3)]
        out.append(group(shoe, "translate(%s %s) rotate(%s)" % (n(fx + dx), n(fy + 10), n(rot))))
    return out


SWEATER = ("M112,268 C122,248 152,240 180,240 C208,240 238,248 248,268 C256,300 262,360 264,404 "
           "C265,426 256,438 240,438 L120,438 C104,438 95,426 96,404 C98,360 104,300 112,268 Z")


def torso():
    out = [shape(SWEATER, "sweater", None),
           shape("M244,262 C254,290 260,350 262,404 C263,424 255,437 240,437 L230,437 "
                 "C240,420 244,380 242,330 C241,300 241,280 244,262 Z", "sweater-shade", None),
           shape("M97,414 C140,419 220,419 263,414 L264,420 C262,432 254,438 240,438 L120,438 "
                 "C106,438 98,432 96,420 Z", "sweater-shade", None),
           shape(SWEATER, None, "ink", 4),
           line("M97,414 C140,419 220,419 263,414", "ink-soft", 3)]
    for x in range(110, 252, 14):
        out.append(line("M%d,422 L%d,432" % (x, x), "ink-soft", 2.5))
    out += [shape(drop_d(150, 324, 9), "rain", "ink", 3),
            ellipse(147, 322, 2.6, 3.2, "sky-pale", None),
            # folds where the big sleeves meet the body
            line("M124,300 Q132,318 130,336", "ink-soft", 2.5),
            line("M236,300 Q228,318 230,336", "ink-soft", 2.5)]
    return out


def collar():
    return [shape("M164,200 L196,200 L198,242 L162,242 Z", "skin-shade", None),
            shape("M138,250 C138,232 160,224 180,224 C200,224 222,232 222,250 "
                  "C222,265 202,272 180,272 C158,272 138,265 138,250 Z", "sweater", "ink", 4),
            shape("M200,228 C214,232 222,240 222,250 C222,262 210,270 196,271 C206,262 210,246 200,228 Z",
                  "sweater-shade", None),
            line("M146,254 C160,263 200,263 214,254", "ink-soft", 3),
            line("M150,243 C162,250 198,250 210,243", "ink-soft", 2.5)]


def scarf(wind):
    tail = [(206, 262), (214, 302), (218 + wind, 346)]
    out = [shape(tube_d(tail, [32, 32, 30], 0.25, 0.3), "scarf", "ink", 4)]
    for t0, t1 in ((0.3, 0.42), (0.58, 0.7)):
        a = lerp_pt(tail[1], tail[2], t0)
        b = lerp_pt(tail[1], tail[2], t1)
        out.append(shape(tube_d([a, b], [30, 30], 0.05, 0.05), "cream", None))
    end = tail[2]
    for i in range(4):
        d = "M%s,%s l%s,11" % (n(end[0] - 10 + i * 7), n(end[1] + 14), n(wind * 0.2 - 1 + i * 0.6))
        out.append(line(d, "ink", 7))
        out.append(line(d, "scarf", 3))
    out += [shape("M126,246 C128,226 156,219 180,219 C204,219 232,226 234,246 "
                  "C236,268 206,276 180,276 C154,276 124,268 126,246 Z", "scarf", "ink", 4),
            shape("M206,222 C224,226 234,236 234,246 C235,262 222,272 204,275 C214,262 216,238 206,222 Z",
                  "scarf-shade", None),
            shape("M150,224 C146,240 146,258 152,273 L164,275 C158,258 158,240 162,221 Z", "cream", None),
            shape("M126,246 C128,226 156,219 180,219 C204,219 232,226 234,246 "
                  "C236,268 206,276 180,276 C154,276 124,268 126,246 Z", None, "ink", 4),
            line("M140,256 C160,266 204,266 222,256", "scarf-shade", 3)]
    return out

# ------------------------------------------------------------------ the head

FACE = "M-74,-14 C-74,-62 -40,-80 0,-80 C40,-80 74,-62 74,-14 C74,36 44,80 0,80 C-44,80 -74,36 -74,-14 Z"
BACK_HAIR = ("M-86,16 C-97,-40 -72,-112 0,-114 C72,-112 97,-40 86,16 C80,24 72,22 70,10 L-70,10 "
             "C-72,22 -80,24 -86,16 Z")
AHOGE = "M-4,-108 C-12,-136 12,-158 33,-143 C43,-135 39,-118 27,-121 C31,-129 27,-137 17,-135 C7,-131 7,-119 11,-106 Z"


def fringe_d():
    # clockwise from the tip of the left side lock; the locks sweep to the left
    pts = "M-80,32 C-92,0 -90,-52 -62,-88 C-36,-114 32,-118 62,-94 C86,-74 93,-30 84,26 "
    pts += "Q76,6 71,-22 "
    locks = [(58, -20), (47, -46), (30, -24), (15, -50), (-4, -27), (-20, -50), (-38, -24), (-53, -44)]
    for i, (x, y) in enumerate(locks):
        if i % 2 == 0:     # to a tip: the lock curls down-left
            px, py = locks[i - 1] if i else (71, -22)
            pts += "Q%s %s " % (pt((px - 2, (py + y) / 2 + 10)), pt((x, y)))
        else:              # back up into the notch
            pts += "Q%s %s " % (pt((x + 6, y + 10)), pt((x, y)))
    pts += "Q-70,-12 -80,32 Z"
    return pts


def eye(cx, cy, kind, look, side):
    lx, ly = look
    out = []
    outer = -1 if side == "L" else 1
    if kind in ("open", "sparkle", "soft", "averted", "half"):
        ry = {"open": 13, "sparkle": 14, "soft": 12, "averted": 11.5, "half": 12}[kind]
        rx = 11 if kind == "sparkle" else 10
        ex, ey = cx + lx, cy + ly
        out.append(ellipse(ex, ey, rx, ry, "ink", None))
        out.append(ellipse(ex - 0.5, ey + ry * 0.45, rx * 0.62, ry * 0.36, "hair-shade", None))
        hr = 5 if kind == "sparkle" else 4.2
        out.append(ellipse(ex - 3 + lx * 0.2, ey - 5, hr, hr, "paper", None))
        out.append(ellipse(ex + 3.5, ey + 4.5, 2, 2, "paper", None))
        if kind == "sparkle":
            out.append(sparkle(ex + 4, ey - 7, 4, "paper", stroke=None))
        lid = {"open": None, "sparkle": None, "soft": -5, "averted": -4, "half": 1}[kind]
        if lid is not None:
            out.append(shape("M%s L%s L%s Q%s %s Z" % (
                pt((cx - 15, cy - 18)), pt((cx + 15, cy - 18)), pt((cx + 15, cy + lid)),
                pt((cx, cy + lid - 5)), pt((cx - 15, cy + lid))), "skin", None))
            out.append(line("M%s Q%s %s" % (pt((cx - 12, cy + lid + 0.5)), pt((cx, cy + lid - 4.5)),
                                            pt((cx + 12, cy + lid + 0.5))), "ink", 3.5))
            out.append(line("M%s l%s,-3" % (pt((cx + outer * 12, cy + lid)), n(outer * 4)), "ink", 3))
        else:
            out.append(line("M%s l%s,-4" % (pt((cx + outer * 9, cy - 9)), n(outer * 5)), "ink", 3))
    elif kind == "closed":
        out.append(line("M%s Q%s %s" % (pt((cx - 12, cy + 2)), pt((cx, cy + 10)), pt((cx + 12, cy + 2))), "ink", 3.5))
        out.append(line("M%s l%s,-2" % (pt((cx + outer * 12, cy + 2)), n(outer * 4)), "ink", 3))
    elif kind == "happy":
        out.append(line("M%s Q%s %s" % (pt((cx - 12, cy + 6)), pt((cx, cy - 9)), pt((cx + 12, cy + 6))), "ink", 4))
    return out


BROWS = {
    "neutral": ((-41, -12), (-30, -16), (-19, -13)),
    "worried": ((-42, -8), (-32, -11), (-21, -18)),
    "raised": ((-42, -17), (-30, -23), (-18, -18)),
    "relaxed": ((-41, -11), (-30, -15), (-19, -12)),
    "happy": ((-42, -14), (-30, -21), (-18, -16)),
}

MOUTHS = {
    "tiny": [("l", "M-4,50 L4,50")],
    "wobbly": [("l", "M-9,51 Q-4,47 0,50 Q4,53 9,50")],
    "flat": [("l", "M-8,50 Q0,52 8,50")],
    "smile_small": [("l", "M-9,48 Q0,55 9,48")],
    "smile": [("l", "M-14,46 Q0,59 14,46")],
    "cat": [("l", "M-13,47 Q-7,55 0,49 Q7,55 13,47")],
    "open_smile": [("f", "M-14,46 Q0,48 14,46 Q12,64 0,65 Q-12,64 -14,46 Z"), ("t", (0, 59, 7, 4))],
    "grin": [("f", "M-19,44 Q0,48 19,44 Q16,68 0,69 Q-16,68 -19,44 Z"), ("t", (0, 62, 9, 5))],
    "talk_a": [("f", "M-8,46 Q0,44 8,46 Q10,58 0,61 Q-10,58 -8,46 Z"), ("t", (0, 56, 5, 3))],
    "talk_e": [("f", "M-12,47 Q0,45 12,47 Q10,57 0,58 Q-10,57 -12,47 Z")],
    "talk_o": [("f", "M-5,46 Q0,44 5,46 Q7,53 0,56 Q-7,53 -5,46 Z")],
    "o_small": [("f", "M-4,47 Q0,45 4,47 Q5,52 0,54 Q-5,52 -4,47 Z")],
}


def mouth(name):
    out = []
    for kind, d in MOUTHS[name]:
        if kind == "l":
            out.append(line(d, "ink", 3.5))
        elif kind == "f":
            out.append(shape(d, "mouth", "ink", 3.5))
        else:
            x, y, rx, ry = d
            out.append(ellipse(x, y, rx, ry, "blush", None))
    return out


def blush(level):
    if not level:
        return []
    op = {1: 0.4, 2: 0.55, 3: 0.7}[level]
    out = []
    for s in (-1, 1):
        cx = 47 * s
        out.append(ellipse(cx, 34, 14, 8, "blush", None, opacity=op))
        if level == 3:
            for i in range(3):
                x = cx - 7 + i * 7
                out.append(line("M%s,38 L%s,30" % (n(x - 2), n(x + 2)), "mouth", 2.5))
    return out


def head(pose):
    eyes = pose.eyes if isinstance(pose.eyes, tuple) else (pose.eyes, pose.eyes)
    out = [shape(BACK_HAIR, "hair-shade", "ink", 4)]
    for s in (-1, 1):
        out.append(ellipse(75 * s, 12, 11, 15, "skin", "ink", 3.5))
        out.append(line("M%s,6 Q%s,12 %s,19" % (n(77 * s), n(72 * s), n(76 * s)), "skin-shade", 3))
    out += [shape(FACE, "skin", None),
            shape("M56,-46 C70,-26 74,0 72,18 C68,52 44,76 12,80 C42,64 60,34 62,4 C63,-16 61,-32 56,-46 Z",
                  "skin-shade", None),
            shape(FACE, None, "ink", 4)]
    out += blush(pose.blush)
    out += eye(-30, 12, eyes[0], pose.look, "L")
    out += eye(30, 12, eyes[1], pose.look, "R")
    out.append(line("M-1,31 Q3,34 6,30", "ink-soft", 3))
    out += mouth(pose.mouth)
    out += [shape(AHOGE, "hair", "ink", 3.5),
            shape(fringe_d(), "hair", "ink", 4),
            shape("M-62,-66 C-44,-92 -12,-102 20,-100 C-8,-94 -38,-82 -54,-58 Z", "hair-light", None),
            line("M15,-50 Q10,-70 -2,-84", "hair-shade", 3),
            line("M47,-46 Q46,-64 38,-78", "hair-shade", 3),
            line("M-20,-50 Q-24,-66 -36,-76", "hair-shade", 3)]
    a, c, b = BROWS[pose.brows]
    for m in (1, -1):
        out.append(line("M%s Q%s %s" % (pt((a[0] * m, a[1])), pt((c[0] * m, c[1])), pt((b[0] * m, b[1]))),
                        "ink", 3.5))
    if "sweat" in pose.extras:
        out.append(shape(drop_d(84, -34, 7), "mist", "ink", 3))
    if "shy" in pose.extras:
        for i, (x, y) in enumerate(((92, -8), (98, 8), (94, 24))):
            out.append(line("M%s,%s l9,%s" % (n(x), n(y), n(-3 + i * 3)), "ink-soft", 3))
    return out


def _line_now():
    return _line[-1]


def head_group(pose, scale=HEAD_SCALE):
    hx, hy = HEAD
    with line_scale(_line_now() / scale):
        parts = head(pose)
    return group(parts, "translate(%s %s) rotate(%s) scale(%s) translate(%s %s)" % (
        n(NECK[0]), n(NECK[1] - pose.bob), n(pose.tilt), n(scale), n(hx - NECK[0]), n(hy - NECK[1])))


def floaters(pose):
    out = []
    for e in pose.extras:
        if isinstance(e, tuple) and e[0] == "hearts":
            phase = e[1]
            for i, (x, y, s) in enumerate(((290, 118, 15), (70, 168, 12), (304, 232, 10))):
                k = (phase + i * 0.37) % 1.0
                op = 1.0 if k < 0.7 else max(0.0, (1.0 - k) / 0.3)
                out.append(heart(x + math.sin(k * 6.28) * 5, y - k * 50, s * (0.8 + 0.3 * k),
                                 "blush", 3, op if op < 1 else None))
        if e == "sparkles":
            out += [sparkle(70, 110, 9), sparkle(296, 90, 7), sparkle(300, 200, 5)]
        if e == "note":
            out.append(shape("M286,104 l0,-26 l14,-4 l0,24", None, "ink", 3))
            out.append(ellipse(281, 106, 6, 4.5, "ink", None, extra='transform="rotate(-20 281 106)"'))
            out.append(ellipse(295, 102, 6, 4.5, "ink", None, extra='transform="rotate(-20 295 102)"'))
    return out


def figure(pose, behind=(), front=(), upper_front=(), upper_behind=()):
    """One standing frame (360 x 560). behind/front: extra fragments drawn
    before everything / after everything; upper_behind and upper_front move
    with the body (props held in the hands)."""
    out = list(behind)
    if pose.ground == "shadow":
        out.append(ellipse(180, FEET_Y - 1, 96, 11, "ink", None, opacity=0.15))
    elif pose.ground == "grass":
        out += grass()
    out += legs(pose.legs)
    layers = {"back": [], "mid": []}
    for side in ("L", "R"):
        layer, parts = arm(pose.arms, side)
        layers[layer] += parts
    upper = list(upper_behind) + layers["back"] + torso() + collar()
    if pose.scarf:
        upper += scarf(pose.wind)
    upper += layers["mid"]
    if pose.arms == "heart":
        upper.append(heart(180, 296, 13, "blush", 3.5))
    upper.append(head_group(pose))
    upper += list(upper_front)
    out.append(group(upper, "translate(0 %s)" % n(-pose.breath - LIFT)))
    out += floaters(pose)
    out += list(front)
    body = group(out, "rotate(%s 180 %d)" % (n(pose.sway), FEET_Y)) if pose.sway else group(out)
    return body


def grass():
    out = [ellipse(180, 541, 156, 13, "leaf", "ink", 3.5),
           shape("M64,546 C120,552 240,552 296,546 C286,551 250,553 180,553 C110,553 74,551 64,546 Z",
                 "leaf-dark", None)]
    for x, y in ((62, 540), (112, 534), (250, 533), (298, 541), (200, 552)):
        out.append(line("M%d,%d l-5,-11 M%d,%d l1,-14 M%d,%d l6,-10" % (x - 3, y, x, y, x + 3, y), "leaf-dark", 3))
    for x, y in ((96, 545), (272, 545)):
        out.append(ellipse(x, y, 4, 4, "paper", "ink", 2.5))
    return out

# ------------------------------------------------------------------ portrait


def portrait(pose, extra=()):
    body = torso() + collar()
    for side in ("L", "R"):
        _, parts = arm("down", side)
        body = parts + body if side == "L" else body + parts
    s = 0.68
    with line_scale(1 / s):
        inner = group(body + [head_group(pose, 1.0)], "translate(100 110) scale(%s) translate(-180 -150)" % n(s))
    return group([inner] + list(extra))


# ------------------------------------------------------------------ the sheets

LEVEL_FACES = [
    # 0: shy, eyes down and away, a drop of nervous sweat
    Pose(eyes="averted", look=(-5, 3), brows="worried", mouth="tiny", tilt=-4, extras=("sweat",)),
    # 1: still shy, glancing away, first faint blush
    Pose(eyes="averted", look=(5, 2), brows="worried", mouth="wobbly", blush=1, tilt=3),
    # 2: a cautious look at you from the side
    Pose(eyes="soft", look=(-4, 0), brows="neutral", mouth="flat", tilt=-2),
    # 3: looking at you, reserved
    Pose(eyes="open", look=(0, 0), brows="neutral", mouth="flat"),
    # 4: a small smile
    Pose(eyes="open", look=(0, 0), brows="relaxed", mouth="smile_small", tilt=2),
    # 5: smiling, a little flustered
    Pose(eyes="open", look=(0, 0), brows="relaxed", mouth="smile", blush=1, tilt=3),
    # 6: gentle, half-lidded warmth
    Pose(eyes="soft", look=(0, 1), brows="relaxed", mouth="smile", blush=1, tilt=-3),
    # 7: laughing a little
    Pose(eyes="open", look=(0, 0), brows="happy", mouth="open_smile", blush=1, tilt=2),
    # 8: beaming
    Pose(eyes="sparkle", brows="happy", mouth="smile", blush=2, tilt=6),
    # 9: eyes closed with joy
    Pose(eyes="happy", brows="happy", mouth="smile", blush=2, tilt=-4),
    # 10: playful wink
    Pose(eyes=("open", "happy"), brows="happy", mouth="cat", blush=2, tilt=6),
    # 11: delighted
    Pose(eyes="sparkle", brows="raised", mouth="grin", blush=2, tilt=-3),
    # 12: blushing, closed-eye grin
    Pose(eyes="happy", brows="happy", mouth="grin", blush=3, tilt=5),
    # 13: happiest, hearts
    Pose(eyes="sparkle", brows="happy", mouth="grin", blush=3, tilt=-5),
]


def face_sheet():
    frames = []
    for lv, pose in enumerate(LEVEL_FACES):
        extra = []
        if lv == 12:
            extra = [heart(170, 30, 9, "blush", 3)]
        if lv == 13:
            extra = [heart(24, 44, 10, "blush", 3), heart(176, 26, 12, "blush", 3), sparkle(178, 70, 7)]
        if lv == 11:
            extra = [sparkle(28, 40, 8), sparkle(176, 34, 6)]
        frames.append(portrait(pose, extra))
    return write_sheet("UI/Char", "face", 200, 200, frames)


def blink_set(base, half="half", closed="closed"):
    return [replace(base, eyes=half), replace(base, eyes=closed)]


def idle_sheets():
    clips = {}
    # levels 0-1: shy, hands together, a glance at you and quickly away
    b = Pose(arms="together", eyes="averted", look=(-5, 3), brows="worried", mouth="tiny", tilt=-3)
    frames = [b, replace(b, breath=2, tilt=-2)] + blink_set(b) + [
        replace(b, eyes="open", look=(0, 0), brows="worried", mouth="wobbly", blush=1, tilt=-1),
        replace(b, look=(6, 3), mouth="wobbly", blush=2, tilt=-5, extras=("shy",))]
    sheet = write_sheet("UI/Char", "char_12", FRAME_W, FRAME_H, [figure(p) for p in frames])
    clips["char_12"] = (sheet, [(0, 1.8), (1, 0.9), (0, 0.7), (2, 0.05), (3, 0.09), (2, 0.05), (0, 1.5),
                                (4, 0.45), (5, 1.2), (0, 1.0), (1, 0.9), (0, 0.6)])

    # levels 2-3: reserved, arms down, sleeves over the hands
    b = Pose(arms="down", eyes="open", look=(-3, 1), brows="neutral", mouth="flat", sway=-0.8)
    frames = [b, replace(b, breath=2.5, sway=0)] + blink_set(b) + [
        replace(b, look=(0, 0), mouth="smile_small", sway=0.8),
        replace(b, look=(3, 1), sway=1.2, tilt=2)]
    sheet = write_sheet("UI/Char", "char_34", FRAME_W, FRAME_H, [figure(p) for p in frames])
    clips["char_34"] = (sheet, [(0, 1.6), (1, 1.0), (0, 0.8), (2, 0.05), (3, 0.09), (2, 0.05), (0, 1.2),
                                (4, 1.4), (5, 0.9), (1, 0.7), (0, 0.8)])

    # levels 4-5: friendly; now and then a bashful scratch of the head
    b = Pose(arms="down", eyes="open", brows="relaxed", mouth="smile_small", blush=1, tilt=2)
    scratch = replace(b, arms="scratch", mouth="smile", tilt=5, blush=1)
    frames = [b, replace(b, breath=2.5)] + blink_set(b) + [
        replace(b, arms="scratch_mid", tilt=3),
        replace(scratch, eyes="happy"),
        scratch]
    sheet = write_sheet("UI/Char", "char_56", FRAME_W, FRAME_H, [figure(p) for p in frames])
    clips["char_56"] = (sheet, [(0, 1.8), (1, 1.0), (0, 0.6), (2, 0.05), (3, 0.09), (2, 0.05), (0, 1.4),
                                (4, 0.12), (5, 0.9), (6, 0.8), (4, 0.12), (0, 0.6), (1, 1.0), (0, 0.5)])

    # levels 6-8: warm, hands behind the back, swaying side to side
    b = Pose(arms="behind", eyes="open", brows="relaxed", mouth="smile", blush=1)
    frames = [replace(b, sway=-2, tilt=-2), replace(b, breath=2), replace(b, sway=2, tilt=3),
              replace(b, sway=2, tilt=3, eyes="half"), replace(b, sway=2, tilt=3, eyes="closed"),
              replace(b, eyes="happy", mouth="open_smile", breath=1)]
    sheet = write_sheet("UI/Char", "char_78", FRAME_W, FRAME_H, [figure(p) for p in frames])
    clips["char_78"] = (sheet, [(0, 1.2), (1, 0.45), (2, 1.2), (3, 0.05), (4, 0.09), (3, 0.05), (2, 0.6),
                                (1, 0.45), (0, 1.0), (1, 0.45), (5, 1.1), (1, 0.45)])

    # levels 9-10: cheerful, bouncing, a little wave
    b = Pose(arms="down", eyes="open", brows="happy", mouth="open_smile", blush=1)
    frames = [b, replace(b, breath=4, bob=1)] + blink_set(b) + [
        replace(b, arms="wave_low_a", tilt=3), replace(b, arms="wave_low_b", tilt=3),
        replace(b, arms="wave_low_a", tilt=3, eyes="happy", blush=2)]
    sheet = write_sheet("UI/Char", "char_101", FRAME_W, FRAME_H, [figure(p) for p in frames])
    clips["char_101"] = (sheet, [(0, 1.4), (1, 0.3), (0, 0.3), (1, 0.3), (0, 1.0), (2, 0.05), (3, 0.09),
                                 (2, 0.05), (0, 0.8), (4, 0.22), (5, 0.22), (4, 0.22), (5, 0.22), (6, 0.7),
                                 (0, 0.6)])

    # levels 11-12: very fond, hands at the chest, rocking his head
    b = Pose(arms="clasp_chest", eyes="happy", brows="happy", mouth="cat", blush=2)
    look = replace(b, eyes="open", mouth="grin", tilt=0)
    frames = [replace(b, tilt=5), replace(b, breath=2.5), replace(b, tilt=-5), look,
              replace(look, eyes="half"), replace(look, eyes="closed")]
    sheet = write_sheet("UI/Char", "123", FRAME_W, FRAME_H, [figure(p) for p in frames])
    clips["123"] = (sheet, [(0, 1.1), (1, 0.45), (2, 1.1), (1, 0.45), (0, 0.8), (3, 1.3), (4, 0.05),
                            (5, 0.09), (4, 0.05), (3, 0.8), (1, 0.45)])

    # level 13: happiest, a heart in his hands and hearts rising around him
    b = Pose(arms="heart", eyes="sparkle", brows="happy", mouth="grin", blush=3)
    frames = [replace(b, extras=(("hearts", 0.0),)), replace(b, breath=2.5, extras=(("hearts", 0.33),)),
              replace(b, tilt=3, extras=(("hearts", 0.66),)), replace(b, eyes="half", extras=(("hearts", 0.0),)),
              replace(b, eyes="closed", extras=(("hearts", 0.0),)),
              replace(b, eyes="happy", tilt=5, breath=1, extras=(("hearts", 0.5),)),
              replace(b, eyes=("open", "happy"), mouth="cat", tilt=6, extras=(("hearts", 0.83),))]
    sheet = write_sheet("UI/Char", "144", FRAME_W, FRAME_H, [figure(p) for p in frames])
    clips["144"] = (sheet, [(0, 0.5), (1, 0.5), (2, 0.5), (0, 0.5), (1, 0.5), (2, 0.5), (0, 0.3),
                            (3, 0.05), (4, 0.09), (3, 0.05), (0, 0.4), (5, 0.9), (6, 0.9), (5, 0.5)])
    return clips


def talk_sheets():
    clips = {}
    b = Pose(arms="gesture", eyes="open", brows="neutral", mouth="smile_small")
    frames = [b, replace(b, mouth="talk_a", breath=1), replace(b, mouth="talk_e"),
              replace(b, mouth="talk_o", arms="gesture_up", breath=1),
              replace(b, mouth="talk_a", arms="gesture_up", brows="raised"),
              replace(b, mouth="talk_e", eyes="closed")]
    sheet = write_sheet("UI/Char", "talk1", FRAME_W, FRAME_H, [figure(p) for p in frames])
    clips["talk1"] = (sheet, [(0, 0.16), (1, 0.14), (2, 0.12), (1, 0.14), (0, 0.12), (3, 0.14), (4, 0.16),
                              (2, 0.12), (5, 0.12), (1, 0.14), (0, 0.2)])

    b = Pose(arms="clasp_chest", eyes="sparkle", brows="happy", mouth="open_smile", blush=3)
    frames = [b, replace(b, mouth="talk_a", breath=1.5), replace(b, mouth="grin", eyes="happy", tilt=4),
              replace(b, mouth="talk_e", tilt=2), replace(b, mouth="talk_o", breath=1.5, extras=("note",)),
              replace(b, mouth="cat", eyes=("open", "happy"), tilt=5)]
    sheet = write_sheet("UI/Char", "talk2", FRAME_W, FRAME_H, [figure(p) for p in frames])
    clips["talk2"] = (sheet, [(0, 0.14), (1, 0.14), (3, 0.12), (1, 0.14), (2, 0.2), (4, 0.14), (3, 0.12),
                              (1, 0.14), (5, 0.22), (0, 0.14)])
    return clips


def bye_sheet():
    b = Pose(arms="down", eyes="open", brows="relaxed", mouth="smile")
    frames = [b, replace(b, arms="wave_mid", tilt=2),
              replace(b, arms="wave_a", tilt=3, mouth="open_smile"),
              replace(b, arms="wave_b", tilt=3, mouth="open_smile"),
              replace(b, arms="wave_a", tilt=4, eyes="happy", mouth="smile", blush=1)]
    sheet = write_sheet("UI/Char", "bye", FRAME_W, FRAME_H, [figure(p) for p in frames])
    return {"bye": (sheet, [(0, 0.15), (1, 0.12), (2, 0.22), (3, 0.22), (2, 0.22), (3, 0.22), (2, 0.22),
                            (3, 0.22), (4, 1.2)], False)}


def park_sheets():
    clips = {}
    b = Pose(arms="down", eyes="open", brows="relaxed", mouth="smile_small", blush=1, scarf=True, ground="grass")
    frames = [b, replace(b, breath=2.5, wind=3)] + blink_set(b) + [
        replace(b, look=(2, -4), brows="raised", mouth="smile", tilt=-4, wind=6),
        replace(b, look=(2, -4), brows="raised", mouth="open_smile", tilt=-5, wind=9, breath=1)]
    sheet = write_sheet("UI/Char", "char_park", FRAME_W, FRAME_H, [figure(p) for p in frames])
    clips["char_park"] = (sheet, [(0, 1.6), (1, 1.0), (0, 0.8), (2, 0.05), (3, 0.09), (2, 0.05), (0, 1.2),
                                  (4, 0.9), (5, 0.7), (4, 0.5), (1, 0.8), (0, 0.6)])

    b = Pose(arms="gesture", eyes="open", brows="relaxed", mouth="smile_small", scarf=True, ground="grass")
    frames = [b, replace(b, mouth="talk_a", breath=1, wind=3), replace(b, mouth="talk_e", wind=5),
              replace(b, mouth="talk_o", arms="gesture_up", breath=1, wind=3),
              replace(b, mouth="open_smile", arms="gesture_up", eyes="happy", blush=1)]
    sheet = write_sheet("UI/Char", "char_park_talk", FRAME_W, FRAME_H, [figure(p) for p in frames])
    clips["char_park_talk"] = (sheet, [(0, 0.16), (1, 0.14), (2, 0.12), (1, 0.14), (0, 0.12), (3, 0.14),
                                       (4, 0.2), (2, 0.12), (1, 0.14), (0, 0.18)])
    return clips


def main():
    print("sheet UI/Char/face(200x200)", face_sheet())
    clips = {}
    clips.update(idle_sheets())
    clips.update(talk_sheets())
    clips.update(bye_sheet())
    clips.update(park_sheets())
    for name, spec in clips.items():
        sheet, timeline = spec[0], spec[1]
        loop = spec[2] if len(spec) > 2 else True
        length = write_clip(name, sheet, timeline, loop)
        print("clip Anim/%-15s %5.2f s  %s%s" % (name, length, sheet, "" if loop else "  (once)"))


if __name__ == "__main__":
    main()
