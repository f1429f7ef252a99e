"""The information card: its front and back, the character's face for each
love level in an English and a Russian variant (a little photo with the
word for his mood under it, drawn from tools/art/character.py), the level
badge, the love bar, the goal rows with their furniture and check marks,
the name field and the naming panels, the name toast's level line, the
notice that goals are missing, and the markers and buttons of the card.
Words that belong to a picture are paths; labels are the scene's texts.
"""

import os
import re

from lib import *            # noqa: F401,F403
from lib import Defs, panel, pill, put, save, sheet, tape, words, check_mark, rrect_d, ns
import furniture_up
import furniture_down
from svgkit import Svg, RES

CARD_W, CARD_H = 600, 780

# His mood at each level, under the photo.
MOODS_EN = ["Shy", "Still shy", "Careful", "Reserved", "Friendly", "Smiling", "Warm", "Cheerful", "Beaming",
            "Joyful", "Playful", "Delighted", "Very fond", "Happiest"]
MOODS_RU = ["Стесняется", "Ещё робеет", "Осторожен", "Сдержан", "Приветлив", "Улыбается", "Тёплый", "Весёлый",
            "Сияет", "Радостный", "Шутит", "В восторге", "Очень привязан", "Счастлив"]
# The photo's backdrop warms with the level.
BACKDROPS = ["mist", "mist", "sky-pale", "sky-pale", "cream", "cream", "lamp-light", "lamp-light", "lamp-light",
             "blush", "blush", "blush", "blush", "blush"]

FACE_W, FACE_H = 260, 300


def bust(pose, extra=()):
    """His portrait as the face sheet draws it (tools/art/character.py), but
    only down to the chest, so that nothing of him reaches past the photo."""
    shoulders = ("M112,268 C122,248 152,240 180,240 C208,240 238,248 248,268 C254,292 258,320 260,336 "
                 "L100,336 C102,320 106,292 112,268 Z")
    body = [shape(shoulders, "sweater", "ink", 4),
            shape("M244,262 C252,288 256,316 258,336 L238,336 C240,310 241,284 244,262 Z", "sweater-shade", None),
            shape(shoulders, None, "ink", 4),
            shape(drop_d(150, 318, 9), "rain", "ink", 3),
            line("M124,300 Q130,314 129,330", "ink-soft", 2.5), line("M236,300 Q230,314 231,330", "ink-soft", 2.5)]
    s = 0.68
    with line_scale(1 / s):
        inner = group(body + ch.collar() + [ch.head_group(pose, 1.0)],
                      "translate(100 110) scale(%s) translate(-180 -150)" % n(s))
    return group([inner] + list(extra))


def face(lv, ru):
    """The photo of his face at level lv, pinned with tape, the mood below."""
    out = [rect(8, 12, FACE_W - 14, FACE_H - 16, "cream-shade", 12),
           rect(6, 6, FACE_W - 14, FACE_H - 16, "paper", 12, "ink", 4),
           rect(22, 22, FACE_W - 46, 210, BACKDROPS[lv], 6, None)]
    extra = []
    if lv == 11:
        extra = [sparkle(28, 40, 8), sparkle(176, 34, 6)]
    elif lv == 12:
        extra = [heart(170, 30, 9, "blush-shade", 3)]
    elif lv == 13:
        extra = [heart(24, 44, 10, "paper", 3), heart(176, 26, 12, "paper", 3), sparkle(178, 70, 7)]
    out.append(group([bust(ch.LEVEL_FACES[lv], extra)], "translate(%s %s)" % (n(FACE_W / 2 - 103), n(32))))
    # the card's paper over whatever of him goes past the photo's window
    frame = rrect_d(6, 6, FACE_W - 14, FACE_H - 16, 12) + " " + rrect_d(22, 22, FACE_W - 46, 210, 6)
    out.append('<path d="%s" fill="%s" fill-rule="evenodd"/>' % (frame, P["paper"]))
    out.append(rect(6, 6, FACE_W - 14, FACE_H - 16, "none", 12, "ink", 4))
    out.append(rect(22, 22, FACE_W - 46, 210, "none", 6, "ink", 3))
    out.append(tape(FACE_W / 2, 12, 70, 22, -4))
    mood = (MOODS_RU if ru else MOODS_EN)[lv]
    out.append(words(mood, FACE_W / 2 - 3, 268, 26, "sans-bold", "ink-soft", fit=FACE_W - 50))
    return out


