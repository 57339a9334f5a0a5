#!/usr/bin/env python3
# Writes data/sprites/dungeon/dungeon.spr: the dungeons' floors, walls, doorway, torches,
# portal, traps and their shots, chests, bones and rubble.
# Run from the repo root: python3 tools/art_world_dungeon.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile, noise  # noqa: E402
from data_out import data_dir  # noqa: E402

OUT = data_dir("sprites", "dungeon")


# ---- floors and walls ------------------------------------------------------------------

def floor(kind):
    """Flagstones: big slabs with dark joints; `b` has cracks, `c` moss in the joints."""
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            slab_row = y // 8
            sx = (x + (slab_row * 5)) % 16
            joint = (y % 8 == 7) or (sx % 8 == 7)
            top = (y % 8 == 0) or (sx % 8 == 0)
            ch = "K" if joint else ("G" if top else "g")
            if not joint and noise(x, y, 40 + ord(kind)) > 0.88:
                ch = "K"  # pits
            c.set(x, y, ch)
    if kind == "b":
        c.line(2, 2, 5, 5, "K")
        c.line(5, 5, 5, 6, "K")
        c.line(10, 9, 13, 11, "K")
    if kind == "c":
        for x, y in [(7, 2), (7, 3), (8, 7), (9, 7), (2, 15), (3, 15), (14, 12), (15, 7), (12, 7)]:
            c.set(x, y, "F" if (x + y) % 2 else "f")
    return c


def bricks(c, x0, y0, w, h, mortar="K", faces=("G", "g", "l")):
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            row = (y - y0) // 4
            bx = (x - x0 + (row % 2) * 4) % 8
            if (y - y0) % 4 == 3 or bx == 7:
                ch = mortar
            elif (y - y0) % 4 == 0:
                ch = faces[2] if bx < 5 else faces[0]
            else:
                ch = faces[0] if bx < 5 else faces[1]
            c.set(x, y, ch)


def wall_front(variant=""):
    c = Canvas(16, 16)
    bricks(c, 0, 0, 16, 16)
    if variant == "crack":
        c.line(9, 1, 11, 6, "k")
        c.line(11, 6, 10, 10, "k")
    if variant == "moss":
        for x in range(16):
            if noise(x, 1, 77) > 0.4:
                c.set(x, 0, "f")
                if noise(x, 2, 77) > 0.6:
                    c.set(x, 1, "F")
                    if noise(x, 3, 77) > 0.6:
                        c.set(x, 2, "f")
    if variant == "base":
        c.hline(0, 15, 15, "k")
        c.hline(0, 15, 14, "K")
    if variant == "end_l":
        # The wall's left end: a lit corner column and the outline.
        c.vline(0, 0, 15, "k")
        c.vline(1, 0, 15, "l")
    if variant == "end_r":
        c.vline(15, 0, 15, "k")
        c.vline(14, 0, 15, "K")
    return c


def wall_top(n=False, e=False, s=False, w=False, inner=None):
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            c.set(x, y, "K" if noise(x, y, 81) > 0.2 else "k")
    rim = "g"
    if n:
        c.hline(0, 15, 0, "k")
        c.hline(0, 15, 1, rim)
    if s:
        c.hline(0, 15, 15, "k")
        c.hline(0, 15, 14, rim)
    if w:
        c.vline(0, 0, 15, "k")
        c.vline(1, 0, 15, rim)
    if e:
        c.vline(15, 0, 15, "k")
        c.vline(14, 0, 15, rim)
    if inner:
        x = 0 if "w" in inner else 14
        y = 0 if "n" in inner else 14
        c.rect(x, y, 2, 2, rim)
    return c


