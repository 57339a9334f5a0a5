#!/usr/bin/env python3
# Writes data/sprites/world/interior.spr: what is inside a house. Floors and walls in 16x16
# tiles; furniture and stations as single sprites with their pivot at the middle of their
# foot. Run from the repo root: python3 tools/art_world_interior.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile, noise  # noqa: E402
from data_out import data_dir  # noqa: E402

OUT = data_dir("sprites", "world")


def on_floor(c, rx=None, cy=None):
    """A soft contact shadow under furniture."""
    out = Canvas(c.w, c.h)
    out.shadow(c.w / 2, (cy if cy is not None else c.h - 1.5), rx or c.w / 2 - 1, 1.3)
    out.blit(c)
    return out


def box(c, x, y, w, top_h, front_h, top=("n", "N"), front=("N", "m"), edge="n"):
    """A block of furniture in the 3/4 view: a top face of `top_h` rows over a front face of
    `front_h` rows, outlined; the top's front edge catches the light."""
    c.rect(x, y, w, top_h + front_h + 2, "k")
    for j in range(top_h):
        for i in range(w - 2):
            c.set(x + 1 + i, y + 1 + j, top[0] if i < w - 4 else top[1])
    c.hline(x + 1, x + w - 2, y + top_h, edge)
    for j in range(front_h):
        for i in range(w - 2):
            c.set(x + 1 + i, y + 1 + top_h + j, front[0] if j < front_h - 1 else front[1])
    if front_h > 1:
        c.hline(x, x + w - 1, y + top_h + 1, "k")
    return c


# ---- floors and walls ------------------------------------------------------------------

def floor_wood(seed):
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            row = y // 4
            r = y % 4
            ch = "n" if r == 0 else ("N" if r < 3 else "m")
            # Board joints, staggered per row.
            if (x + row * 5 + seed * 3) % 16 == 0:
                ch = "m"
            if r == 1 and noise(x, row, seed) > 0.86:
                ch = "m"  # a knot
            c.set(x, y, ch)
    return c