def card_front(defs):
    W, H = CARD_W, CARD_H
    out = [rect(10, 16, W - 16, H - 20, "cream-shade", 40),
           rect(6, 6, W - 16, H - 20, "paper", 40, "ink", 4),
           rect(18, 18, W - 40, H - 44, "none", 30, "cream-shade", 3)]
    # a band across the top where the level and the love bar sit
    out.append(shape("M30,40 Q30,26 44,26 L%s,26 Q%s,26 %s,40 L%s,126 L30,126 Z" % (
        n(W - 44), n(W - 30), n(W - 30), n(W - 30)), "sky-pale", None))
    out.append(line("M30,126 L%s,126" % n(W - 30), "mist", 3))
    for k in range(8):
        x = 60 + k * 64
        out.append(line("M%s,36 L%s,52" % (n(x), n(x - 5)), "mist", 3))
    # the goals' paper below, with its heading line
    out.append(rect(32, 452, W - 64, 236, "cream", 22, "cream-shade", 3))
    out.append(line("M60,500 L%s,500" % n(W - 60), "cream-shade", 3))
    out.append(heart(W - 48, 474, 10, "blush", 3))
    return out


def card_back(defs):
    W, H = CARD_W, CARD_H
    out = [rect(10, 16, W - 16, H - 20, "rain-deep-shade", 40),
           rect(6, 6, W - 16, H - 20, "rain", 40, "ink", 4),
           rect(18, 18, W - 40, H - 44, "none", 30, "mist", 3)]
    # a faint pattern of drops and hearts
    for k in range(24):
        x = 50 + (k * 113) % (W - 100)
        y = 60 + (k * 197) % (H - 120)
        if k % 3:
            out.append(shape(drop_d(x, y, 6), "mist", None))
        else:
            out.append(heart(x, y, 7, "mist", 2.5))
    out += panel(28, 24, 300, 72, "paper", "rain-deep-shade", 28)
    return out


def level_badge(top):
    """The badge of the love level: 0 round, the level a text over it; 1 the
    top level, a heart (the fonts have no heart to write)."""
    if top:
        return [heart(64, 70, 50, "blush-shade", 4), heart(62, 64, 50, "blush", 4),
                line("M30,44 q6,-14 22,-14", "paper", 5), sparkle(100, 22, 10, "lamp"), sparkle(24, 100, 7, "lamp")]
    out = [ellipse(62, 66, 54, 54, "blush-shade", None), ellipse(60, 60, 54, 54, "blush", "ink", 4),
           ellipse(60, 60, 42, 42, "none", "paper", 3)]
    out += [heart(60, 16, 9, "paper", 3)]
    return out


def bar():
    W, H = 420, 44
    return [rect(4, 10, W - 8, H - 16, "cream-shade", 14), rect(4, 6, W - 8, H - 16, "paper", 14, "ink", 4),
            rect(12, 13, W - 24, 10, "blush", 5, None, opacity=None)]


def bar_fill():
    """Scaled from its left edge by the love points."""
    W, H = 396, 16
    return [rect(2, 2, W - 4, H - 4, "blush", 6), line("M10,6 L%s,6" % n(W - 10), "paper", 3)]


def bar_back():
    W, H = 420, 44
    return [rect(4, 10, W - 8, H - 16, "cream-shade", 14), rect(4, 6, W - 8, H - 16, "paper", 14, "ink", 4)]


