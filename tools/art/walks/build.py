#!/usr/bin/python3
"""Builds the pictures of the walks in the forest and at the seaside: the
forest path and the shore in every season (over the outing places' base
looks), the sign, the squirrel and its heart, the shell spot, the bottle and
its letter, the boxes, the arrows and the step counter, the windows of a
box's find, of the squirrel and the shells and of the walk's end, the
colours of each place for the twelve paint cans and the rare ingredients in
English and Russian; the walk clip of the character; and their section of
docs/art-inventory.md.

    /usr/bin/python3 tools/art/walks/build.py

Run after tools/art/outings/build.py and character.py.
Edit the script and run it again; never edit the output by hand.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "city"))

import walks  # noqa: E402


def main():
    for p in walks.build():
        print(p)


if __name__ == "__main__":
    main()
