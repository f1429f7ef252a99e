"""Interface pieces of the home scenes: menu bar and buttons, currency panel
and icons, toasts, talk button and balloons, answers, level-up banner, quit
balloons, talk item, the long-absence notice and the rain-gained effect.

Run with /usr/bin/python3 (textpath needs python3-fonttools)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svgkit import *  # noqa: E402,F401,F403

textpath = load_textpath()


def words(s, text, x, y, size, font="sans", fill=INK, anchor="middle"):
    s.raw(textpath.text_element(text, font=font, size=size, x=x, y=y, anchor=anchor, fill=fill))


# ------------------------------------------------------------------ icons --
def drop_shape(s, cx, cy, r, fill, sw=W_MAIN, stroke=INK):
    s.path("M%s %s C%s %s %s %s %s %s A%s %s 0 1 1 %s %s C%s %s %s %s %s %sZ" % (
        f(cx), f(cy - r * 1.6), f(cx + r * 0.25), f(cy - r * 1.1), f(cx + r), f(cy - r * 0.55), f(cx + r), f(cy),
        f(r), f(r), f(cx - r), f(cy),
        f(cx - r), f(cy - r * 0.55), f(cx - r * 0.25), f(cy - r * 1.1), f(cx), f(cy - r * 1.6)), fill=fill, sw=sw, stroke=stroke)


def heart_shape(s, cx, cy, r, fill, sw=W_MAIN):
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(cx), f(cy + r * 0.9),
        f(cx - r * 1.3), f(cy), f(cx - r * 1.1), f(cy - r * 1.1), f(cx - r * 0.5), f(cy - r * 0.95),
        f(cx - r * 0.2), f(cy - r * 0.9), f(cx), f(cy - r * 0.6), f(cx), f(cy - r * 0.45),
        f(cx), f(cy - r * 0.6), f(cx + r * 1.1), f(cy - r * 1.4), f(cx + r * 1.2), f(cy - r * 0.2)), fill=fill, sw=sw)
    # close the right lobe back to the tip
    s.path("M%s %s C%s %s %s %s %s %s" % (f(cx + r * 1.2), f(cy - r * 0.2), f(cx + r * 1.25), f(cy + r * 0.2),
                                           f(cx + r * 0.6), f(cy + r * 0.5), f(cx), f(cy + r * 0.9)), fill=fill, sw=sw)


def heart(s, cx, cy, r, fill=BLUSH, sw=W_MAIN):
    """A plump symmetric heart."""
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(cx), f(cy + r),
        f(cx - r * 0.4), f(cy + r * 0.65), f(cx - r * 1.15), f(cy + r * 0.2), f(cx - r * 1.1), f(cy - r * 0.35),
        f(cx - r * 1.05), f(cy - r * 1.0), f(cx - r * 0.2), f(cy - r * 1.05), f(cx), f(cy - r * 0.5),
        f(cx + r * 0.2), f(cy - r * 1.05), f(cx + r * 1.05), f(cy - r * 1.0), f(cx + r * 1.1), f(cy - r * 0.35),
        f(cx + r * 1.15), f(cy + r * 0.2), f(cx + r * 0.4), f(cy + r * 0.65), f(cx), f(cy + r)))
    s.path(d, fill=fill, sw=sw)
    s.path("M%s %s q%s %s %s %s" % (f(cx - r * 0.75), f(cy - r * 0.35), f(r * 0.05), f(-r * 0.4), f(r * 0.4), f(-r * 0.45)),
           stroke=PAPER, sw=max(3, r * 0.18))


def icon_coldrain(s, c, r):
    drop_shape(s, c, c + r * 0.3, r * 0.62, RAIN)
    s.path("M%s %s q%s %s %s %s" % (f(c - r * 0.35), f(c + r * 0.2), f(0), f(r * 0.35), f(r * 0.25), f(r * 0.45)), stroke=PALE, sw=4)


def icon_hotrain(s, c, r):
    drop_shape(s, c, c + r * 0.35, r * 0.58, BLUSH)
    s.path("M%s %s q%s %s %s %s" % (f(c - r * 0.3), f(c + r * 0.25), f(0), f(r * 0.3), f(r * 0.22), f(r * 0.4)), stroke=PAPER, sw=4)
    for dx in (-0.45, 0.45):
        s.path("M%s %s q-5 -6 0 -12 q5 -6 0 -12" % (f(c + r * dx), f(c - r * 0.15)), stroke=GLOW_SHADE, sw=3)


def icon_heart(s, c, r):
    heart(s, c, c + r * 0.05, r * 0.7)


def icon_clover(s, c, r):
    s.path("M%s %s q%s %s %s %s" % (f(c), f(c), f(r * 0.2), f(r * 0.4), f(r * 0.5), f(r * 0.75)), stroke=LEAF_SHADE, sw=5)
    for ang in (0, 90, 180, 270):
        with s.group("rotate(%d %s %s)" % (ang + 45, f(c), f(c))):
            heart(s, c, c - r * 0.38, r * 0.36, fill=LEAF, sw=3)


def icon_diamond(s, c, r):
    t, m, b = c - r * 0.62, c - r * 0.2, c + r * 0.75
    s.poly([(c - r * 0.42, t), (c + r * 0.42, t), (c + r * 0.8, m), (c, b), (c - r * 0.8, m)], fill=MIST, sw=W_MAIN)
    s.poly([(c - r * 0.42, t), (c - r * 0.12, m), (c, b), (c - r * 0.8, m)], fill=PALE, sw=3)
    s.poly([(c + r * 0.42, t), (c + r * 0.12, m), (c, b), (c + r * 0.8, m)], fill=RAIN, sw=3)
    s.line(c - r * 0.8, m, c + r * 0.8, m, stroke=INK, sw=3)


def icon_spade(s, c, r):
    # an upside-down heart with a stem
    with s.group("rotate(180 %s %s)" % (f(c), f(c - r * 0.05))):
        heart(s, c, c - r * 0.05, r * 0.62, fill=LAVENDER)
    s.path("M%s %s L%s %s L%s %s Z" % (f(c), f(c + r * 0.2), f(c + r * 0.3), f(c + r * 0.8), f(c - r * 0.3), f(c + r * 0.8)),
           fill=LAVENDER, sw=3)


ICONS = {"icon_coldrain": icon_coldrain, "icon_hotrain": icon_hotrain, "icon_heart": icon_heart,
         "icon_clover": icon_clover, "icon_diamond": icon_diamond, "icon_spade": icon_spade}


# ------------------------------------------------------------------- menu --
def wood_strip(s, x, y, w, h):
    s.rect(x, y + 6, w, h, rx=h / 2, fill=WOOD_SHADE, stroke=None)
    s.rect(x, y, w, h, rx=h / 2, fill=s.lin([(0, LIGHT_WOOD), (1, WOOD)]), sw=W_MAIN)
    s.line(x + h / 2, y + 12, x + w - h / 2, y + 12, stroke=CREAM, sw=3)
    for gx in range(int(x + 70), int(x + w - 60), 150):
        s.path("M%d %d q30 -6 60 0" % (gx, y + h - 22), stroke=WOOD_SHADE, sw=3)
    # nails at the ends
    s.circle(x + h / 2 - 14, y + h / 2, 5, fill=DARK_WOOD, stroke=None)
    s.circle(x + w - h / 2 + 14, y + h / 2, 5, fill=DARK_WOOD, stroke=None)


def menu_bar():
    s = Svg(700, 140)
    wood_strip(s, 6, 14, 688, 112)
    return s


def menu_tab():
    s = Svg(130, 80)
    s.path("M8 74 V30 Q8 8 30 8 H100 Q122 8 122 30 V74 Z", fill=LIGHT_WOOD, sw=W_MAIN)
    s.path("M44 50 L65 30 L86 50", stroke=INK, sw=6)
    return s


def round_button(draw, base=PAPER, size=110):
    s = Svg(size, size + 8)
    c = size / 2
    s.circle(c, c + 6, c - 6, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.circle(c, c, c - 6, fill=base, sw=W_MAIN)
    s.circle(c, c, c - 16, fill=None, stroke=CREAM_SHADE, sw=3)
    draw(s, c)
    return s


def btn_info(s, c):
    s.circle(c, c, 30, fill=RAIN, sw=W_MAIN)
    s.circle(c, c - 14, 5, fill=PAPER, stroke=None)
    s.rect(c - 5, c - 4, 10, 24, rx=5, fill=PAPER, stroke=None)


def btn_shop(s, c):
    s.path("M%s %s H%s L%s %s H%s Z" % (f(c - 30), f(c - 10), f(c + 30), f(c + 26), f(c + 30), f(c - 26)), fill=BLUSH, sw=W_MAIN)
    s.path("M%s %s q0 -24 %s -24 q%s 0 %s 24" % (f(c - 14), f(c - 10), f(14), f(14), f(14)), stroke=INK, sw=W_MAIN)
    heart(s, c, c + 10, 9, fill=PAPER, sw=3)


def btn_option(s, c):
    teeth = []
    for k in range(16):
        a = k * math.pi / 8
        rr = 32 if k % 2 == 0 else 24
        teeth.append((c + rr * math.cos(a), c + rr * math.sin(a)))
    s.poly(teeth, fill=LIGHT_WOOD, sw=W_MAIN)
    s.circle(c, c, 12, fill=PAPER, sw=W_DETAIL)


def btn_view(s, c):
    # two curved arrows: turn around
    s.path("M%s %s A26 26 0 0 1 %s %s" % (f(c - 26), f(c), f(c + 22), f(c - 14)), stroke=DEEP, sw=7)
    s.path("M%s %s l4 -16 12 12 z" % (f(c + 14), f(c - 8)), fill=DEEP, sw=3)
    s.path("M%s %s A26 26 0 0 1 %s %s" % (f(c + 26), f(c), f(c - 22), f(c + 14)), stroke=BLUSH, sw=7)
    s.path("M%s %s l-4 16 -12 -12 z" % (f(c - 14), f(c + 8)), fill=BLUSH, sw=3)


def btn_home(s, c):
    s.poly([(c - 32, c - 2), (c, c - 30), (c + 32, c - 2)], fill=WOOD, sw=W_MAIN)
    s.rect(c - 24, c - 6, 48, 36, rx=6, fill=CREAM, sw=W_MAIN)
    s.rect(c - 8, c + 8, 16, 22, rx=4, fill=WOOD, sw=W_DETAIL)
    s.circle(c + 15, c + 5, 5, fill=GLOW, sw=2.5)


def currency_panel():
    """Three rows: icon socket on the left, number field on the right."""
    s = Svg(340, 220)
    s.rect(6, 10, 328, 204, rx=28, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.rect(6, 6, 328, 200, rx=28, fill=CREAM, sw=W_MAIN)
    for i in range(3):
        y = 22 + i * 62
        s.circle(50, y + 27, 25, fill=PAPER, sw=W_DETAIL)
        s.rect(88, y + 6, 230, 42, rx=21, fill=PAPER, sw=W_DETAIL)
    return s


def icon(name):
    s = Svg(60, 60)
    ICONS[name](s, 30, 26)
    return s


# ----------------------------------------------------------------- notices --
def paper_note(s, x, y, w, h, pin=True):
    s.rect(x + 4, y + 8, w, h, rx=min(30, h / 2), fill=CREAM_SHADE, stroke=None)
    s.rect(x, y, w, h, rx=min(30, h / 2), fill=PAPER, sw=W_MAIN)
    s.rect(x + 10, y + 10, w - 20, h - 20, rx=min(22, h / 2 - 10), fill=None, stroke=CREAM_SHADE, sw=3)
    if pin:
        drop_shape(s, x + 44, y + h / 2 + 6, 12, RAIN, sw=3)


def toast(w, h, text=None, size=32, font="sans"):
    s = Svg(w, h)
    paper_note(s, 4, 4, w - 12, h - 16)
    if text:
        words(s, text, (w + 40) / 2, h / 2 + size * 0.3, size, font)
    return s


def long_absence(lines):
    """Long-absence notice with its words; the close mark sits top right."""
    W, H = 620, 500
    s = Svg(W, H)
    s.rect(10, 18, W - 20, H - 26, rx=34, fill=CREAM_SHADE, stroke=None)
    s.rect(6, 6, W - 20, H - 26, rx=34, fill=PAPER, sw=W_MAIN)
    s.rect(20, 20, W - 48, H - 54, rx=24, fill=None, stroke=CREAM_SHADE, sw=3)
    # a little overflowing rain barrel at the top
    bx, by = 300, 66
    for dx in (-44, 44):
        drop_shape(s, bx + dx, by + 40, 8, RAIN, sw=3)
    s.rect(bx - 30, by - 10, 60, 52, rx=12, fill=WOOD, sw=W_MAIN)
    s.line(bx - 30, by + 6, bx + 30, by + 6, stroke=DARK_WOOD, sw=3)
    s.line(bx - 30, by + 26, bx + 30, by + 26, stroke=DARK_WOOD, sw=3)
    s.path("M%d %d q-10 -14 6 -18 q20 -6 30 6 q16 -10 24 8" % (bx - 32, by - 8), fill=RAIN, sw=W_DETAIL)
    # close mark
    s.circle(W - 58, 48, 24, fill=BLUSH, sw=W_MAIN)
    s.path("M%d %d l18 18 M%d %d l-18 18" % (W - 67, 39, W - 49, 39), stroke=PAPER, sw=5)
    title, body, closing = lines
    words(s, title, 300, 168, 42, "serif-bold", DEEP)
    # one size for every line, the largest that keeps the widest line inside the frame
    size = 28
    while size > 20 and max(textpath.measure(ln, "sans", size) for ln in body) > 520:
        size -= 1
    y = 222
    for ln in body:
        words(s, ln, 300, y, size)
        y += 42
    csize = 28
    while csize > 20 and textpath.measure(closing, "serif", csize) > 520:
        csize -= 1
    words(s, closing, 300, y + 16, csize, "serif", WOOD)
    return s


# -------------------------------------------------------------------- talk --
def talk_button():
    s = Svg(180, 120)
    s.path("M14 50 Q14 14 56 14 H118 Q150 14 150 50 Q150 84 118 84 H64 L40 106 L44 84 Q14 82 14 50 Z",
           fill=PAPER, sw=W_MAIN)
    for x in (56, 82, 108):
        s.circle(x, 50, 7, fill=RAIN, stroke=None)
    # counter badge
    s.circle(148, 26, 24, fill=BLUSH, sw=W_MAIN)
    return s


# The talk pieces keep to the layout grid of docs/art.md ("Where things go"):
# a balloon's body is 230 px tall with a 36 px tail below it, the level-up
# ribbon 64 px, the answers 76 px, so that none of them covers another, the
# character's face or the bars at the top and bottom.
BALLOON_W, BALLOON_BODY, BALLOON_TAIL = 690, 230, 36


def balloon_body(s, fill, top=6):
    """A speech balloon's body with its tail at the bottom centre."""
    W, y0, y1 = BALLOON_W, top, top + BALLOON_BODY
    s.path("M40 %d H650 Q684 %d 684 %d V%d Q684 %d 650 %d H386 L345 %d L318 %d H40 Q6 %d 6 %d V%d Q6 %d 40 %d Z" % (
        y0, y0, y0 + 34, y1 - 34, y1, y1, y1 + BALLOON_TAIL - 4, y1, y1, y1 - 34, y0 + 34, y0, y0),
        fill=fill, sw=W_MAIN)


