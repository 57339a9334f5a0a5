"""The fox's home point on the home island: the grass tile east of the lane, just south-east of
the player's house door, where the fox waits and where it goes back to when told to stay home.

A single point of type "foxHome" without a "sprite" (the game builds the fox itself), placed at
a fixed tile after all the random scenery, so the rest of the island stays where it is; the
generator stops with a message when that tile is not free grass.
"""

# From the house's door tile: three east (past the lane), two south.
OFFSET = (3, 2)


def place_fox_home(objects, ground, reserved, grass, house_foot):
    """Places the fox's home point near `house_foot` and reserves the tiles around it."""
    x, y = house_foot[0] + OFFSET[0], house_foot[1] + OFFSET[1]
    taken = {(int(o["x"]) // 16, (int(o["y"]) - 1) // 16) for o in objects}
    if ground[y][x] != grass or (x, y) in taken:
        raise SystemExit(f"the fox's home tile {x},{y} is not free grass")
    objects.append({"id": len(objects) + 1, "name": "FoxHome", "type": "foxHome", "x": x * 16 + 8,
                    "y": y * 16 + 16, "width": 0, "height": 0, "point": True, "rotation": 0, "visible": True})
    reserved.update({(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1)})
