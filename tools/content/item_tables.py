#!/usr/bin/env python3
"""Builds the furnishing and info-panel line tables from their plain sources.

The sources in tools/content/text/ keep each English line next to its Russian
line, as written; this script adds the English piece markup ("I/ like/ rain."),
quotes cells with commas and writes resources/Talk/<table>.csv and _ru.csv.

    tools/content/item_tables.py          write the tables
    tools/content/item_tables.py --check  fail if a table differs from its source

Source format: "[column]" starts a column; then pairs of lines, English first,
Russian second; blank lines and lines starting with "#" are ignored. Every
column of a table must have the same number of pairs.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "tools" / "content" / "text"
OUT = ROOT / "resources" / "Talk"

# table -> (typed piece by piece?, columns in order)
TABLES = {
    "talk_book": (True, [f"book{i}" for i in range(15)]),
    "talk_wall": (True, [f"wall{i}" for i in range(4)]),
    "talk_light": (True, [f"light{i}" for i in range(5)]),
    "talk_window": (True, [f"window{i}" for i in range(9)]),
    "talk_seed": (True, [f"seed{i}" for i in range(10)]),
    "add_str": (False, ["add"]),
}

CYRILLIC = re.compile(r"[\u0400-\u04FF]")
LATIN = re.compile(r"[A-Za-z]")


def fail(msg):
    sys.exit(f"item_tables: {msg}")


def check_line(where, text, russian):
    if not text.strip():
        fail(f"{where}: empty line")
    for bad, why in (('"', "double quote"), ("\\", "backslash"), ("/", "slash"), ("|", "bar")):
        if bad in text:
            fail(f"{where}: {why} in {text!r}")
    if re.search(r"\d", text):
        fail(f"{where}: digit in {text!r}")
    if russian:
        if LATIN.search(text):
            fail(f"{where}: Latin letter in Russian line {text!r}")
        if not CYRILLIC.search(text):
            fail(f"{where}: not Russian: {text!r}")
    elif CYRILLIC.search(text):
        fail(f"{where}: Cyrillic in English line {text!r}")
    if text != text.strip() or "  " in text:
        fail(f"{where}: stray spaces in {text!r}")


def read_source(name, columns):
    path = SOURCES / f"{name}.txt"
    cols, current = {}, None
    for n, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        m = re.fullmatch(r"\[(.+)\]", line)
        if m:
            current = m.group(1)
            if current in cols:
                fail(f"{path.name}:{n}: column {current} twice")
            cols[current] = []
            continue
        if current is None:
            fail(f"{path.name}:{n}: line before the first [column]")
        cols[current].append((n, line))
    if list(cols) != columns:
        fail(f"{path.name}: columns {list(cols)} should be {columns}")
    pairs = {}
    for col, lines in cols.items():
        if len(lines) % 2:
            fail(f"{path.name}: column {col} has an English line without its Russian one")
        pairs[col] = []
        for i in range(0, len(lines), 2):
            (ne, en), (nr, ru) = lines[i], lines[i + 1]
            check_line(f"{path.name}:{ne}", en, russian=False)
            check_line(f"{path.name}:{nr}", ru, russian=True)
            pairs[col].append((en, ru))
    counts = {len(p) for p in pairs.values()}
    if len(counts) != 1:
        fail(f"{path.name}: columns differ in length: { {c: len(p) for c, p in pairs.items()} }")
    return pairs


def cell(text):
    return f'"{text}"' if "," in text else text


def pieces(text):
    # Each word is a piece; the space belongs to the piece that follows it.
    return "/ ".join(text.split(" "))


def render(columns, rows):
    lines = [",".join(columns)]
    lines += [",".join(cell(c) for c in row) for row in rows]
    return "\n".join(lines) + "\n"


def build():
    out = {}
    for name, (typed, columns) in TABLES.items():
        pairs = read_source(name, columns)
        n = len(pairs[columns[0]])
        en = [[pieces(pairs[c][r][0]) if typed else pairs[c][r][0] for c in columns] for r in range(n)]
        ru = [[pairs[c][r][1] for c in columns] for r in range(n)]
        out[OUT / f"{name}.csv"] = render(columns, en)
        out[OUT / f"{name}_ru.csv"] = render(columns, ru)
    return out


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path, text in build().items():
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(path.relative_to(ROOT))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    if stale:
        fail("out of date, run tools/content/item_tables.py: " + ", ".join(map(str, stale)))


if __name__ == "__main__":
    main()
