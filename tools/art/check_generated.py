#!/usr/bin/python3
"""The art test: the committed pictures are what their generators make, and
every picture keeps to the palette.

    /usr/bin/python3 tools/art/check_generated.py

1. Runs every generator (tools/art/build.py) into a temporary folder and
   compares each file it makes with the one under resources/ (and
   docs/art-inventory.md): a generator changed without its output committed,
   or an output edited by hand, fails.
2. Every colour of every SVG under resources/ is in tools/art/palette.txt,
   and docs/art.md lists the same colours as the palette file.

Exit 0 passed, 1 failed, 77 skipped (the generators' Python packages are
missing), as the desktop tests do.
"""

import os
import re
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def first_difference(old, new):
    """The first changed line of each, from a little before where they part."""
    a, b = old.splitlines(), new.splitlines()
    i = next((k for k in range(min(len(a), len(b))) if a[k] != b[k]), min(len(a), len(b)))
    la, lb = (a[i] if i < len(a) else ""), (b[i] if i < len(b) else "")
    j = next((k for k in range(min(len(la), len(lb))) if la[k] != lb[k]), min(len(la), len(lb)))
    cut = lambda s: ("..." if j > 40 else "") + s[max(0, j - 40):j + 80]  # noqa: E731
    return "    line %d, committed: %s\n    line %d, generated: %s" % (i + 1, cut(la), i + 1, cut(lb))


def generated_match(problems):
    import build
    tmp = tempfile.mkdtemp(prefix="ll-art-")
    try:
        failed = build.build(tmp, quiet=True)
        if failed:
            problems.append("a generator failed: " + failed)
            return 0
        made = 0
        for top, _, files in os.walk(tmp):
            for name in sorted(files):
                path = os.path.join(top, name)
                rel = os.path.relpath(path, tmp)
                made += 1
                committed = os.path.join(ROOT, rel)
                if not os.path.exists(committed):
                    problems.append("%s: made by its generator, not in the repository" % rel)
                    continue
                new = open(path, encoding="utf-8").read()
                old = open(committed, encoding="utf-8").read()
                if new != old:
                    problems.append("%s: differs from what its generator makes:\n%s" % (rel, first_difference(old, new)))
        return made
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def palette_kept(problems):
    import svgkit
    palette = svgkit.read_palette()
    hexes = set(palette.values())
    pictures = 0
    for top, _, files in os.walk(os.path.join(ROOT, "resources")):
        for name in sorted(files):
            if not name.endswith(".svg"):
                continue
            pictures += 1
            path = os.path.join(top, name)
            text = open(path, encoding="utf-8").read()
            off = sorted(set(c.upper() for c in re.findall(r"#[0-9A-Fa-f]{6}\b", text)) - hexes)
            if off:
                problems.append("%s: colours outside the palette: %s" % (os.path.relpath(path, ROOT), ", ".join(off)))
    doc = open(os.path.join(ROOT, "docs", "art.md"), encoding="utf-8").read()
    section = doc[doc.index("## Palette"):doc.index("## Lines and shapes")]
    listed = dict(re.findall(r"^\| `([a-z-]+)` \| `(#[0-9A-F]{6})` \|", section, re.M))
    if listed != palette:
        for name in sorted(set(listed) | set(palette)):
            if listed.get(name) != palette.get(name):
                problems.append("docs/art.md lists %s as %s, tools/art/palette.txt as %s"
                                % (name, listed.get(name, "nothing"), palette.get(name, "nothing")))
    return pictures


def main():
    try:
        import fontTools  # noqa: F401  (tools/art/textpath draws the words with it)
    except ImportError:
        print("SKIP: the art generators need python3-fonttools (apt-get install python3-fonttools) "
              "for %s" % sys.executable)
        return 77
    sys.path.insert(0, HERE)
    problems = []
    made = generated_match(problems)
    pictures = palette_kept(problems)
    for p in problems:
        print("FAIL: " + p)
    if problems:
        print("Run /usr/bin/python3 tools/art/build.py and commit what it writes "
              "(or put the change into the generator, not its output).")
        return 1
    print("%d generated files match their generators; %d pictures keep to the palette of %d colours"
          % (made, pictures, len(__import__("svgkit").read_palette())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