def doorway():
    """A dark arched opening in a brick wall, two tiles wide and two tall."""
    c = Canvas(32, 32)
    bricks(c, 0, 0, 32, 32)
    cx = 15.5
    for y in range(32):
        for x in range(32):
            dx = x + 0.5 - cx
            if y >= 12 and abs(dx) < 9:
                inside = True
            elif y < 12:
                inside = dx * dx + ((y + 0.5 - 12) * 1.15) ** 2 < 81
            else:
                inside = False
            if inside:
                c.set(x, y, "k")
            # The arch's keyed stones.
            ring = dx * dx + ((y + 0.5 - 12) * 1.15) ** 2
            if y < 13 and 81 <= ring < 130:
                c.set(x, y, "l" if dx < 0 else "G")
                if abs(dx) < 1.5:
                    c.set(x, y, "w")
    for y in range(12, 32):
        for x in (5, 26):
            c.set(x, y, "l" if x == 5 else "G")
        c.set(6, y, "g")
    # A faint step and the dark fading in from the inside.
    for x in range(7, 25):
        c.set(x, 31, "K")
        if (x % 2) == 0:
            c.set(x, 30, "K")
    return c


TORCH_BRACKET = """
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ......kkkk......
    .....kNnNmk.....
    ......kNmk......
    ......kNmk......
    ....kkkNmkkk....
    ....k77Nm77k....
    .....kk78kk.....
    .......kk.......
    ................
"""


def torch(flame_frames):
    frames = []
    bracket = Canvas.parse(TORCH_BRACKET)
    for k, fl in enumerate(flame_frames):
        f = bracket.copy()
        f.blit(fl, 4, 0)
        f.blit(bracket.copy().recolor({"7": "7"}), 0, 0, under=True)
        # Light on the bracket.
        f.set(6, 8, "o" if k % 2 else "n")
        frames.append(f)
    return frames


def portal(k, n):
    """A stone ring around a swirling light; frame k of n turns the swirl."""
    W, H = 32, 40
    c = Canvas(W, H)
    c.shadow(16, 38, 14, 1.8)
    cx, cy = 15.5, 18.5
    # The swirl inside.
    for y in range(H):
        for x in range(W):
            dx, dy = x + 0.5 - cx, (y + 0.5 - cy) / 1.25
            r = math.hypot(dx, dy)
            if r >= 10:
                continue
            ang = math.atan2(dy, dx)
            v = math.sin(ang * 2 + r * 0.7 - k * 2 * math.pi / n)
            if r < 2.5:
                ch = "W"
            elif r < 4.5:
                ch = "?" if v > -0.3 else "p"
            else:
                ch = "?" if v > 0.6 else ("p" if v > -0.2 else "P")
            c.set(x, y, ch)
    # The ring of stones.
    for y in range(H):
        for x in range(W):
            dx, dy = x + 0.5 - cx, (y + 0.5 - cy) / 1.25
            r = math.hypot(dx, dy)
            if 10 <= r < 13.5:
                ang = math.atan2(dy, dx)
                stone = int((ang + math.pi) / (2 * math.pi) * 14)
                edge = (ang + math.pi) / (2 * math.pi) * 14 - stone < 0.12
                lit = dx + dy < -2
                ch = "k" if edge else ("l" if lit else ("G" if dx + dy < 6 else "g"))
                if r >= 12.6:
                    ch = "k"
                if r < 10.6:
                    ch = "k"
                c.set(x, y, ch)
    # Glowing runes on the ring, lit in turn.
    for i in range(6):
        ang = i * math.pi / 3 + 0.5
        x, y = int(cx + math.cos(ang) * 11.8), int(cy + math.sin(ang) * 11.8 * 1.25)
        c.set(x, y, "?" if (i + k) % n < 3 else "p")
    # A pedestal.
    c.rect(7, 33, 18, 5, "k")
    c.hline(8, 23, 34, "l")
    c.hline(8, 23, 35, "G")
    c.hline(8, 23, 36, "g")
    # Sparks drifting up.
    for i in range(3):
        y = 30 - ((k * 3 + i * 7) % 26)
        x = 8 + (i * 7 + k) % 16
        if c.get(x, y) == ".":
            c.set(x, y, "?")
    c.outline()
    return c


