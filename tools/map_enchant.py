"""The enchanting corner of the home island, behind the potion shop: the enchanting table, the
two crystal pillars that flank it and the enchanting quest's three artifacts on their pedestals
in a row in front of it.

Placed at fixed tiles after all the random scenery, so the rest of the island stays where it
is; the generator stops with a message when one of those tiles is not free grass. The objects
carry no "sprite" (that would make them plain scenery): the game builds them itself. Types:
"enchantTable"; "enchantDecoration" with "unlocked" (false: shown while the table is locked,
true: once it is unlocked) and its picture in "decorSprite"; "artifact" with "artifactIndex"
(artifact i shows once more than i stages of the enchanting quest are complete) and
"decorSprite".
"""

# Offsets from the table's tile: the pillars beside it, the artifacts on the row in front.
PILLARS = (-2, 2)
ARTIFACTS = ((-1, 1), (0, 1), (1, 1))
ARTIFACT_SPRITES = ("world/artifact_orb", "world/artifact_chalice", "world/artifact_crown")


def _point(objects, name, kind, tx, ty, properties):
    objects.append({"id": len(objects) + 1, "name": name, "type": kind, "x": tx * 16 + 8, "y": ty * 16 + 16,
                    "width": 0, "height": 0, "point": True, "rotation": 0, "visible": True,
                    "properties": properties})


def _check_free(objects, ground, grass, tiles):
    taken = {(int(o["x"]) // 16, (int(o["y"]) - 1) // 16) for o in objects}
    for x, y in tiles:
        if ground[y][x] != grass or (x, y) in taken:
            raise SystemExit(f"the enchanting corner's tile {x},{y} is not free grass")


def place_enchanting_corner(objects, ground, reserved, grass, table):
    """Places the corner around the tile `table` and reserves its tiles."""
    x, y = table
    tiles = [(x, y)] + [(x + dx, y) for dx in PILLARS] + [(x + dx, y + dy) for dx, dy in ARTIFACTS]
    _check_free(objects, ground, grass, tiles)
    _point(objects, "EnchantmentTable", "enchantTable", x, y, [])
    for i, dx in enumerate(PILLARS):
        for unlocked, sprite in ((False, "world/enchant_pillar_dim"), (True, "world/enchant_pillar_lit")):
            _point(objects, f"EnchantPillar{i}{'Lit' if unlocked else 'Dim'}", "enchantDecoration", x + dx, y,
                   [{"name": "unlocked", "type": "bool", "value": unlocked},
                    {"name": "decorSprite", "type": "string", "value": sprite}])
    for i, (dx, dy) in enumerate(ARTIFACTS):
        _point(objects, f"Artifact{i}", "artifact", x + dx, y + dy,
               [{"name": "artifactIndex", "type": "int", "value": i},
                {"name": "decorSprite", "type": "string", "value": ARTIFACT_SPRITES[i]}])
    reserved.update({(x + i, y + j) for i in range(-2, 3) for j in range(-1, 3)})
