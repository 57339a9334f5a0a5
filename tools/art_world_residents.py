#!/usr/bin/env python3
# Writes data/sprites/world/residents.spr: the bubbles over the island's residents. bubble_talk
# (three dots) floats over a resident the character stands beside; bubble_shop (a coin) over a
# vendor; bubble_question over the assistant. 16x14, pivot at the tail's tip. Run from the repo
# root: python3 tools/art_world_residents.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile  # noqa: E402
from data_out import data_dir  # noqa: E402

OUT = data_dir("sprites", "world")

FRAME = """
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


def talk():
    c = Canvas.parse(FRAME)
    for x in (4, 7, 10):
        c.rect(x, 5, 2, 2, "k")
    return c


def shop():
    c = Canvas.parse(FRAME)
    c.ellipse(7.5, 5.5, 3.5, 3.5, "k")
    c.ball(7.5, 5.5, 2.6, 2.6, ("Y", "y", "O"))
    c.vline(7, 4, 7, "O")
    return c


def question():
    c = Canvas.parse(FRAME)
    for x, y in ((6, 2), (7, 2), (8, 2), (5, 3), (9, 3), (9, 4), (8, 5), (7, 6), (7, 7), (7, 9)):
        c.set(x, y, "B")
    return c


HEART = """
.kk...kk.
krrk.krrk
krWrkrrrk
krrrrrrRk
.krrrrRk.
..krrRk..
...kRk...
....k....
"""


def heart(full):
    c = Canvas.parse(HEART)
    if not full:
        for y in range(c.h):
            for x in range(c.w):
                if c.get(x, y) in ("R", "r", "W"):
                    c.set(x, y, "l")
    return c


def main():
    spr = SprFile("""
Written by tools/art_world_residents.py. The bubbles over the residents: bubble_talk (a
resident to talk to), bubble_shop (a vendor), bubble_question (the assistant), 16x14; the reputation hearts
icon/rep_heart_full and icon/rep_heart_empty, 9x8.""")
    spr.group("world")
    spr.sprite("bubble_talk", talk(), pivot=(8, 13))
    spr.sprite("bubble_shop", shop(), pivot=(8, 13))
    spr.sprite("bubble_question", question(), pivot=(8, 13))
    spr.group("icon")
    spr.sprite("rep_heart_full", heart(True))
    spr.sprite("rep_heart_empty", heart(False))
    spr.write(os.path.join(OUT, "residents.spr"))


if __name__ == "__main__":
    main()
