#!/usr/bin/env python3
# Writes the world's small props: data/sprites/world/containers.spr (chests, pots, boxes,
# barrels) and camp.spr (campfire, signs, lanterns, well).
# Run from the repo root: python3 tools/art_world_props.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile  # noqa: E402
from data_out import data_dir  # noqa: E402

OUT = data_dir("sprites", "world")


def grounded(c, cx, cy, rx, ry=1.4, w=None, h=None):
    """The canvas over a ground shadow of its own size."""
    out = Canvas(w or c.w, h or c.h)
    out.shadow(cx, cy, rx, ry)
    out.blit(c)
    return out


def break_frames(whole, cut_x, cut_y, rest, shadow, pad=4):
    """A breaking animation: the picture splits at (cut_x, cut_y) into four pieces that
    fly apart and fall, ending on `rest` (the pieces lying on the ground). The frames are
    `pad` pixels wider on every side than the picture, so the pieces have room."""
    whole = whole.padded(pad, pad, pad, pad)
    rest = rest.padded(pad, pad, pad, pad)
    cut_x += pad
    cut_y += pad
    quads = []
    for qx in (0, 1):
        for qy in (0, 1):
            q = Canvas(whole.w, whole.h)
            for y in range(whole.h):
                for x in range(whole.w):
                    if ((x >= cut_x) == bool(qx)) and ((y >= cut_y) == bool(qy)):
                        ch = whole.get(x, y)
                        if ch != "~":
                            q.set(x, y, ch)
            q.outline()
            quads.append((qx, qy, q))
    frames = []
    for spread, lift in [(1, 1), (2, 2), (4, 1)]:
        f = Canvas(whole.w, whole.h)
        shadow(f)
        for qx, qy, q in quads:
            dx = spread if qx else -spread
            dy = (-lift if not qy else lift - 1)
            f.blit(q.shifted(dx, dy))
        frames.append(f)
    frames.append(rest)
    return frames


# ---- chests ----------------------------------------------------------------------------

CHEST_CLOSED = """
    ................
    ................
    ................
    ...kkkkkkkkkk...
    ..knnnnnnnnnnk..
    .knNnnnnnnnnNmk.
    .kYNNNNNNNNNNYk.
    .kYmmmmmmmmmmYk.
    .kkkkkkyykkkkkk.
    .kYnNNkyYkNNNYk.
    .kYNNNNkkNNNNYk.
    .kYNmNNNNNNmNYk.
    .kYmmmmmmmmmmYk.
    .kkkkkkkkkkkkkk.
    ................
    ................
"""

CHEST_AJAR = """
    ................
    ................
    ...kkkkkkkkkk...
    ..knnnnnnnnnnk..
    .knNnnnnnnnnNmk.
    .kYNNNNNNNNNNYk.
    .kYmmmmmyymmmYk.
    .kkkkkkkkkkkkkk.
    .kMyMMyYMMyMMMk.
    .kYnNNkyYkNNNYk.
    .kYNNNNkkNNNNYk.
    .kYNmNNNNNNmNYk.
    .kYmmmmmmmmmmYk.
    .kkkkkkkkkkkkkk.
    ................
    ................
"""

CHEST_OPEN = """
    ................
    ...kkkkkkkkkk...
    ..kmNNNNNNNNmk..
    ..kYmmmmmmmmYk..
    ..kYMMMMMMMMYk..
    ..kkkkkkkkkkkk..
    .kMMMMMMMMMMMMk.
    .kMyYyMyWyMyYMk.
    .kYyyYyyYyyYyYk.
    .kYnNNkkkkNNNYk.
    .kYNNNNNNNNNNYk.
    .kYNmNNNNNNmNYk.
    .kYmmmmmmmmmmYk.
    .kkkkkkkkkkkkkk.
    ................
    ................
"""

