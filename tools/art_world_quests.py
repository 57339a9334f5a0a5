#!/usr/bin/env python3
# Writes data/sprites/world/quests.spr: the quest lines' things on the home island. The
# exclamation bubble over a notice board whose quest has a stage open, the notice board itself,
# the pennant that marks a quest destination, the bunting a shop hangs out once its quest line
# has unlocked it, and the theatre site before and after its quest line is finished. Pivots sit
# where a thing meets the ground. Run from the repo root: python3 tools/art_world_quests.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile  # noqa: E402
from data_out import data_dir  # noqa: E402

OUT = data_dir("sprites", "world")

BUBBLE = """
..kkkkkkkkkkkk..
.kwwwwwwwwwwwwk.
kwwwwwwkkwwwwwwk
kwwwwwkyykwwwwwk
kwwwwwkyYkwwwwwk
kwwwwwkyYkwwwwwk
kwwwwwkyYkwwwwwk
kwwwwwwkkwwwwwwk
kwwwwwwwwwwwwwwk
kwwwwwwkkwwwwwwk
kwwwwwkyYkwwwwwk
.kwwwwwkkwwwwwk.
..kkkkwwkkkkkk..
......kwk.......
.......k........
................
"""


def notice_board():
    """A small wooden board on two posts with a pinned parchment and a red seal."""
    c = Canvas(16, 20)
    for x in (3, 12):
        c.rect(x - 1, 8, 3, 12, "k")
        c.vline(x, 9, 18, "N")
    c.rect(0, 1, 16, 11, "k")
    for y in range(2, 11):
        c.hline(1, 14, y, "n" if y < 4 else "N")
    c.hline(1, 14, 10, "m")
    c.rect(4, 3, 8, 6, "k")
    for y in range(4, 8):
        c.hline(5, 10, y, "w")
    c.hline(6, 9, 5, "G")
    c.hline(6, 8, 6, "G")
    c.set(10, 4, "r")
    out = Canvas(16, 21)
    out.shadow(8, 19.5, 7, 1.3)
    out.blit(c)
    return out


def pennant():
    """A pole with a yellow pennant: where a quest asks the character to go."""
    c = Canvas(12, 22)
    c.rect(1, 1, 3, 21, "k")
    c.vline(2, 2, 20, "n")
    c.set(2, 1, "y")
    for i, y in enumerate(range(2, 9)):
        reach = 8 - abs(5 - y) * 2 if y <= 5 else 8 - (y - 5) * 2
        if reach > 0:
            c.hline(3, 3 + reach, y, "y" if y < 6 else "Y")
    c.outline()
    out = Canvas(12, 23)
    out.shadow(3, 21.5, 3, 1)
    out.blit(c)
    return out


def bunting():
    """A string of coloured flags between two poles, hung out in front of an unlocked shop."""
    c = Canvas(32, 18)
    for x in (1, 30):
        c.rect(x - 1, 2, 3, 16, "k")
        c.vline(x, 3, 16, "N")
    c.hline(2, 29, 4, "m")
    colours = ("r", "y", "j", "e", "p", "o")
    for i, x in enumerate(range(3, 28, 4)):
        colour = colours[i % len(colours)]
        c.hline(x, x + 2, 5, colour)
        c.hline(x, x + 2, 6, colour)
        c.set(x + 1, 7, colour)
    out = Canvas(32, 19)
    out.shadow(16, 17.5, 15, 1)
    out.blit(c)
    return out


def theatre_site():
    """The theatre's building site: a bare plank stage, a scaffold and a pile of planks."""
    c = Canvas(48, 32)
    c.rect(2, 20, 44, 10, "k")
    for y in range(21, 29):
        c.hline(3, 44, y, "n" if y == 21 else "N")
    for x in range(6, 44, 6):
        c.vline(x, 22, 28, "m")
    for x in (6, 20, 34):
        c.rect(x, 4, 2, 17, "k")
        c.vline(x, 5, 19, "n")
    c.rect(6, 4, 30, 2, "k")
    c.hline(7, 35, 4, "n")
    c.rect(36, 14, 10, 6, "k")
    for y in (15, 17):
        c.hline(37, 44, y, "n")
        c.hline(37, 44, y + 1, "m")
    out = Canvas(48, 33)
    out.shadow(24, 30.5, 22, 1.5)
    out.blit(c)
    return out


def theatre():
    """The finished theatre: a stage under a red curtain between gilt pillars."""
    c = Canvas(48, 40)
    c.rect(2, 28, 44, 10, "k")
    for y in range(29, 37):
        c.hline(3, 44, y, "n" if y == 29 else "N")
    c.rect(4, 2, 40, 27, "k")
    for y in range(3, 28):
        for x in range(5, 43):
            c.set(x, y, "R" if (x // 3) % 2 else "r")
    c.rect(4, 2, 40, 5, "k")
    for y in range(3, 6):
        c.hline(5, 42, y, "Y" if y == 5 else "y")
    for x in (4, 41):
        c.rect(x, 2, 3, 27, "k")
        c.vline(x + 1, 3, 27, "y")
    c.rect(20, 10, 8, 8, "k")
    c.ball(24, 14, 3, 3, ("y", "Y", "o"))
    out = Canvas(48, 41)
    out.shadow(24, 38.5, 22, 1.5)
    out.blit(c)
    return out


def main():
    spr = SprFile("""
Written by tools/art_world_quests.py. The quest lines on the home island: emote_quest (the
exclamation bubble over a notice board while its quest has a stage open, 16x16), quest_board
(16x21, the notice board in front of a quest line's building), quest_pennant (12x23, a quest
destination), quest_bunting (32x19, hung out in front of a shop its quest line unlocked),
theatre_site (48x33, before the theatre quest line is finished) and theatre_stage (48x41,
after).""")
    spr.group("world")
    spr.sprite("emote_quest", Canvas.parse(BUBBLE), pivot=(8, 13))
    spr.sprite("quest_board", notice_board(), pivot=(8, 19))
    spr.sprite("quest_pennant", pennant(), pivot=(3, 21))
    spr.sprite("quest_bunting", bunting(), pivot=(16, 17))
    spr.sprite("theatre_site", theatre_site(), pivot=(24, 30))
    spr.sprite("theatre_stage", theatre(), pivot=(24, 38))
    spr.write(os.path.join(OUT, "quests.spr"))


if __name__ == "__main__":
    main()
