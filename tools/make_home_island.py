#!/usr/bin/env python3
"""Writes data/maps/home_island.tmj: the player's home island, as a Tiled map.

The island is a wobbly blob of grass ringed by beaches in animated water, with a shore
overlay on every water tile that touches the sand. A dirt main street runs east to west with
a small gravel square where the lane from the player's house crosses it; the lane goes on
south to the beach and a wooden dock with the boat. The shops stand along the street, each
with a short path to its door. A fenced garden lies beside the house.

Layers: "Ground" (water, sand, grass, dirt, gravel), "Shore" (overlays), "Paths" (the dock
planks), "Collision" (hidden: water except under the dock) and the object layer "Objects".
Every object is a point at the foot of what it places, with the properties the game reads:
"sprite" (the atlas name drawn with its pivot on the point) and, for solid things, a box
"colliderW" x "colliderH" (world units) whose centre sits "colliderY" units above the point.
"PlayerStart" marks where the character begins; points of type "enemy" place an enemy of the
kind their "enemyName" names, its home point where it stands. Deterministic (fixed seed).
"""
import math
import os
import random

from data_out import data_file
import map_chest
import map_farm
import map_tmj
from map_gathering import add_gathering_points
from map_enchant import place_enchanting_corner
from map_fox import place_fox_home
from map_crafting import place_crafting_stations
from map_shore import shore_layer
from map_fishhut import place_fish_oven
from map_fishing import place_fishing_spots
from map_quests import place_quests
from map_residents import place_residents

# The island fills a 64 x 48 core; open sea all round it keeps the camera over water even
# where the character stands on the outermost beach or at the end of the dock.
IW, IH = 64, 48
MX, MY = 12, 10
W, H = IW + 2 * MX, IH + 2 * MY
random.seed(20240611)

WATER_FRAMES = [f"terrain/water_{i}" for i in range(16)]
TILES = WATER_FRAMES + [
    "terrain/sand", "terrain/grass", "terrain/dirt", "terrain/gravel",
    "shore/sand_n", "shore/sand_e", "shore/sand_s", "shore/sand_w",
    "shore/sand_out_nw", "shore/sand_out_ne", "shore/sand_out_se", "shore/sand_out_sw",
    "shore/sand_in_nw", "shore/sand_in_ne", "shore/sand_in_se", "shore/sand_in_sw",
    "world/dock_v", "world/dock_front",
]
GID = {name: i + 1 for i, name in enumerate(TILES)}
GID["terrain/water"] = GID["terrain/water_0"]  # tile 0 animates through the water frames
WATER, SAND, GRASS, DIRT, GRAVEL = (GID["terrain/water"], GID["terrain/sand"], GID["terrain/grass"],
                                    GID["terrain/dirt"], GID["terrain/gravel"])
CX, CY = W // 2, H // 2 - 1


def island_radius(angle):
    return 1.0 + 0.09 * math.sin(3 * angle + 0.7) + 0.06 * math.sin(5 * angle + 2.1) + 0.04 * math.sin(8 * angle)


def is_land(x, y):
    dx, dy = (x - (W / 2 - 0.5)) / (IW * 0.43), (y - (H / 2 - 0.5)) / (IH * 0.42)
    return math.hypot(dx, dy) < island_radius(math.atan2(dy, dx))


land = [[is_land(x, y) for x in range(W)] for y in range(H)]


def land_at(x, y):
    return 0 <= x < W and 0 <= y < H and land[y][x]


def water_near(x, y, reach):
    return any(not land_at(x + i, y + j) for j in range(-reach, reach + 1) for i in range(-reach, reach + 1))


ground = [[WATER if not land[y][x] else (SAND if water_near(x, y, 2) else GRASS) for x in range(W)]
          for y in range(H)]
reserved = set()  # tiles kept clear of scenery


def paint(x, y, gid, keep_sand=False):
    if land_at(x, y) and not (keep_sand and ground[y][x] == SAND):
        ground[y][x] = gid
    reserved.add((x, y))