# The storage chest at home: wider, painted, with iron corners.
STORE_CLOSED = """
    ........................
    ........................
    ........................
    ..kkkkkkkkkkkkkkkkkkkk..
    .kjjjjjjjjjjjjjjjjjjjjk.
    k8jjjjjjjjjjjjjjjjjjjJ8k
    k8JJJJJJJJJJJJJJJJJJJJ8k
    kkkkkkkkkkk99kkkkkkkkkkk
    k8NNNNNNNNk98kNNNNNNNN8k
    k7NmNNNNNNNk7kNNNNNNmN7k
    k7NNNNNNNNNNNNNNNNNNNN7k
    k7mNNNmNNNNNNNNNmNNNNm7k
    k87mmmmmmmmmmmmmmmmmm78k
    kkkkkkkkkkkkkkkkkkkkkkkk
    ........................
    ........................
"""

STORE_OPEN = """
    ........................
    ..kkkkkkkkkkkkkkkkkkkk..
    .kJjjjjjjjjjjjjjjjjjjJk.
    .k8JJJJJJJJJJJJJJJJJJ8k.
    .k8MMMMMMMMMMMMMMMMMM8k.
    .kkkkkkkkkkkkkkkkkkkkkk.
    kMMMMMMMMMMMMMMMMMMMMMMk
    kMmmMMmmmMMMMmmMMMmmMMMk
    kMMMMMMMMMMMMMMMMMMMMMMk
    k8NNNNNNNNkkkkNNNNNNNN8k
    k7NmNNNNNNNNNNNNNNNNmN7k
    k7mNNNmNNNNNNNNNmNNNNm7k
    k87mmmmmmmmmmmmmmmmmm78k
    kkkkkkkkkkkkkkkkkkkkkkkk
    ........................
    ........................
"""


def chests(spr):
    def g(text, w=16):
        return grounded(Canvas.parse(text), w / 2, 14, w / 2 - 1.5)

    spr.sprite("chest_closed", g(CHEST_CLOSED), pivot=(8, 14))
    spr.sprite("chest_open", g(CHEST_OPEN), pivot=(8, 14))
    for i, t in enumerate([CHEST_CLOSED, CHEST_AJAR, CHEST_OPEN]):
        spr.sprite(f"chest_opening_{i}", g(t), pivot=(8, 14))
    spr.clip("chest_opening", 10, False, [f"chest_opening_{i}" for i in range(3)])
    spr.sprite("storage_chest_closed", g(STORE_CLOSED, 24), pivot=(12, 14))
    spr.sprite("storage_chest_open", g(STORE_OPEN, 24), pivot=(12, 14))


# ---- pots, boxes, barrels ----------------------------------------------------------------

POT = """
    ................
    ................
    ................
    .....kkkkkk.....
    ....kOxxxxOk....
    ....kkOOOOkk....
    .....kooOOk.....
    ...kkooooOOkk...
    ..koyoooooOOOk..
    ..koyooooooOOk..
    ..kooooooooOOk..
    ..kOoOOOOOOOxk..
    ...kOOOOOOOxk...
    ....kkxxxxkk....
    ......kkkk......
    ................
"""

POT_SHARDS = """
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    .........kk.....
    ..kkk...koOk....
    .koOOk..kOxk.kk.
    .kOOxk...kk.kOk.
    ..kkk.kkk...kxk.
    .....kooOk...k..
    ......kkk.......
"""

BOX = """
    ................
    ................
    ..kkkkkkkkkkkk..
    .knnnnnnnnnnnNk.
    .kNNNNNNNNNNNmk.
    .kkkkkkkkkkkkkk.
    .knNmkNNNNkNmNk.
    .knmkNNNNNNkmNk.
    .knkNNNNNNNNkmk.
    .kkNNNNNNNNNNkk.
    .knkNNNNNNNNkmk.
    .knmkNNNNNNkmmk.
    .knNmkNNNNkNmmk.
    .kmmmmmmmmmmmmk.
    .kkkkkkkkkkkkkk.
    ................
"""

