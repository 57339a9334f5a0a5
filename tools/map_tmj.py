"""The Tiled map (.tmj) document of an island map, shared by the map generators.

Both maps are orthogonal 16-pixel tile maps with one tileset of single-image tiles whose
first tile animates through the water frames, four tile layers and one object layer.
"""
import json

TILE = 16
GROUND_SORTING = [{"name": "sortingLayer", "type": "string", "value": "Ground"}]


def tile_layer(name, layer_id, rows, properties=None):
    """A tile layer from rows of gids; the layer named "Collision" is hidden."""
    entry = {"id": layer_id, "name": name, "type": "tilelayer", "width": len(rows[0]), "height": len(rows),
             "x": 0, "y": 0, "opacity": 1, "visible": name != "Collision", "data": [v for row in rows for v in row]}
    if properties:
        entry["properties"] = properties
    return entry


def object_layer(layer_id, objects):
    return {"id": layer_id, "name": "Objects", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1, "visible": True,
            "draworder": "topdown", "objects": objects}


def tileset(name, tiles, water_frames, frame_ms):
    """One tile per sprite name (gid = index + 1); tile 0 plays the first water_frames tiles."""
    result = {
        "firstgid": 1, "name": name, "tilewidth": TILE, "tileheight": TILE, "tilecount": len(tiles),
        "columns": 0, "margin": 0, "spacing": 0,
        "tiles": [{"id": i, "image": "../sprites/" + tile + ".png", "imagewidth": TILE, "imageheight": TILE}
                  for i, tile in enumerate(tiles)],
    }
    result["tiles"][0]["animation"] = [{"tileid": i, "duration": frame_ms} for i in range(water_frames)]
    return result


def map_document(width, height, tilesets, layers, next_object_id, properties):
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
        "renderorder": "right-down", "width": width, "height": height, "tilewidth": TILE, "tileheight": TILE,
        "infinite": False, "nextlayerid": len(layers) + 1, "nextobjectid": next_object_id,
        "properties": properties, "tilesets": tilesets, "layers": layers,
    }


def write(path, document):
    """Compact JSON on one line, ending in a newline."""
    with open(path, "w") as f:
        json.dump(document, f, separators=(",", ":"))
        f.write("\n")