# ---- Streets ---------------------------------------------------------------------------------
STREET_Y = CY - 1
for x in range(CX - 22, CX + 22):
    for y in (STREET_Y, STREET_Y + 1):
        paint(x, y, DIRT, keep_sand=True)
for x in range(CX - 3, CX + 4):  # the square where the lane crosses the street
    for y in range(STREET_Y - 2, STREET_Y + 4):
        paint(x, y, GRAVEL)
HOUSE_FOOT = (CX, STREET_Y - 7)
lane_x = CX
for y in range(HOUSE_FOOT[1] + 1, H):  # from the house door south to the beach
    if not land_at(lane_x, y):
        dock_y = y
        break
    paint(lane_x, y, DIRT, keep_sand=True)
    paint(lane_x + 1, y, DIRT, keep_sand=True)

# ---- Objects ---------------------------------------------------------------------------------
objects = []


def place(name, sprite, tx, ty, collider=None, kind="scenery"):
    """A point at the foot of tile (tx, ty): its bottom edge, horizontally centred."""
    place_px(name, sprite, tx * 16 + 8, ty * 16 + 16, collider, kind)


def place_px(name, sprite, px, py, collider=None, kind="scenery", flat=False):
    """A point at map pixel (px, py); a flat thing lies on the ground layer, under everyone."""
    entry = {"id": len(objects) + 1, "name": name, "type": kind, "x": px, "y": py,
             "width": 0, "height": 0, "point": True, "rotation": 0, "visible": True,
             "properties": [{"name": "sprite", "type": "string", "value": sprite}]}
    if flat:
        entry["properties"].append({"name": "sortingLayer", "type": "string", "value": "Ground"})
    if collider:
        w, h, up = collider
        entry["properties"] += [{"name": "colliderW", "type": "float", "value": w},
                                {"name": "colliderH", "type": "float", "value": h},
                                {"name": "colliderY", "type": "float", "value": up}]
    objects.append(entry)


def building(name, sprite, foot, width_px, height_px):
    # The solid part is the walls and the roof's overhang: most of the picture but its top.
    w = width_px / 16 - 0.3
    h = height_px / 16 * 0.62
    place(name, sprite, foot[0], foot[1], (round(w, 2), round(h, 2), round(h / 2, 2)), "building")
    for x in range(foot[0] - int(width_px / 32) - 1, foot[0] + int(width_px / 32) + 2):
        for y in range(foot[1] - int(height_px / 16), foot[1] + 2):
            reserved.add((x, y))
    for y in range(foot[1] + 1, STREET_Y):  # the path from the door to the street
        paint(foot[0], y, DIRT, keep_sand=True)


building("PlayerHouse", "world/house_player", HOUSE_FOOT, 72, 68)
building("Armoury", "world/shop_armoury", (CX - 13, STREET_Y - 2), 56, 56)
building("PotionShop", "world/shop_potion", (CX - 7, STREET_Y - 2), 48, 56)
building("GeneralStore", "world/shop_general", (CX + 9, STREET_Y - 2), 64, 56)
SOUTH_ROW = STREET_Y + 7


def south_building(name, sprite, x, width_px, height_px):
    building(name, sprite, (x, SOUTH_ROW), width_px, height_px)
    for y in range(STREET_Y + 2, SOUTH_ROW + 1):  # south-side doors face south: path round the side
        paint(x + int(width_px / 32) + 1, y, DIRT, keep_sand=True)
    for xx in range(x, x + int(width_px / 32) + 2):
        paint(xx, SOUTH_ROW + 1, DIRT, keep_sand=True)


south_building("Tavern", "world/shop_tavern", CX - 10, 72, 72)
south_building("FishingHut", "world/shop_fishing", CX + 10, 56, 52)

# The dock runs south from the lane into the water; the boat waits beside its end.
dock_tiles = []
for y in range(dock_y, min(H - 1, dock_y + 6)):
    dock_tiles.append((lane_x, y))
    dock_tiles.append((lane_x + 1, y))
