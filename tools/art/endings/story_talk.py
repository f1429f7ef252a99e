"""Ending 1, the first talks: awkward at first, then a little easier, and
the hope that one day they will feel easy."""

from kit import *          # noqa: F401,F403
from pages import page


def balloon(cx, cy, w, h, tail_x, tail_y, fill="paper"):
    """A speech balloon with its tail pointing at (tail_x, tail_y)."""
    d = rrect_d(cx - w / 2, cy - h / 2, w, h, h * 0.45)
    tx0 = max(cx - w / 2 + 30, min(cx + w / 2 - 60, tail_x - 16))
    tail = "M%s L%s L%s Z" % (pt((tx0, cy + h / 2 - 6)), pt((tail_x, tail_y)), pt((tx0 + 34, cy + h / 2 - 6)))
    return [shape(tail, fill, "ink", 4), shape(d, fill, "ink", 4),
            shape("M%s L%s" % (pt((tx0 + 3, cy + h / 2 - 2)), pt((tx0 + 31, cy + h / 2 - 2))), None, fill, 6)]


def dots(cx, cy, k=3, r=7, gap=24, color="ink-soft"):
    return [ellipse(cx + (i - (k - 1) / 2) * gap, cy, r, r, color, None) for i in range(k)]


def room_day(defs, phase):
    out, floor = attic(defs, True, phase, False, (70, 120, 250, 400))
    return out


@page("endTalk", 1, [(0, 1.4), (1, 0.06), (2, 0.1), (1, 0.06), (0, 1.0), (3, 0.9)])
def talk1(k, defs):
    out = room_day(defs, 0)
    out.append(ellipse(380, 708, 110, 12, "ink", None, opacity=0.15))
    eyes = {0: "averted", 1: "half", 2: "closed", 3: "averted"}[k]
    pose = Pose(arms="together", eyes=eyes, look=(-5, 3) if k != 3 else (5, 2), brows="worried",
                mouth="tiny" if k != 3 else "wobbly", blush=1 if k == 3 else 0, tilt=-4 if k != 3 else 3,
                extras=("sweat",) if k != 3 else ("shy",), ground="")
    out.append(him(pose, 380, 712, 0.92))
    # a small table with two cups, one for the visitor
    out.append(rect(40, 560, 210, 24, "wood-light", 10, "ink", 4))
    for x in (70, 220):
        out.append(rect(x - 8, 584, 16, 140, "wood", 6, "ink", 4))
    out += mug(105, 560, 0.9, "cream", k % 2)
    out += mug(190, 560, 0.9, "mist", (k + 1) % 2, deco="drop")
    out += balloon(500, 130, 180, 96, 440, 230)
    out += dots(500, 130)
    return out


@page("endTalk", 2, [(0, 0.16), (1, 0.14), (2, 0.14), (1, 0.12), (0, 0.2), (3, 0.5), (1, 0.14), (2, 0.12)])
def talk2(k, defs):
    out = room_day(defs, (k % 3) / 3)
    mouth = {0: "talk_a", 1: "talk_e", 2: "talk_o", 3: "smile"}[k]
    pose = Pose(arms="gesture" if k != 2 else "gesture_up", eyes="open" if k != 3 else "happy", look=(2, 0),
                brows="raised" if k == 2 else "neutral", mouth=mouth, blush=1, tilt=2, ground="")
    out.append(him(pose, 330, 830, 1.26))
    out += table_front(570)
    out += teapot(150, 600, 0.9, "rain")
    out += mug(330, 606, 1.0, "cream", k % 3)
    out += mug(470, 606, 1.0, "mist", (k + 1) % 3, deco="drop")
    # what they talked about: rain, books, the leak that plays a tune
    out += balloon(140, 150, 170, 120, 230, 300)
    out.append(shape(drop_d(140, 162, 22), "rain", "ink", 3.5))
    out += balloon(500, 120, 190, 120, 420, 260)
    out.append(book_closed(500, 122, 80, 60, "blush", -8))
    note = [line("M548,%s l0,-30 l16,-5 l0,28" % n(246 - k * 3), "ink", 3.5),
            ellipse(543, 248 - k * 3, 7, 5, "ink", None, extra='transform="rotate(-20 543 %s)"' % n(248 - k * 3)),
            ellipse(559, 243 - k * 3, 7, 5, "ink", None, extra='transform="rotate(-20 559 %s)"' % n(243 - k * 3))]
    out += note
    return out


@page("endTalk", 3, [(0, 0.18), (1, 0.18), (2, 0.18)] * 3 + [(3, 0.1), (0, 0.18), (1, 0.18), (2, 0.18)])
def talk3(k, defs):
    out, floor = attic(defs, True, (k % 3) / 3, False, (360, 110, 560, 420))
    eyes = "closed" if k == 3 else "soft"
    pose = Pose(arms="clasp_chest", eyes=eyes, look=(0, 1), brows="relaxed", mouth="smile", blush=2, tilt=-5,
                ground="")
    out.append(him(pose, 230, 830, 1.3))
    # two cups side by side on the sill, both warm
    out += mug(420, 429, 0.75, "cream", k % 3)
    out += mug(500, 429, 0.75, "mist", (k + 1) % 3, deco="drop")
    out += table_front(610)
    out.append(heart(470, 660, 14, "blush", 3))
    return out