def spikes(height):
    """A floor plate with holes; the spikes stand `height` pixels out of them (0 hidden)."""
    c = Canvas(16, 16)
    c.rect(1, 3, 14, 12, "k")
    c.rect(2, 4, 12, 10, "g")
    c.hline(2, 13, 4, "G")
    holes = [(4, 7), (8, 6), (12, 7), (4, 12), (8, 11), (12, 12)]
    for x, y in holes:
        c.set(x - 1, y, "k")
        c.set(x, y, "k")
        c.set(x + 1, y, "k")
    for x, y in holes:
        for j in range(height):
            c.set(x, y - 1 - j, "8" if j < height - 1 else "9")
            if j < height - 1:
                c.set(x - 1, y - 1 - j, "9" if j == 0 else ".")
                c.set(x + 1, y - 1 - j, "7" if j == 0 else ".")
        if height:
            c.set(x, y - 1 - height, "k")
    return c


ARROW_SLIT = """
    GGGGlllGKGGGGlll
    gggGGGGgKgggGGGG
    gggGGGGgKgggGGGG
    KKKKKKKKKKKKKKKK
    lllGKkkkkkkKGGGl
    GGGgkKKKKKKkgggG
    GGGgkKkkkkKkgggG
    KKKKkKk..kKkKKKK
    GlllkKk..kKkGGll
    GGGgkKkkkkKkgggG
    GGGgkKKKKKKkgggG
    KKKKkkkkkkkkKKKK
    GGGlllGKGGGlllGG
    GggGGGgKggGGGGgg
    GggGGGgKggGGGGgg
    KKKKKKKKKKKKKKKK
"""

ARROW = """
    .kk.
    knNk
    .kNk
    .kNk
    .kNk
    .kNk
    .kNk
    .kNk
    k9k9k
    k989k
    .k8k.
    ..k..
"""


def puff(k, colors, n=4, cloud=False):
    """A shot from a trap, 12x14, pulsing over n frames. Fire is a ball with a wavy rim and
    flames licking up behind it (the traps shoot downwards); gas is a cloud of three lumps."""
    c = Canvas(12, 14)
    cx, cy = 6, 8.5
    if cloud:
        lumps = [(4.2, 9.5, 3.4), (8, 9, 3.2), (6, 6.5, 3.2)]
        wob = 0.5 * math.sin(k * 2 * math.pi / n)
        for i, (x, y, r) in enumerate(lumps):
            rr = r + (wob if i % 2 else -wob)
            for px, py in c.ellipse_cells(x, y, rr, rr):
                d = math.hypot(px + 0.5 - x + 1, py + 0.5 - y + 1)
                tone = colors[0] if d < rr * 0.4 else (colors[1] if d < rr * 0.85 else colors[2])
                if c.get(px, py) in (".", colors[2]) or tone == colors[0]:
                    c.set(px, py, tone)
        for x, y in [(3, 3), (9, 4), (6, 2)][k % 3:k % 3 + 1] + [(2 + k, 12 - k % 2)]:
            c.set(x, y, colors[1])
    else:
        for py in range(14):
            for px in range(12):
                dx, dy = px + 0.5 - cx, py + 0.5 - cy
                ang = math.atan2(dy, dx)
                r = 4.0 + 0.7 * math.sin(ang * 5 + k * 1.6)
                if dy < 0:
                    # Flames trail upwards, flickering.
                    r += max(0.0, -math.sin(ang)) * (2.5 + 1.5 * math.sin(k * 2.1 + dx))
                d = math.hypot(dx + 0.8, dy + 0.8)
                if math.hypot(dx, dy) <= r:
                    c.set(px, py, colors[0] if d < 2.2 else (colors[1] if d < 3.6 else colors[2]))
    c.outline(colors[3])
    return c


BONES_PILE = """
    ................
    ................
    ................
    ................
    ................
    ................
    ....kkkk........
    ...kwwwwk.......
    ..kwWwwwwk..kk..
    ..kwkkwkkk.kwwk.
    .kkkwwlwkkkwwlk.
    kwwkklwkwwwwlkk.
    kwlwwkkkwllkkwwk
    .kkkkwwwwkkwwwlk
    ....kkkkkk.kkkk.
    ................
"""

RUBBLE = """
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ......kkk.......
    .....klGgk..kk..
    ..kk.kGggkkklGk.
    .klGkkkkkklGgggk
    kGGggkklGkkggKk.
    .kgggKkGggkkkk..
    ..kkkk.kkkk.....
    ................
"""