BOX_PLANKS = """
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ........kkk.....
    ..kkkk.knnNk....
    .knnNNkkNmmk.kk.
    .kmmmmk.kkk.knNk
    ..kkkk.kkkk.kmmk
    .....kknnNNk.kk.
    ......kkmmmmk...
"""

BARREL = """
    ................
    ................
    ....kkkkkkkk....
    ...kmNNNNNNmk...
    ..kMmnnnnnnmMk..
    ..kmMmmmmmmMmk..
    ..k87777777778k.
    ..knNNNNNNNmmk..
    ..knNNNNNNNmmk..
    ..k87777777778k.
    ..knNNNNNNNmmk..
    ..knNNNNNNNmmk..
    ..k87777777778k.
    ...kmmmmmmmmk...
    ....kkkkkkkk....
    ................
"""


def pots_and_boxes(spr):
    def shadowed(text, rx=5.5):
        return grounded(Canvas.parse(text), 8, 14.2, rx)

    for name, whole_text, rest_text, cut in [("pot", POT, POT_SHARDS, (8, 9)),
                                              ("box", BOX, BOX_PLANKS, (8, 8))]:
        whole = shadowed(whole_text)
        rest = shadowed(rest_text, 6)
        spr.sprite(name, whole, pivot=(8, 14))
        spr.sprite(name + "_broken", rest, pivot=(8, 14))

        def sh(f):
            f.shadow(12, 18.2, 5.5, 1.4)

        spr.frames(name + "_break", break_frames(whole, cut[0], cut[1], rest, sh), pivot=(12, 18), fps=10,
                   loop=False)
    spr.sprite("barrel", shadowed(BARREL), pivot=(8, 14))
    water = Canvas.parse(BARREL)
    for x in range(4, 12):
        water.set(x, 4, "q" if x > 5 else "B")
        water.set(x, 5, "Q" if x > 9 else "q")
    water.set(6, 4, "b")
    spr.sprite("barrel_water", grounded(water, 8, 14.2, 5.5), pivot=(8, 14))


# ---- docks and the boat ------------------------------------------------------------------

