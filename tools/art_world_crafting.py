#!/usr/bin/env python3
# Writes data/sprites/world/crafting.spr: the three crafting stations west of the tavern (the
# crafting table with its anvil, the brewing cauldron over its fire, the cooking station with
# its pan), the bubble over a station while the character is near, and each station's working
# animation for the crafting panel (sparks off the anvil, bubbles in the cauldron, steam off the
# pan). Pivots sit where a thing meets the ground. Run from the repo root:
# python3 tools/art_world_crafting.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile  # noqa: E402
from data_out import data_dir  # noqa: E402

OUT = data_dir("sprites", "world")

BUBBLE = """
..kkkkkkkkkkkk..
.kwwwwwwwwwwwwk.
kwwwwwwwwwwwwwwk
kwwwwwwww88wwwwk
kwwwwwww8997wwwk
kwwwwww8997wwwwk
kwwwwwNm97wwwwwk
kwwwwNmNwwwwwwwk
kwwwNmNwwwwwwwwk
kwwwmNwwwwwwwwwk
.kwwwwwwwwwwwwk.
..kkkkwwkkkkkk..
......kwk.......
.......k........
................
................
"""


def grounded(c, cx, rx):
    """The picture over its soft ground shadow."""
    out = Canvas(c.w, c.h)
    out.shadow(cx, c.h - 1.5, rx, 1.3)
    out.blit(c)
    return out


def crafting_table():
    """A sturdy plank bench with a small anvil, a hammer and a saw on it."""
    c = Canvas(30, 22)
    c.rect(1, 9, 28, 5, "k")
    for y in range(10, 13):
        c.hline(2, 27, y, "n" if y == 10 else "N")
    for x in (7, 14, 21):
        c.vline(x, 10, 12, "m")
    for x in (3, 25):
        c.rect(x, 13, 3, 8, "k")
        c.vline(x + 1, 14, 19, "m")
    c.hline(5, 24, 16, "k")
    c.hline(6, 23, 17, "M")
    # The anvil on the left half.
    c.rect(4, 3, 11, 3, "k")
    c.hline(5, 13, 4, "8")
    c.hline(5, 13, 3, "9")
    c.rect(7, 6, 5, 3, "k")
    c.hline(8, 10, 7, "7")
    # A hammer and a saw on the right half.
    c.rect(17, 6, 2, 3, "k")
    c.hline(16, 20, 5, "k")
    c.hline(17, 19, 5, "7")
    c.line(18, 8, 23, 8, "m")
    c.rect(22, 5, 6, 3, "k")
    c.hline(23, 26, 6, "8")
    return grounded(c, 15, 13)


def cauldron():
    """A round iron pot of green brew on three stones over a small fire."""
    c = Canvas(22, 24)
    c.ellipse(11, 13, 9, 7, "k")
    c.ball(11, 13, 8, 6, ("K", "g", "7"))
    c.rect(2, 6, 18, 3, "k")
    c.hline(3, 18, 7, "g")
    c.ellipse(11, 6, 7, 2, "k")
    c.ellipse(11, 6, 6, 1.4, "E")
    c.set(8, 6, "e")
    c.set(13, 5, "e")
    for x in (3, 17):
        c.rect(x, 18, 3, 3, "k")
        c.hline(x + 1, x + 1, 19, "G")
    c.hline(8, 14, 20, "o")
    c.hline(9, 13, 19, "y")
    c.set(11, 18, "y")
    c.hline(7, 15, 21, "m")
    return grounded(c, 11, 10)


