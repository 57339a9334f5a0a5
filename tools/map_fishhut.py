"""The fish oven beside the fishing hut on the home island (see tools/make_home_island.py).

Placed after the island's random scenery, on the free tile nearest a fixed spot west of the
hut's door side, so nothing else on the island moves. A point of type "fishOven": the game
puts the oven's trigger area and its cooking panel there.
"""

# Tiles west of the hut's foot tile, on the hut's row.
OVEN_OFFSET = (-4, 0)
OVEN_COLLIDER = (1.3, 0.55, 0.3)


def place_fish_oven(place, free, land_at, reserved, hut_foot):
    wish = (hut_foot[0] + OVEN_OFFSET[0], hut_foot[1] + OVEN_OFFSET[1])
    for reach in range(0, 10):
        for dy in range(-reach, reach + 1):
            for dx in range(-reach, reach + 1):
                x, y = wish[0] + dx, wish[1] + dy
                if max(abs(dx), abs(dy)) == reach and land_at(x, y) and land_at(x, y - 1) and free(x, y, 0):
                    place("FishOven", "world/fish_oven", x, y, OVEN_COLLIDER, "fishOven")
                    reserved.update({(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1)})
                    return x, y
    raise SystemExit(f"no free tile for the fish oven near {wish}")