def talk_balloon():
    s = Svg(BALLOON_W, BALLOON_BODY + BALLOON_TAIL + 6)
    balloon_body(s, PAPER)
    s.path("M30 40 Q30 28 42 28", stroke=CREAM_SHADE, sw=4)
    drop_shape(s, 36, 214, 6, MIST, sw=2.5)
    return s


def close_button():
    s = Svg(64, 68)
    s.circle(32, 36, 27, fill=BLUSH_SHADE, stroke=None)
    s.circle(32, 32, 27, fill=BLUSH, sw=W_MAIN)
    s.path("M22 22 L42 42 M42 22 L22 42", stroke=PAPER, sw=6)
    return s


def question_back():
    s = Svg(690, 96)
    s.rect(10, 12, 670, 78, rx=36, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.rect(6, 6, 670, 78, rx=36, fill=CREAM, sw=W_MAIN)
    return s


def answer_button(col, shade):
    s = Svg(300, 80)
    s.rect(6, 12, 288, 62, rx=31, fill=shade, stroke=None)
    s.rect(6, 6, 288, 62, rx=31, fill=col, sw=W_MAIN)
    s.rect(18, 14, 264, 46, rx=23, fill=PAPER, stroke=None)
    return s


def levelup():
    W, H = 680, 64
    s = Svg(W, H)
    # ribbon tails
    for side in (-1, 1):
        x = W / 2 + side * 296
        s.path("M%s 17 L%s 17 L%s 34 L%s 51 L%s 51 Z" % (f(x), f(x + side * 40), f(x + side * 28), f(x + side * 40), f(x)),
               fill=BLUSH_SHADE, sw=W_MAIN)
    s.path("M52 7 Q340 0 628 7 L628 57 Q340 50 52 57 Z", fill=BLUSH, sw=W_MAIN)
    s.path("M66 15 Q340 8 614 15", stroke=PAPER, sw=3)
    s.path("M66 49 Q340 42 614 49", stroke=PAPER, sw=3)
    # a heart at each end, clear of the words between
    heart(s, 72, 32, 11, fill=GLOW, sw=3)
    heart(s, 608, 32, 11, fill=GLOW, sw=3)
    return s


def quit_balloon(sleepy):
    s = Svg(BALLOON_W, BALLOON_BODY + BALLOON_TAIL + 6)
    balloon_body(s, PAPER if not sleepy else MIST)
    if sleepy:
        # moon and "z z" inside the top corner, clear of the text lines
        s.circle(632, 44, 22, fill=GLOW, sw=W_MAIN)
        s.circle(624, 38, 5, fill=GLOW_SHADE, stroke=None)
        s.circle(640, 52, 3, fill=GLOW_SHADE, stroke=None)
        words(s, "z", 584, 58, 32, "sans-bold", DEEP)
        words(s, "z", 560, 40, 24, "sans-bold", DEEP)
    else:
        drop_shape(s, 640, 40, 13, RAIN, sw=W_DETAIL)
    return s


def talk_item():
    s = Svg(130, 138)
    s.circle(65, 71, 58, fill=LIGHT_WOOD_SHADE, stroke=None)
    s.circle(65, 65, 58, fill=CREAM, sw=W_MAIN)
    # a cup of cocoa with a heart of steam
    s.path("M30 52 H80 V76 Q80 94 62 94 H48 Q30 94 30 76 Z", fill=BLUSH, sw=W_MAIN)
    s.path("M80 60 Q95 60 95 72 Q95 85 80 83", stroke=INK, sw=W_MAIN)
    s.ellipse(55, 52, 25, 6, fill=WOOD, sw=W_DETAIL)
    heart(s, 55, 30, 10, fill=GLOW, sw=3)
    # the "x2" sits on its own tag inside the badge
    s.rect(62, 90, 44, 28, rx=14, fill=PAPER, sw=W_DETAIL)
    words(s, "×2", 84, 112, 22, "sans-bold", DEEP)
    return s


# ------------------------------------------------------------------ effect --
def raindrop():
    s = Svg(60, 60)
    drop_shape(s, 30, 36, 17, s.lin([(0, MIST), (1, RAIN)]))
    s.path("M20 34 q0 9 8 12", stroke=PALE, sw=4)
    s.circle(24, 27, 3, fill=PAPER, stroke=None)
    return s


def dish():
    """A clean plate with a six-armed sparkle: reads as a washed dish and as a caught flake."""
    s = Svg(60, 60)
    s.ellipse(30, 42, 24, 10, fill=PAPER, sw=W_DETAIL)
    s.ellipse(30, 41, 13, 5, fill=None, stroke=MIST, sw=3)
    cx, cy = 30, 20
    for k in range(3):
        a = k * math.pi / 3
        dx, dy = 14 * math.cos(a), 14 * math.sin(a)
        s.line(cx - dx, cy - dy, cx + dx, cy + dy, stroke=RAIN, sw=4)
    for k in range(6):
        a = k * math.pi / 3
        s.circle(cx + 14 * math.cos(a), cy + 14 * math.sin(a), 3, fill=PALE, stroke=DEEP, sw=2.5)
    s.circle(cx, cy, 4, fill=PAPER, stroke=DEEP, sw=2.5)
    return s


ABSENCE_EN = ("Welcome back!",
              ["You were away for more than a week,",
               "and the rain that fell meanwhile",
               "overflowed the barrel:",
               "it could not be collected."],
              "New drops are already waiting for you.")
ABSENCE_RU = ("С возвращением!",
              ["Вас не было больше недели,",
               "и дождевая вода за это время",
               "перелилась через край:",
               "собрать её не удалось."],
              "Новые капли уже ждут вас.")


def build(out):
    # The menu's pictures (UI/Menu) are made by tools/art/menu from the
    # buttons and icons drawn here.
    toast(620, 130).save(out + "/UI/Notice/toast.svg")
    toast(440, 110).save(out + "/UI/Notice/toast_small.svg")
    long_absence(ABSENCE_EN).save(out + "/UI/Notice/longabsence.svg")
    long_absence(ABSENCE_RU).save(out + "/UI/Notice/longabsence_ru.svg")
    talk_button().save(out + "/UI/Talk/talk_button.svg")
    talk_balloon().save(out + "/UI/Talk/talk_balloon.svg")
    close_button().save(out + "/UI/Talk/balloon_close.svg")
    question_back().save(out + "/UI/Talk/question_back.svg")
    answer_button(RAIN, DEEP).save(out + "/UI/Talk/answer1.svg")
    answer_button(BLUSH, BLUSH_SHADE).save(out + "/UI/Talk/answer2.svg")
    levelup().save(out + "/UI/Talk/levelup.svg")
    quit_balloon(False).save(out + "/UI/Talk/quit_balloon.svg")
    quit_balloon(True).save(out + "/UI/Talk/quit_balloon_sleep.svg")
    talk_item().save(out + "/UI/Talk/talk_item.svg")
    raindrop().save(out + "/UI/Effect/raindrop.svg")
    dish().save(out + "/UI/Effect/dish.svg")


if __name__ == "__main__":
    import sys
    build(sys.argv[1] if len(sys.argv) > 1 else "resources")
