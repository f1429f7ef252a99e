#!/usr/bin/python3
"""Builds the city food truck's pictures (the truck and its vegetable
crate on the street, the dishes and vegetables, the window's awning and the
tray a dish is eaten from) and their section of docs/art-inventory.md.

    /usr/bin/python3 tools/art/cityfood/build.py

Edit cityfood.py and run it again; never edit the output by hand.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cityfood  # noqa: E402


def main():
    for p in cityfood.build():
        print(p)


if __name__ == "__main__":
    main()
