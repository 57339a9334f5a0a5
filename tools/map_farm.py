"""The farm on the home island: twelve crop plots in the fenced garden beside the house and a
water zone on the beach east of it, where the watering can is filled. Used by
make_home_island.py; fixed coordinates only, so the rest of the island stays where it is.

Plots are point objects of type "cropPlot" at the foot of their tile, named after their saved
record (data/design/crops.json, FarmPlot_0..), with "msToWait", the wait after each watering
in milliseconds. The water zone is a rectangle of type "waterZone", three tiles square, around
the beach tile at the water's edge nearest the garden.
"""

# A plot's wait after each watering: five waits make a crop.
PLOT_WAIT_MS = 120000.0
# How far east of the garden's fence the beach is searched for the water's edge (tiles).
SHORE_REACH = 10


def _point(objects, name, kind, px, py, properties):
    objects.append({"id": len(objects) + 1, "name": name, "type": kind, "x": px, "y": py,
                    "width": 0, "height": 0, "point": True, "rotation": 0, "visible": True,
                    "properties": properties})


def _plots(objects, garden, reserved):
    """Four columns by three rows inside the fence; the column by the gate stays a path."""
    gx0, gx1, gy0, gy1 = garden
    n = 0
    for ty in range(gy0 + 1, gy1):
        for tx in range(gx0 + 2, gx1):
            _point(objects, f"FarmPlot_{n}", "cropPlot", tx * 16 + 8, ty * 16 + 16,
                   [{"name": "msToWait", "type": "float", "value": PLOT_WAIT_MS}])
            reserved.add((tx, ty))
            n += 1
    return n


def _water_zone(objects, garden, land):
    """Three by three tiles around the beach tile at the water's edge nearest the garden."""
    gx0, gx1, gy0, gy1 = garden
    middle = (gy0 + gy1) / 2
    edge = []
    for ty in range(gy0 - 1, gy1 + 2):
        for tx in range(gx1 + 1, gx1 + 1 + SHORE_REACH):
            if land[ty][tx] and any(not land[ty + j][tx + i] for i in (-1, 0, 1) for j in (-1, 0, 1)):
                edge.append(((tx - gx1) ** 2 + (ty - middle) ** 2, tx, ty))
    if not edge:
        raise SystemExit("no shore east of the garden for the water zone")
    _, ex, ey = min(edge)
    objects.append({"id": len(objects) + 1, "name": "FarmWaterZone", "type": "waterZone",
                    "x": (ex - 1) * 16, "y": (ey - 1) * 16, "width": 48, "height": 48,
                    "rotation": 0, "visible": True})


def add_farm(objects, land, reserved, garden):
    """Places the plots in `garden` (gx0, gx1, gy0, gy1: its fence's tiles) and the water zone."""
    count = _plots(objects, garden, reserved)
    _water_zone(objects, garden, land)
    return count