def cooking_station():
    """A brick hearth with a pan on the fire and a bench top with a loaf beside it."""
    c = Canvas(26, 24)
    c.rect(1, 8, 24, 14, "k")
    for y in range(9, 21):
        for x in range(2, 24):
            c.set(x, y, "R" if (x + (y // 3) * 2) % 6 == 0 or y % 3 == 0 else "r")
    c.rect(4, 13, 9, 7, "k")
    c.hline(5, 11, 18, "o")
    c.hline(6, 10, 17, "y")
    c.set(8, 16, "y")
    c.hline(5, 11, 19, "M")
    c.rect(1, 6, 24, 3, "k")
    c.hline(2, 23, 7, "n")
    # The pan with its handle, and a loaf on the bench top.
    c.ellipse(8, 5, 5, 1.5, "k")
    c.hline(5, 11, 5, "7")
    c.line(13, 5, 17, 3, "k")
    c.rect(17, 3, 6, 3, "k")
    c.hline(18, 21, 4, "O")
    c.hline(19, 20, 3, "o")
    return grounded(c, 13, 12)


def work_table(n):
    """Frame n of sparks flying off the anvil under the hammer."""
    c = Canvas(24, 24)
    c.rect(4, 15, 16, 4, "k")
    c.hline(5, 18, 16, "9")
    c.hline(5, 18, 17, "8")
    c.rect(9, 19, 6, 4, "k")
    c.hline(10, 13, 20, "7")
    up = (0, 3, 1)[n]
    c.rect(12, 6 + up, 3, 8 - up, "k")
    c.rect(9, 4 + up, 9, 4, "k")
    c.hline(10, 16, 5 + up, "8")
    c.hline(10, 16, 6 + up, "7")
    sparks = (((7, 13), (17, 12), (5, 10), (19, 9)), ((8, 12), (16, 13)), ((4, 11), (20, 12), (6, 8), (18, 7)))
    for x, y in sparks[n]:
        c.set(x, y, "y")
        c.set(x, y + 1, "o")
    return c


def work_cauldron(n):
    """Frame n of the brew bubbling in the pot."""
    c = Canvas(24, 24)
    c.ellipse(12, 15, 10, 7, "k")
    c.ball(12, 15, 9, 6, ("K", "g", "7"))
    c.ellipse(12, 9, 9, 2.5, "k")
    c.ellipse(12, 9, 8, 1.8, "E")
    bubbles = (((8, 8), (15, 9)), ((11, 7), (17, 8), (6, 9)), ((9, 6), (14, 8)))
    for x, y in bubbles[n]:
        c.set(x, y, "e")
        c.set(x, y - 1, "k")
    steam = ((10, 3), (14, 1), (12, 2))[n]
    c.set(*steam, "w")
    c.set(steam[0] + 1, steam[1] - 1, "w")
    return c


def work_cooking(n):
    """Frame n of steam rising off a sizzling pan."""
    c = Canvas(24, 24)
    c.ellipse(10, 16, 8, 3, "k")
    c.ellipse(10, 16, 7, 2, "7")
    c.rect(17, 15, 6, 2, "k")
    for x, y in ((7, 15), (11, 16), (9, 17)):
        c.set(x, y, "O")
    for i, x in enumerate((6, 10, 14)):
        for y in range(4, 12):
            if (y + n + i) % 4 < 2:
                c.set(x + ((y + n) % 2), y, "w")
    return c


def main():
    spr = SprFile("""
Written by tools/art_world_crafting.py. The crafting stations: station_crafting_table
(30x22), station_brewing_cauldron (22x24) and station_cooking (26x24); emote_crafting (the
bubble over a station while the character is near, 16x16); crafting_work_table, crafting_work_cauldron and
crafting_work_cooking (24x24, three frames each: the stations' working animations on the
crafting panel).""")
    spr.group("world")
    spr.sprite("emote_crafting", Canvas.parse(BUBBLE), pivot=(8, 13))
    spr.sprite("station_crafting_table", crafting_table(), pivot=(15, 21))
    spr.sprite("station_brewing_cauldron", cauldron(), pivot=(11, 23))
    spr.sprite("station_cooking", cooking_station(), pivot=(13, 23))
    for name, draw in (("table", work_table), ("cauldron", work_cauldron), ("cooking", work_cooking)):
        spr.frames(f"crafting_work_{name}", [draw(n) for n in range(3)], pivot=(12, 12), fps=7)
    spr.write(os.path.join(OUT, "crafting.spr"))


if __name__ == "__main__":
    main()