# A mooring post on the dock's left planks near its end, the boat tied up on the right.
place("DockBollard", "world/dock_bollard", lane_x, dock_y + 4, (0.35, 0.3, 0.15))
place("Boat", "world/boat", lane_x + 3, dock_y + 4, (2.6, 1.4, 0.7), "boat")

# The garden east of the house, fenced, its gate on the lane side.
gx0, gx1, gy0, gy1 = CX + 4, CX + 10, HOUSE_FOOT[1] - 4, HOUSE_FOOT[1]
for x in range(gx0, gx1 + 1):
    for y in range(gy0, gy1 + 1):
        reserved.add((x, y))
        if gx0 < x < gx1 and gy0 < y < gy1:
            paint(x, y, DIRT)
FENCE = (1.0, 0.3, 0.15)
for x in range(gx0, gx1 + 1):
    top = "world/fence_corner_tl" if x == gx0 else "world/fence_corner_tr" if x == gx1 else "world/fence_h"
    bottom = "world/fence_corner_bl" if x == gx0 else "world/fence_corner_br" if x == gx1 else "world/fence_h"
    place("Fence", top, x, gy0, FENCE)
    if x != gx0 + 1:
        place("Fence", bottom, x, gy1, FENCE)
for y in range(gy0 + 1, gy1):
    place("Fence", "world/fence_v", gx0, y, (0.3, 1.0, 0.5))
    place("Fence", "world/fence_v", gx1, y, (0.3, 1.0, 0.5))

# The square and the street: a well, a sign, the notice board, lanterns, barrels.
place("Well", "world/well", CX + 2, STREET_Y - 2, (1.6, 0.9, 0.45))
place("Signpost", "world/signpost", CX - 2, STREET_Y - 2, (0.4, 0.3, 0.15))
place("NewsBoard", "world/news_board", CX - 3, STREET_Y + 4, (1.6, 0.4, 0.2))
for x in range(CX - 20, CX + 20, 7):
    if (x, STREET_Y - 1) not in reserved and land_at(x, STREET_Y - 1):
        place("Lantern", "world/lantern_post", x, STREET_Y - 1, (0.4, 0.3, 0.15))
        reserved.add((x, STREET_Y - 1))
for (x, y) in ((CX - 16, STREET_Y - 2), (CX - 9, STREET_Y - 2), (CX + 14, STREET_Y - 2), (CX + 14, SOUTH_ROW)):
    if land_at(x, y):
        place("Barrel", "world/barrel", x, y, (0.8, 0.5, 0.25))
        reserved.add((x, y))
reserved.add((HOUSE_FOOT[0] - 4, HOUSE_FOOT[1]))  # the home chest's tile (map_chest places it)

# A campfire on the western beach.
for x in range(2, CX):
    if ground[CY + 3][x] == SAND and ground[CY + 3][x + 3] == SAND:
        place("Campfire", "world/campfire_logs", x + 2, CY + 3, (0.8, 0.4, 0.2))
        reserved.update({(x + i, CY + 3 + j) for i in range(0, 5) for j in (-1, 0, 1)})
        break

# The character starts on the lane in front of the house.
start = {"id": len(objects) + 1, "name": "PlayerStart", "type": "spawn", "x": lane_x * 16 + 16,
         "y": (HOUSE_FOOT[1] + 3) * 16, "width": 0, "height": 0, "point": True, "rotation": 0, "visible": True}
objects.append(start)
reserved.update({(lane_x + i, HOUSE_FOOT[1] + j) for i in (-1, 0, 1, 2) for j in range(1, 5)})


# ---- Nature ----------------------------------------------------------------------------------
def free(x, y, around=1):
    return all((x + i, y + j) not in reserved for i in range(-around, around + 1) for j in range(-around, around + 1))


