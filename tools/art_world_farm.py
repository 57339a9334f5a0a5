#!/usr/bin/env python3
# Writes data/sprites/world/farm.spr: the animal pen's pieces (troughs, hay, a coop), the
# greenhouse, and the crop plots' pictures (tools/art_world_crops.py). Run from the repo root: python3 tools/art_world_farm.py
#
# The pen's fence is the fence set of buildings.spr. The greenhouse is a frame over
# see-through glass (the palette's world_glass colours carry alpha), composed as one sprite.
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile  # noqa: E402
from data_out import data_dir  # noqa: E402
from art_world_buildings import ROOF_RED, PLANKS, eave, roof, wall  # noqa: E402
from art_world_crops import add_crop_sprites  # noqa: E402

OUT = data_dir("sprites", "world")


def trough(fill):
    c = Canvas(32, 16)
    c.shadow(16, 14, 15, 1.6)
    # Legs.
    for x in (4, 26):
        c.rect(x - 1, 11, 4, 4, "k")
        c.vline(x, 11, 13, "N")
        c.vline(x + 1, 11, 13, "m")
    # The box: the inside seen from above, then the front board.
    c.rect(1, 3, 30, 10, "k")
    c.rect(2, 4, 28, 1, "n")
    c.rect(2, 5, 28, 3, "M")
    for x in range(3, 29):
        if fill == "feed":
            c.set(x, 5, "y" if x % 3 else "Y")
            c.set(x, 6, "Y" if x % 4 else "u")
            c.set(x, 7, "U")
        elif fill == "water":
            c.set(x, 5, "B" if x % 5 else "b")
            c.set(x, 6, "q")
            c.set(x, 7, "Q")
    for x in range(2, 30):
        for y in range(8, 12):
            c.set(x, y, "N" if y < 10 else "m")
    c.hline(2, 29, 8, "n")
    c.set(2, 9, "n")
    c.set(29, 9, "M")
    c.set(29, 10, "M")
    c.set(8, 10, "M")
    c.set(21, 9, "M")
    return c


HAY_BALE = """
    ................
    ................
    ................
    ..kkkkkkkkkkkk..
    .kyyuyyyuyyyyUk.
    .kuyyuyyyuyyuUk.
    .kkkkkkkkkkkkkk.
    .kuyUuuyUuuyUUk.
    .kUuuUyuuUuyuUk.
    .kNNNNNNNNNNNNk.
    .kuUuuyUuuUyUUk.
    .kUuyUuuyUuuUck.
    .kUUUUUUUUUUUck.
    .kkkkkkkkkkkkkk.
    ................
    ................
"""


def coop():
    """A small chicken coop on legs with a ramp, 32x32."""
    c = Canvas(32, 32)
    c.shadow(16, 29.5, 14, 1.8)
    a, b = roof(c, 9, 22, 4, 12, ROOF_RED, flare=1)
    eave(c, a, b, 13)
    wall(c, 5, 14, 26, 23, PLANKS, style="planks")
    # The round door and a little window.
    c.rect(13, 17, 6, 7, "k")
    c.rect(14, 18, 4, 6, "K")
    c.set(13, 17, ".")
    c.set(18, 17, ".")
    c.rect(21, 16, 4, 4, "k")
    c.rect(22, 17, 2, 2, "B")
    # Legs and the ramp down to the ground.
    for x in (6, 25):
        c.rect(x - 1, 25, 3, 5, "k")
        c.vline(x, 25, 28, "N")
    c.line(14, 25, 9, 29, "k")
    c.line(17, 25, 12, 29, "k")
    for y in range(25, 29):
        for x in range(10, 17):
            if c.get(x, y) == "." and 14 - (y - 25) <= x <= 17 - (y - 25):
                c.set(x, y, "n" if (y % 2) else "N")
    # Straw peeking out.
    c.set(14, 23, "y")
    c.set(16, 23, "u")
    return c