def main():
    sys.path.insert(0, os.path.dirname(__file__))
    from art_world_props import flame  # noqa: E402

    os.makedirs(OUT, exist_ok=True)
    spr = SprFile("""
Written by tools/art_world_dungeon.py. Tiles (16x16): floor_a/b/c (flagstones, cracked,
mossy), wall_front, wall_front_crack, wall_front_moss, wall_front_base (the row on the
floor), wall_front_end_l/_r (the face at a wall's left or right end), wall_top with its rims wall_top_<n|e|s|w>, outer corners wall_top_<nw|ne|sw|se>,
inner corners wall_top_in_<nw|ne|sw|se>; doorway (32x32, a dark arch set in the wall).
torch: clip (4 frames) of a wall torch, torch_out unlit. portal (32x40, pivot at its
pedestal's foot): clip portal (6 frames, loops), portal_0 for a still picture.
Traps: spikes_in, spikes_out and the clips spikes_rise, spikes_sink; arrow_slit (a wall
tile) and the projectile arrow (points down, pivot at its tip); fire_puff and poison_puff
(clips, 12x14, pivot at the centre). Chests: chest_closed, chest_open, clip chest_opening
(iron-bound versions of the world chest). bones, rubble, and rock: a dark mineable rock
(the world's large rock in dungeon colours, with rock_hit and rock_rubble).""")
    spr.group("dungeon")
    for kind in "abc":
        spr.sprite(f"floor_{kind}", floor(kind))
    spr.sprite("wall_front", wall_front())
    for v in ("crack", "moss", "base", "end_l", "end_r"):
        spr.sprite(f"wall_front_{v}", wall_front(v))
    spr.sprite("wall_top", wall_top())
    for side in "nesw":
        spr.sprite(f"wall_top_{side}", wall_top(**{side: True}))
    for corner in ("nw", "ne", "sw", "se"):
        spr.sprite(f"wall_top_{corner}", wall_top(**{corner[0]: True, corner[1]: True}))
        spr.sprite(f"wall_top_in_{corner}", wall_top(inner=corner))
    spr.sprite("doorway", doorway())
    flames = [flame(8, 10, k * math.pi / 2, scale=0.9) for k in range(4)]
    spr.frames("torch", torch(flames), pivot=(8, 12), fps=8, loop=True)
    spr.sprite("torch_out", Canvas.parse(TORCH_BRACKET), pivot=(8, 12))
    spr.frames("portal", [portal(k, 6) for k in range(6)], pivot=(16, 37), fps=8, loop=True)
    heights = [0, 2, 4, 5]
    for h, name in ((0, "spikes_in"), (5, "spikes_out")):
        spr.sprite(name, spikes(h))
    for i, h in enumerate(heights):
        spr.sprite(f"spikes_rise_{i}", spikes(h))
    spr.clip("spikes_rise", 16, False, [f"spikes_rise_{i}" for i in range(4)])
    spr.clip("spikes_sink", 10, False, [f"spikes_rise_{i}" for i in (3, 2, 1, 0)])
    spr.sprite("arrow_slit", Canvas.parse(ARROW_SLIT))
    spr.sprite("arrow", Canvas.parse(ARROW), pivot=(2, 11))
    spr.frames("fire_puff", [puff(k, ("y", "o", "r", "R")) for k in range(4)], pivot=(6, 8), fps=10, loop=True)
    spr.frames("poison_puff", [puff(k, ("!", "e", "E", "f"), cloud=True) for k in range(4)], pivot=(6, 8), fps=8, loop=True)
    spr.sprite("bones", Canvas.parse(BONES_PILE), pivot=(8, 14))
    spr.sprite("rubble", Canvas.parse(RUBBLE), pivot=(8, 14))
    spr.group("")
    spr.variant("dungeon/chest", "world/chest", [("Y", "7"), ("y", "9"), ("n", "N"), ("N", "m"), ("m", "M")])
    spr.variant("dungeon/rock", "world/rock_large", [("W", "G"), ("l", "G"), ("G", "g"), ("g", "K")])
    spr.write(os.path.join(OUT, "dungeon.spr"))


if __name__ == "__main__":
    main()