def scatter(count, names, on, collider, around=1, minimum_y=1):
    placed = tries = 0
    while placed < count and tries < 20000:
        tries += 1
        x, y = random.randrange(1, W - 1), random.randrange(minimum_y, H - 1)
        if ground[y][x] not in on or not free(x, y, around):
            continue
        if ground[y - 1][x] == WATER:
            continue  # keep tall things off the water's edge
        place(names[0].split("/")[-1], random.choice(names), x, y, collider)
        reserved.update({(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1)} if around else {(x, y)})
        placed += 1


scatter(34, ["world/tree_oak", "world/tree_oak", "world/tree_fruit"], {GRASS}, (0.6, 0.4, 0.2), around=1, minimum_y=3)
scatter(9, ["world/tree_palm"], {SAND}, (0.5, 0.4, 0.2), around=1, minimum_y=3)
scatter(10, ["world/rock_large"], {GRASS, SAND}, (1.6, 0.7, 0.35))
scatter(10, ["world/rock_small"], {GRASS, SAND}, (0.7, 0.4, 0.2))
scatter(18, ["world/bush", "world/bush_berry", "world/bush_rose", "world/bush_wide"], {GRASS}, (0.8, 0.4, 0.2))
scatter(40, ["world/flower_patch", "world/grass_tall"], {GRASS}, None, around=0)

# The grass gives way to the beach raggedly: sand patches lie over the edge between a grass
# tile and the sand beside it, so the border does not run in straight tile steps.
for y in range(1, H - 1):
    for x in range(1, W - 1):
        if ground[y][x] != GRASS:
            continue
        for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
            if ground[y + dy][x + dx] == SAND and random.random() < 0.7:
                jitter = random.randint(-4, 4)
                px = x * 16 + 8 + dx * 8 + (jitter if dy else 0)
                py = y * 16 + 8 + dy * 8 + (jitter if dx else 0)
                sprite = "world/ground_sand_patch_small" if random.random() < 0.8 else "world/ground_sand_patch"
                place_px("SandEdge", sprite, px, py, flat=True)

# Reeds and lily pads in the shallows.
for y in range(H):
    for x in range(W):
        if ground[y][x] != WATER or (x, y) in dock_tiles:
            continue
        near = sum(land_at(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1))
        if near and random.random() < 0.06:
            place("Reeds", "world/reeds", x, y)
        elif not near and water_near(x, y, 2) is False and random.random() < 0.004:
            pass
        elif not near and random.random() < 0.012 and any(land_at(x + i, y + j) for i in range(-3, 4) for j in range(-3, 4)):
            place_px("LilyPad", random.choice(["world/lily_pad", "world/lily_pad_flower"]), x * 16 + 8, y * 16 + 8,
                     flat=True)

# ---- Loot chests -----------------------------------------------------------------------------
# Two chests that throw loot when the character first walks into them: one on the grass west
# of the house, one on the eastern grass. Placed after all the random scenery, on the nearest
# free grass tile to each wish, so the rest of the island stays as it was.
def place_loot_chest(name, wish):
    for reach in range(0, 8):
        for dy in range(-reach, reach + 1):
            for dx in range(-reach, reach + 1):
                x, y = wish[0] + dx, wish[1] + dy
                if ground[y][x] == GRASS and free(x, y, 0) and ground[y - 1][x] != WATER:
                    place(name, None, x, y, None, "lootChest")
                    objects[-1]["properties"] = [{"name": "spawnItemsDelay", "type": "float", "value": 0.3}]
                    reserved.update({(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1)})
                    return
    raise SystemExit(f"no free tile for {name} near {wish}")


