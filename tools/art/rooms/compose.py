"""Preview a room view at full size: stacks the layers of layout.py into one
SVG (rasterise it with rsvg-convert).  Usage:
  compose.py RES OUT.svg VIEW key=frame ... [night] [boxes] [char]"""
import re, sys, os
import layout

ID = re.compile(r'id="(g\d+)"')


def frame_size(path):
    m = re.search(r"\((\d+)x(\d+)\)$", path)
    return (int(m.group(1)), int(m.group(2))) if m else None


def inline(res, pic, frame, x, y, n):
    txt = open(os.path.join(res, pic + ".svg")).read()
    m = re.search(r'<svg[^>]*width="(\d+)" height="(\d+)"', txt)
    W, H = int(m.group(1)), int(m.group(2))
    inner = txt[txt.index(">", txt.index("<svg")) + 1: txt.rindex("</svg>")]
    inner = re.sub(r'id="(g\d+)"', lambda k: 'id="L%d%s"' % (n, k.group(1)), inner)
    inner = re.sub(r'url\(#(g\d+)\)', lambda k: 'url(#L%d%s)' % (n, k.group(1)), inner)
    fs = frame_size(pic)
    w, h = fs if fs else (W, H)
    vx = (frame or 0) * w
    sx, sy = 360 + x - w / 2, 640 - y - h / 2
    return '<svg x="%g" y="%g" width="%d" height="%d" viewBox="%d 0 %d %d">%s</svg>' % (sx, sy, w, h, vx, w, h, inner)


def main():
    res, out, view = sys.argv[1:4]
    opts = dict(a.split("=") for a in sys.argv[4:] if "=" in a)
    flags = set(a for a in sys.argv[4:] if "=" not in a)
    parts = []
    n = 0
    for pic, key, x, y, _ in layout.VIEWS[view]:
        pic = pic.replace("{wall}", opts.get("wall", "0"))
        if key == "box" and "boxes" not in flags:
            continue
        if key == "umbrella" and "umbrella" not in flags:
            continue
        if "night" in flags and "outside" in pic:
            pic = pic + "_night"
        fr = int(opts.get(key, opts.get("lv", 0))) if key else None
        if key == "rain":
            fr = 0
        if key == "ladder":
            fr = int(opts.get("ladder", 1))
        if fs := layout.frame_size if False else None:
            pass
        n += 1
        parts.append(inline(res, pic, fr, x, y, n))
    if "char" in flags:
        parts.append('<g opacity="0.55"><ellipse cx="360" cy="1110" rx="110" ry="14" fill="#4A3B3B" opacity="0.3"/>'
                     '<rect x="250" y="590" width="220" height="520" rx="90" fill="#AE98C9" stroke="#4A3B3B" stroke-width="4"/>'
                     '<circle cx="360" cy="660" r="95" fill="#F3E3C8" stroke="#4A3B3B" stroke-width="4"/></g>')
    if "night" in flags:
        n += 1
        parts.append(inline(res, layout.NIGHT[view.split("_")[0]] if "lit" not in flags else "UI/Roomdown/night02", None, 0, 0, n))
    with open(out, "w") as fh:
        fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280" viewBox="0 0 720 1280">%s</svg>' % "".join(parts))


main()
