#!/usr/bin/env python3
# Writes data/sprites/world/smithy.spr: the smith's furnace where equipment is repaired, and the
# bubbles that float over the home chest and the furnace (the player taps them to open their
# panels).
# Run from the repo root: python3 tools/art_world_smithy.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile  # noqa: E402
from data_out import data_dir  # noqa: E402

OUT = data_dir("sprites", "world")

FURNACE_W, FURNACE_H = 24, 30
FURNACE_PIVOT = (12, 28)


def furnace_body():
    """The furnace without its fire: a stone block with a chimney and a dark arched mouth."""
    c = Canvas(FURNACE_W, FURNACE_H)
    # The chimney, behind the top slab.
    c.rect(14, 2, 6, 8, "g")
    c.vline(15, 2, 9, "G")
    c.rect(13, 0, 8, 2, "l")
    # The body: stone courses with staggered joints.
    c.rect(2, 11, 20, 17, "G")
    for row, y in enumerate(range(11, 27, 4)):
        c.hline(2, 21, y, "g")
        for x in range(3 + (row % 2) * 3, 22, 6):
            c.vline(x, y + 1, min(y + 3, 27), "g")
    c.vline(2, 11, 27, "l")  # the lit left edge
    # The top slab.
    c.rect(1, 9, 22, 2, "l")
    c.hline(1, 22, 10, "G")
    # The mouth: an arch of dark stone with a soot-black hollow.
    c.rect(6, 17, 12, 11, "g")
    c.rect(7, 19, 10, 9, "K")
    c.hline(8, 15, 18, "K")
    c.rect(7, 27, 10, 1, "M")
    return c


def grounded(c):
    """The outlined furnace over its ground shadow."""
    c.outline()
    out = Canvas(c.w, c.h)
    out.shadow(11.5, 28.5, 11, 1.5)
    out.blit(c)
    return out


# The fire in the mouth, one grid per frame (drawn over the hollow at x 7..16, y 19..27).
FIRE = [
    """
    ....y.....
    ...yo..y..
    ..yoo.yo..
    .yooooooy.
    .oorooroo.
    oorRrrRroo
    orRRrRRRro
    nmNmNNmNmn
    """,
    """
    ......y...
    ..y..yo...
    .yo.yoo...
    .yoooooy..
    .oorooroo.
    oorrRrrRoo
    orRRRrRRro
    nmNmNNmNmn
    """,
    """
    ..y.......
    ..oy...y..
    .yoo..yoy.
    .yoooooooy
    .ooroorroo
    oorRrrRroo
    orRRrRRRro
    nmNmNNmNmn
    """,
]


def furnace_frames():
    frames = []
    for grid in FIRE:
        c = furnace_body()
        c.blit(Canvas.parse(grid), 7, 20)
        # The glow on the stones round the mouth.
        for x, y in ((5, 21), (18, 21), (5, 25), (18, 25)):
            c.set(x, y, "O")
        frames.append(grounded(c))
    return frames


def furnace_cold():
    c = furnace_body()
    c.blit(Canvas.parse("""
        ..........
        ..........
        ..........
        ..........
        ...g..g...
        ..gKggKg..
        .gKgggKgg.
        nmNmNNmNmn
        """), 7, 20)
    return grounded(c)


BUBBLE = """
    .kkkkkkkkkkkkkk.
    kwwwwwwwwwwwwwwk
    kwwwwwwwwwwwwwwk
    kwwwwwwwwwwwwwwk
    kwwwwwwwwwwwwwwk
    kwwwwwwwwwwwwwwk
    kwwwwwwwwwwwwwwk
    kwwwwwwwwwwwwwwk
    kwwwwwwwwwwwwwwk
    kwwwwwwwwwwwwwwk
    kwwwwwwwwwwwwwwk
    .kkkkkwwwwkkkkk.
    ......kwwk......
    .......kk.......
"""

# Icons drawn inside the bubble (its white face spans x 1..14, y 1..10).
CHEST_ICON = """
    .kkkkkkkk.
    kNnnnnnnNk
    kmmmmmmmmk
    kNNNyyNNNk
    kNNNYYNNNk
    kmmmmmmmmk
    .kkkkkkkk.
"""

HAMMER_ICON = """
    ..kkkkkk..
    .k988887k.
    .k877777k.
    ..kkkkkk..
    .....kn...
    ....kn....
    ...kn.....
    ..kn......
"""


def bubble(icon, x, y):
    c = Canvas.parse(BUBBLE)
    c.blit(Canvas.parse(icon), x, y)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    spr = SprFile("""
Written by tools/art_world_smithy.py. The smith's furnace (24x30, pivot at the middle of its
foot): furnace (cold) and furnace_burning (3 frames, loops: the fire flickers in its mouth).
The bubbles over things the player opens by tapping them (16x14, pivot at the tip of the tail):
bubble_chest over the home chest, bubble_repair (a hammer) over the furnace.""")
    spr.group("world")
    spr.sprite("furnace", furnace_cold(), pivot=FURNACE_PIVOT)
    spr.frames("furnace_burning", furnace_frames(), pivot=FURNACE_PIVOT, fps=6, loop=True)
    spr.sprite("bubble_chest", bubble(CHEST_ICON, 3, 2), pivot=(8, 13))
    spr.sprite("bubble_repair", bubble(HAMMER_ICON, 3, 2), pivot=(8, 13))
    spr.write(os.path.join(OUT, "smithy.spr"))


if __name__ == "__main__":
    main()
