#!/usr/bin/python3
"""Builds the city's pictures: its two views in every season (over the
outing places' base looks), the flyer, the coin, the two treasures, the
note store's sign by day and night, the help signs, the bus window with its
go button and the offer of a shorter wait, the help of the first visit and
the shops' helps, in English and Russian; and their section of
docs/art-inventory.md.

    /usr/bin/python3 tools/art/city/build.py

Run after tools/art/outings/build.py (the views are drawn over its city).
Edit the scripts here and run it again; never edit the output by hand.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import city  # noqa: E402


def main():
    for p in city.build():
        print(p)


if __name__ == "__main__":
    main()
