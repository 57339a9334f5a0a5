"""The quest lines on the home island (see tools/make_home_island.py): a notice board in front
of each quest line's building, the bunting each shop hangs out once its quest line unlocks it,
the three quest destinations, and the theatre site with its search spot.

Placed after everything else, each on the free tile nearest a fixed spot, so nothing else on
the island moves. The objects carry no "sprite" (that would make them plain scenery): the game
builds them itself. Types:
- "questGiver": "questCode", the quest whose tab the board opens;
- "questUpgrade": "questCode" and "decorSprite", shown once that quest's upgrade is granted;
- "questDestination": "destinationName", a trigger area of "areaW" x "areaH" tiles;
- "theatreDecoration": "completed" (shown before or after the theatre quest line is finished)
  and "decorSprite";
- "questLoot": "questCode", "questStageNum" (from 1) and "itemCode", a search spot;
- "questScenery": "questCode", "questStageNum" and "decorSprite", shown only around that stage.
"""

THEATER_QUEST = 11
# (quest code, the wish for its board, the wish for its shop's bunting; None: no bunting)
BOARDS = (
    (1, (34, 31), (29, 31)),   # the Armoury
    (2, (40, 31), (36, 31)),   # the potion shop
    (4, (57, 31), (49, 31)),   # the general store
    (3, (30, 40), (38, 40)),   # the tavern
    (5, (58, 40), (52, 41)),   # the fishing hut
    (6, (42, 24), None),       # beside the enchanting table
    (7, (49, 31), None),       # the nearest free tiles south-east of the fox's home
)
THEATRE_WISH = (52, 51)
DESTINATIONS = (("Destination_Lighthouse", (74, 31)), ("Destination_OldMill", (46, 14)),
                ("Destination_DesertOasis", (15, 28)))
DESTINATION_AREA = (3, 3)
# The theatre quest's search spot (its fourth stage finds the old curtain cloth).
THEATRE_LOOT = (4, 8002)
# The wild herbs by the old mill, there while the potion shop's third stage sends the character.
MILL_HERBS = (2, 3, "world/flower_patch", (2, 0))


def _prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def _point(objects, name, kind, tx, ty, properties):
    objects.append({"id": len(objects) + 1, "name": name, "type": kind, "x": tx * 16 + 8, "y": ty * 16 + 16,
                    "width": 0, "height": 0, "point": True, "rotation": 0, "visible": True,
                    "properties": properties})


def _nearest(wish, ok, what):
    for reach in range(0, 30):
        for dy in range(-reach, reach + 1):
            for dx in range(-reach, reach + 1):
                x, y = wish[0] + dx, wish[1] + dy
                if max(abs(dx), abs(dy)) == reach and ok(x, y):
                    return x, y
    raise SystemExit(f"no free tile for {what} near {wish}")


def place_quests(objects, ground, free, land_at, reserved, grass, sand):
    def open_grass(width, height, kinds=(grass,)):
        return lambda x, y: all(ground[y - j][x + i] in kinds and free(x + i, y - j, 0)
                                for i in range(width) for j in range(height))

    def take(x, y, width=1, height=1):
        reserved.update({(x + i, y - j) for i in range(-1, width + 1) for j in range(-1, height + 1)})

    for code, board, bunting in BOARDS:
        x, y = _nearest(board, open_grass(1, 2, (grass, sand)), f"quest board {code}")
        _point(objects, f"QuestBoard{code}", "questGiver", x, y, [_prop("questCode", "int", code)])
        take(x, y, 1, 2)
        if bunting:
            x, y = _nearest(bunting, open_grass(2, 2), f"the bunting of quest {code}")
            _point(objects, f"QuestBunting{code}", "questUpgrade", x, y,
                   [_prop("questCode", "int", code), _prop("decorSprite", "string", "world/quest_bunting")])
            take(x, y, 2, 2)

    x, y = _nearest(THEATRE_WISH, open_grass(4, 2, (grass, sand)), "the theatre site")
    for completed, sprite in ((False, "world/theatre_site"), (True, "world/theatre_stage")):
        _point(objects, "TheatreStage" if completed else "TheatreSite", "theatreDecoration", x + 2, y,
               [_prop("completed", "bool", completed), _prop("decorSprite", "string", sprite)])
    take(x, y, 4, 2)
    _point(objects, "QuestBoard11", "questGiver", x - 1, y, [_prop("questCode", "int", THEATER_QUEST)])
    lx, ly = _nearest((x + 5, y), open_grass(1, 1, (grass, sand)), "the theatre's search spot")
    _point(objects, "TheatreSearchSpot", "questLoot", lx, ly,
           [_prop("questCode", "int", THEATER_QUEST), _prop("questStageNum", "int", THEATRE_LOOT[0]),
            _prop("itemCode", "int", THEATRE_LOOT[1])])
    take(lx, ly)

    for name, wish in DESTINATIONS:
        x, y = _nearest(wish, lambda x, y: land_at(x, y) and land_at(x, y - 1) and free(x, y, 0), name)
        _point(objects, name, "questDestination", x, y,
               [_prop("destinationName", "string", name), _prop("areaW", "float", DESTINATION_AREA[0]),
                _prop("areaH", "float", DESTINATION_AREA[1])])
        take(x, y)
        if name == "Destination_OldMill":
            code, stage, sprite, offset = MILL_HERBS
            hx, hy = _nearest((x + offset[0], y + offset[1]), open_grass(1, 1, (grass, sand)), "the mill's herbs")
            _point(objects, "OldMillHerbs", "questScenery", hx, hy,
                   [_prop("questCode", "int", code), _prop("questStageNum", "int", stage),
                    _prop("decorSprite", "string", sprite)])
            take(hx, hy)
