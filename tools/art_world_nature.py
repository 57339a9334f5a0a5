#!/usr/bin/env python3
# Writes the gatherable scenery: data/sprites/world/trees.spr and rocks.spr.
# Run from the repo root: python3 tools/art_world_nature.py
#
# Every resource has one canvas size and pivot for all of its looks, so a scene can swap
# the full, hit and spent sprites on the same object without moving it:
#   world/<kind>           the full look
#   world/<kind>_hit       clip (once): the shake when it is chopped or mined, ends on the full look
#   world/<kind>_stump     (trees) / world/<kind>_rubble (rocks): the look while it regrows
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile, canopy, falling_leaves, light, noise, resource_frames  # noqa: E402
from data_out import data_dir  # noqa: E402

OUT = data_dir("sprites", "world")



def trunk_oak():
    t = Canvas.parse("""
        ............kkkkkkkk............
        ............kMMmmMMk............
        ............kmMNmmMk............
        ............kmNnNmmk............
        ............kmNnNNmk............
        ............kmNNnNmk............
        ............kmNnNNmk............
        ............kmNnNmmk............
        ...........kmNNnNNmmk...........
        ..........kmmNNnNmNmmk..........
        .........kmmkkkkkkkkmmk.........
        .........kkk........kkk.........
    """)
    return t


def build_oak(spr, name, fruit=None):
    W, H, PX, PY = 32, 42, 16, 40
    clumps = [
        (16, 19, 10, 8),
        (10, 24, 6, 4.5), (22, 24, 6, 4.5), (16, 25, 5, 4),
        (6.5, 18, 4.5, 5), (25.5, 18, 4.5, 5),
        (12, 16, 6.5, 5.5), (21, 16, 6.5, 5.5),
        (8, 11, 5, 4.5), (24, 11, 5, 4.5), (16, 12, 6, 5),
        (11, 6, 5, 4), (20, 5.5, 5.5, 4.5),
    ]
    crown = canopy(W, 32, clumps, seed=3)
    # A few highlight flecks on the lit side.
    for x, y in [(9, 6), (14, 3), (6, 13), (19, 5), (11, 15)]:
        if crown.get(x, y) in "eE":
            crown.set(x, y, "e")
    if fruit:
        for x, y in [(8, 10), (20, 8), (14, 16), (24, 17), (6, 21), (18, 23), (11, 24), (26, 12)]:
            crown.set(x, y, fruit[0])
            crown.set(x + 1, y, fruit[1])
            crown.set(x, y + 1, fruit[1])
            crown.set(x + 1, y + 1, fruit[1])
            crown.set(x, y, fruit[2])  # the shine
    crown.outline()

    def frame(dx, falling=()):
        c = Canvas(W, H)
        c.shadow(16, 40.5, 9, 2)
        c.blit(trunk_oak(), 0, 29)
        c.blit(crown, dx, 0)
        for x, y in falling:
            c.set(x, y, "E")
            c.set(x + 1, y, "e")
            c.set(x, y + 1, "k")
        return c

    full = frame(0)
    spr.sprite(name, full, pivot=(PX, PY))
    spr.frames(name + "_hit", [frame(1, [(3, 30)]), frame(-1, [(27, 33), (5, 35)]), frame(0, [(26, 37)])],
               pivot=(PX, PY), fps=12, loop=False)
    stump = Canvas.parse("""
        .............kkkkkk.............
        ...........kknnnnnnkk...........
        ...........kNnnNNnnNk...........
        ...........kmNnnnnNmk...........
        ...........kmmNNNNmmk...........
        ...........kmNNnNNmmk...........
        ..........kmmNNnNNNmmk..........
        .........kkmkkkkkkkkmkk.........
    """)
    s = Canvas(W, H)
    s.shadow(16, 40.5, 8, 2)
    s.blit(stump, 0, 33)
    spr.sprite(name + "_stump", s, pivot=(PX, PY))


