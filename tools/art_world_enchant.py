#!/usr/bin/env python3
# Writes data/sprites/world/enchant.spr: what stands around the enchanting table on the home
# island. The bubble over the table, the crystal pillars that flank it (dull until the table is
# unlocked, glowing after) and the artifacts of the enchanting quest on their pedestals.
# Pivots sit where a thing meets the ground. Run from the repo root:
# python3 tools/art_world_enchant.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile  # noqa: E402
from data_out import data_dir  # noqa: E402

OUT = data_dir("sprites", "world")

BUBBLE = """
..kkkkkkkkkkkk..
.kwwwwwwwwwwwwk.
kwwwwwwpwwwwwwwk
kwwwwwppPwwwwwwk
kwwwwwppPwwwwwwk
kwwwwpppPPwwwwwk
kwwwwpWpPPwwwwwk
kwwwwppppPwwwwwk
kwwwwwppPwwwwwwk
kwwwwwwPwwwwwwwk
.kwwwwwwwwwwwwk.
..kkkkwwkkkkkk..
......kwk.......
.......k........
................
................
"""


def pillar(lit):
    """A stone plinth with a crystal on top; the lit one glows teal with a few sparks."""
    c = Canvas(12, 24)
    c.rect(2, 14, 8, 9, "k")
    for y in range(15, 22):
        c.hline(3, 8, y, "G" if y < 21 else "g")
    c.vline(3, 15, 20, "l")
    c.rect(1, 12, 10, 3, "k")
    c.hline(2, 9, 13, "l")
    crystal = ("t", "T", ">") if lit else ("G", "g", "l")
    c.rect(4, 3, 4, 10, "k")
    c.vline(5, 4, 11, crystal[2])
    c.vline(6, 4, 11, crystal[0])
    c.set(5, 2, "k")
    c.set(6, 2, "k")
    c.vline(7, 5, 11, crystal[1])
    if lit:
        for x, y in ((2, 4), (9, 2), (10, 7), (1, 9)):
            c.set(x, y, ">")
    out = Canvas(12, 24)
    out.shadow(6, 22.5, 5, 1.2)
    out.blit(c)
    return out


def pedestal(top):
    """A short stone pedestal under an artifact drawn by `top` (it draws into rows 0 to 8)."""
    c = Canvas(14, 20)
    c.rect(2, 10, 10, 9, "k")
    for y in range(11, 18):
        c.hline(3, 10, y, "l" if y == 11 else "G")
    c.hline(3, 10, 17, "g")
    top(c)
    out = Canvas(14, 20)
    out.shadow(7, 18.5, 6, 1.2)
    out.blit(c)
    return out


def orb(c):
    c.ellipse(7, 5, 4.5, 4.5, "k")
    c.ball(7, 5, 3.5, 3.5, ("B", "j", "J"))
    c.set(6, 3, "W")


def chalice(c):
    c.rect(3, 1, 8, 4, "k")
    c.hline(4, 9, 2, "y")
    c.hline(4, 9, 3, "Y")
    c.rect(6, 5, 2, 3, "k")
    c.rect(4, 8, 6, 2, "k")
    c.hline(5, 8, 8, "Y")


def crown(c):
    c.rect(2, 3, 10, 6, "k")
    for x in range(3, 11):
        c.vline(x, 4, 7, "y" if x % 2 else "Y")
    for x in (2, 6, 11):
        c.vline(x, 0, 3, "k")
    for x in (3, 7, 10):
        c.set(x, 1, "y")
        c.set(x, 2, "y")
    c.set(5, 5, "r")
    c.set(8, 5, "p")


def main():
    spr = SprFile("""
Written by tools/art_world_enchant.py. Around the enchanting table: emote_enchant (the
bubble over the table while the character is near, 16x16), enchant_pillar_dim and
enchant_pillar_lit (12x24, the crystal pillars before and after the table is unlocked),
artifact_orb, artifact_chalice and artifact_crown (14x20, the enchanting quest's artifacts on
their pedestals, one for each completed stage).""")
    spr.group("world")
    spr.sprite("emote_enchant", Canvas.parse(BUBBLE), pivot=(8, 13))
    spr.sprite("enchant_pillar_dim", pillar(False), pivot=(6, 22))
    spr.sprite("enchant_pillar_lit", pillar(True), pivot=(6, 22))
    for name, top in (("orb", orb), ("chalice", chalice), ("crown", crown)):
        spr.sprite(f"artifact_{name}", pedestal(top), pivot=(7, 18))
    spr.write(os.path.join(OUT, "enchant.spr"))


if __name__ == "__main__":
    main()
