#!/usr/bin/env python3
# Writes the fishing art: data/sprites/ui/fishing.spr (the minigame's bar, fish marker, hook
# zone and progress bar, the catch's picture frame and the got-away splash) and
# data/sprites/world/fishing.spr (the ripple that marks a fishing spot on the water).
# Run from the repo root: python3 tools/art_fishing.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile  # noqa: E402
from data_out import data_dir  # noqa: E402


def framed(w, h, rings, fill):
    """A box of nested one-pixel rings (outermost first) around a `fill` centre."""
    c = Canvas(w, h, fill)
    for i, ch in enumerate(rings):
        c.hline(i, w - 1 - i, i, ch)
        c.hline(i, w - 1 - i, h - 1 - i, ch)
        c.vline(i, i, h - 1 - i, ch)
        c.vline(w - 1 - i, i, h - 1 - i, ch)
    return c


def round_corners(c):
    for x, y in ((0, 0), (c.w - 1, 0), (0, c.h - 1), (c.w - 1, c.h - 1)):
        c.set(x, y, ".")
    return c


def bar():
    """The minigame's track: deep water in a wooden frame, lighter towards the surface side."""
    c = round_corners(framed(16, 16, ["k", "n", "N", "k"], "Q"))
    for y in range(4, 12):
        c.set(5, y, "q")
        c.set(6, y, "q")
    return c


def fish():
    """The fish marker: a small orange fish swimming left."""
    return Canvas.parse("""
        ....kkkk....kk
        ..kkooooyk.kok
        .koooooooykoOk
        kokoooooooooOk
        koooooooooOOk.
        .kOoooooOOkoOk
        ..kkOOOOOk.kOk
        ....kkkkk...kk
    """)


def hook_zone():
    """The hook zone: a bright green frame whose middle lets the water show through."""
    c = round_corners(framed(12, 12, ["k", "e", "E"], "."))
    for x in (3, 8):
        c.set(x, 3, "e")
        c.set(x, 8, "e")
    return c


def progress_frame():
    return round_corners(framed(12, 12, ["k", "g", "K"], "K"))


def progress_fill():
    """The progress fill, stretched to the progress: green with a lighter left edge."""
    c = Canvas(4, 4, "E")
    c.vline(0, 0, 3, "e")
    c.vline(3, 0, 3, "f")
    return c


def catch_frame():
    """The frame round the caught item's picture on the loot panel."""
    return round_corners(framed(16, 16, ["k", "y", "Y", "k"], "K"))


def got_away():
    """What the loot panel shows when nothing bit: a splash and bubbles on empty water."""
    c = Canvas(16, 16)
    c.ellipse(7.5, 11.5, 7, 3.2, "q")
    c.ellipse(7.5, 11.5, 5, 2.0, "B")
    c.ellipse(7.5, 11.5, 2.6, 1.0, "q")
    for x, y in ((7, 5), (8, 5), (5, 7), (10, 6), (7, 8), (8, 8)):
        c.set(x, y, "b")
    for x, y in ((3, 3), (12, 2), (11, 4)):
        c.set(x, y, "B")
    c.set(2, 2, "b")
    c.outline()
    return c


def ring(c, cx, cy, rx, ry, ch):
    """A one-pixel ellipse outline: the cells inside (rx, ry) but outside one pixel less."""
    for y in range(c.h):
        for x in range(c.w):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            outer = (dx / rx) ** 2 + (dy / ry) ** 2
            inner = (dx / max(rx - 1.0, 0.1)) ** 2 + (dy / max(ry - 1.0, 0.1)) ** 2
            if outer <= 1.0 < inner:
                c.set(x, y, ch)


def ripple(step):
    """One frame of the fishing spot's ripple: a ring spreads and fades while a new one starts."""
    c = Canvas(16, 10)
    sizes = [(2.5, 1.6), (5.0, 3.0), (7.5, 4.6)]
    ring(c, 8.0, 5.0, *sizes[(step + 1) % 3], "B" if (step + 1) % 3 == 2 else "b")
    ring(c, 8.0, 5.0, *sizes[step % 3], "B" if step % 3 == 2 else "b")
    return c


def main():
    spr = SprFile("""
The fishing minigame's pictures. Written by tools/art_fishing.py; do not edit by hand.
The bar, hook zone, progress frame and catch frame are 9-slice pictures (their `border`
keeps its size when stretched); the fill is stretched to the progress.
""")
    spr.group("ui")
    spr.sprite("fishing_bar", bar(), border=4)
    spr.sprite("fishing_fish", fish())
    spr.sprite("fishing_hook_zone", hook_zone(), border=3)
    spr.sprite("fishing_progress_frame", progress_frame(), border=3)
    spr.sprite("fishing_progress_fill", progress_fill())
    spr.sprite("fishing_catch_frame", catch_frame(), border=4)
    spr.sprite("fishing_got_away", got_away())
    spr.write(os.path.join(data_dir("sprites", "ui"), "fishing.spr"))

    spr = SprFile("""
The ripple that marks a fishing spot on the water. Written by tools/art_fishing.py; do not
edit by hand.
""")
    spr.group("world")
    spr.frames("fishing_ripple", [ripple(i) for i in range(3)], fps=3, loop=True)
    spr.write(os.path.join(data_dir("sprites", "world"), "fishing.spr"))


if __name__ == "__main__":
    main()
