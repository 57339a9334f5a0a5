"""The three crafting stations of the home island, south of the square between the lane and the
tavern: the crafting table and the brewing cauldron beside the lane, the cooking station by the
tavern's corner, each far enough from the others that the character stands at one station at a
time, and well away from the island's enemies and the paths to the trees east of the lane.

Placed at fixed tiles after all the random scenery, so the rest of the island stays where it
is; the generator stops with a message when a station's tile is not grass or something stands
on it or next to it. The objects carry no "sprite" (that would make them plain scenery): the
game builds them itself. Type "craftingStation" with "craftingNum": 0 the crafting table, 1 the
brewing cauldron, 2 the cooking station.
"""

# Name, station number and offset from the lane's west side where it crosses the street.
STATIONS = (("CraftingTable", 0, (-1, 4)), ("BrewingCauldron", 1, (-1, 8)), ("CookingStation", 2, (-5, 5)))


def _flat(o):
    return any(p["name"] == "sortingLayer" and p["value"] == "Ground" for p in o.get("properties", []))


def _taken(objects):
    """The tiles things stand on; flat ground patches leave a tile free."""
    return {(int(o["x"]) // 16, (int(o["y"]) - 1) // 16) for o in objects if not _flat(o)}


def place_crafting_stations(objects, ground, reserved, grass, lane):
    """Places the stations by the lane tile `lane` and reserves the tiles round them."""
    taken = _taken(objects)
    for name, number, (dx, dy) in STATIONS:
        x, y = lane[0] + dx, lane[1] + dy
        around = [(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1)]
        if ground[y][x] != grass or any(tile in taken for tile in around):
            raise SystemExit(f"the crafting station {name}'s tile {x},{y} is not free grass")
        objects.append({"id": len(objects) + 1, "name": name, "type": "craftingStation", "x": x * 16 + 8,
                        "y": y * 16 + 16, "width": 0, "height": 0, "point": True, "rotation": 0,
                        "visible": True, "properties": [{"name": "craftingNum", "type": "int", "value": number}]})
        reserved.update(around)
