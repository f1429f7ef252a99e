"""The ending box: the keepsake box on the upper room's floor in its three
looks, its window, the list's rows with the nine keepsakes, the replay
button, the hint slip and the completion ribbon."""

from lib import *            # noqa: F401,F403
from lib import Defs, panel, pill, put, save, sheet, tape, rrect_d, ns

CHEST_W, CHEST_H = 150, 130


def chest(look, defs):
    """0: closed and tied, nothing found yet; 1: the lid lifted on a glow,
    keepsakes peeking out; 2: open wide, full, a gold bow and sparkles."""
    out = [ellipse(75, 121, 64, 7, "ink", None, opacity=0.15)]
    body = rrect_d(14, 56, 122, 62, 12)
    if look >= 1:
        glow = defs.glow(75, 52, 70, "lamp", 0.6)
        out.append(ellipse(75, 52, 66, 40, glow, None))
    # the back of the lid, raised
    if look == 1:
        out.append(shape("M18,56 L24,22 Q26,14 36,14 L114,14 Q124,14 126,22 L132,56 Z", "wood-shade", "ink", 4))
    elif look == 2:
        out.append(shape("M16,54 L6,18 Q4,8 14,8 L136,8 Q146,8 144,18 L134,54 Z", "wood-shade", "ink", 4))
        out.append(shape("M22,50 L15,20 L135,20 L128,50 Z", "blush", None))
    if look >= 1:
        # keepsakes peeking out over the rim
        out.append(maple(46, 52, 16, -24, "sweater-shade"))
        out.append(put(lambda: kit.conch(0, 0, 0.2, 30, False), 100, 48, 1.0))
        if look == 2:
            out.append(put(lambda: kit.cushion(0, 0, 36, 24, "sky-pale", 0, False), 74, 46, 1.0))
            out.append(heart(118, 38, 9, "blush", 3))
    out.append(shape(body, "wood", "ink", 4))
    out.append(shape("M18,96 L132,96 L132,104 Q132,114 122,114 L28,114 Q18,114 18,104 Z", "wood-shade", None))
    out.append(line("M24,74 L126,74", "wood-light", 3))
    out.append(shape(body, None, "ink", 4))
    if look == 0:
        # the closed lid with a string tied round it
        out.append(shape("M8,58 L8,40 Q8,28 22,28 L128,28 Q142,28 142,40 L142,58 Z", "wood-light", "ink", 4))
        out.append(line("M16,40 L134,40", "cream", 3))
        out.append(line("M75,28 L75,116", "blush", 6))
        out.append(shape("M75,30 C60,14 52,30 75,32 C98,30 90,14 75,30 Z", "blush", "ink", 3))
    else:
        out.append(rect(8, 50, 134, 12, "wood-light", 6, "ink", 4))
    # the brass clasp
    out.append(rect(64, 60 if look else 50, 22, 24, "lamp", 5, "ink", 3))
    out.append(ellipse(75, 72 if look else 62, 3.5, 3.5, "lamp-shade", None))
    if look == 2:
        out.append(shape("M75,96 C56,78 44,100 75,100 C106,100 94,78 75,96 Z", "gold", "ink", 3))
        out.append(shape("M70,100 L62,118 L72,114 L75,100 M80,100 L88,118 L78,114 L75,100", "gold", "ink", 3))
        out += [sparkle(20, 16, 8, "lamp-light"), sparkle(130, 30, 7, "lamp-light"), sparkle(140, 80, 5)]
    return out


# The keepsake of each ending (by the ending player's number).
def keepsake(index):
    if index == 0:      # the leaf brighter than the rest
        return [maple(38, 44, 26, -18, "scarf"), sparkle(64, 16, 7, "lamp")]
    if index == 1:      # the first awkward talks
        return [put(medals.ic_talk, 40, 40, 0.72)]
    if index == 2:      # food made yourself
        return [put(lambda: kit.plate(0, 0, 32) + kit.fried_egg(0, -3, 0.5), 40, 46, 1.0),
                put(lambda: steam_curls(0, 0, 0.3, 0.6, 2), 40, 22, 1.0)]
    if index == 3:      # the blue conch
        return [put(lambda: kit.conch(0, 0, 0.34, -24, True), 40, 46, 1.0)]
    if index == 4:      # his umbrella drawing
        return [put(lambda: [kit.paper_sheet(-28, -30, 56, 62, -6)], 40, 40, 1.0),
                put(lambda: [kit.umbrella_open(0, 0, 18, 14, -8, 18)], 40, 38, 1.0)]
    if index == 5:      # the playground of his childhood
        return [line("M14,70 L26,16 L54,16 L66,70", "wood-dark", 6), line("M14,70 L26,16 L54,16 L66,70", "ink", 3),
                line("M32,16 L34,54 M48,16 L46,54", "ink-soft", 3), rect(26, 52, 28, 8, "blush", 3, "ink", 3),
                line("M6,72 L74,72", "leaf-dark", 4)]
    if index == 6:      # toy cars far below the rooftop
        return [rect(10, 20, 22, 52, "mist", 4, "ink", 3), rect(48, 32, 22, 40, "mist-shade", 4, "ink", 3),
                rect(34, 8, 14, 64, "rain", 4, "ink", 3),
                rect(18, 58, 34, 14, "blush", 6, "ink", 3), ellipse(26, 72, 4, 4, "ink", None),
                ellipse(44, 72, 4, 4, "ink", None)]
    if index == 7:      # the cushion won with the milk stamps
        return [put(lambda: kit.cushion(0, 0, 50, 38, "sky-pale", -6, True), 40, 42, 1.0)]
    return [heart(40, 44, 22, "blush", 3.5), put(lambda: kit.snowflake(0, 0, 9, "mist-shade"), 60, 18, 1.0),
            line("M30,36 Q34,30 40,32", "paper", 4)]


