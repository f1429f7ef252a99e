"""The page registry of the ending stories: each page is drawn once per
frame of its little loop; frame 1 is the page picture itself."""

import json

from kit import Defs, page_svg, write, n

PAGES = {}


def page(prefix, num, timeline):
    """timeline: [(frame index, seconds)]; the frames drawn are 0..max."""
    def deco(fn):
        PAGES[(prefix, num)] = (timeline, fn)
        return fn
    return deco


def picture_name(prefix, num, k):
    return "UI/Ending/%s%d" % (prefix, num) + ("" if k == 0 else "_%d" % (k + 1))


def build_page(prefix, num):
    timeline, fn = PAGES[(prefix, num)]
    frames = max(k for k, _ in timeline) + 1
    for k in range(frames):
        defs = Defs()
        parts = fn(k, defs)
        write(picture_name(prefix, num, k) + ".svg", page_svg(parts, defs))
    rows = []
    for k, dur in timeline:
        rows.append({"picture": picture_name(prefix, num, k), "frame": 0, "duration": round(dur, 3)})
    body = ",\n".join("  " + json.dumps(r) for r in rows)
    write("Anim/%s%d.json" % (prefix, num), '{ "loop": true,\n "frames": [\n%s\n ] }\n' % body)
    return frames, sum(d for _, d in timeline)
