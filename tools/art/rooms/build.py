"""Rebuild every room and home-interface picture and their part of
docs/art-inventory.md. Run with /usr/bin/python3 (textpath needs fontTools);
tools/art/build.py runs this with every other generator."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import furniture_up, furniture_down, rooms, ui, upper_room, upper_ui, lower_room, inventory  # noqa: E401,E402
import svgkit  # noqa: E402


def main():
    for m in (furniture_up, furniture_down, rooms, ui, upper_room, upper_ui, lower_room):
        m.build(svgkit.RES)
    inventory.main(svgkit.RES, os.path.join(svgkit.DOCS, "art-inventory.md"))


if __name__ == "__main__":
    main()
