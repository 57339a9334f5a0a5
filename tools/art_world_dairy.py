#!/usr/bin/env python3
# Writes data/sprites/world/dairy.spr: the food producers of the home island (butter churn,
# cheese press, milk station, mozzarella station), each with its still look and three working
# frames, and the badges that float over gathering points (axe, pickaxe, hand).
# Run from the repo root: python3 tools/art_world_dairy.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile  # noqa: E402
from data_out import data_dir  # noqa: E402

OUT = data_dir("sprites", "world")
W, H = 20, 24
PIVOT = (10, 22)


def planks(c, x0, y0, x1, y1):
    """A wooden box face: light top rail, planks with a dark seam every 4 px."""
    c.rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1, "N")
    c.hline(x0, x1, y0, "n")
    for x in range(x0 + 3, x1, 4):
        c.vline(x, y0 + 1, y1, "m")
    c.hline(x0, x1, y1, "m")


def base():
    c = Canvas(W, H)
    c.shadow(10, 22, 8, 1.6)
    return c


def butter_churn(step):
    """A tall tapered churn with iron hoops; the dasher goes up and down (step 0 still)."""
    c = base()
    for y in range(9, 22):
        half = 4 + (y - 9) // 5
        c.hline(10 - half, 9 + half, y, "N")
        c.set(10 - half, y, "n")
        c.set(9 + half, y, "m")
    for y in (11, 19):
        half = 4 + (y - 9) // 5
        c.hline(10 - half, 9 + half, y, "7")
        c.set(10 - half, y, "8")
    c.hline(6, 13, 8, "m")  # the lid
    c.hline(7, 12, 7, "n")
    lift = [0, -2, 0, 2][step]
    c.vline(9, 3 + lift, 7, "n")
    c.vline(10, 3 + lift, 7, "N")
    c.hline(7, 12, 3 + lift, "m")  # the handle
    if step in (1, 3):
        c.set(5, 7, "y")  # a fleck of butter
        c.set(14, 6 + (step == 3), "w")
    c.outline()
    return c


def cheese_press(step):
    """Two posts and a beam with a screw; the plate presses a cheese wheel on the board."""
    c = base()
    for x in (3, 15):
        c.rect(x, 3, 2, 19, "N")
        c.vline(x, 3, 21, "n")
    c.rect(2, 2, 16, 2, "m")
    c.hline(2, 17, 2, "n")
    press = [0, 2, 3, 1][step]
    c.vline(9, 4, 9 + press, "8")
    c.vline(10, 4, 9 + press, "7")
    c.hline(7, 12, 1, "7")  # the screw's handle
    c.rect(5, 10 + press, 10, 2, "m")  # the plate
    c.hline(5, 14, 10 + press, "n")
    top = 12 + press
    c.rect(6, top, 8, 19 - top, "y")  # the wheel, squeezed lower as the plate comes down
    c.hline(6, 13, top, "W")
    c.vline(13, top, 18, "Y")
    planks(c, 4, 19, 15, 21)
    c.outline()
    return c


def milk_station(step):
    """A small stand with two milk cans; a bottle on it fills as the station works."""
    c = base()
    planks(c, 2, 14, 17, 17)
    for x in (3, 15):
        c.rect(x, 18, 2, 4, "m")
    for cx, top in ((5, 6), (14, 8)):
        c.rect(cx - 2, top + 2, 5, 14 - top - 2, "8")
        c.vline(cx - 2, top + 2, 13, "9")
        c.vline(cx + 2, top + 2, 13, "7")
        c.rect(cx - 1, top, 3, 2, "7")
        c.hline(cx - 1, cx + 1, top, "9")
    c.rect(8, 7, 3, 7, "b")  # the bottle
    c.hline(8, 10, 6, "G")
    fill = [2, 3, 5, 6][step]
    for y in range(13 - fill + 1, 14):
        c.hline(8, 10, y, "W")
    c.outline()
    return c


def mozzarella_station(step):
    """A wooden tub of whey with white balls of mozzarella that bob as it is stirred."""
    c = base()
    planks(c, 2, 12, 17, 21)
    c.rect(3, 10, 14, 3, "b")  # the whey
    c.hline(2, 17, 9, "m")
    c.hline(3, 16, 10, "B")
    bob = [(0, 0, 0), (-1, 0, 1), (0, -1, 0), (1, 0, -1)][step]
    for (x, dy) in zip((5, 9, 13), bob):
        c.rect(x, 9 + dy, 3, 2, "W")
        c.set(x, 9 + dy, "w")
    c.vline(15, 2 + (step % 2), 10, "n")  # the stirring paddle
    c.vline(16, 2 + (step % 2), 10, "N")
    c.outline()
    return c


BADGE_FRAME = """
    ....kkkkkk....
    ..kkwwwwwwkk..
    .kwwwwwwwwwwk.
    .kwwwwwwwwwwk.
    kwwwwwwwwwwwdk
    kwwwwwwwwwwwdk
    kwwwwwwwwwwwdk
    kwwwwwwwwwwwdk
    kwwwwwwwwwwwdk
    kwwwwwwwwwwwdk
    .kwwwwwwwwwdk.
    .kdwwwwwwwddk.
    ..kkddddddkk..
    ....kkkkkk....
"""

AXE = """
    ..............
    ..............
    ........kkk...
    .......k899k..
    ......k8888k..
    .....kNk887k..
    ....kNk.kk7k..
    ...kNk....kk..
    ..kNk.........
    ..kmk.........
    ...k..........
    ..............
    ..............
    ..............
"""

PICKAXE = """
    ..............
    ..............
    ....kkkkk.....
    ...k88889k....
    ..k8kkkk88k...
    ..kk..kNkk8k..
    .....kNk..kk..
    .....kNk......
    ....kNk.......
    ....kNk.......
    ...kmk........
    ....k.........
    ..............
    ..............
"""

HAND = """
    ..............
    ..............
    .....k.k......
    ....ksksk.k...
    ....ksksksk...
    ..k.ksksksk...
    .ksksssssssk..
    ..ksssssssSk..
    ...ksssssSk...
    ....kssssSk...
    .....kSSSk....
    ......kkk.....
    ..............
    ..............
"""


def badge(glyph):
    c = Canvas.parse(BADGE_FRAME)
    c.blit(Canvas.parse(glyph))
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    spr = SprFile("""
Written by tools/art_world_dairy.py. The food producers (20x24, feet on the pivot):
butter_churn, cheese_press, milk_station, mozzarella_station, each with the working frames
<name>_work_0.._2 that its animator plays when it is gathered. The gathering badges (14x14)
float over trees, rocks and producers: gather_badge_axe, gather_badge_pickaxe, gather_badge_hand.""")
    spr.group("world")
    for name, draw in (("butter_churn", butter_churn), ("cheese_press", cheese_press),
                       ("milk_station", milk_station), ("mozzarella_station", mozzarella_station)):
        spr.sprite(name, draw(0), pivot=PIVOT)
        for i in range(3):
            spr.sprite(f"{name}_work_{i}", draw(i + 1), pivot=PIVOT)
    for name, glyph in (("axe", AXE), ("pickaxe", PICKAXE), ("hand", HAND)):
        spr.sprite(f"gather_badge_{name}", badge(glyph), pivot=(7, 13))
    spr.write(os.path.join(OUT, "dairy.spr"))


if __name__ == "__main__":
    main()
