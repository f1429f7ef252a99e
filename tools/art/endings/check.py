#!/usr/bin/python3
"""Checks of the ending pages and badges that the contact sheet does not
make: every colour is a named colour of docs/art.md, and nothing of a
page shows outside its paper border (along the edges and in the rounded
corners, where the page is transparent).

    /usr/bin/python3 tools/art/endings/check.py
"""

import glob
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zlib

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import P, PW, PH, ART, OUTER, OUTER_R   # noqa: E402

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


def raster_box(text, x, y, w, h):
    """Draws only the box (x, y, w, h) of a page."""
    text = re.sub(r'<svg [^>]*>', '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d %d %d %d">'
                  % (w, h, x, y, w, h), text, count=1)
    with tempfile.TemporaryDirectory() as d:
        src, png = os.path.join(d, "p.svg"), os.path.join(d, "p.png")
        open(src, "w").write(text)
        subprocess.run(["rsvg-convert", src, "-o", png], check=True)
        if shutil.which("pngtopam"):
            return read_pam(subprocess.run(["pngtopam", "-alphapam", png], check=True, capture_output=True).stdout)
        return read_png(open(png, "rb").read())


def read_pam(data):
    """Reads the RGBA PAM that netpbm's pngtopam writes (much faster than
    the PNG decoder above, which is only the fallback)."""
    head, _, rest = data.partition(b"ENDHDR\n")
    fields = dict(line.split(b" ", 1) for line in head.split(b"\n")[1:] if b" " in line)
    w, h, depth = int(fields[b"WIDTH"]), int(fields[b"HEIGHT"]), int(fields[b"DEPTH"])
    img = np.frombuffer(rest[:w * h * depth], np.uint8).reshape(h, w, depth).astype(np.int32)
    if depth == 3:
        img = np.concatenate([img, np.full((h, w, 1), 255, np.int32)], axis=2)
    return img


def outside_border(text, tol=1.0):
    """Pixels drawn outside the border's rounded outline (its stroke
    included): along the four edges and in the corners."""
    r, inset = OUTER_R, OUTER
    m = int(inset + r + 2)
    bad = {}
    boxes = [("top", 0, 0, PW, m), ("bottom", 0, PH - m, PW, m), ("left", 0, 0, m, PH), ("right", PW - m, 0, m, PH)]
    for side, bx, by, bw, bh in boxes:
        img = raster_box(text, bx, by, bw, bh)
        ys, xs = np.mgrid[0:bh, 0:bw]
        px, py = bx + xs + 0.5, by + ys + 0.5
        cx = np.clip(px, inset + r, PW - inset - r)
        cy = np.clip(py, inset + r, PH - inset - r)
        out = (np.hypot(px - cx, py - cy) > r + 2 + tol) & (img[:, :, 3] > 8)
        if out.any():
            bad[side] = int(out.sum())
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
            leaks = outside_border(txt)
            if leaks:
                print("%s: drawn outside its border: %s" % (rel, ", ".join("%s %d px" % kv for kv in sorted(leaks.items()))))
                failures += 1
    print("%d pictures checked, %d with faults" % (len(files), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