def greenhouse():
    """64x56: a white frame and see-through glass (roof plane and front wall), a glass door
    in the middle and a low brick plinth. Returns (frame, glass)."""
    W, H = 64, 56
    frame = Canvas(W, H)
    glass = Canvas(W, H)
    x0, x1 = 4, 59  # front wall
    ridge_y, eave_y = 4, 22
    wall_top, wall_bottom = 24, 47
    # Glass everywhere inside the outline, with diagonal shine streaks.
    for y in range(ridge_y, wall_bottom + 1):
        if y <= eave_y:
            grow = (y - ridge_y) // 2
            a, b = 12 - grow, 51 + grow
        else:
            a, b = x0, x1
        for x in range(a, b + 1):
            shine = (x + y) % 11 in (0, 1) and (x // 8) % 2 == 0
            glass.set(x, y, "*" if shine else "&")
    # The roof frame: ridge, rafters every 8 px, purlins every 6 rows, the eave beam.
    for y in range(ridge_y, eave_y + 1):
        grow = (y - ridge_y) // 2
        a, b = 12 - grow, 51 + grow
        frame.set(a - 1, y, "k")
        frame.set(a, y, "W")
        frame.set(b, y, "l")
        frame.set(b + 1, y, "k")
        if (y - ridge_y) % 6 == 0:
            frame.hline(a, b, y, "W" if y > ridge_y else "l")
        for x in range(a, b + 1):
            if (x - 4) % 8 == 0:
                frame.set(x, y, "W")
    frame.hline(11, 52, ridge_y - 1, "k")
    frame.hline(2, 61, eave_y + 1, "k")
    frame.hline(3, 60, eave_y + 2, "l")
    frame.hline(2, 61, eave_y + 3, "k")
    # The front wall frame.
    frame.vline(x0 - 1, wall_top, wall_bottom + 6, "k")
    frame.vline(x1 + 1, wall_top, wall_bottom + 6, "k")
    for x in range(x0, x1 + 1):
        if (x - 4) % 8 == 0 or x == x1:
            frame.vline(x, wall_top, wall_bottom, "W" if x != x1 else "l")
    frame.hline(x0, x1, 35, "W")
    # The door: a frame with its own panes.
    frame.rect(26, 30, 12, 19, "k")
    for y in range(31, 48):
        for x in range(27, 37):
            frame.set(x, y, ".")
    frame.vline(27, 31, 47, "W")
    frame.vline(36, 31, 47, "l")
    frame.hline(27, 36, 31, "W")
    frame.hline(27, 36, 39, "W")
    frame.set(34, 40, "y")
    # The plinth.
    for y in range(wall_bottom + 1, wall_bottom + 6):
        for x in range(x0, x1 + 1):
            if 26 <= x <= 37 and y < wall_bottom + 2:
                continue
            ch = "r" if (x + (y % 2) * 2) % 4 else "R"
            if y % 2 == 0:
                ch = "R"
            frame.set(x, y, ch)
    frame.hline(x0 - 1, x1 + 1, wall_bottom + 6, "k")
    frame.rect(26, wall_bottom + 1, 12, 1, "k")
    frame.hline(26, 37, wall_bottom + 3, "l")
    return frame, glass


PLANTER = """
    ................
    ................
    ................
    ................
    .kkkkkkkkkkkkkk.
    .kNnnnnnnnnnnNk.
    .knxxXxxXxxxXmk.
    .knXxxxXxxXxxmk.
    .knxXxxxxxxXxmk.
    .kNmmmmmmmmmmMk.
    .kNNNmNNNNmNNMk.
    .kmmmmmmmmmmmMk.
    .kkkkkkkkkkkkkk.
    ................
    ................
    ................
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    spr = SprFile("""
Written by tools/art_world_farm.py. Animal pen pieces (with the fences of buildings.spr):
trough_feed, trough_water, trough_empty (32x16), hay_bale, coop (32x32). The greenhouse
(64x56, pivot at the middle of its foot) = greenhouse_glass under greenhouse_frame; the glass
is see-through. greenhouse_planter: a soil box for a greenhouse plant.""")
    spr.group("world")
    spr.sprite("trough_feed", trough("feed"), pivot=(16, 14))
    spr.sprite("trough_water", trough("water"), pivot=(16, 14))
    spr.sprite("trough_empty", trough(None), pivot=(16, 14))
    hay = Canvas.parse(HAY_BALE)
    g = Canvas(16, 16)
    g.shadow(8, 13.5, 7, 1.4)
    g.blit(hay)
    spr.sprite("hay_bale", g, pivot=(8, 13))
    spr.sprite("coop", coop(), pivot=(16, 29))
    frame, glass = greenhouse()
    shadow = Canvas(64, 56)
    shadow.shadow(32, 53.5, 31, 2)
    spr.sprite("greenhouse_shadow", shadow, pivot=(32, 53))
    spr.sprite("greenhouse_glass", glass, pivot=(32, 53))
    spr.sprite("greenhouse_frame", frame, pivot=(32, 53))
    spr.compose("greenhouse", ["greenhouse_shadow", "greenhouse_glass", "greenhouse_frame"], pivot=(32, 53))
    spr.sprite("greenhouse_planter", Canvas.parse(PLANTER), pivot=(8, 12))
    add_crop_sprites(spr)
    spr.write(os.path.join(OUT, "farm.spr"))


if __name__ == "__main__":
    main()
