#!/usr/bin/python3
"""Build and check the home talk table Talk/talk_room (English and Russian).

  tools/content/talk.py build         write the two CSV files from the sources
  tools/content/talk.py check         check the CSV files the game reads
  tools/content/talk.py draft         check the sources only (also unfinished)
  tools/content/talk.py show [N]      print N random rows per column, both
                                      languages, as the player would read them

Sources: tools/content/talk_room/level<L>.txt, one per column L (0 to 9).
Each entry is a block of two lines, English then Russian, blocks separated
by a blank line; '#' starts a comment line. A question is written in both
languages as
    ? question | label 1 | answer 1 | label 2 | answer 2
The block order is the row order."""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import talkmarkup as tm  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SRC = os.path.join(ROOT, "tools", "content", "talk_room")
EN_CSV = os.path.join(ROOT, "resources", "Talk", "talk_room.csv")
RU_CSV = os.path.join(ROOT, "resources", "Talk", "talk_room_ru.csv")

COLUMNS = ["대화%d" % i for i in range(10)]
READ_ROWS = [55, 60, 70, 70, 75, 75, 90, 95, 95, 165]
ROWS = 165


def parse_source(path):
    blocks, cur = [], []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n").strip()
            if line.startswith("#"):
                continue
            if not line:
                if cur:
                    blocks.append(cur)
                    cur = []
                continue
            cur.append((n, line))
    if cur:
        blocks.append(cur)
    entries = []
    for b in blocks:
        if len(b) != 2:
            raise SystemExit("%s:%d: a block needs exactly an English and a Russian line" % (path, b[0][0]))
        entries.append((b[0][0], b[0][1], b[1][1]))
    return entries


def question_fields(text, where):
    fields = [f.strip() for f in text[1:].split("|")]
    if len(fields) != 5:
        raise SystemExit("%s: a question needs 5 fields" % where)
    return fields


def encode(entry, path):
    n, en, ru = entry
    where = "%s:%d" % (path, n)
    if en.startswith("?") != ru.startswith("?"):
        raise SystemExit("%s: question in one language only" % where)
    if en.startswith("?"):
        q, l1, a1, l2, a2 = question_fields(en, where)
        en_cell = tm.en_question(q, l1, a1, l2, a2)
        q, l1, a1, l2, a2 = question_fields(ru, where)
        ru_cell = tm.ru_question(q, l1, a1, l2, a2)
    else:
        en_cell, ru_cell = tm.en_pieces(en), ru
    return en_cell, ru_cell


def build():
    en_cols, ru_cols = [], []
    for lv in range(10):
        path = os.path.join(SRC, "level%d.txt" % lv)
        entries = parse_source(path)
        if len(entries) != ROWS:
            raise SystemExit("%s: %d entries, %d needed" % (path, len(entries), ROWS))
        pairs = [encode(e, path) for e in entries]
        en_cols.append([p[0] for p in pairs])
        ru_cols.append([p[1] for p in pairs])
    tm.write_table(EN_CSV, COLUMNS, [[c[r] for c in en_cols] for r in range(ROWS)])
    tm.write_table(RU_CSV, COLUMNS, [[c[r] for c in ru_cols] for r in range(ROWS)])
    print("wrote", os.path.relpath(EN_CSV, ROOT), "and", os.path.relpath(RU_CSV, ROOT))


def load(path):
    with open(path, "rb") as f:
        data = f.read()
    problems = []
    if data.startswith(b"\xef\xbb\xbf"):
        problems.append("file starts with a BOM")
    if b"\r" in data:
        problems.append("file has CR line ends")
    header, rows = tm.read_table(data.decode("utf-8"))
    return header, rows, problems


def decode_all(lang, header, rows, problems):
    """{(row, col): (kind, shown)} for every readable cell."""
    decode = tm.en_decode if lang == "en" else tm.ru_decode
    out = {}
    for r, row in enumerate(rows):
        for c, col in enumerate(COLUMNS):
            cell = row.get(col)
            where = "%s row %d column %d" % (lang, r, c)
            if cell is None or cell == "":
                problems.append(where + ": empty cell")
                continue
            if not isinstance(cell, str):
                problems.append(where + ": cell reads as a number")
                continue
            if '"' in cell:
                problems.append(where + ": double quote in the line")
            try:
                kind, shown = decode(cell)
            except ValueError as e:
                problems.append("%s: %s: %s" % (where, e, cell[:60]))
                continue
            text = shown if kind == "line" else " ".join(shown)
            if tm.DIGIT_RE.search(text):
                problems.append(where + ": digit in the line")
            if lang == "en" and not text.isascii():
                problems.append(where + ": non-ASCII character in an English line")
            for p in tm.budget_problems(lang, kind, shown):
                problems.append("%s: %s: %s" % (where, p, text[:60]))
            out[(r, c)] = (kind, shown)
    return out


