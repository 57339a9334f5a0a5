"""The shore overlay of a Tiled island map, shared by the map generators.

Every water tile that touches land gets the sand edge that faces it: a straight edge where
land lies beside it, an outer corner where land lies on two sides, an inner corner where land
touches only a diagonal.
"""

# (north, east, south, west) neighbours that are land -> overlay, checked in this order.
_SIDES = [
    (("n", "w"), "shore/sand_out_nw"),
    (("n", "e"), "shore/sand_out_ne"),
    (("s", "e"), "shore/sand_out_se"),
    (("s", "w"), "shore/sand_out_sw"),
    (("n",), "shore/sand_n"),
    (("e",), "shore/sand_e"),
    (("s",), "shore/sand_s"),
    (("w",), "shore/sand_w"),
]
_DIAGONALS = [
    ((-1, -1), "shore/sand_in_nw"),
    ((1, -1), "shore/sand_in_ne"),
    ((1, 1), "shore/sand_in_se"),
    ((-1, 1), "shore/sand_in_sw"),
]


def shore_overlay_name(land_at, x, y):
    """The overlay for the water tile (x, y), or None; `land_at(x, y)` is False off the map."""
    near = {"n": land_at(x, y - 1), "e": land_at(x + 1, y), "s": land_at(x, y + 1), "w": land_at(x - 1, y)}
    for sides, name in _SIDES:
        if all(near[side] for side in sides):
            return name
    for (dx, dy), name in _DIAGONALS:
        if land_at(x + dx, y + dy):
            return name
    return None


def shore_layer(land, gid):
    """A layer of overlay tile ids (0 where none) for the grid `land` of booleans."""
    height, width = len(land), len(land[0])

    def land_at(x, y):
        return 0 <= x < width and 0 <= y < height and land[y][x]

    layer = [[0] * width for _ in range(height)]
    for y in range(height):
        for x in range(width):
            if not land[y][x]:
                name = shore_overlay_name(land_at, x, y)
                if name:
                    layer[y][x] = gid[name]
    return layer
