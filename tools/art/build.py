#!/usr/bin/python3
"""Runs every art generator: the character, the title and loading pictures,
the rooms and their interface, the endings and badges, the endings' story
tables, the stickers, the sticker frame, the card and the ending box, and
docs/art-inventory.md.

    /usr/bin/python3 tools/art/build.py            # into the repository
    /usr/bin/python3 tools/art/build.py --out DIR  # into DIR/resources and DIR/docs

Needs python3-fonttools (the words are paths, made by tools/art/textpath).
Change a generator and run this again; never edit its output by hand.
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# In this order: the rooms' script writes the start of the inventory page,
# the endings' script its last section.
GENERATORS = ["character.py", "title.py", "loading.py", "rooms/build.py", "clocks.py", "menu/build.py",
              "endings/build.py", "endings/story_text.py", "stickers/build.py", "lower/build.py",
              "outings/build.py", "shop/build.py", "activities/build.py",
              "park/build.py", "shop/panels.py", "cook/build.py", "flower/build.py", "ads/build.py", "city/build.py", "walks/build.py",
              "notes/build.py", "paint/build.py", "noteshop/build.py", "cityfood/build.py",
              "cityshop/build.py"]


def build(out=None, quiet=False):
    """Runs each generator in a process of its own (their modules share
    names); returns the first failure's message, or None."""
    env = dict(os.environ)
    if out:
        env["LL_ART_OUT"] = os.path.abspath(out)
        os.makedirs(os.path.join(out, "docs"), exist_ok=True)
    for rel in GENERATORS:
        script = os.path.join(HERE, rel)
        r = subprocess.run([sys.executable, script], cwd=os.path.dirname(script), env=env,
                           stdout=subprocess.PIPE if quiet else None, stderr=subprocess.PIPE, text=True)
        if not quiet and r.stderr:
            sys.stderr.write(r.stderr)
        if r.returncode != 0:
            return "%s failed (exit %d):\n%s" % (rel, r.returncode, r.stderr.strip())
    return None


if __name__ == "__main__":
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", help="a folder to write into instead of the repository")
    a = ap.parse_args()
    failed = build(a.out)
    if failed:
        sys.exit(failed)