def bar_heart():
    return [heart(24, 22, 16, "blush", 3.5), line("M14,16 q4,-6 10,-5", "paper", 3)]


# ------------------------------------------------------------------ goals

GOAL = 64


def _furniture(draw, lv, fw, fh, box=GOAL - 8, k=0.65):
    """A furniture frame of the rooms' art as an icon: scaled to fit, its
    lines a little finer than at room size so that the icon still reads."""
    sv = Svg(fw, fh)
    draw(sv, lv)
    s = box / max(fw, fh)
    body = "\n".join(sv.body)
    body = re.sub(r'stroke-width="([\d.]+)"', lambda m: 'stroke-width="%s"' % n(max(2.6 / s, float(m.group(1)) * k / s)),
                  body)
    defs = "\n".join(sv.defs)
    tag = "g%d%s" % (lv, draw.__name__)
    body = re.sub(r'url\(#(\w+)\)', lambda m: "url(#%s%s)" % (tag, m.group(1)), body)
    defs = re.sub(r'id="(\w+)"', lambda m: 'id="%s%s"' % (tag, m.group(1)), defs)
    x = (GOAL - fw * s) / 2
    y = (GOAL - fh * s) / 2
    return [group([body], "translate(%s %s) scale(%s)" % (n(x), n(y), ns(s)))], defs


def goal_icons():
    """The goals of the checklist, by row: 0 bookshelf, 1 window, 2 wallpaper,
    3 bed, 4 cabinet, 5 desk, 6 lamp, 7 drawer, 8 gas range, 9 ice box,
    10 shelf, 11 door box, 12 ladder box."""
    items = [(furniture_up.book_frame, 8, 210, 150), (furniture_down.head_window, 4, 280, 210), None,
             (furniture_up.bed_frame, 2, 400, 260), (furniture_up.cabinet_frame, 2, 230, 230),
             (furniture_up.desk_frame, 2, 240, 240), (furniture_down.light, 2, 150, 130),
             (furniture_down.drawer, 2, 350, 150), (furniture_down.gasrange, 2, 210, 200),
             (furniture_down.icebox, 2, 190, 230), (furniture_down.shelf, 2, 240, 130), "box_d", "box_a"]
    frames, defs = [], []
    for item in items:
        if item is None:        # the wallpaper: a roll of striped paper
            frames.append([rect(12, 14, 40, 38, "cream", 4, "ink", 3.5),
                           line("M22,16 L22,50 M32,16 L32,50 M42,16 L42,50", "blush", 3),
                           ellipse(32, 14, 21, 6, "cream-shade", "ink", 3.5)])
        elif isinstance(item, str):  # the boxes: a closed carton with its letter
            letter = item[-1].upper()
            frames.append([shape("M8,24 L14,14 L50,14 L56,24 Z", "cream-shade", "ink", 3.5),
                           rect(8, 22, 48, 32, "wood-light", 6, "ink", 3.5), rect(26, 22, 12, 16, "lamp", 2, None),
                           words(letter, 32, 51, 15, "sans-bold", "ink")])
        else:
            parts, d = _furniture(*item)
            frames.append(parts)
            defs.append(d)
    return frames, "\n".join(x for x in defs if x)


def goal_row():
    W, H = 520, 64
    return [rect(2, 6, W - 4, H - 8, "paper", 20, "cream-shade", 3)]


def check_box(done):
    out = [rect(8, 12, 44, 44, "cream-shade", 10), rect(6, 8, 44, 44, "paper", 10, "ink", 3.5)]
    if done:
        out += check_mark(30, 28, 1.1)
    return out


# ------------------------------------------------------------------ naming

def name_field():
    W, H = 440, 80
    return [rect(4, 10, W - 8, H - 14, "cream-shade", 22), rect(4, 6, W - 8, H - 14, "paper", 22, "ink", 4),
            line("M30,58 L410,58", "cream-shade", 3)]