def check():
    problems = []
    decoded = {}
    for lang, path in (("en", EN_CSV), ("ru", RU_CSV)):
        header, rows, probs = load(path)
        problems += ["%s: %s" % (lang, p) for p in probs]
        if header != COLUMNS:
            problems.append("%s: header is %s" % (lang, ",".join(header)))
        if len(rows) != ROWS:
            problems.append("%s: %d rows read, %d needed" % (lang, len(rows), ROWS))
        decoded[lang] = decode_all(lang, header, rows, problems)

        seen = {}
        for key, (kind, shown) in sorted(decoded[lang].items()):
            text = (shown if kind == "line" else shown[0]).strip().lower()
            if text in seen:
                problems.append("%s: row %d column %d repeats row %d column %d: %s"
                                % (lang, key[0], key[1], seen[text][0], seen[text][1], text[:50]))
            else:
                seen[text] = key

    for key in sorted(set(decoded["en"]) & set(decoded["ru"])):
        if decoded["en"][key][0] != decoded["ru"][key][0]:
            problems.append("row %d column %d: question in one language only" % key)

    print("column  read  questions in read rows (en/ru)")
    for c in range(10):
        qe = sum(1 for r in range(READ_ROWS[c]) if decoded["en"].get((r, c), ("",))[0] == "question")
        qr = sum(1 for r in range(READ_ROWS[c]) if decoded["ru"].get((r, c), ("",))[0] == "question")
        print("  %d     %4d  %d/%d" % (c, READ_ROWS[c], qe, qr))
    for p in problems:
        print("PROBLEM:", p)
    print("%d problems" % len(problems))
    return 1 if problems else 0


def show(n):
    rows = {}
    for lang, path in (("en", EN_CSV), ("ru", RU_CSV)):
        header, r, _ = load(path)
        rows[lang] = decode_all(lang, header, r, [])
    rnd = random.Random()
    for c in range(10):
        print("=== level column %d" % c)
        for r in sorted(rnd.sample(range(READ_ROWS[c]), min(n, READ_ROWS[c]))):
            for lang in ("en", "ru"):
                kind, shown = rows[lang].get((r, c), ("line", "?"))
                if kind == "line":
                    print("%3d %s  %s" % (r, lang, shown))
                else:
                    q, l1, l2, a1, a2 = shown
                    print("%3d %s  %s  [%s] %s  [%s] %s" % (r, lang, q, l1, a1, l2, a2))
        print()


def draft():
    """Check the sources as they stand (also unfinished ones), without
    writing the tables."""
    seen = {}
    for lv in range(10):
        path = os.path.join(SRC, "level%d.txt" % lv)
        if not os.path.exists(path):
            continue
        entries = parse_source(path)
        qs = 0
        for e in entries:
            try:
                en_cell, ru_cell = encode(e, path)
            except (ValueError, SystemExit) as err:
                print("%s:%d" % (os.path.basename(path), e[0]), err)
                continue
            for lang, cell, dec in (("en", en_cell, tm.en_decode), ("ru", ru_cell, tm.ru_decode)):
                where = "%s:%d %s" % (os.path.basename(path), e[0], lang)
                try:
                    kind, shown = dec(cell)
                except ValueError as err:
                    print(where, err)
                    continue
                qs += kind == "question" and lang == "en"
                text = shown if kind == "line" else " ".join(shown)
                for p in tm.budget_problems(lang, kind, shown):
                    print(where, p, "|", text[:70])
                if tm.DIGIT_RE.search(text):
                    print(where, "digit")
                if lang == "en" and not text.isascii():
                    print(where, "non-ASCII")
                key = (lang, (shown if kind == "line" else shown[0]).strip().lower())
                if key in seen:
                    print(where, "repeats", seen[key], "|", key[1][:50])
                seen[key] = where
        print("level %d: %d entries, %d questions" % (lv, len(entries), qs))


def main(argv):
    cmd = argv[1] if len(argv) > 1 else "check"
    if cmd == "build":
        build()
        return check()
    if cmd == "check":
        return check()
    if cmd == "draft":
        draft()
        return 0
    if cmd == "show":
        show(int(argv[2]) if len(argv) > 2 else 5)
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
