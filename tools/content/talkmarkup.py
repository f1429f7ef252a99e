"""Markup and checks for the game's talk tables (English pieces, question
lines, Russian question fields) and the table reader's quirks.

Imported by talk.py; other talk tables (outing, item, pet lines) can use the
same functions."""

import csv
import io
import os
import re

MARKERS = "987+-*="
LABEL_LEN = 12

# The game's table reader, reproduced so the checks see what the game sees.
LINE_SPLIT_RE = re.compile(r"\r\n|\n\r|\n|\r")
SPLIT_RE = re.compile(r',(?=(?:[^"]*"[^"]*")*(?![^"]*"))')
INT_RE = re.compile(r"^\s*[+-]?\d+\s*$")
FLOAT_RE = re.compile(r"^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$")

LATIN_RE = re.compile(r"[A-Za-z]")
DIGIT_RE = re.compile(r"[0-9]")


def read_table(text):
    """Rows as the game reads them: list of dicts column -> str/int/float."""
    lines = LINE_SPLIT_RE.split(text)
    if len(lines) <= 1:
        return [], []
    header = SPLIT_RE.split(lines[0])
    rows = []
    for line in lines[1:]:
        cells = SPLIT_RE.split(line)
        if not cells or cells[0] == "":
            continue
        row = {}
        for j in range(min(len(header), len(cells))):
            v = cells[j].strip('"').replace("\\", "")
            if INT_RE.match(v):
                v = int(v)
            elif FLOAT_RE.match(v):
                v = float(v)
            row[header[j]] = v
        rows.append(row)
    return header, rows


def write_table(path, header, rows):
    """Write a table the reader understands: quotes only around cells with
    commas, LF line ends, no BOM."""
    out = io.StringIO()
    out.write(",".join(header) + "\n")
    for row in rows:
        cells = []
        for cell in row:
            if '"' in cell or "\\" in cell or "\n" in cell:
                raise ValueError("cell may not hold a quote, backslash or line break: " + cell)
            cells.append('"' + cell + '"' if "," in cell else cell)
        out.write(",".join(cells) + "\n")
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(out.getvalue())


# ---------------------------------------------------------------- English

def pad_label(label):
    if len(label) > LABEL_LEN:
        raise ValueError("label longer than %d characters: %r" % (LABEL_LEN, label))
    room = LABEL_LEN - len(label)
    left = room // 2
    return " " * left + label + " " * (room - left)


def en_pieces(plain):
    """Split a plain English line into word pieces: 'I/ like/ rain.'"""
    words = plain.split()
    return "/".join([words[0]] + [" " + w for w in words[1:]])


def en_question(question, label1, answer1, label2, answer2):
    joined = ("9" + question + "8" + pad_label(label1) + "7" + pad_label(label2)
              + "+" + answer1 + "-" + "*" + answer2 + "=")
    return "/".join(joined)


def en_decode(cell):
    """Decode an English line the way the game does.

    Returns (kind, shown) with kind 'line' or 'question'; for a question,
    shown is (question, label1, label2, answer1, answer2). Raises ValueError
    with the reason when the markup is broken."""
    pieces = cell.split("/")
    if pieces[0] != "9":
        if "" in pieces:
            raise ValueError("empty piece (double '/')")
        return "line", "".join(pieces)
    for p in pieces:
        if len(p) != 1:
            raise ValueError("question line piece is not one character: %r" % p)
    q = " " + "".join(pieces)
    body = q[1:]
    for m in MARKERS:
        if body.count(m) != 1:
            raise ValueError("marker %r appears %d times" % (m, body.count(m)))
    pos = [body.index(m) for m in MARKERS]
    if pos != sorted(pos) or pos[0] != 0 or pos[-1] != len(body) - 1:
        raise ValueError("markers out of order: 9 8 7 + - * = expected")
    if body[body.index("-") + 1] != "*":
        raise ValueError("text between '-' and '*'")

    # Question: pieces from 1 until the text holds "8".
    shown = ""
    for p in pieces[1:]:
        if "8" in shown:
            break
        shown += p
    question = shown.rstrip("8")

    def label(marker):
        start = q.index(marker) + 1
        text = q[start:start + LABEL_LEN]
        for m in MARKERS:
            if m in text:
                text = text[:text.index(m)]
        return text

    def answer(open_m, close_m):
        p, e = q.index(open_m), q.index(close_m)
        return "".join(pieces[p:e - 1])

    l1, l2 = label("8"), label("7")
    raw1 = body[body.index("8") + 1:body.index("7")]
    raw2 = body[body.index("7") + 1:body.index("+")]
    if len(raw1) > LABEL_LEN or len(raw2) > LABEL_LEN:
        raise ValueError("label longer than %d characters" % LABEL_LEN)
    a1, a2 = answer("+", "-"), answer("*", "=")
    if a1 != body[body.index("+") + 1:body.index("-")] or a2 != body[body.index("*") + 1:body.index("=")]:
        raise ValueError("answer pieces do not match the marked text")
    for name, text in (("question", question), ("label 1", l1), ("label 2", l2),
                       ("answer 1", a1), ("answer 2", a2)):
        if not text.strip():
            raise ValueError(name + " is empty")
    return "question", (question, l1.strip(), l2.strip(), a1, a2)