def naming_panel(title, hint=None, coins=False):
    """The panel the name is typed on: its title, the field's place, and for a
    rename what it costs."""
    W, H = 600, 440
    out = panel(4, 4, W - 12, H - 14, "paper", "cream-shade", 36)
    out.append(words(title, W / 2 + 20, 82, 38, "sans-bold", "rain-deep", fit=W - 170))
    if hint:
        out.append(words(hint, W / 2 + (18 if coins else 0), 124, 24, "sans", "ink-soft", fit=W - 120))
        if coins:
            tw = textpath.measure(hint, "sans", 24)
            out.append(heart(W / 2 - tw / 2 - 10, 116, 11, "blush", 3))
    # a pencil beside the title
    out.append(group([rect(-8, -46, 16, 70, "lamp", 4, "ink", 3), shape("M-8,24 L8,24 L0,40 Z", "cream", "ink", 3),
                      rect(-8, -50, 16, 12, "blush", 4, "ink", 3)], "translate(54 84) rotate(30)"))
    return out


def yes_no_panel(question):
    W, H = 560, 340
    out = panel(4, 4, W - 12, H - 14, "paper", "cream-shade", 36)
    out.append(words(question, W / 2, 80, 36, "sans-bold", "rain-deep", fit=W - 80))
    out.append(rect(70, 110, W - 152, 80, "sky-pale", 20, "mist", 3))
    return out


def toast_level(text):
    """The name toast's line that says from which level a rename is possible."""
    W, H = 500, 50
    return [words(text, W / 2, 34, 28, "sans-bold", "ink", fit=W - 20)]


def notice(title, lines):
    W, H = 580, 380
    out = [rect(10, 18, W - 20, H - 26, "cream-shade", 34), rect(6, 6, W - 20, H - 26, "paper", 34, "ink", 4),
           rect(20, 20, W - 48, H - 54, "none", 24, "cream-shade", 3)]
    out.append(heart(W / 2 - 10, 66, 22, "blush", 3.5))
    out.append(words(title, W / 2 - 10, 134, 38, "sans-bold", "rain-deep", fit=W - 100))
    y = 190
    for ln in lines:
        out.append(words(ln, W / 2 - 10, y, 26, "sans", "ink", fit=W - 90))
        y += 40
    # the close mark at the top right
    out.append(ellipse(W - 62, 52, 24, 24, "blush", "ink", 4))
    out.append(line("M%s,43 l18,18 M%s,43 l-18,18" % (n(W - 71), n(W - 53)), "paper", 5))
    return out


# ------------------------------------------------------------------ markers and buttons

def smile_marker():
    """Shown above level 12: a stamp of his happiest smile."""
    out = [ellipse(46, 48, 40, 40, "blush-shade", None), ellipse(44, 44, 40, 40, "lamp-light", "ink", 4)]
    out += [line("M28,38 q6,-8 12,0 M48,38 q6,-8 12,0", "ink", 3.5),
            shape("M26,52 Q44,72 62,52 Z", "mouth", "ink", 3.5), ellipse(22, 52, 6, 4, "blush", None),
            ellipse(66, 52, 6, 4, "blush", None)]
    return out


def end_marker(defs):
    """Shown once the all-endings sticker is placed: its badge as a stamp."""
    import stickers
    return [ellipse(50, 52, 40, 40, "gold-shade", None), stickers.sticker_outline(28, 48, 48, 42),
            stickers.badge(defs, 28, 48, 47, 0.42)]


def flip_button(back=False):
    W, H = 200, 84
    fill, shade = ("rain-deep", "rain-deep-shade") if not back else ("blush", "blush-shade")
    out = pill(6, 6, W - 12, H - 20, fill, shade, "rain" if not back else "paper")
    # a turning card
    cx = 38 if not back else W - 38
    out += [rect(cx - 14, 22, 28, 34, "paper", 5, "ink", 3),
            line("M%s,18 q%s,-10 %s,0" % (n(cx - 16), n(16), n(32)), "paper", 3)]
    return out