place_loot_chest("LootChestWest", (HOUSE_FOOT[0] - 8, HOUSE_FOOT[1] + 1))
place_loot_chest("LootChestEast", (CX + 16, CY + 6))
map_chest.place_chest_and_furnace(place, objects, lambda x, y: ground[y][x] in (GRASS, DIRT) and free(x, y, 0), reserved, HOUSE_FOOT, (CX - 13, STREET_Y - 2))
place_enchanting_corner(objects, ground, reserved, GRASS, (CX - 5, STREET_Y - 9))
place_fish_oven(place, free, land_at, reserved, (CX + 10, SOUTH_ROW))
place_fox_home(objects, ground, reserved, GRASS, HOUSE_FOOT)
place_crafting_stations(objects, ground, reserved, GRASS, (CX, STREET_Y))
place_residents(objects, lambda x, y: ground[y][x] in (GRASS, DIRT), reserved, CX, STREET_Y, SOUTH_ROW)


# ---- Enemies -------------------------------------------------------------------------------
# The wild edge of the island: each enemy kind waits on open grass well away from the town, at
# the free tile nearest its spot. Chosen without the random source, so the scenery above stays
# as it was.
ENEMY_SPOTS = [("Slime", CX + 21, CY + 9), ("Bat", CX + 24, CY - 3), ("Lizard", CX + 15, CY + 15),
               ("Imp", CX - 22, CY - 5), ("Skeleton", CX - 18, CY + 11), ("Beast", CX - 12, CY - 17)]


def enemy_tile(tx, ty):
    for reach in range(0, 12):
        for j in range(-reach, reach + 1):
            for i in range(-reach, reach + 1):
                x, y = tx + i, ty + j
                if max(abs(i), abs(j)) == reach and 0 < x < W - 1 and 0 < y < H - 1 and \
                        ground[y][x] == GRASS and free(x, y, 0):
                    return x, y
    raise SystemExit(f"no free grass near {tx},{ty} for an enemy")


for kind, tx, ty in ENEMY_SPOTS:
    x, y = enemy_tile(tx, ty)
    objects.append({"id": len(objects) + 1, "name": kind, "type": "enemy", "x": x * 16 + 8, "y": y * 16 + 16,
                    "width": 0, "height": 0, "point": True, "rotation": 0, "visible": True,
                    "properties": [{"name": "enemyName", "type": "string", "value": kind}]})
    reserved.update({(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1)})

add_gathering_points(objects, ground, GRASS, free, place, reserved)
place_fishing_spots(objects, land_at, free, reserved, lane_x, dock_tiles, CX, CY)
map_farm.add_farm(objects, land, reserved, (gx0, gx1, gy0, gy1))
place_quests(objects, ground, free, land_at, reserved, GRASS, SAND)

# ---- Shore overlays and collision -----------------------------------------------------------
shore = shore_layer(land, GID)

paths = [[0] * W for _ in range(H)]
collision = [[WATER if not land[y][x] else 0 for x in range(W)] for y in range(H)]
for (x, y) in dock_tiles:
    last = y == max(t[1] for t in dock_tiles)
    paths[y][x] = GID["world/dock_front" if last else "world/dock_v"]
    collision[y][x] = 0
    if y != dock_y:
        shore[y][x] = 0
# The map's rim is solid even where the water is crossed by nothing, so nobody leaves it.
for x in range(W):
    collision[0][x] = collision[H - 1][x] = WATER
for y in range(H):
    collision[y][0] = collision[y][W - 1] = WATER


tmj = map_tmj.map_document(
    W, H, [map_tmj.tileset("home_island", TILES, len(WATER_FRAMES), 125)],
    [
        map_tmj.tile_layer("Ground", 1, ground, map_tmj.GROUND_SORTING),
        map_tmj.tile_layer("Shore", 2, shore, map_tmj.GROUND_SORTING),
        map_tmj.tile_layer("Paths", 3, paths, map_tmj.GROUND_SORTING),
        map_tmj.tile_layer("Collision", 4, collision),
        map_tmj.object_layer(5, objects),
    ],
    len(objects) + 1,
    [{"name": "name", "type": "string", "value": "Home island"}])
out = data_file("maps", "home_island.tmj")
map_tmj.write(out, tmj)
print("wrote", os.path.normpath(out), f"{W}x{H}", len(objects), "objects")
