"""The home chest and the smith's furnace on the home island.

The chest stands on the grass west of the player's house; the furnace, where equipment is
repaired, stands beside the Armoury. Both are points of their own types ("storageChest" and
"repairFurnace") without a "sprite" property: the game builds them itself, with their animation,
touch area and bubble. Chosen without any random source, so the rest of the island stays where
it is.
"""


def _nearest(wish, fits, reach=8):
    for r in range(0, reach):
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if max(abs(dx), abs(dy)) == r and fits(wish[0] + dx, wish[1] + dy):
                    return wish[0] + dx, wish[1] + dy
    raise SystemExit(f"no free tile near {wish}")


def _point(place, objects, name, kind, x, y):
    place(name, None, x, y, None, kind)
    del objects[-1]["properties"]  # no sprite: the game draws it


def place_chest_and_furnace(place, objects, fits, reserved, house_foot, armoury_foot):
    """`place(name, sprite, tx, ty, collider, kind)` adds a point at the foot of a tile to
    `objects`; `fits(x, y)` says whether a tile is free ground. The chest's tile, four west of
    the house's door, is already kept clear; the furnace takes the free tile nearest the
    Armoury's west wall, and its neighbours are kept clear too."""
    _point(place, objects, "StorageChest", "storageChest", house_foot[0] - 4, house_foot[1])
    x, y = _nearest((armoury_foot[0] - 4, armoury_foot[1]), fits)
    _point(place, objects, "RepairFurnace", "repairFurnace", x, y)
    reserved.update({(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1)})
