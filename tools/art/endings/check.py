#!/usr/bin/python3
"""Checks of the ending pages and badges that the contact sheet does not
make: every colour is a named colour of docs/art.md, and nothing shows in
the page corners outside the paper border.

    /usr/bin/python3 tools/art/endings/check.py
"""

import glob
import math
import os
import re
import subprocess
import sys
import tempfile
import zlib

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import P, PW, PH, ART   # noqa: E402

RES = os.path.join(os.path.dirname(os.path.dirname(ART)), "resources")
NAMED = {v.upper() for v in P.values()}


def read_png(data):
    """Decodes an 8-bit RGBA, non-interlaced PNG (what rsvg-convert writes)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, w, h = 8, b"", 0, 0
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            assert body[8] == 8 and body[9] in (2, 6) and body[12] == 0, "expected 8-bit RGB(A)"
            ch = 4 if body[9] == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = np.frombuffer(zlib.decompress(idat), np.uint8).reshape(h, w * ch + 1)
    out = np.zeros((h, w * ch), np.int32)
    prev = np.zeros(w * ch, np.int32)
    for y in range(h):
        f, line = raw[y, 0], raw[y, 1:].astype(np.int32)
        cur = np.zeros(w * ch, np.int32)
        if f == 0:
            cur = line
        elif f == 2:
            cur = (line + prev) & 255
        else:
            for x in range(w * ch):
                a = cur[x - ch] if x >= ch else 0
                b = prev[x]
                cc = prev[x - ch] if x >= ch else 0
                if f == 1:
                    p = a
                elif f == 3:
                    p = (a + b) // 2
                else:
                    pa, pb, pc = abs(b - cc), abs(a - cc), abs(a + b - 2 * cc)
                    p = a if pa <= pb and pa <= pc else (b if pb <= pc else cc)
                cur[x] = (line[x] + p) & 255
        out[y] = cur
        prev = cur
    img = out.reshape(h, w, ch)
    if ch == 3:
        img = np.concatenate([img, np.full((h, w, 1), 255, np.int32)], axis=2)
    return img


CORNER = 32


def raster_corner(text, x, y):
    """Draws only the CORNER x CORNER square at (x, y) of a page."""
    text = re.sub(r'<svg [^>]*>', '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d %d %d %d">'
                  % (CORNER, CORNER, x, y, CORNER, CORNER), text, count=1)
    with tempfile.TemporaryDirectory() as d:
        src, png = os.path.join(d, "p.svg"), os.path.join(d, "p.png")
        open(src, "w").write(text)
        subprocess.run(["rsvg-convert", src, "-o", png], check=True)
        return read_png(open(png, "rb").read())


def corner_leaks(text, r=26, inset=2, tol=1.5):
    """Pixels drawn in the corners outside the border's rounded outline."""
    bad = 0
    for ox, oy in ((0, 0), (PW - CORNER, 0), (0, PH - CORNER), (PW - CORNER, PH - CORNER)):
        img = raster_corner(text, ox, oy)
        cx = inset + r if ox == 0 else PW - inset - r
        cy = inset + r if oy == 0 else PH - inset - r
        for y in range(CORNER):
            for x in range(CORNER):
                px, py = ox + x + 0.5, oy + y + 0.5
                outward = (px < cx) == (ox == 0) and (py < cy) == (oy == 0)
                if outward and math.hypot(px - cx, py - cy) > r + 2 + tol and img[y, x, 3] > 8:
                    bad += 1
    return bad


def main():
    failures = 0
    files = sorted(glob.glob(os.path.join(RES, "UI/Ending/*.svg")) + glob.glob(os.path.join(RES, "UI/Reward/*.svg")))
    for f in files:
        txt = open(f).read()
        rel = os.path.relpath(f, RES)
        cols = {m.upper() for m in re.findall(r'#[0-9A-Fa-f]{6}', txt)}
        off = sorted(cols - NAMED)
        if off:
            print("%s: colours not in the palette: %s" % (rel, " ".join(off)))
            failures += 1
        if "/UI/Ending/" in f:
            leaks = corner_leaks(txt)
            if leaks:
                print("%s: %d pixels drawn outside the border's corners" % (rel, leaks))
                failures += 1
    print("%d pictures checked, %d with faults" % (len(files), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
