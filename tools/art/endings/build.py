#!/usr/bin/python3
"""Builds the achievement badges and the ten ending stories.

    /usr/bin/python3 tools/art/endings/build.py [prefix ...]

writes resources/UI/Reward/achieve(180x180).svg, resources/UI/Ending/*.svg
and resources/Anim/end*.json. With arguments (story prefixes, or "achieve" for the badges), only those
are drawn.
Edit the scripts here and run it again; never edit the output by hand.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import inventory             # noqa: E402
import svgkit                # noqa: E402
import medals                # noqa: E402
import pages                 # noqa: E402
import story_leaf            # noqa: E402,F401
import story_talk            # noqa: E402,F401
import story_cook            # noqa: E402,F401
import story_sea             # noqa: E402,F401
import story_draw            # noqa: E402,F401
import story_park            # noqa: E402,F401
import story_city            # noqa: E402,F401
import story_milk            # noqa: E402,F401
import story_heart           # noqa: E402,F401
import story_last            # noqa: E402,F401

ORDER = ["endleaf", "endTalk", "endcook", "endSea", "endDraw", "endPark", "endCity", "endMlik", "endheart", "endLast"]


def main(only):
    if not only or "achieve" in only:
        print("sheet UI/Reward/achieve(180x180)  %d frames" % medals.build())
    clips = {}
    for prefix in ORDER:
        if only and prefix not in only:
            continue
        nums = sorted(num for p, num in pages.PAGES if p == prefix)
        for num in nums:
            frames, length = pages.build_page(prefix, num)
            clips[(prefix, num)] = (frames, length)
            print("page UI/Ending/%s%d  %d frame(s)  clip %.2f s" % (prefix, num, frames, length))
    if not only:
        inventory.write(os.path.join(svgkit.DOCS, "art-inventory.md"), ORDER, clips)
        print("section of docs/art-inventory.md")


if __name__ == "__main__":
    main(set(sys.argv[1:]))
