#!/usr/bin/env python3
"""Writes data/maps/demo.tmj: the engine demo's small island, as a Tiled map.

The island is an irregular blob of grass ringed by sand, with a dirt path from a house down
to a dock, in animated water. Shore overlays sit on the water tiles that touch the sand.
Trees, rocks and bushes are placed on an object layer by type. Deterministic (fixed seed).
"""
import math
import os
import random

from data_out import data_file
import map_tmj
from map_shore import shore_layer

W, H = 48, 34
random.seed(7)

WATER_FRAMES = [f"terrain/water_{i}" for i in range(16)]
TILES = WATER_FRAMES + [
    "terrain/sand", "terrain/grass", "terrain/dirt",
    "shore/sand_n", "shore/sand_e", "shore/sand_s", "shore/sand_w",
    "shore/sand_out_nw", "shore/sand_out_ne", "shore/sand_out_se", "shore/sand_out_sw",
    "shore/sand_in_nw", "shore/sand_in_ne", "shore/sand_in_se", "shore/sand_in_sw",
    "prop/grass_tuft_a", "prop/grass_tuft_b", "prop/dock_plank",
]
GID = {name: i + 1 for i, name in enumerate(TILES)}
GID["terrain/water"] = GID["terrain/water_0"]  # tile 0 animates through the 16 water frames


def island_radius(angle):
    # A wobbly outline: a few low-frequency harmonics around an ellipse.
    return 1.0 + 0.12 * math.sin(3 * angle + 0.5) + 0.08 * math.sin(5 * angle + 1.3) + 0.05 * math.sin(7 * angle)


def is_land(x, y):
    cx, cy = W / 2 - 0.5, H / 2 - 0.5
    dx, dy = (x - cx) / (W * 0.38), (y - cy) / (H * 0.36)
    return math.hypot(dx, dy) < island_radius(math.atan2(dy, dx))


land = [[is_land(x, y) for x in range(W)] for y in range(H)]


def water_near(x, y, reach):
    for j in range(-reach, reach + 1):
        for i in range(-reach, reach + 1):
            xx, yy = x + i, y + j
            if not (0 <= xx < W and 0 <= yy < H) or not land[yy][xx]:
                return True
    return False


ground = [[0] * W for _ in range(H)]
for y in range(H):
    for x in range(W):
        if not land[y][x]:
            ground[y][x] = GID["terrain/water"]
        elif water_near(x, y, 2):
            ground[y][x] = GID["terrain/sand"]
        else:
            ground[y][x] = GID["terrain/grass"]

# The path: from the house door straight down to the southern beach, where the dock starts.
house_x, house_y = W // 2 - 6, H // 2 - 5
path_x = house_x + 2
dock_y = None
for y in range(house_y + 2, H):
    if not land[y][path_x]:
        dock_y = y
        break
    if ground[y][path_x] == GID["terrain/grass"]:
        ground[y][path_x] = GID["terrain/dirt"]


shore = shore_layer(land, GID)

decoration = [[0] * W for _ in range(H)]
collision = [[0] * W for _ in range(H)]
for y in range(H):
    for x in range(W):
        if ground[y][x] == GID["terrain/grass"] and random.random() < 0.07:
            decoration[y][x] = GID[random.choice(["prop/grass_tuft_a", "prop/grass_tuft_b"])]
        if not land[y][x]:
            collision[y][x] = GID["terrain/water"]

# The dock: planks over the water south of the path, walkable.
if dock_y is not None:
    for y in range(dock_y, min(H, dock_y + 4)):
        decoration[y][path_x] = GID["prop/dock_plank"]
        collision[y][path_x] = 0
        shore[y][path_x] = shore[y][path_x] if y == dock_y else 0

objects = []
next_id = 1


def place(kind, tx, ty):
    global next_id
    objects.append({"id": next_id, "name": kind, "type": kind, "x": tx * 16 + 8, "y": ty * 16 + 16,
                    "width": 0, "height": 0, "point": True, "rotation": 0, "visible": True})
    next_id += 1


place("house", house_x + 2, house_y + 2)
occupied = {(x, y) for x in range(house_x - 1, house_x + 6) for y in range(house_y - 3, house_y + 4)}
occupied |= {(path_x, y) for y in range(H)}
for kind, count in (("tree", 16), ("rock", 7), ("bush", 10)):
    placed = 0
    tries = 0
    while placed < count and tries < 5000:
        tries += 1
        x, y = random.randrange(2, W - 2), random.randrange(2, H - 2)
        if ground[y][x] != GID["terrain/grass"] or any((x + i, y + j) in occupied for i in (-1, 0, 1) for j in (-1, 0, 1)):
            continue
        if abs(x - (W // 2)) < 3 and abs(y - (H // 2)) < 3:
            continue  # keep the spawn point clear
        occupied.add((x, y))
        place(kind, x, y)
        placed += 1


tmj = map_tmj.map_document(
    W, H, [map_tmj.tileset("island", TILES, len(WATER_FRAMES), 150)],
    [
        map_tmj.tile_layer("Ground", 1, ground, map_tmj.GROUND_SORTING),
        map_tmj.tile_layer("Shore", 2, shore, map_tmj.GROUND_SORTING),
        map_tmj.tile_layer("Decoration", 3, decoration, map_tmj.GROUND_SORTING),
        map_tmj.tile_layer("Collision", 4, collision),
        map_tmj.object_layer(5, objects),
    ],
    next_id,
    [{"name": "spawnX", "type": "float", "value": W / 2}, {"name": "spawnY", "type": "float", "value": H / 2}])
out = data_file("maps", "demo.tmj")
map_tmj.write(out, tmj)
print("wrote", os.path.normpath(out), f"{W}x{H}", len(objects), "objects")