def frond(c, ox, oy, angle, length, droop, spread=3.2, ramp=("e", "E", "f")):
    """One palm leaf: a midrib arcing out from (ox, oy) with leaflets hanging off both
    sides, longest in the middle; the upper leaflets catch the light."""
    dx, dy = math.cos(math.radians(angle)), -math.sin(math.radians(angle))
    steps = int(length * 2)
    prev = None
    for k in range(1, steps + 1):
        t = k / steps
        px = ox + dx * length * t
        py = oy + dy * length * t + droop * t * t
        if prev:
            # Direction of the rib here and its two normals, both bent toward the ground.
            tx, ty = px - prev[0], py - prev[1]
            n = math.hypot(tx, ty) or 1.0
            tx, ty = tx / n, ty / n
            reach = 1.0 + spread * math.sin(math.pi * min(1.0, t * 1.1)) * (1.0 - 0.3 * t)
            for side, tone in ((1, ramp[0]), (-1, ramp[2])):
                nx, ny = -ty * side, tx * side
                nx, ny = nx * 0.7 + tx * 0.25, ny * 0.7 + 0.55  # hang down and back along the rib
                m = math.hypot(nx, ny)
                nx, ny = nx / m, ny / m
                for r in range(1, int(reach) + 1):
                    c.set(int(px + nx * r), int(py + ny * r), tone if r > 1 else ramp[1])
        prev = (px, py)
    # The rib on top.
    for k in range(0, steps + 1):
        t = k / steps
        c.set(int(ox + dx * length * t), int(oy + dy * length * t + droop * t * t), ramp[1])


def build_palm(spr, name):
    W, H, PX, PY = 40, 48, 20, 46
    # The trunk leans right as it rises: (x, y) of each ring from the base up.
    rings = [(18, 45), (18, 42), (18.5, 39), (19, 36), (19.5, 33), (20.5, 30), (21, 27), (22, 24),
             (22.5, 21), (23.5, 18), (24, 15)]

    def trunk():
        t = Canvas(W, H)
        for k, (x, y) in enumerate(rings):
            w = 3.2 if k < 2 else 2.6
            for yy in range(int(y) - 2, int(y) + 1):
                for xx in range(int(x - w), int(x + w) + 1):
                    rel = (xx + 0.5 - x) / w
                    if abs(rel) > 1:
                        continue
                    tone = "n" if rel < -0.3 else ("N" if rel < 0.45 else "m")
                    if yy == int(y):  # ring line
                        tone = "m" if rel < 0.45 else "M"
                    t.set(xx, yy, tone)
        t.outline()
        return t

    def crown(dx):
        c = Canvas(W, H)
        ox, oy = 23 + dx, 12
        # Back fronds first (darker), then the front ones.
        dark = ("E", "f", "F")
        for ang, ln, dr in [(130, 11, 3), (50, 11, 3), (95, 7, 0)]:
            frond(c, ox, oy, ang, ln, dr, spread=2.2, ramp=dark)
        for ang, ln, dr in [(168, 14, 10), (12, 14, 10), (145, 11, 4), (35, 11, 4), (200, 9, 8), (-20, 9, 8)]:
            frond(c, ox, oy, ang, ln, dr)
        # Coconuts.
        for x, y in [(22, 14), (25, 15), (23, 16)]:
            c.set(x + dx, y, "N")
            c.set(x + dx + 1, y, "m")
            c.set(x + dx, y + 1, "m")
            c.set(x + dx + 1, y + 1, "M")
        c.outline()
        return c

    spots = [[(4, 30)], [(33, 34), (8, 38)], [(31, 41)]]

    def draw(dx, n):
        c = Canvas(W, H)
        c.shadow(19, 46.5, 8, 1.8)
        c.blit(trunk())
        c.blit(crown(dx))
        falling_leaves(c, n, spots)
        return c

    stump = Canvas(W, H)
    stump.shadow(19, 46.5, 6, 1.8)
    stump.blit(Canvas.parse("""
        .kkkkkk.
        knnnnNNk
        kmnNNnmk
        knNNNmmk
        kmmmmMMk
        knNNNmmk
        kmmmmMMk
        .kk..kk.
    """), 14, 39)
    resource_frames(spr, name, (PX, PY), draw, "stump", stump)