def window_frame(defs):
    """680 x 1140: a wooden box lid over paper, a title plate at the top,
    the list's well, the line's area and the hint area."""
    W, H = 680, 1140
    out = [rect(10, 16, W - 16, H - 20, "wood-shade", 40)]
    out.append(rect(6, 6, W - 16, H - 20, defs.linear([(0, "wood-light"), (1, "wood")], 0, 0, 0, H), 40, "ink", 4))
    out.append(rect(28, 96, W - 60, H - 140, "paper", 26, "ink", 4))
    out.append(rect(38, 106, W - 80, H - 160, "none", 18, "cream-shade", 3))
    # the title plate and two brass corners
    out += panel(150, 16, 370, 78, "cream", "wood-shade", 30)
    for x in (44, W - 60):
        out.append(ellipse(x, 50, 9, 9, "lamp", "ink", 3))
    # the list's well: rows sit in here
    out.append(rect(34, 124, 606, 404, "cream", 18, "cream-shade", 3))
    # a ribbon across between the list and the chosen ending
    out.append(line("M48,552 L300,552 M372,552 L624,552", "cream-shade", 3))
    out.append(heart(336, 552, 10, "blush", 3))
    return out


def row(chosen=False):
    W, H = 580, 88
    if chosen:
        return [rect(3, 3, W - 6, H - 6, "none", 26, "rain-deep", 5), rect(9, 9, W - 18, H - 18, "none", 20, "mist", 3)]
    out = [rect(6, 10, W - 10, H - 14, "cream-shade", 26),
           rect(4, 4, W - 10, H - 14, "paper", 26, "ink", 4),
           ellipse(44, 40, 32, 32, "sky-pale", "cream-shade", 3),
           rect(462, 16, 100, 50, "sky-pale", 16, "mist-shade", 3)]
    return out


def play_button():
    W, H = 260, 88
    out = pill(6, 6, W - 12, H - 20, "rain-deep", "rain-deep-shade", "rain")
    out.append(ellipse(50, 40, 22, 22, "paper", "ink", 3))
    out.append(shape("M43,29 L61,40 L43,51 Z", "rain-deep", "ink", 3))
    return out


def hint_slip():
    W, H = 580, 56
    out = [rect(4, 8, W - 8, H - 10, "cream-shade", 20), rect(2, 2, W - 8, H - 10, "lamp-light", 20, "ink", 3)]
    # a little bulb
    out.append(ellipse(34, 24, 13, 13, "lamp", "ink", 3))
    out.append(rect(28, 34, 12, 10, "silver", 3, "ink", 2.5))
    out.append(line("M34,8 L34,4 M48,13 L52,10 M20,13 L16,10", "lamp-shade", 3))
    return out


def completion_ribbon():
    W, H = 600, 110
    out = []
    for side in (-1, 1):
        x = W / 2 + side * 262
        out.append(shape("M%s,30 L%s,30 L%s,56 L%s,82 L%s,82 Z" % (n(x), n(x + side * 30), n(x + side * 18),
                                                                 n(x + side * 30), n(x)), "gold-shade", "ink", 4))
    out.append(shape("M40,12 Q300,2 560,12 L560,96 Q300,86 40,96 Z", "gold", "ink", 4))
    out.append(line("M54,22 Q300,13 546,22", "gold-light", 3))
    out.append(line("M54,86 Q300,77 546,86", "gold-shade", 3))
    out += [heart(64, 54, 10, "blush", 3), heart(536, 54, 10, "blush", 3)]
    return out


def build():
    names = []
    d = Defs()
    names.append(sheet("UI/EndingBox/chest", CHEST_W, CHEST_H, [chest(k, d) for k in range(3)], d))
    names.append(sheet("UI/EndingBox/keepsake", 80, 80, [keepsake(i) for i in range(9)]))
    d = Defs()
    names.append(save("UI/EndingBox/window", 680, 1140, window_frame(d), d))
    names.append(save("UI/EndingBox/row", 580, 88, row()))
    names.append(save("UI/EndingBox/row_chosen", 580, 88, row(True)))
    names.append(save("UI/EndingBox/play", 260, 88, play_button()))
    names.append(save("UI/EndingBox/hint", 580, 56, hint_slip()))
    names.append(save("UI/EndingBox/complete", 600, 110, completion_ribbon()))
    return names
