#!/usr/bin/env python3
# Writes data/sprites/world/plants.spr: bushes, tall grass, flowers, bones, reeds, lily pads
# and puddles. Run from the repo root: python3 tools/art_world_plants.py
#
# Bushes, bones and puddles wobble in code (a few degrees about their pivot), so they have
# one look each; tall grass breaks, so it has a `_break` clip and a `_cut` look.
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile, canopy, noise  # noqa: E402
from data_out import data_dir  # noqa: E402

OUT = data_dir("sprites", "world")


def bush_crown(w, clumps, seed):
    c = canopy(w, 16, clumps, seed=seed)
    return c


def put_berries(c, spots, colors):
    for x, y in spots:
        c.set(x, y, colors[0])
        c.set(x + 1, y, colors[1])
        c.set(x, y + 1, colors[1])
        c.set(x + 1, y + 1, colors[2])


def snow_on_top(c, cx, half, rows=2):
    """Snow on the topmost rows of every column of a shape (before its outline)."""
    for x in range(c.w):
        ys = [y for y in range(c.h) if c.solid(x, y)]
        if not ys:
            continue
        rel = (x + 0.5 - cx) / half
        depth = rows + (1 if abs(rel) < 0.5 and noise(x, 2, 4) > 0.4 else 0)
        for y in ys[:depth]:
            c.set(x, y, "W" if rel < 0 else ("$" if rel < 0.6 else "%"))


def bushes(spr):
    clumps = [(8, 9.5, 6.5, 4.5), (4.5, 9, 3.5, 3.5), (11.5, 9, 3.5, 3.5), (6, 6, 4, 3.5), (10.5, 6, 4, 3.5),
              (8, 4.5, 3.5, 2.8)]
    base = bush_crown(16, clumps, seed=21)

    def finish(c):
        c.outline()
        out = Canvas(16, 16)
        out.shadow(8, 13.5, 6.5, 1.6)
        out.blit(c)
        return out

    spr.sprite("bush", finish(base.copy()), pivot=(8, 14))
    berry = base.copy()
    put_berries(berry, [(4, 6), (9, 4), (11, 8), (6, 10), (2, 9), (12, 11)], ("j", "J", "J"))
    for x, y in [(4, 6), (9, 4), (11, 8), (6, 10), (2, 9), (12, 11)]:
        berry.set(x, y, "b")
    spr.sprite("bush_berry", finish(berry), pivot=(8, 14))
    picked = base.copy()
    for x, y in [(4, 6), (9, 4), (11, 8), (6, 10)]:
        picked.set(x, y, "f")
    spr.sprite("bush_berry_picked", finish(picked), pivot=(8, 14))
    red = base.copy()
    put_berries(red, [(5, 5), (10, 6), (3, 9), (8, 9), (12, 10), (7, 12)], ("r", "R", "R"))
    for x, y in [(5, 5), (10, 6), (3, 9), (8, 9), (12, 10), (7, 12)]:
        red.set(x, y, "i")
    spr.sprite("bush_rose", finish(red), pivot=(8, 14))
    snowy = base.copy()
    snow_on_top(snowy, 8, 7)
    spr.sprite("bush_snow", finish(snowy), pivot=(8, 14))
    # A wide hedge bush, two tiles across.
    wide = canopy(32, 16, [(16, 10, 13, 4.5), (6, 9.5, 4.5, 4), (26, 9.5, 4.5, 4), (11, 7, 5, 4), (21, 7, 5, 4),
                           (16, 5.5, 5, 3.5), (5, 7, 3, 2.5), (27, 7, 3, 2.5)], seed=23)
    wide.outline()
    out = Canvas(32, 16)
    out.shadow(16, 13.5, 14, 1.6)
    out.blit(wide)
    spr.sprite("bush_wide", out, pivot=(16, 14))


TALL_GRASS = """
    ................
    ................
    ....k.....k.....
    ...kek...kek..k.
    .k.kEk.k.kEk.kek
    kek.kEkekkEfkkEk
    kEk.kEfkEkEfkEfk
    kEfkkEfkEfEfkEfk
    .kEfkefkEfkEfEk.
    .kEfkEkEfkEfEfk.
    k.kfEfkEfkEfEfkk
    kekfEfkEfkEfEfke
    kEfkfEfEfEfFfkEk
    .kfEffFEfFfEfFk.
    ..kffFffFfFffk..
    ...kkkkkkkkkkk..
"""

STUBBLE = """
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ....k..k..k.....
    ..kkekkekkek.k..
    .kfEfEfEfEfkkek.
    ..kffFffFfFffk..
    ...kkkkkkkkkkk..
"""