# ---------------------------------------------------------------- Russian

def ru_question(question, label1, answer1, label2, answer2):
    return "|".join(["Z" + question, label1, answer1, label2, answer2])


def ru_decode(cell):
    if "Z" not in cell:
        if "|" in cell:
            raise ValueError("'|' in a line that is not a question")
        if LATIN_RE.search(cell):
            raise ValueError("Latin letter in a Russian line")
        return "line", cell
    fields = cell.split("|")
    if len(fields) != 5:
        raise ValueError("question line has %d fields, 5 expected" % len(fields))
    if not fields[0].startswith("Z"):
        raise ValueError("question does not start with 'Z'")
    if cell.count("Z") != 1:
        raise ValueError("'Z' appears more than once")
    shown = [fields[0][1:]] + fields[1:]
    for f in shown:
        if not f.strip():
            raise ValueError("empty field")
        if LATIN_RE.search(f):
            raise ValueError("Latin letter in a Russian line")
    q, l1, a1, l2, a2 = shown
    return "question", (q, l1, l2, a1, a2)


# ---------------------------------------------------------------- budget

# The game's fonts (docs/art.md, "Type").
FONT_DIR = "/usr/share/fonts/truetype"
_fonts = {}


def _font(name, size):
    key = (name, size)
    if key not in _fonts:
        try:
            from PIL import ImageFont
            _fonts[key] = ImageFont.truetype(os.path.join(FONT_DIR, name), size)
        except Exception:  # no Pillow or no font: fall back to an estimate
            _fonts[key] = None
    return _fonts[key]


def wrapped_lines(text, size, width=620, fonts=("lato/Lato-Regular.ttf",)):
    """Lines the text takes when wrapped at spaces in the given width; the
    widest of the given fonts counts."""
    worst = 0
    for name in fonts:
        font = _font(name, size)
        if font is None:
            per_char = size * 0.56
            measure = lambda s: len(s) * per_char
        else:
            measure = font.getlength
        lines, cur = 1, ""
        for word in text.split(" "):
            trial = word if not cur else cur + " " + word
            if measure(trial) <= width or not cur:
                cur = trial
                while measure(cur) > width:  # a word wider than the box
                    lines += 1
                    cur = cur[len(cur) // 2:]
            else:
                lines += 1
                cur = word
        worst = max(worst, lines)
    return worst


EN_FONTS = ("lato/Lato-Regular.ttf",)
RU_FONTS = ("paratype/PTS55F.ttf",)


def budget_problems(lang, kind, shown):
    """List of budget problems for a decoded line."""
    out = []
    if lang == "en":
        size, fonts, max_lines, q_lines, label_max = 40, EN_FONTS, 3, 2, LABEL_LEN
    else:
        size, fonts, max_lines, q_lines, label_max = 36, RU_FONTS, 3, 2, 18
    if kind == "line":
        n = wrapped_lines(shown, size, fonts=fonts)
        if n > max_lines:
            out.append("line takes %d lines (at most %d)" % (n, max_lines))
        return out
    q, l1, l2, a1, a2 = shown
    n = wrapped_lines(q, size, fonts=fonts)
    if n > q_lines:
        out.append("question takes %d lines (at most %d)" % (n, q_lines))
    for name, a in (("answer 1", a1), ("answer 2", a2)):
        n = wrapped_lines(a, size, fonts=fonts)
        if n > max_lines:
            out.append("%s takes %d lines (at most %d)" % (name, n, max_lines))
    for name, l in (("label 1", l1), ("label 2", l2)):
        if len(l) > label_max:
            out.append("%s longer than %d characters" % (name, label_max))
    return out
