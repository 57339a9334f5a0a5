"""The fishing spots of the home island, placed by make_home_island.py.

Each spot is a rectangle object of type "fishingSpot" on land at the water's edge, with the way
the character must face the water ("fishingDirectionType": FishingUp, FishingDown or
FishingRight) and where its ripple marker floats, beyond the shore's foam ("rippleX", "rippleY": world units from the
spot's centre, +y up). The spots: the end of the dock, the eastern beach, the northern beach
and the south-western beach. Chosen without any random source, so the rest of the island stays
where it is.
"""

TILE = 16


def _spot(objects, name, x0, y0, w, h, direction, ripple):
    """A spot over tiles x0..x0+w-1, y0..y0+h-1; `ripple` is the marker's tile (a half tile
    for a marker between two tiles)."""
    cx, cy = x0 + w / 2, y0 + h / 2
    rx, ry = ripple[0] + 0.5 - cx, -(ripple[1] + 0.5 - cy)
    objects.append({"id": len(objects) + 1, "name": name, "type": "fishingSpot",
                    "x": x0 * TILE, "y": y0 * TILE, "width": w * TILE, "height": h * TILE,
                    "rotation": 0, "visible": True,
                    "properties": [{"name": "fishingDirectionType", "type": "string", "value": direction},
                                   {"name": "rippleX", "type": "float", "value": round(rx, 3) + 0.0},
                                   {"name": "rippleY", "type": "float", "value": round(ry, 3) + 0.0}]})


def place_fishing_spots(objects, land_at, free, reserved, dock_x, dock_tiles, cx, cy):
    """Adds the spots to `objects`. `land_at(x, y)` tells land from water, `free(x, y, around)`
    whether scenery leaves a tile clear; the dock's planks are `dock_tiles`, its left column at
    `dock_x`; (cx, cy) is the island's centre tile."""
    # The end of the dock: its last two rows, facing the open water to the south. Each spot is two
    # tiles deep, so that the character standing just short of the water is inside it.
    end_y = max(y for _, y in dock_tiles)
    _spot(objects, "FishingSpotDock", dock_x, end_y - 1, 2, 2, "FishingDown", (dock_x + 0.5, end_y + 1))

    def clear(x, y):
        return land_at(x, y) and free(x, y, 0)

    def take(tiles):
        reserved.update(tiles)

    # The eastern beach: the easternmost land of a row near the centre, water to its east.
    for dy in (0, 1, -1, 2, -2, 3, -3, 4, -4):
        y = cy + dy
        x = max(x for x in range(cx, cx + 60) if land_at(x, y) and not land_at(x + 1, y))
        if all(clear(x - i, y + j) for i in (0, 1) for j in (0, 1)) and not land_at(x + 1, y + 1):
            _spot(objects, "FishingSpotEast", x - 1, y, 2, 2, "FishingRight", (x + 2, y + 0.5))
            take({(x - i, y + j) for i in (0, 1) for j in (0, 1)})
            break

    # The northern beach, east of the house: the northernmost land of a column, water above it.
    for dx in (6, 7, 5, 8, 4, 9, 10, 11):
        x = cx + dx
        y = min(y for y in range(0, cy) if land_at(x, y) and not land_at(x, y - 1))
        if all(clear(x + i, y + j) for i in (0, 1) for j in (0, 1)) and not land_at(x + 1, y - 1):
            _spot(objects, "FishingSpotNorth", x, y, 2, 2, "FishingUp", (x + 0.5, y - 2))
            take({(x + i, y + j) for i in (0, 1) for j in (0, 1)})
            break

    # The south-western beach: the southernmost land of a column, water below it.
    for dx in (-12, -13, -11, -14, -10, -15, -9):
        x = cx + dx
        y = max(y for y in range(cy, cy + 40) if land_at(x, y) and not land_at(x, y + 1))
        if all(clear(x + i, y - j) for i in (0, 1) for j in (0, 1)) and not land_at(x + 1, y + 1):
            _spot(objects, "FishingSpotSouthWest", x, y - 1, 2, 2, "FishingDown", (x + 0.5, y + 2))
            take({(x + i, y - j) for i in (0, 1) for j in (0, 1)})
            break