def grass(spr):
    whole = Canvas.parse(TALL_GRASS)
    cut = Canvas.parse(STUBBLE)

    def with_shadow(c):
        out = Canvas(16, 16)
        out.shadow(8, 14.5, 6.5, 1.4)
        out.blit(c)
        return out

    spr.sprite("grass_tall", with_shadow(whole), pivot=(8, 14))
    spr.sprite("grass_tall_cut", with_shadow(cut), pivot=(8, 14))
    # Breaking: the tops are sheared off and fly up and apart, then only stubble is left.
    frames = []
    top = Canvas(16, 16)
    top.blit(whole)
    for y in range(11, 16):
        for x in range(16):
            top.set(x, y, ".")
    for i, (lift, spread) in enumerate([(1, 0), (3, 1), (5, 3), (7, 5)]):
        f = with_shadow(cut)
        left, right = Canvas(16, 16), Canvas(16, 16)
        for y in range(16):
            for x in range(16):
                if top.solid(x, y) or top.get(x, y) == "k":
                    (left if x < 8 else right).set(x, y, top.get(x, y))
        if i < 3:
            f.blit(left.shifted(-spread, -lift))
            f.blit(right.shifted(spread, -lift))
        else:
            # Last frame: a few loose blades still falling.
            for x, y in [(2, 3), (12, 2), (7, 1), (14, 6)]:
                f.set(x, y, "E")
                f.set(x, y + 1, "f")
        frames.append(f)
    spr.frames("grass_tall_break", frames, pivot=(8, 14), fps=10, loop=False)


FLOWER_PATCH = """
    ................
    ................
    ................
    ................
    ................
    ......kk........
    .....kyyk...kk..
    .kk..kyOk..kiik.
    kwwk..kk..kiIik.
    kwywk.kEk..kiik.
    .kwk.kEk.kk.kk..
    ..kEkkEkkjjk.k..
    ...kEkEfkjJk.kE.
    .kk.kEfk.kEk.kEk
    kEEkkEfkkEfkkEfk
    .kkkkkkkkkkkkkk.
"""

BONES = """
    ................
    ................
    ................
    ................
    ................
    .....kkkk.......
    ....kwwwwk......
    ...kwWWwwwk.....
    ...kwkkwkkwk....
    ...kwkkwkkwk.kk.
    .kk.kwwlwwk.kwwk
    kwwkkkwlwkkkwwk.
    .kwwwwkkkkwwwlk.
    ..kkklllllwlkk..
    ...kwwk.kklkwwk.
    ...kkk.....kkk..
"""

REEDS = [
    """
    ....kk..........
    ...kmmk....kk...
    ...kmMk...kmmk..
    ...kmMk...kmMk..
    ....kk.k..kmMk..
    ....kk.k...kk...
    ...kEkkek..kEk..
    ...kEkkEk..kEk..
    ...kEkkEk.kEfk..
    ..kEfk.kEkkEk...
    ..kEfk.kEkkEfk..
    ..kEfk.kEfkkEk..
    ..kEfk.kEfkkEfk.
    ..kEfk.kEfk.kEk.
    ...kEk..kEk.kEfk
    .bbbbb.bbbbbbbb.
    """,
    """
    ...kk...........
    ..kmmk......kk..
    ..kmMk.....kmmk.
    ..kmMk.....kmMk.
    ...kk.k....kmMk.
    ...kk.kk....kk..
    ...kEkkek..kEk..
    ...kEkkEk..kEk..
    ..kEk.kEk.kEfk..
    ..kEfk.kEkkEk...
    ..kEfk.kEkkEfk..
    ..kEfk.kEfkkEk..
    ..kEfk.kEfkkEfk.
    ..kEfk.kEfk.kEk.
    ...kEk..kEk.kEfk
    ..bbb.bbbbb.bbbb
    """,
]

LILY = """
    ................
    ................
    ................
    ....kkkkk.......
    ..kkeeeeekk.....
    .keeeEEEEEEk....
    keeeEEEEEEEfk...
    keeEEEEE.kkkk...
    keEEEEEEEEEfk...
    kEEEEEEEEEffk.kk
    .kEEEEEEEfffkkeek
    ..kfffffffkk.kEEk
    ...kkkkkkk...kffk
    ..............kk.
    ................
    ................
"""

LILY_FLOWER = """
    ................
    ......kk........
    .....kiik.......
    ...kkkiWkkk.....
    ..kiiWiiWiik....
    ..kIiiyyiiIk....
    ...kIiyyiIk.....
    keeekIiiIkkfk...
    keeEEkkkkEEfk...
    kEEEEEEEEEffk.kk
    .kEEEEEEEfffkkeek
    ..kfffffffkk.kEEk
    ...kkkkkkk...kffk
    ..............kk.
    ................
    ................
"""