def planks(horizontal):
    """A 16x16 dock tile: boards across the tile with gaps and nail heads."""
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            u, v = (x, y) if horizontal else (y, x)
            row = v % 5  # 4 pixels of board, 1 of gap
            if row == 4:
                ch = "k"
            elif row == 0:
                ch = "n"
            elif row == 3:
                ch = "m"
            else:
                ch = "N"
            # Board ends, staggered.
            if row != 4 and (u + (v // 5) * 7) % 16 == 0:
                ch = "m"
            c.set(x, y, ch)
    for x, y in [(2, 1), (13, 1), (6, 6), (10, 11), (3, 11)]:
        if horizontal:
            c.set(x, y + 1, "M")
        else:
            c.set(y + 1, x, "M")
    return c


DOCK_FRONT = """
    kkkkkkkkkkkkkkkk
    mmNNmmmmmNmmmmmm
    MMMMMMMMMMMMMMMM
    kkkkkkkkkkkkkkkk
    ..kNmk....kNmk..
    ..kNmk....kNmk..
    ..kNMk....kNMk..
    ..kmMk....kmMk..
    .bkmMkb..bkmMkb.
    ..bkkb....bkkb..
    ................
    ................
    ................
    ................
    ................
    ................
"""

BOLLARD = """
    ................
    ................
    ................
    ................
    ................
    .....kkkkkk.....
    ....knnnnNmk....
    ....kNnNNmMk....
    .....kkkkkk.....
    .....kuUuUk.....
    .....kUuUuk.....
    .....knNNmk.....
    ....kknNNmkk....
    ....kmmmmmMk....
    .....kkkkkk.....
    ................
"""


def boat_frame(bob, phase):
    W, H = 48, 44
    c = Canvas(W, H)
    dy = bob
    # Ripples on the water around the hull (they do not bob).
    ripple = [(5, 39), (9, 40), (38, 40), (43, 38), (20, 41), (29, 41)] if phase == 0 else \
             [(4, 40), (10, 41), (37, 41), (44, 39), (22, 42), (31, 40)]
    for x, y in ripple:
        c.hline(x, x + 2, y, "b")
    boat = Canvas(W, H)
    # Hull side: below the rim, planked, with a painted stripe; the bow (right) rises.
    for x in range(7, 45):
        t = (x - 7) / 37.0
        rim = 31 - int(4 * max(0.0, t - 0.8) / 0.2)
        bottom = 38 - int(14 * (t - 0.45) ** 2)
        for y in range(rim, bottom + 1):
            band = bottom - y
            ch = "N" if band % 2 == 0 else "m"
            if band == 0:
                ch = "M"
            if x > 39:
                ch = "m" if band else "M"
            boat.set(x, y + dy, ch)
    # The open top: the rim and the floor boards inside.
    for px, py in boat.ellipse_cells(24.5, 30.5, 17.5, 3.6):
        boat.set(px, py + dy, "n")
    for px, py in boat.ellipse_cells(24.5, 30.6, 15.5, 2.4):
        boat.set(px, py + dy, "m" if px % 4 else "M")
    boat.set(43, 28 + dy, "n")
    boat.set(44, 27 + dy, "n")
    # A painted stripe just under the rim.
    for x in range(8, 45):
        ys = [y for y in range(H) if boat.get(x, y) in ("N", "m", "M")]
        below = [y for y in ys if boat.get(x, y - 1) == "n"]
        if below:
            boat.set(x, below[-1], "W" if x < 38 else "w")
    # A seat across the middle.
    boat.rect(27, 29 + dy, 3, 3, "N")
    boat.outline()
    # Mast, boom and sails.
    sail = Canvas(W, H)
    for y in range(4, 31):
        sail.set(23, y + dy, "N")
        sail.set(24, y + dy, "m")
    for y in range(6, 27):
        t = (y - 6) / 20.0
        reach = int(2 + 12 * t + 2.5 * (1 - (2 * t - 1) ** 2))  # the main sail bellies out
        for x in range(23 - reach, 23):
            ch = "W" if x < 23 - reach // 2 else "w"
            if x == 22:
                ch = "l"
            sail.set(x, y + dy, ch)
    for x in range(8, 25):
        sail.set(x, 27 + dy, "m")
    for y in range(8, 25):
        t = (y - 8) / 16.0
        reach = int(1 + 9 * t)
        for x in range(25, 25 + reach):
            sail.set(x, y + dy, "w" if x < 25 + reach - 2 else "l")
    # The pennant flutters between the two frames.
    flag = [(25, 3), (26, 3), (27, 3), (28, 4), (25, 4), (26, 4)] if phase == 0 else \
           [(25, 3), (26, 3), (27, 4), (28, 4), (25, 4), (26, 4)]
    for x, y in flag:
        sail.set(x, y + dy, "r")
    sail.set(23, 3 + dy, "N")
    sail.set(24, 3 + dy, "m")
    sail.outline()
    c.blit(boat)
    c.blit(sail)
    return c


def docks(spr):
    spr.sprite("dock_h", planks(True))
    spr.sprite("dock_v", planks(False))
    spr.sprite("dock_front", Canvas.parse(DOCK_FRONT))
    spr.sprite("dock_bollard", Canvas.parse(BOLLARD), pivot=(8, 14))
    frames = [boat_frame(0, 0), boat_frame(1, 1)]
    spr.sprite("boat", frames[0], pivot=(24, 37))
    spr.frames("boat_idle", frames, pivot=(24, 37), fps=2, loop=True)


# ---- campfire, signs, lanterns, well ---------------------------------------------------

def flame(w, h, phase, scale=1.0, sparks=()):
    """A flame w x h: a flickering tongue with two smaller ones at its sides, hot in the
    middle and red at the rim (outlined in dark red, not black, so it glows)."""
    c = Canvas(w, h)
    cx = w / 2

    def tongue(x0, height, width, ph):
        for y in range(h - height, h):
            t = (y - (h - height)) / max(1, height - 1)  # 0 tip .. 1 base
            half = width * (0.2 + 0.8 * math.sin(math.pi * (0.1 + 0.55 * t)))
            off = 1.1 * math.sin(ph + t * 3.5) * (1 - t)
            for x in range(w):
                rel = (x + 0.5 - x0 - off) / max(0.6, half)
                if abs(rel) > 1:
                    continue
                hot = (1 - abs(rel)) * (0.35 + 0.65 * t)
                ch = "r" if hot < 0.22 else ("o" if hot < 0.45 else ("y" if hot < 0.7 else "W"))
                old = c.get(x, y)
                if old == "." or "roy W".find(ch) > "roy W".find(old):
                    c.set(x, y, ch)

    tongue(cx - 2.2, int(h * 0.55 * scale), 1.8, phase + 1.7)
    tongue(cx + 2.2, int(h * 0.6 * scale), 1.8, phase + 3.1)
    tongue(cx, int(h * scale), 3.2, phase)
    c.outline("R")
    for x, y in sparks:
        c.set(x, y, "y")
    return c


CAMPFIRE_LOGS = """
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
    ................
    ................
    ................
    ................
    ....kkk..kkk....
    ..kkNnmkkmnNkk..
    .kmNnNmkkmNnNmk.
    kGkmmkNnnNkmmkGk
    klGkkmNNNNmkkgGk
    kGgkMmmmmmmMkGgk
    .kkgkkkkkkkkGgk.
    ...kkGgkkgGkk...
    .....kk..kk.....
"""

CAMPFIRE_ASH = """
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
    ................
    ................
    ................
    ................
    ....kkk..kkk....
    ..kkKgKkkKgKkk..
    .kKgKKKkkKKgKKk.
    kGkKKkKgGKkKKkGk
    klGkkKGlGKKkkgGk
    kGgkKKKKKKKKkGgk
    .kkgkkkkkkkkGgk.
    ...kkGgkkgGkk...
    .....kk..kk.....
"""


def campfire(spr):
    logs = Canvas.parse(CAMPFIRE_LOGS)
    base = Canvas(16, 24)
    base.shadow(8, 22, 7.5, 1.6)
    base.blit(logs)
    spr.sprite("campfire_logs", base, pivot=(8, 21))
    out = Canvas(16, 24)
    out.shadow(8, 22, 7.5, 1.6)
    out.blit(Canvas.parse(CAMPFIRE_ASH))
    out.set(7, 17, "o")
    out.set(9, 18, "r")
    spr.sprite("campfire_out", out, pivot=(8, 21))
    sparks = [[(4, 2)], [(11, 1), (6, 4)], [(9, 0)], [(3, 3), (12, 5)]]
    frames = []
    for k in range(4):
        f = base.copy()
        fl = flame(10, 13, k * math.pi / 2, scale=0.85 + 0.15 * (k % 2), sparks=sparks[k])
        f.blit(fl, 3, 6)
        # The front logs stay in front of the flame's foot.
        front = Canvas(16, 24)
        for y in range(17, 24):
            for x in range(16):
                front.set(x, y, logs.get(x, y))
        f.blit(front)
        # The glow on the stones facing the fire.
        for x, y in [(2, 19), (13, 19)]:
            f.set(x, y, "o" if k % 2 else "O")
        frames.append(f)
    spr.frames("campfire", frames, pivot=(8, 21), fps=8, loop=True)
    # The flame alone, for torches, stoves and fireplaces to draw over their own base.
    spr.frames("flame_small", [flame(8, 11, k * math.pi / 2, scale=0.9, sparks=[]) for k in range(4)], pivot=(4, 10),
               fps=8, loop=True)


SIGNPOST = """
    ................
    ................
    ................
    ................
    .......kk.......
    .kkkkkkkkkkkkk..
    kNnnnnnnnnnnnNk.
    knNkkNNkNkkNNmNk
    knNNNNNNNNNNNmmNk
    kNmmmmmmmmmmmmMk.
    .kkkkkkNkkkkkkk..
    ......knmk.......
    ......knmk.......
    ......knmk.......
    ......knmk.......
    ......knmk.......
    ......knmk.......
    ......knmk.......
    ......knmk.......
    .....kkmMkk......
    ................
"""

SIGN_BOARD = """
    ................
    ................
    ................
    ................
    ................
    .kkkkkkkkkkkkkk.
    knnnnnnnnnnnnnNk
    knNkkkNkkNkkNNmk
    knNNNNNNNNNNNNmk
    knNkkNkkkNkkNNmk
    knNNNNNNNNNNNNmk
    kNmmmmmmmmmmmmMk
    .kkkkkknmkkkkkk.
    ......knmk......
    ......knmk......
    ......knmk......
    ......knmk......
    ......knmk......
    ......knmk......
    .....kkmMkk.....
    ................
"""

NEWS_BOARD = """
    ................................
    ................................
    ..kkkkkkkkkkkkkkkkkkkkkkkkkkkk..
    .kNnnnnnnnnnnnnnnnnnnnnnnnnnnNk.
    kNnmmmmmmmmmmmmmmmmmmmmmmmmmmnNk
    kmkkkkkkkkkkkkkkkkkkkkkkkkkkkkmk
    .kNk..........................k.
    .kNk.kkkkkkk......kkkkkkkk.kNk..
    .kNk.kWWrWWk.kkkkkkWWWWWWk.kNk..
    .kNk.kWkkkWk.kwwwwkWkkkkWk.kNk..
    .kNk.kWWWWWk.kwkkwkWkkkWWk.kNk..
    .kNk.kWkkkWk.kwwwwkWWWWWWk.kNk..
    .kNk.kWkkWWk.kwkkwkWkkkkWk.kNk..
    .kNk.kWWWWlk.kwwwlkWWWWWlk.kNk..
    .kNk.kkkkkkk.kkkkkkkkkkkkk.kNk..
    .kNk...kkkkkkkk...kkkkkk...kNk..
    .kNk...kWWWWyWk...kwwwwk...kNk..
    .kNk...kWkkkWWk...kwkkwk...kNk..
    .kNk...kWWWWWlk...kwwwlk...kNk..
    .kNk...kkkkkkkk...kkkkkk...kNk..
    .kNkkkkkkkkkkkkkkkkkkkkkkkkkNk..
    .kmmmmmmmmmmmmmmmmmmmmmmmmmmmk..
    .kkNkkkkkkkkkkkkkkkkkkkkkkNkkk..
    ..kNk....................kNk....
    ..kNk....................kNk....
    ..kNk....................kNk....
    ..kNk....................kNk....
    .kkmMk..................kkmMk...
    ................................
"""

LANTERN_POST = """
    ................
    ................
    ......kkkk......
    .....k7777k.....
    ....k777777k....
    ....kkkkkkkk....
    .....k%yy7k.....
    .....kyWyyk.....
    .....kyyyok.....
    .....koyook.....
    .....kkkkkk.....
    ......k77k......
    .......kk.......
    .......kk.......
    ......kmNk......
    ......kNmk......
    ......kNmk......
    ......kNmk......
    ......kNmk......
    ......kNmk......
    ......kNmk......
    ......kNmk......
    ......kNmk......
    ......kNmk......
    ......kNmk......
    ......kNmk......
    .....kkNmkk.....
    .....kmmmMk.....
    ......kkkk......
    ................
"""

LANTERN_HANGING = """
    ...kk...
    ...77...
    ..kkkk..
    .k7777k.
    .kyWyyk.
    .kyyyok.
    .koyook.
    .kkkkkk.
    ..k77k..
    ...kk...
"""

WELL = """
    ................................
    ................................
    .........kkkkkkkkkkkkkk.........
    .......kkRrrrrrrrrrrrrRkk.......
    .....kkRrrRrrrRrrrRrrrRrRkk.....
    ....kRrrrrrrrrrrrrrrrrrrrrrRk...
    ...kRRRRRRRRRRRRRRRRRRRRRRRRRk..
    ...kkkkkkkkkkkkkkkkkkkkkkkkkkk..
    .....kNk......kk......kNk.......
    .....kNk......k7......kNk.......
    .....kNkkkkkkkk7kkkkkkkNkk......
    .....kNkmmmmmmk7mmmmmmkNkNk.....
    .....kNk......k7......kNkkk.....
    .....kNk.....kkkk.....kNk.......
    .....kNk.....k87k.....kNk.......
    .....kNk.....kNmk.....kNk.......
    ....kkNkkkkkkkkkkkkkkkkNkkk.....
    ..kklkNklllllllllllllGkNkGgkk...
    .klllkNkkkkkkkkkkkkkkkkNkgGgGk..
    klGlkkNkQQQQQQQQQQQQQQkNkkgGgGk.
    kGlkQkNkQqQQQQQQQqQQQQkNkQkGgGk.
    kGlkQQQQQQQQQQQQQQQQQQQQQQkgGgk.
    kllGkQQQQQQQQQQQQQQQQQQQQkGgGgk.
    kGlGGkkkkkkkkkkkkkkkkkkkkGgGgKk.
    kllGlGlGGlGGlGGGlGGgGGgGgGgggKk.
    kGlkkkkGkkkkkGkkkkkgkkkkgkkkgKk.
    klGlGGklGGGGkGGgggkgggggkggKKKk.
    kGGkkkkkkGkkkkkkgkkkkkkgkkkKKKk.
    .kGGlGGGkgGGGgggkggggggkgKKKKk..
    ..kkkkkkkkkkkkkkkkkkkkkkkkkkk...
    ................................
    ................................
"""


# ---- the fish oven at the fishing hut ----------------------------------------------------
FISH_OVEN = """
    ..............kkk.......
    .............kGlGk......
    .............kGgGk......
    ........kkkkkkGgGkk.....
    ......kkllllGkGgGkGkk...
    .....klllGGGGkkkkkGGGk..
    ....klllGGGGGGGGGGGGGgk.
    ...kllGGGlGGGGGlGGGGGgk.
    ...klGGGGGGGGGGGGGGlGggk
    ..klGGlGGGGkkkkGGGGGGggk
    ..klGGGGGkkKKKKkkGGlGggk
    ..kGGGGGkKKKKKKKKkGGGggk
    ..kGGlGkKKKKKKKKKKkGGggk
    ..kGGGGkKKKKKKKKKKkGlggk
    ..kGGGGkKKKKKKKKKKkGGggk
    ..kgGGGkKKKKKKKKKKkGGggk
    ..kgGlGkKNnNmNnNmKkGGggk
    ..kggGGkkkkkkkkkkkkGgggk
    ..klllllllllllllllllllk.
    ..kGGGGGGGGGGGGGGGGGGgk.
    ..kgggggggggggggggggggk.
    ...kkkkkkkkkkkkkkkkkkk..
"""


def fish_oven(spr):
    """The oven of the fishing hut (24x24): a stone dome with a chimney and an arched mouth
    over a stone step; `fish_oven` cold, the clip `fish_oven_lit` with a fire in its mouth."""
    body = Canvas.parse(FISH_OVEN)
    cold = Canvas(24, 24)
    cold.shadow(12, 22.5, 11, 1.6)
    cold.blit(body, 0, 2)
    spr.sprite("fish_oven", cold, pivot=(12, 23))
    frames = []
    for k in range(4):
        f = cold.copy()
        f.blit(flame(8, 8, k * math.pi / 2, scale=0.9, sparks=[]), 8, 11)
        for x, y in [(9, 18), (14, 18)]:
            f.set(x, y, "o" if k % 2 else "O")
        frames.append(f)
    spr.frames("fish_oven_lit", frames, pivot=(12, 23), fps=8, loop=True)


def camp(spr):
    campfire(spr)
    fish_oven(spr)

    def on_ground(text, cx, cy, rx, pivot):
        c = Canvas.parse(text)
        g = Canvas(c.w, c.h)
        g.shadow(cx, cy, rx, 1.4)
        g.blit(c)
        return g

    spr.sprite("signpost", on_ground(SIGNPOST, 8, 19.5, 4, None), pivot=(8, 19))
    spr.sprite("sign_board", on_ground(SIGN_BOARD, 8, 19.5, 4, None), pivot=(8, 19))
    spr.sprite("news_board", on_ground(NEWS_BOARD, 15, 27.5, 13, None), pivot=(15, 27))
    post = on_ground(LANTERN_POST, 8, 28, 4, None)
    dim = post.copy().recolor({"W": "y", "y": "o", "o": "O"})
    spr.sprite("lantern_post", post, pivot=(8, 28))
    spr.frames("lantern_post_lit", [post, dim, post, post], pivot=(8, 28), fps=4, loop=True)
    unlit = post.copy().recolor({"W": "g", "y": "K", "o": "K", "%": "g"})
    spr.sprite("lantern_post_unlit", unlit, pivot=(8, 28))
    hang = Canvas.parse(LANTERN_HANGING)
    spr.sprite("lantern_hanging", hang, pivot=(4, 0))
    spr.frames("lantern_hanging_lit", [hang, hang.copy().recolor({"W": "y", "y": "o", "o": "O"})],
               pivot=(4, 0), fps=3, loop=True)
    spr.sprite("well", Canvas.parse(WELL), pivot=(16, 28))


def main():
    os.makedirs(OUT, exist_ok=True)
    spr = SprFile("""
Written by tools/art_world_props.py. Containers, on the ground with their pivot at the foot:
chest_closed, chest_open and the clip chest_opening (once) for loot chests;
storage_chest_closed/open (24x16) for the chest at home; pot and box with their `_break`
clip (once: the pieces fly apart and land) and `_broken` look; barrel, barrel_water.""")
    spr.group("world")
    chests(spr)
    pots_and_boxes(spr)
    spr.write(os.path.join(OUT, "containers.spr"))

    spr = SprFile("""
Written by tools/art_world_props.py. Docks in 16x16 tiles: dock_h (boards across, for a
dock running north-south), dock_v (boards along), dock_front (the dock's south face and
posts, drawn on the water tile below its last row), dock_bollard (a mooring post with rope).
The boat (48x44, pivot at the middle of its keel on the water): boat and the clip boat_idle
(2 frames: it bobs a pixel and the ripples and pennant move).""")
    spr.group("world")
    docks(spr)
    spr.write(os.path.join(OUT, "docks.spr"))

    spr = SprFile("""
Written by tools/art_world_props.py. Campfire (16x24, pivot at the middle of its stones):
clip campfire (4 frames, loops), campfire_out (ashes), campfire_logs (no flame, for drawing
the packaged fx/flame over it); flame_small (clip, 8x11, pivot at its base) for other fires.
Signs: signpost, sign_board, news_board (32x29). Lanterns: lantern_post, clip
lantern_post_lit (flickers), lantern_post_unlit; lantern_hanging (pivot at its hook) and
clip lantern_hanging_lit. The well (32x32). The fish oven (24x24, pivot at the middle of its
step): fish_oven and the clip fish_oven_lit (4 frames, loops).""")
    spr.group("world")
    camp(spr)
    spr.write(os.path.join(OUT, "camp.spr"))


if __name__ == "__main__":
    main()
