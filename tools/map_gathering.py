"""The gathering points of the home island, for make_home_island.py.

The island's scattered trees and rocks become points the character gathers wood and stone
from, each waiting its time after every gathering; four food producers (butter churn, cheese
press, milk station, mozzarella station) stand in a row along the foot of the garden fence beside the player's house.

A point is an object of type "resource" named after its tile ("Tree_43_15"), so that its
timer's saved key stays the same when the map is written again. Its properties: "resourceType",
"msToWait" (milliseconds), "drops" (item codes, one of which drops each time) and, for the
three northernmost oaks, "questCode" and "questStageNum": the quest stage during which they
yield mystical wood. Trees and rocks keep their places and pictures; only what they are changes.
"""

# Sprite -> (name prefix, resource type, wait in ms, drop item codes).
NATURE = {
    "world/tree_oak": ("Tree", "Wood", 300000, [8022]),
    "world/tree_fruit": ("Tree", "Wood", 300000, [30, 8022]),
    "world/tree_palm": ("Tree", "Wood", 300000, [8022]),
    "world/rock_large": ("Rock", "Stone", 480000, [8020, 8013, 8014, 8015]),
    "world/rock_small": ("Rock", "Stone", 480000, [8020, 8021]),
}

# Name, sprite, food item code, the tile it would like to stand on.
PRODUCERS = [
    ("ButterChurn", "world/butter_churn", 34, (51, 26)),
    ("CheesePress", "world/cheese_press", 33, (53, 26)),
    ("MilkStation", "world/milk_station", 35, (55, 26)),
    ("MozzarellaStation", "world/mozzarella_station", 36, (57, 26)),
]
PRODUCER_WAIT_MS = 900000
PRODUCER_COLLIDER = (0.9, 0.5, 0.25)

# The oaks that yield mystical wood during the enchanting quest's second stage.
QUEST_CODE, QUEST_STAGE, QUEST_TREES = 6, 2, 3


def _prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def _sprite_of(entry):
    for p in entry.get("properties", []):
        if p["name"] == "sprite":
            return p["value"]
    return None


def _tile_of(entry):
    return (entry["x"] - 8) // 16, (entry["y"] - 16) // 16


def _mark(entry, prefix, resource_type, wait_ms, drops):
    tx, ty = _tile_of(entry)
    entry["name"] = f"{prefix}_{tx}_{ty}"
    entry["type"] = "resource"
    entry["properties"] += [_prop("resourceType", "string", resource_type),
                            _prop("msToWait", "float", wait_ms),
                            _prop("drops", "string", ",".join(str(c) for c in drops))]


def add_gathering_points(objects, ground, grass, free, place, reserved):
    """Turns the trees and rocks among `objects` into gathering points and places the food
    producers on the nearest free grass tile to their wish (`free` and `place` are the map's;
    the producers reserve their tiles). Uses no random numbers."""
    oaks = []
    for entry in objects:
        kind = NATURE.get(_sprite_of(entry)) if entry["type"] == "scenery" else None
        if not kind:
            continue
        _mark(entry, *kind)
        if _sprite_of(entry) == "world/tree_oak":
            oaks.append(entry)
    for entry in sorted(oaks, key=lambda e: (e["y"], e["x"]))[:QUEST_TREES]:
        entry["properties"] += [_prop("questCode", "int", QUEST_CODE), _prop("questStageNum", "int", QUEST_STAGE)]

    for name, sprite, food, wish in PRODUCERS:
        x, y = _nearest_free_grass(wish, ground, grass, free)
        place(name, sprite, x, y, PRODUCER_COLLIDER, "resource")
        objects[-1]["properties"] += [_prop("resourceType", "string", _producer_type(name)),
                                      _prop("msToWait", "float", PRODUCER_WAIT_MS),
                                      _prop("drops", "string", str(food))]
        reserved.update({(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1)})


def _producer_type(name):
    return {"ButterChurn": "Butter", "CheesePress": "Cheese", "MilkStation": "Milk",
            "MozzarellaStation": "Mozarella"}[name]


def _nearest_free_grass(wish, ground, grass, free):
    for reach in range(0, 8):
        for dy in range(-reach, reach + 1):
            for dx in range(-reach, reach + 1):
                x, y = wish[0] + dx, wish[1] + dy
                if max(abs(dx), abs(dy)) == reach and ground[y][x] == grass and free(x, y, 0):
                    return x, y
    raise SystemExit(f"no free grass near {wish} for a food producer")