PUDDLE = """
    ................
    ................
    ................
    ................
    ................
    ................
    ......kkkkk.....
    ...kkkBbBBBkk...
    ..kBBbBBqqqBBk..
    .kBbBqqqqqqqBqk.
    .kBqqqqqqBbqqqk.
    ..kqqqqqqqqqQk..
    ...kkqQQQQQkk...
    .....kkkkkkk....
    ................
    ................
"""


def patch(w, h, ramp, seed, edge_dither=True, lumps=None):
    """A flat ground decal with a ragged, dithered rim: ramp is (light, mid, dark)."""
    c = Canvas(w, h)
    lumps = lumps or [(w / 2, h / 2, w / 2 - 1.5, h / 2 - 1.5)]
    for y in range(h):
        for x in range(w):
            best = 9.0
            for cx, cy, rx, ry in lumps:
                d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
                best = min(best, d)
            best += (noise(x, y, seed) - 0.5) * 0.5
            if best > 1.0:
                continue
            if best > 0.8 and edge_dither and (x + y) % 2:
                continue
            ch = ramp[1]
            if noise(x, y, seed + 1) > 0.8:
                ch = ramp[0]
            elif noise(x, y, seed + 2) > 0.85:
                ch = ramp[2]
            c.set(x, y, ch)
    return c


def snow_drift():
    c = Canvas(24, 12)
    for px, py in c.ellipse_cells(12, 9, 11, 5):
        if py <= 10:
            rel = (px + 0.5 - 12) / 11
            top = py < 7
            c.set(px, py, "W" if (rel < 0.1 and top) else ("$" if rel < 0.6 or top else "%"))
    for x in range(2, 22):
        c.set(x, 10, "%")
    c.outline("%")
    return c


def ground(spr):
    spr.sprite("ground_sand_patch", patch(32, 16, ("a", "A", "d"), 51,
                                          lumps=[(10, 8, 9, 6), (22, 9, 9, 5.5)]))
    spr.sprite("ground_sand_patch_small", patch(16, 16, ("a", "A", "d"), 52))
    spr.sprite("ground_snow_patch", patch(32, 16, ("W", "W", "$"), 53,
                                          lumps=[(11, 8, 10, 6), (23, 8.5, 8, 5.5)]))
    spr.sprite("ground_snow_patch_small", patch(16, 16, ("W", "W", "$"), 54))
    spr.sprite("ground_dirt_patch", patch(16, 16, ("x", "x", "X"), 55))
    spr.sprite("ground_ice_patch", patch(32, 16, ("b", "$", "%"), 56, edge_dither=False,
                                         lumps=[(16, 8, 14, 6)]))
    spr.sprite("snow_drift", snow_drift(), pivot=(12, 10))


def main():
    os.makedirs(OUT, exist_ok=True)
    spr = SprFile("""
Written by tools/art_world_plants.py. Bushes (bush, bush_berry, bush_berry_picked,
bush_rose, bush_snow, bush_wide), tall grass that breaks (grass_tall, clip grass_tall_break,
grass_tall_cut), a flower patch (single flowers are the packaged flower/... textures), bones,
reeds standing in water (clip reeds_sway), lily pads and a puddle. Pivots sit where the
thing meets the ground; the water plants are centred on their tile.""")
    spr.group("world")
    bushes(spr)
    grass(spr)
    spr.sprite("flower_patch", Canvas.parse(FLOWER_PATCH), pivot=(8, 14))
    bones = Canvas.parse(BONES)
    out = Canvas(16, 16)
    out.shadow(8, 14, 7, 1.4)
    out.blit(bones)
    spr.sprite("bones", out, pivot=(8, 14))
    spr.frames("reeds_sway", [Canvas.parse(r) for r in REEDS], pivot=(8, 15), fps=2, loop=True)
    spr.sprite("reeds", Canvas.parse(REEDS[0]), pivot=(8, 15))
    spr.sprite("lily_pad", Canvas.parse(LILY))
    spr.sprite("lily_pad_flower", Canvas.parse(LILY_FLOWER))
    spr.sprite("puddle", Canvas.parse(PUDDLE), pivot=(8, 10))
    spr.write(os.path.join(OUT, "plants.spr"))

    spr = SprFile("""
Written by tools/art_world_plants.py. Flat ground decals to break up the packaged terrain
or to give a prop a patch to stand on (centred, drawn on the ground layer):
ground_sand_patch(_small), ground_snow_patch(_small), ground_dirt_patch, ground_ice_patch;
snow_drift (a low mound, pivot at its foot).""")
    spr.group("world")
    ground(spr)
    spr.write(os.path.join(OUT, "ground.spr"))


if __name__ == "__main__":
    main()
