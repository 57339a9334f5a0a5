"""Where the island's residents stand: each vendor in front of its shop, the walkers at the
start of their paths, the assistant by the square and the diamonds vendor by the well.

Each spot is a point object of type "residentSpot" named after the resident's spot in
data/design/shops.json; the game builds the resident itself there. Placed at fixed tiles after
all the random scenery, so the rest of the island stays where it is: each spot takes the free
walkable tile nearest its wanted tile (searched in a fixed order), and the generator stops with
a message when there is none close by.
"""


def _taken(objects):
    return {(int(o["x"]) // 16, (int(o["y"]) - 1) // 16) for o in objects}


def _nearest_free(objects, walkable, reserved, want):
    taken = _taken(objects)
    x0, y0 = want
    for reach in range(0, 4):
        for dy in range(-reach, reach + 1):
            for dx in range(-reach, reach + 1):
                x, y = x0 + dx, y0 + dy
                if max(abs(dx), abs(dy)) == reach and walkable(x, y) and (x, y) not in taken \
                        and (x, y) not in reserved:
                    return x, y
    raise SystemExit(f"no free tile near {x0},{y0} for a resident")


def place_residents(objects, walkable, reserved, cx, street_y, south_row):
    """Places every resident's spot; `walkable(x, y)` says whether a tile is open ground."""
    wanted = [
        ("ArmourySmith", (cx - 11, street_y - 1)),
        ("PotionShopBrewer", (cx - 5, street_y - 1)),
        ("GeneralStoreGrocer", (cx + 12, street_y - 1)),
        ("TavernKeeper", (cx - 7, south_row + 1)),
        ("FishingHutFisher", (cx + 7, south_row + 1)),
        ("GardenFarmer", (cx + 3, street_y - 4)),
        ("SquareAssistant", (cx - 1, street_y + 2)),
        ("WellGemDealer", (cx + 4, street_y - 1)),
        ("StreetGuard", (cx - 16, street_y + 1)),
    ]
    # The walkers' paths run along the street, so their neighbour tiles are kept clear too.
    guard_path = [(cx - 16 + dx, street_y + 1) for dx in range(0, 9)]
    for name, want in wanted:
        x, y = _nearest_free(objects, walkable, reserved, want)
        objects.append({"id": len(objects) + 1, "name": name, "type": "residentSpot", "x": x * 16 + 8,
                        "y": y * 16 + 16, "width": 0, "height": 0, "point": True, "rotation": 0,
                        "visible": True, "properties": []})
        reserved.add((x, y))
    reserved.update(guard_path)