def floor_stone():
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            r, q = y % 8, (x + (y // 8) * 4) % 8
            ch = "G"
            if r == 7 or q == 7:
                ch = "g"
            elif r == 0 or q == 0:
                ch = "l"
            c.set(x, y, ch)
    return c


def wall_front(base):
    """The front face of an inside wall: plaster over a wooden wainscot (the `base` tile
    stands on the floor; the plain one goes above it)."""
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            ch = "u" if (x % 8) else "U"
            if not base and y < 2:
                ch = "U"
            if base:
                if y < 6:
                    ch = "u" if (x % 8) else "U"
                elif y == 6:
                    ch = "m"
                elif y == 7:
                    ch = "n"
                elif y == 15:
                    ch = "M"
                else:
                    ch = "N" if (x % 4) else "m"
            c.set(x, y, ch)
    return c


def wall_top(n=False, e=False, s=False, w=False, inner=None):
    """The top of a wall seen from above: dark, with a lighter rim on the sides that face
    the room (n, e, s, w) or, for an inner corner, a single lit pixel block at that corner."""
    c = Canvas(16, 16)
    c.rect(0, 0, 16, 16, "M")
    for y in range(16):
        for x in range(16):
            if noise(x, y, 31) > 0.9:
                c.set(x, y, "m")
    if n:
        c.hline(0, 15, 0, "k")
        c.hline(0, 15, 1, "m")
    if s:
        c.hline(0, 15, 15, "k")
        c.hline(0, 15, 14, "m")
    if w:
        c.vline(0, 0, 15, "k")
        c.vline(1, 0, 15, "m")
    if e:
        c.vline(15, 0, 15, "k")
        c.vline(14, 0, 15, "m")
    if inner:
        x = 0 if "w" in inner else 14
        y = 0 if "n" in inner else 14
        c.rect(x, y, 2, 2, "m")
        c.set(x if "w" in inner else x + 1, y if "n" in inner else y + 1, "k")
    return c


WINDOW = """
    ................
    .kkkkkkkkkkkkkk.
    .krrkBBkkBBkrrk.
    .krRkbBkkBBkRrk.
    .krRkBBkkBqkRrk.
    .krRkkkkkkkkRrk.
    .krRkBBkkBqkRrk.
    .krRkBqkkqqkRrk.
    .krRkkkkkkkkRrk.
    .kRrkmmmmmmkrRk.
    .kkkknnnnnnkkkk.
    ....kmmmmmmk....
    .....kkkkkk.....
    ................
    ................
    ................
"""


# ---- furniture --------------------------------------------------------------------------

def bed():
    c = Canvas(20, 30)
    # Headboard.
    c.rect(0, 0, 20, 8, "k")
    c.rect(1, 1, 18, 6, "N")
    c.hline(1, 18, 1, "n")
    c.vline(18, 1, 6, "m")
    c.set(2, 2, "n")
    # Mattress and pillow.
    c.rect(1, 6, 18, 22, "k")
    c.rect(2, 7, 16, 20, "W")
    c.rect(3, 8, 14, 5, "k")
    c.rect(4, 9, 12, 3, "W")
    c.hline(4, 15, 11, "l")
    # Blanket with a quilted pattern and a folded edge.
    for y in range(14, 27):
        for x in range(2, 18):
            ch = "r" if (x // 4 + y // 4) % 2 else "R"
            if y == 14:
                ch = "w"
            if x >= 16:
                ch = "R"
            c.set(x, y, ch)
    c.hline(2, 17, 15, "k")
    # Footboard, the face towards us.
    c.rect(0, 24, 20, 6, "k")
    c.rect(1, 25, 18, 4, "N")
    c.hline(1, 18, 25, "n")
    c.hline(1, 18, 28, "m")
    return on_floor(c, rx=9)


def table():
    c = Canvas(32, 24)
    box(c, 1, 2, 30, 11, 2)
    # Grain on the top.
    for x, y in [(5, 6), (6, 6), (15, 9), (16, 9), (22, 5), (23, 5), (10, 11)]:
        c.set(x, y, "N")
    # Legs.
    for x in (3, 26):
        c.rect(x, 16, 4, 7, "k")
        c.vline(x + 1, 16, 21, "N")
        c.vline(x + 2, 16, 21, "m")
    return on_floor(c, rx=14)


def chair(facing):
    c = Canvas(16, 20)
    if facing == "down":
        # Backrest behind the seat.
        c.rect(3, 1, 10, 9, "k")
        c.rect(4, 2, 8, 7, "N")
        c.vline(6, 3, 8, "m")
        c.vline(9, 3, 8, "m")
        c.hline(4, 11, 2, "n")
        box(c, 2, 8, 12, 4, 2)
        for x in (3, 11):
            c.rect(x, 15, 2, 4, "k")
    elif facing == "up":
        box(c, 2, 5, 12, 4, 2)
        for x in (3, 11):
            c.rect(x, 12, 2, 7, "k")
        c.rect(3, 4, 10, 11, "k")
        c.rect(4, 5, 8, 9, "N")
        c.hline(4, 11, 5, "n")
        c.vline(6, 6, 13, "m")
        c.vline(9, 6, 13, "m")
    else:  # side, facing right
        c.rect(2, 1, 4, 12, "k")
        c.vline(3, 2, 11, "n")
        c.vline(4, 2, 11, "N")
        box(c, 2, 8, 12, 3, 2)
        for x in (3, 11):
            c.rect(x, 14, 2, 5, "k")
    return on_floor(c, rx=6)


BOOK_COLOURS = ["r", "j", "t", "Y", "p", "E", "R", "J"]


def shelf():
    c = Canvas(32, 32)
    c.rect(0, 0, 32, 31, "k")
    c.rect(1, 1, 30, 29, "m")
    c.hline(1, 30, 1, "N")
    for k, y in enumerate((3, 12, 21)):
        # The back of the shelf, then the things on it, then the board under them.
        c.rect(2, y, 28, 7, "M")
        x = 3
        i = k * 3
        while x < 28:
            wid = 2 if (i % 3) else 3
            hgt = 6 - (i % 2)
            col = BOOK_COLOURS[i % len(BOOK_COLOURS)]
            if k == 1 and 14 <= x <= 20:
                # A jar and a pot instead of books on the middle shelf.
                c.rect(15, y + 2, 4, 5, "k")
                c.rect(16, y + 3, 2, 3, "t")
                c.set(16, y + 3, "b")
                x = 21
                continue
            for yy in range(y + 7 - hgt, y + 7):
                c.set(x, yy, col)
                if wid > 1:
                    c.set(x + 1, yy, col)
                if wid > 2:
                    c.set(x + 2, yy, col)
            c.set(x, y + 7 - hgt, "k")
            c.vline(x + wid, y + 7 - hgt, y + 6, "k")
            x += wid + 1
            i += 1
        c.hline(1, 30, y + 7, "n")
        c.hline(1, 30, y + 8, "N")
    c.rect(0, 30, 32, 2, "k")
    return on_floor(c, rx=15, cy=30.5)


def rug():
    c = Canvas(32, 20)
    c.rect(1, 1, 30, 18, "k")
    for y in range(2, 18):
        for x in range(2, 30):
            edge = min(x - 2, 29 - x, y - 2, 17 - y)
            if edge == 0:
                ch = "R"
            elif edge == 1:
                ch = "y" if (x + y) % 2 else "r"
            elif edge == 2:
                ch = "R"
            else:
                # A diamond in the middle.
                d = abs(x - 15.5) / 12 + abs(y - 9.5) / 6
                ch = "Y" if 0.55 < d < 0.7 else ("r" if d >= 0.7 else ("y" if d < 0.2 else "o"))
            c.set(x, y, ch)
    # Tassels.
    for x in range(3, 30, 3):
        c.set(x, 0, "w")
        c.set(x, 19, "w")
    return c


def fireplace_base():
    c = Canvas(32, 32)
    # Chimney breast.
    c.rect(6, 0, 20, 10, "k")
    for y in range(1, 10):
        for x in range(7, 25):
            c.set(x, y, "G" if (x + (y // 3) * 3) % 6 else "g")
            if y % 3 == 0:
                c.set(x, y, "g")
    # Mantel.
    c.rect(1, 9, 30, 4, "k")
    c.hline(2, 29, 10, "n")
    c.hline(2, 29, 11, "m")
    # Stone surround and the dark hearth.
    c.rect(2, 12, 28, 19, "k")
    for y in range(13, 30):
        for x in range(3, 29):
            ch = "l" if (x + (y // 4) * 4) % 8 else "G"
            if y % 4 == 0:
                ch = "G"
            if x > 25:
                ch = "g" if ch == "G" else "G"
            c.set(x, y, ch)
    c.rect(8, 16, 16, 14, "k")
    c.rect(9, 17, 14, 13, "K")
    c.hline(9, 22, 17, "k")
    # Logs on the grate.
    c.rect(10, 26, 12, 3, "k")
    c.hline(11, 20, 27, "N")
    c.set(21, 27, "n")
    c.hline(1, 30, 30, "k")
    c.hline(2, 29, 31, "k")
    # Candles on the mantel.
    for x in (5, 26):
        c.set(x, 7, "y")
        c.set(x, 8, "w")
    return c


def fireplace(spr, flame_frames):
    base = fireplace_base()
    spr.sprite("fireplace_out", on_floor(base, rx=15, cy=31), pivot=(16, 31))
    frames = []
    for k, fl in enumerate(flame_frames):
        f = base.copy()
        f.blit(fl, 12, 16)
        f.hline(10, 21, 29, "o" if k % 2 else "O")  # embers
        frames.append(on_floor(f, rx=15, cy=31))
    spr.frames("fireplace", frames, pivot=(16, 31), fps=8, loop=True)


def crafting_table():
    c = Canvas(32, 26)
    box(c, 1, 4, 30, 10, 3, top=("n", "N"), front=("N", "m"))
    for x in (3, 26):
        c.rect(x, 18, 4, 7, "k")
        c.vline(x + 1, 18, 23, "N")
        c.vline(x + 2, 18, 23, "m")
    # A shelf between the legs with planks.
    c.rect(7, 20, 19, 3, "k")
    c.hline(8, 24, 21, "n")
    # Tools on top: a saw, a hammer, a plank and a vice.
    c.line(4, 7, 12, 7, "8")
    c.line(4, 8, 12, 8, "7")
    c.rect(12, 6, 3, 4, "m")
    c.rect(17, 8, 6, 2, "N")
    c.rect(22, 6, 2, 6, "m")
    c.rect(20, 6, 5, 2, "7")
    c.rect(25, 3, 4, 5, "k")
    c.rect(26, 4, 2, 3, "8")
    c.set(26, 4, "9")
    for x in range(5, 11, 2):
        c.set(x, 9, "k")  # the saw's teeth
    return on_floor(c, rx=14)


def cauldron_base(liquid):
    """A black iron pot on three short legs over a small fire; returns the canvas and the
    rows of its liquid surface."""
    c = Canvas(24, 24)
    # Body.
    for px, py in c.ellipse_cells(12, 14, 10, 7.5):
        c.set(px, py, "K")
    for px, py in c.ellipse_cells(9.5, 12.5, 5, 4):
        c.set(px, py, "g")
    for px, py in c.ellipse_cells(8.5, 11.5, 2, 1.5):
        c.set(px, py, "G")
    # Rim and liquid.
    c.rect(2, 6, 20, 4, "k")
    c.hline(3, 20, 7, "g")
    c.hline(4, 19, 8, liquid[0])
    c.hline(5, 18, 7, liquid[1])
    c.set(3, 7, "G")
    c.outline()
    # Legs.
    for x in (5, 17):
        c.rect(x, 20, 2, 3, "k")
    return c


def cauldron(spr):
    liquid = ("t", "T")
    frames = []
    bubbles = [[(7, 5), (14, 6)], [(8, 4), (15, 5), (11, 6)], [(9, 3), (12, 5)], [(16, 6), (10, 4)]]
    for k in range(4):
        f = cauldron_base(liquid)
        for x, y in bubbles[k]:
            f.set(x, y, "t")
            if y < 5:
                f.set(x, y - 1, "k")
        f.set(11 + (k % 2), 7, "b")
        # The fire under the pot flickers.
        for x in range(8, 16):
            f.set(x, 22, "o" if (x + k) % 3 else "y")
        f.set(9 + k, 21, "y")
        frames.append(on_floor(f, rx=10, cy=22.5))
    spr.sprite("cauldron", frames[0], pivot=(12, 22))
    spr.frames("cauldron_brewing", frames, pivot=(12, 22), fps=6, loop=True)


def stove(spr):
    def draw(k):
        c = Canvas(24, 28)
        # A pipe up to the ceiling.
        c.rect(16, 0, 5, 10, "k")
        c.vline(17, 0, 9, "g")
        c.vline(18, 0, 9, "K")
        c.vline(19, 0, 9, "K")
        # The iron body: a top with two hotplates, a door with the fire behind it.
        box(c, 1, 8, 22, 6, 12, top=("g", "K"), front=("K", "k"), edge="G")
        for cx in (7, 16):
            for px, py in c.ellipse_cells(cx, 11.5, 3, 1.6):
                c.set(px, py, "7")
        # A pan on one plate.
        c.rect(3, 9, 9, 3, "k")
        c.hline(4, 10, 10, "8")
        c.hline(11, 13, 10, "N")
        c.rect(5, 18, 14, 7, "k")
        glow = ["o", "y", "o", "r"][k]
        c.rect(6, 19, 12, 5, "R")
        for x in range(6, 18):
            c.set(x, 23, "o")
            if (x + k) % 3 == 0:
                c.set(x, 22, glow)
                c.set(x, 21, "o" if glow != "r" else "r")
        c.hline(6, 17, 19, "k")
        for x in range(6, 18, 3):
            c.vline(x, 19, 23, "k")  # the grate bars
        # Feet.
        for x in (2, 19):
            c.rect(x, 26, 3, 2, "k")
        # Steam from the pan.
        if k % 2 == 0:
            c.set(6 + k, 6, "l")
            c.set(7 + k, 5, "w")
        return on_floor(c, rx=11, cy=26.5)

    frames = [draw(k) for k in range(4)]
    spr.sprite("stove", frames[0], pivot=(12, 26))
    spr.frames("stove_cooking", frames, pivot=(12, 26), fps=6, loop=True)


ANVIL = """
    ................
    ................
    ................
    ................
    .kkkkkkkkkkkk...
    k9999999988887k.
    .k8888888877kkk.
    ..kkk777777k....
    ....kk777kk.....
    ....knNNNmk.....
    ...kkkkkkkkk....
    ...knNNNNNmk....
    ...knNNmNNmk....
    ...kmmmmmmMk....
    ....kkkkkkk.....
    ................
"""


def enchant_table(spr):
    def draw(k):
        c = Canvas(32, 28)
        box(c, 1, 8, 30, 9, 6, top=("P", "P"), front=("p", "P"), edge="p")
        # A gold trim along the cloth.
        c.hline(2, 29, 18, "Y")
        for x in range(3, 29, 4):
            c.set(x, 19, "y")
        for x in (3, 26):
            c.rect(x, 23, 4, 4, "k")
            c.vline(x + 1, 23, 25, "m")
        # The open book.
        c.rect(9, 8, 14, 7, "k")
        c.rect(10, 9, 5, 5, "w")
        c.rect(17, 9, 5, 5, "w")
        c.vline(15, 9, 13, "l")
        c.vline(16, 9, 13, "G")
        for y in (10, 12):
            c.hline(11, 13, y, "G")
            c.hline(18, 20, y, "G")
        # Crystals at the corners, and runes rising from the book as it glows.
        for x in (4, 26):
            c.rect(x, 5, 3, 5, "k")
            c.vline(x + 1, 6, 8, "t")
            c.set(x + 1, 6, ">")
        sparks = [[(12, 5), (19, 3)], [(13, 3), (20, 5), (16, 6)], [(14, 1), (18, 4)], [(11, 4), (17, 2), (21, 1)]]
        for x, y in sparks[k]:
            c.set(x, y, ">" if (x + k) % 2 else "t")
        return on_floor(c, rx=14, cy=27)

    frames = [draw(k) for k in range(4)]
    spr.sprite("enchant_table", frames[0], pivot=(16, 27))
    spr.frames("enchant_table_glow", frames, pivot=(16, 27), fps=6, loop=True)


def exit_mat():
    c = Canvas(16, 16)
    c.rect(1, 4, 14, 9, "k")
    for y in range(5, 12):
        for x in range(2, 14):
            c.set(x, y, "c" if (x + y) % 2 else "C")
    c.hline(2, 13, 5, "u")
    return c


def main():
    sys.path.insert(0, os.path.dirname(__file__))
    from art_world_props import flame  # noqa: E402

    os.makedirs(OUT, exist_ok=True)
    spr = SprFile("""
Written by tools/art_world_interior.py. Inside a house. Tiles (16x16): floor_wood_a/b/c,
floor_stone, wall_front (plaster), wall_front_base (the row on the floor, with a wainscot),
wall_window (a window on a wall_front), wall_top (the wall seen from above) with its rims:
wall_top_<n|e|s|w>, outer corners wall_top_<nw|ne|sw|se>, inner corners
wall_top_in_<nw|ne|sw|se>; exit_mat (the doormat over the way out).
Furniture, pivot at the middle of its foot: bed (20x30), table (32x24), chair_down,
chair_up, chair_side (faces right), shelf (32x32), rug (32x20, centred, flat on the floor),
fireplace (clip, 4 frames) and fireplace_out, crafting_table (32x26), cauldron and clip
cauldron_brewing, stove and clip stove_cooking, anvil, enchant_table and clip
enchant_table_glow. The storage chest is in containers.spr.""")
    spr.group("world")
    for i, name in enumerate(("a", "b", "c")):
        spr.sprite(f"floor_wood_{name}", floor_wood(i))
    spr.sprite("floor_stone", floor_stone())
    spr.sprite("wall_front", wall_front(False))
    spr.sprite("wall_front_base", wall_front(True))
    win = wall_front(False)
    win.blit(Canvas.parse(WINDOW))
    spr.sprite("wall_window", win)
    spr.sprite("wall_top", wall_top())
    for side in "nesw":
        spr.sprite(f"wall_top_{side}", wall_top(**{side: True}))
    for corner in ("nw", "ne", "sw", "se"):
        spr.sprite(f"wall_top_{corner}", wall_top(**{corner[0]: True, corner[1]: True}))
        spr.sprite(f"wall_top_in_{corner}", wall_top(inner=corner))
    spr.sprite("exit_mat", exit_mat())
    spr.sprite("bed", bed(), pivot=(10, 29))
    spr.sprite("table", table(), pivot=(16, 22))
    for facing in ("down", "up", "side"):
        spr.sprite(f"chair_{facing}", chair(facing), pivot=(8, 18))
    spr.sprite("shelf", shelf(), pivot=(16, 31))
    spr.sprite("rug", rug())
    fireplace(spr, [flame(8, 11, k * math.pi / 2, scale=0.9) for k in range(4)])
    spr.sprite("crafting_table", crafting_table(), pivot=(16, 24))
    cauldron(spr)
    stove(spr)
    spr.sprite("anvil", on_floor(Canvas.parse(ANVIL), rx=5, cy=14), pivot=(8, 14))
    enchant_table(spr)
    spr.write(os.path.join(OUT, "interior.spr"))


if __name__ == "__main__":
    main()