def build_cactus(spr, name):
    W, H, PX, PY = 24, 32, 12, 30
    ramp = ("e", "E", "f", "F")

    def column(c, x0, y0, x1, y1, rounded=True):
        w = x1 - x0 + 1
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                rel = (x - x0 + 0.5) / w  # 0 left .. 1 right
                if rounded and y == y0 and (x == x0 or x == x1):
                    continue
                tone = ramp[0] if rel < 0.3 else (ramp[1] if rel < 0.62 else (ramp[2] if rel < 0.88 else ramp[3]))
                # Ribs: a darker groove every other column in the lit part.
                if (x - x0) % 3 == 2 and tone in "eE":
                    tone = ramp[min(ramp.index(tone) + 1, 3)]
                c.set(x, y, tone)

    def draw(dx, n):
        c = Canvas(W, H)
        c.shadow(12, 30.5, 6.5, 1.6)
        body = Canvas(W, H)
        column(body, 8, 3, 15, 29)          # main stem
        column(body, 3, 9, 6, 17)           # left arm, upright part
        column(body, 3, 16, 9, 19, False)   # left elbow
        column(body, 18, 12, 21, 20)        # right arm
        column(body, 14, 19, 21, 22, False)
        for x, y in [(10, 6), (13, 9), (9, 13), (12, 17), (10, 22), (13, 25), (4, 12), (19, 15), (11, 27)]:
            body.set(x, y, "w")
        body.set(11, 3, "i")                # a flower on top
        body.set(12, 3, "i")
        body.set(11, 2, "I")
        body.set(12, 2, "i")
        body.outline()
        c.blit(body, dx, 0)
        falling_leaves(c, n, [[(2, 25)], [(20, 26)], [(4, 28)]], colors=("E", "w"))
        return c

    stump = Canvas(W, H)
    stump.shadow(12, 30.5, 5.5, 1.6)
    stump.blit(Canvas.parse("""
        .kkkkkkkk.
        keeeeeeeek
        kEeaaaaeEk
        kfeeeeeeFk
        keEEwEEffk
        keEEEEEfFk
        kEEwEEfffk
        .kkkkkkkk.
    """), 7, 23)
    resource_frames(spr, name, (PX, PY), draw, "stump", stump)


def build_snow_pine(spr, name):
    W, H, PX, PY = 32, 48, 16, 46
    tiers = [(24, 40, 13.5), (16, 32, 11.5), (9, 24, 9.5), (2, 16, 7)]  # top, bottom, half-width

    def crown(dx):
        c = Canvas(W, H)
        cx = 16 + dx
        owner = {}
        for i, (yt, yb, hw) in enumerate(tiers):
            for y in range(yt, yb + 1):
                t = (y - yt) / (yb - yt)
                half = 1.0 + hw * (t ** 0.85)
                # A scalloped hem: the lowest rows are cut into drooping points.
                for x in range(int(cx - half - 1), int(cx + half + 2)):
                    rel = (x + 0.5 - cx) / half
                    if abs(rel) > 1:
                        continue
                    if y >= yb - 1 and (x + i) % 4 in (0, 1) and y == yb:
                        continue
                    if y == yb - 1 and (x + i) % 4 == 0 and abs(rel) > 0.6:
                        continue
                    owner[(x, y)] = (i, rel, t)
        for (x, y), (i, rel, t) in owner.items():
            tone = "E" if rel < -0.35 else ("f" if rel < 0.35 else "F")
            if rel < -0.7 and t > 0.3:
                tone = "e"
            # Shade under the tier above.
            above = owner.get((x, y - 1))
            if above and above[0] > i:
                tone = "F"
            # Snow rests on each tier just under the hem of the one above (and on the top).
            depth = 0
            while depth < 4 and owner.get((x, y - depth - 1), (None,))[0] == i:
                depth += 1
            lying = 2 + (1 if noise(x, i, 5) > 0.5 else 0) - (1 if rel > 0.5 else 0)
            if i == len(tiers) - 1:
                lying = 4 if rel < 0.5 else 2
            if depth < lying and abs(rel) < 0.92:
                tone = "W" if rel < 0.0 else ("$" if rel < 0.6 else "%")
            c.set(x, y, tone)
        c.outline()
        return c

    def trunk():
        return Canvas.parse("""
            ..............kkkk..............
            .............kmNNmk.............
            .............kmNNmk.............
            .............kNnNmk.............
            ............kmNnNmmk............
            ............kkkkkkkk............
        """)

    def draw(dx, n):
        c = Canvas(W, H)
        c.shadow(16, 46.5, 9, 2)
        c.blit(trunk(), 0, 41)
        c.blit(crown(dx))
        falling_leaves(c, n, [[(3, 30), (27, 20)], [(28, 36), (4, 40)], [(26, 43)]], colors=("W", "$"))
        return c

    stump = Canvas(W, H)
    stump.shadow(16, 46.5, 7, 2)
    stump.blit(Canvas.parse("""
        .............kkkkkk.............
        ............kWWWWW$k............
        ............knnnnnNk............
        ............kNnNNNmk............
        ............kmNnNmmk............
        ............kkkkkkkk............
    """), 0, 41)
    resource_frames(spr, name, (PX, PY), draw, "stump", stump)


STONE = ["W", "l", "G", "g", "K"]
SANDSTONE = ["a", "a", "A", "d", "x"]