def pencil_button(fill="leaf", shade="leaf-dark"):
    W, H = 220, 70
    out = pill(6, 6, W - 12, H - 16, fill, shade, "paper")
    out.append(group([rect(-6, -22, 12, 38, "lamp", 3, "ink", 2.5), shape("M-6,16 L6,16 L0,26 Z", "cream", "ink", 2.5)],
                     "translate(34 33) rotate(35)"))
    return out


def build():
    names = []
    for ru in (False, True):
        names.append(sheet("UI/Info/face" + ("_ru" if ru else ""), FACE_W, FACE_H, [face(lv, ru) for lv in range(14)]))
    d = Defs()
    names.append(save("UI/Info/card_front", CARD_W, CARD_H, card_front(d), d))
    d = Defs()
    names.append(save("UI/Info/card_back", CARD_W, CARD_H, card_back(d), d))
    names.append(sheet("UI/Info/level", 124, 124, [level_badge(False), level_badge(True)]))
    names.append(save("UI/Info/bar_back", 420, 44, bar_back()))
    names.append(save("UI/Info/bar_fill", 396, 16, bar_fill()))
    names.append(save("UI/Info/bar_heart", 48, 44, bar_heart()))
    frames, gdefs = goal_icons()
    name = sheet("UI/Info/goal", GOAL, GOAL, frames)
    if gdefs:  # the furniture's gradients go into the sheet's defs
        path = os.path.join(RES, name + ".svg")
        text = open(path, encoding="utf-8").read()
        text = text.replace(">\n", ">\n<defs>\n%s\n</defs>\n" % gdefs, 1)
        open(path, "w", encoding="utf-8").write(text)
    names.append(name)
    names.append(save("UI/Info/goal_row", 520, 64, goal_row()))
    names.append(save("UI/Info/check", 58, 60, check_box(True)))
    names.append(save("UI/Info/check_empty", 58, 60, check_box(False)))
    names.append(save("UI/Info/name_field", 440, 80, name_field()))
    names.append(save("UI/Info/name_panel", 600, 440, naming_panel("Give him a nickname")))
    names.append(save("UI/Info/name_panel_ru", 600, 440, naming_panel("Придумай ему прозвище")))
    names.append(save("UI/Info/rename_panel", 600, 440, naming_panel("A new nickname", "A rename costs 10 hearts", True)))
    names.append(save("UI/Info/rename_panel_ru", 600, 440,
                      naming_panel("Новое прозвище", "Смена прозвища стоит 10 сердец", True)))
    names.append(save("UI/Info/name_yes_no", 560, 340, yes_no_panel("Call him this?")))
    names.append(save("UI/Info/name_yes_no_ru", 560, 340, yes_no_panel("Так его и звать?")))
    names.append(save("UI/Info/toast_level", 500, 50, toast_level("A new nickname from love level 4.")))
    names.append(save("UI/Info/toast_level_ru", 500, 50, toast_level("Новое прозвище — с уровня симпатии 4.")))
    names.append(save("UI/Info/notice", 580, 380, notice("His heart is full", [
        "The love points are full, but the room", "still needs a few things before he", "can feel closer. The goals are below."])))
    names.append(save("UI/Info/notice_ru", 580, 380, notice("Сердце полно", [
        "Очки симпатии набраны, но комнате", "нужно ещё кое-что, чтобы стать", "ближе. Цели — ниже на карточке."])))
    names.append(save("UI/Info/smile", 92, 92, smile_marker()))
    d = Defs()
    names.append(save("UI/Info/end_mark", 96, 96, end_marker(d), d))
    names.append(save("UI/Info/btn_flip", 200, 84, flip_button()))
    names.append(save("UI/Info/btn_flip_back", 200, 84, flip_button(True)))
    names.append(save("UI/Info/btn_name", 220, 70, pencil_button()))
    names.append(save("UI/Info/btn_rename", 220, 70, pencil_button("lavender", "rain-deep")))
    return names
