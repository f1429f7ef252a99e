"""Rebuild every room and home-interface picture and docs/art-inventory.md.
Run from the repository root with /usr/bin/python3 (textpath needs fontTools)."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import furniture_up, furniture_down, rooms, ui, inventory

res = sys.argv[1] if len(sys.argv) > 1 else "resources"
for m in (furniture_up, furniture_down, rooms, ui):
    m.build(res)
inventory.main(res, "docs/art-inventory.md")