def in_polygon(x, y, poly):
    inside = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def facet_rock(c, poly, facets, ramp=STONE, seed=0):
    """A faceted stone: the pixels inside `poly`, split into facets (seed x, seed y,
    normal x, normal y) by nearest seed, each lit flat from the top-left; creases where a
    facet meets a darker one; a white glint along the lit upper rim."""
    owner = {}
    for y in range(c.h):
        for x in range(c.w):
            if not in_polygon(x + 0.5, y + 0.5, poly):
                continue
            best, bi = 1e9, 0
            for i, (fx, fy, nx, ny) in enumerate(facets):
                d = (x + 0.5 - fx) ** 2 + ((y + 0.5 - fy) * 1.3) ** 2
                if d < best:
                    best, bi = d, i
            owner[(x, y)] = bi
    shade = {}
    for i, (fx, fy, nx, ny) in enumerate(facets):
        v = light(nx, ny)
        shade[i] = 1 if v < 0.32 else (2 if v < 0.56 else 3)
    bottom = max(y for _, y in owner) if owner else 0
    for (x, y), i in owner.items():
        k = shade[i]
        if y == bottom or (x, y + 1) not in owner:
            k = 4
        if k < 4 and noise(x, y, seed) > 0.93:
            k += 1  # pits
        for ox, oy in ((1, 0), (0, 1)):
            j = owner.get((x + ox, y + oy))
            if j is not None and j != i and shade[j] > shade[i]:
                k = min(4, shade[i] + 1)
        if shade[i] == 1 and (x, y - 1) not in owner and (x + 1, y) in owner:
            k = 0
        c.set(x, y, ramp[k])
    return owner


def chips(c, n, spots, colors=("l", "G")):
    falling_leaves(c, n, spots, colors)


def pebbles(c, spots, ramp=STONE):
    """Small stones: (x, y, width) with a lit top."""
    for x, y, w in spots:
        for i in range(w):
            c.set(x + i, y, ramp[1] if i < w - 1 else ramp[2])
            c.set(x + i, y + 1, ramp[2] if i < w - 1 else ramp[3])
    c.outline()


def build_rock(spr, name, size, ramp=STONE, flecks=None, snow=False, strata=False, seed=0):
    # Each stone: (polygon, facets); drawn back to front, each outlined on its own so the
    # stones of a cluster stay apart.
    if size == "small":
        W, H, PX, PY = 16, 16, 8, 14
        stones = [
            ([(1.5, 13), (1, 10), (2.5, 7), (5.5, 5), (9, 5), (11.5, 6.5), (12.5, 9), (12, 13)],
             [(5, 6, -0.3, -0.9), (9, 6.5, 0.3, -0.8), (3, 10, -0.8, 0.1), (7, 10, -0.1, -0.2),
              (11, 10, 0.85, 0.3)]),
            ([(10, 13.5), (10.5, 11), (12.5, 10), (14.5, 11), (15, 13.5)],
             [(12, 11, -0.3, -0.8), (14, 12.5, 0.8, 0.3)]),
        ]
        cx, base, rx = 8, 12, 6
        rubble_spots = [(4, 11, 3), (8, 12, 2), (10, 10, 2)]
        fleck_spots = [(5, 8), (9, 9), (7, 11)]
    else:
        W, H, PX, PY = 32, 26, 16, 23
        stones = [
            ([(15, 22), (16, 14), (19, 10), (23, 8), (27, 9), (29.5, 12), (30.5, 17), (29.5, 22)],
             [(21, 11, -0.3, -0.9), (27, 11, 0.4, -0.8), (20, 17, -0.2, -0.1), (28, 17, 0.85, 0.2)]),
            ([(2.5, 22), (2, 17), (3.5, 12), (6.5, 8), (10.5, 5.5), (15, 4.5), (19, 6), (21.5, 9.5),
              (23, 14), (23, 19), (21.5, 22.5)],
             [(9, 8, -0.45, -0.8), (16, 7, 0.1, -0.95), (5, 15, -0.9, -0.1), (12, 14, -0.3, -0.35),
              (19.5, 13, 0.7, -0.1), (8, 20, -0.4, 0.5), (16, 20, 0.5, 0.6)]),
            ([(21, 22.5), (21.5, 19.5), (24, 17.5), (27, 18), (28.5, 20.5), (28, 22.5)],
             [(23.5, 19, -0.3, -0.85), (27, 21, 0.8, 0.4), (23, 21.5, -0.2, 0.4)]),
        ]
        cx, base, rx = 16, 21, 13
        rubble_spots = [(8, 20, 3), (12, 21, 4), (17, 19, 3), (21, 21, 3), (14, 18, 2), (25, 20, 2)]
        fleck_spots = [(9, 9), (16, 8), (6, 15), (13, 14), (25, 12), (17, 19), (10, 18)]

    def body():
        b = Canvas(W, H)
        for k, (poly, facets) in enumerate(stones):
            one = Canvas(W, H)
            facet_rock(one, poly, facets, ramp=ramp, seed=seed + k)
            one.outline()
            b.blit(one)
        if strata:
            for y in range(H):
                if y % 4 == 1:
                    for x in range(W):
                        t = b.get(x, y)
                        if b.solid(x, y) and t in ramp[1:4] and noise(x, y, 3) > 0.2:
                            b.set(x, y, ramp[ramp.index(t, 1) + 1])
        if flecks:
            for x, y in fleck_spots:
                b.set(x, y, flecks[0])
                b.set(x + 1, y, flecks[1])
                b.set(x, y + 1, flecks[1])
                b.set(x - 1, y, flecks[2])
        if snow:
            # Snow on the top of the stone, deeper in the middle, with a wavy lower edge.
            top = {}
            for y in range(H):
                for x in range(W):
                    if b.solid(x, y) and b.get(x, y) != "k" and x not in top:
                        top[x] = y
            for x, y0 in top.items():
                rel = (x + 0.5 - cx) / rx
                depth = 2 + int(2 * noise(x, 1, 9)) + (2 if abs(rel) < 0.55 else 0)
                for y in range(y0, y0 + depth):
                    if b.get(x, y) != "k":
                        b.set(x, y, "W" if rel < -0.1 else ("$" if rel < 0.55 else "%"))
        b.outline()
        return b

    rock = body()

    def draw(dx, n):
        c = Canvas(W, H)
        c.shadow(cx, base + 1.5, rx + 0.5, 2)
        c.blit(rock, dx, 0)
        spots = [[(1, base - 6)], [(W - 3, base - 8), (1, base - 2)], [(W - 3, base - 1)]]
        chips(c, n, spots, colors=(ramp[1], ramp[2]))
        return c

    rubble = Canvas(W, H)
    rubble.shadow(cx, base + 1.5, rx * 0.7, 1.6)
    pebbles(rubble, rubble_spots, ramp=ramp)
    if snow:
        for x, y, w in rubble_spots[::2]:
            rubble.set(x, y, "W")
    resource_frames(spr, name, (PX, PY), draw, "rubble", rubble)


