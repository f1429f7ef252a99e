#!/usr/bin/python3
"""The pictures of sleep and the diary (UI/Sleep, tools/art/activities/sleep.py)
and of the window's view and the milk (UI/Window, window.py), their clips,
and the section "## Sleep and the window" of docs/art-inventory.md.

    /usr/bin/python3 tools/art/activities/build.py

Needs python3-fonttools (the words are paths). tools/art/build.py runs it
with every other generator."""

import os
import re

import kit
import sleep
import window

HEADING = "## Sleep and the window"


def table(folder, pictures):
    rows = ["| picture | frame size | frames | use |", "|---|---|---|---|"]
    for name, use in pictures:
        text = open(os.path.join(kit.RES, folder, name + ".svg"), encoding="utf-8").read()
        m = re.search(r'width="(\d+)" height="(\d+)"', text)
        w, h = int(m.group(1)), int(m.group(2))
        fm = re.search(r"\((\d+)x(\d+)\)$", name)
        frames = w // int(fm.group(1)) if fm else 1
        size = "%sx%s" % fm.groups() if fm else "%dx%d" % (w, h)
        rows.append("| `%s/%s` | %s | %d | %s |" % (folder, name, size, frames, use))
    return rows


def section():
    lines = [HEADING, "",
             "Made by `tools/art/activities/build.py` (`sleep.py` and `window.py`; run it with /usr/bin/python3, it "
             "rewrites every file below and this section). He is drawn from `tools/art/character.py`'s head, lying "
             "in the beds of `tools/art/rooms/furniture_up.py`, which take him in through their `sleeper`; the "
             "window's visitors are the home clock's (`tools/art/clocks.py`) drawn larger with their lines kept.",
             "",
             "Sleep (`resources/UI/Sleep/`): the sleeping pictures stand where the bed does (400 x 260 at (-160, "
             "-190), the large bed 420 x 300 at (-150, -175)), among the front view's furniture; the time left, the "
             "switch and the alarm stand where his face is while he is in bed.", ""]
    lines += table(sleep.FOLDER, sleep.PICTURES)
    lines += ["", "The window (`resources/UI/Window/`): a full-screen view under the interface layer (its top bar "
              "stays in reach), the pane of radius 280 at canvas (0, 150), the sill at y -282, the season buttons "
              "at y -505, the not-yet toast (the rooms' `UI/Notice/toast`) at y -350.", ""]
    lines += table(window.FOLDER, window.PICTURES)
    return "\n".join(lines) + "\n"


def write_inventory():
    kit.svgkit.write_section(HEADING, section())


def main():
    for folder in (sleep.FOLDER, window.FOLDER):
        os.makedirs(os.path.join(kit.RES, folder), exist_ok=True)
    sleep.build()
    window.build()
    write_inventory()


if __name__ == "__main__":
    main()