def main():
    os.makedirs(OUT, exist_ok=True)
    trees = SprFile("""
Written by tools/art_world_nature.py. Trees: the full look, `_hit` (clip, once: the crown
shakes and leaves fall when chopped, ending on the full look) and `_stump` (while it
regrows), all on one canvas with the pivot at the foot of the trunk.""")
    trees.group("world")
    build_oak(trees, "tree_oak")
    build_oak(trees, "tree_fruit", fruit=("r", "R", "W"))
    build_palm(trees, "tree_palm")
    build_cactus(trees, "cactus")
    build_snow_pine(trees, "tree_pine_snow")
    trees.write(os.path.join(OUT, "trees.spr"))

    rocks = SprFile("""
Written by tools/art_world_nature.py. Rocks: the full look, `_hit` (clip, once: the rock
jolts and chips fly when mined, ending on the full look) and `_rubble` (while it regrows),
all on one canvas with the pivot at the middle of the rock's foot. The ore rocks differ
only in the colour of their flecks (rock_ore: iron, rock_gold, rock_crystal).""")
    rocks.group("world")
    build_rock(rocks, "rock_small", "small", seed=1)
    build_rock(rocks, "rock_large", "large", seed=2)
    build_rock(rocks, "rock_ore", "large", flecks=("o", "O", "K"), seed=3)
    build_rock(rocks, "rock_desert", "large", ramp=SANDSTONE, strata=True, seed=4)
    build_rock(rocks, "rock_desert_small", "small", ramp=SANDSTONE, strata=True, seed=5)
    build_rock(rocks, "rock_snow", "large", snow=True, seed=6)
    build_rock(rocks, "rock_snow_small", "small", snow=True, seed=7)
    rocks.group("")
    rocks.variant("world/rock_gold", "world/rock_ore", [("o", "y"), ("O", "Y")])
    rocks.variant("world/rock_crystal", "world/rock_ore", [("o", "t"), ("O", "T")])
    rocks.write(os.path.join(OUT, "rocks.spr"))


if __name__ == "__main__":
    main()
