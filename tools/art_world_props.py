# Writes the world's small props: data/sprites/world/containers.spr (chests, pots, boxes,
# barrels) and camp.spr (campfire, signs, lanterns, well).
# Run from the repo root: python3 tools/art_world_props.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "sprites", "world")


def grounded(c, cx, cy, rx, ry=1.4, w=None, h=None):
    """The canvas over a ground shadow of its own size."""
    out = Canvas(w or c.w, h or c.h)
    out.shadow(cx, cy, rx, ry)
    out.blit(c)
    return out


def break_frames(whole, cut_x, cut_y, rest, shadow, pad=4):
    """A breaking animation: the picture splits at (cut_x, cut_y) into four pieces that
    fly apart and fall, ending on `rest` (the pieces lying on the ground). The frames are
    `pad` pixels wider on every side than the picture, so the pieces have room."""
    whole = whole.padded(pad, pad, pad, pad)
    rest = rest.padded(pad, pad, pad, pad)
    cut_x += pad
    cut_y += pad
    quads = []
    for qx in (0, 1):
        for qy in (0, 1):
            q = Canvas(whole.w, whole.h)
            for y in range(whole.h):
                for x in range(whole.w):
                    if ((x >= cut_x) == bool(qx)) and ((y >= cut_y) == bool(qy)):
                        ch = whole.get(x, y)
                        if ch != "~":
                            q.set(x, y, ch)
            q.outline()
            quads.append((qx, qy, q))
    frames = []
    for spread, lift in [(1, 1), (2, 2), (4, 1)]:
        f = Canvas(whole.w, whole.h)
        shadow(f)
        for qx, qy, q in quads:
            dx = spread if qx else -spread
            dy = (-lift if not qy else lift - 1)
            f.blit(q.shifted(dx, dy))
        frames.append(f)
    frames.append(rest)
    return frames


# ---- chests ----------------------------------------------------------------------------

CHEST_CLOSED = """
    ................
    ................
    ................
    ...kkkkkkkkkk...
    ..knnnnnnnnnnk..
    .knNnnnnnnnnNmk.
    .kYNNNNNNNNNNYk.
    .kYmmmmmmmmmmYk.
    .kkkkkkyykkkkkk.
    .kYnNNkyYkNNNYk.
    .kYNNNNkkNNNNYk.
    .kYNmNNNNNNmNYk.
    .kYmmmmmmmmmmYk.
    .kkkkkkkkkkkkkk.
    ................
    ................
"""

CHEST_AJAR = """
    ................
    ................
    ...kkkkkkkkkk...
    ..knnnnnnnnnnk..
    .knNnnnnnnnnNmk.
    .kYNNNNNNNNNNYk.
    .kYmmmmmyymmmYk.
    .kkkkkkkkkkkkkk.
    .kMyMMyYMMyMMMk.
    .kYnNNkyYkNNNYk.
    .kYNNNNkkNNNNYk.
    .kYNmNNNNNNmNYk.
    .kYmmmmmmmmmmYk.
    .kkkkkkkkkkkkkk.
    ................
    ................
"""

CHEST_OPEN = """
    ................
    ...kkkkkkkkkk...
    ..kmNNNNNNNNmk..
    ..kYmmmmmmmmYk..
    ..kYMMMMMMMMYk..
    ..kkkkkkkkkkkk..
    .kMMMMMMMMMMMMk.
    .kMyYyMyWyMyYMk.
    .kYyyYyyYyyYyYk.
    .kYnNNkkkkNNNYk.
    .kYNNNNNNNNNNYk.
    .kYNmNNNNNNmNYk.
    .kYmmmmmmmmmmYk.
    .kkkkkkkkkkkkkk.
    ................
    ................
"""

# The storage chest at home: wider, painted, with iron corners.
STORE_CLOSED = """
    ........................
    ........................
    ........................
    ..kkkkkkkkkkkkkkkkkkkk..
    .kjjjjjjjjjjjjjjjjjjjjk.
    k8jjjjjjjjjjjjjjjjjjjJ8k
    k8JJJJJJJJJJJJJJJJJJJJ8k
    kkkkkkkkkkk99kkkkkkkkkkk
    k8NNNNNNNNk98kNNNNNNNN8k
    k7NmNNNNNNNk7kNNNNNNmN7k
    k7NNNNNNNNNNNNNNNNNNNN7k
    k7mNNNmNNNNNNNNNmNNNNm7k
    k87mmmmmmmmmmmmmmmmmm78k
    kkkkkkkkkkkkkkkkkkkkkkkk
    ........................
    ........................
"""

STORE_OPEN = """
    ........................
    ..kkkkkkkkkkkkkkkkkkkk..
    .kJjjjjjjjjjjjjjjjjjjJk.
    .k8JJJJJJJJJJJJJJJJJJ8k.
    .k8MMMMMMMMMMMMMMMMMM8k.
    .kkkkkkkkkkkkkkkkkkkkkk.
    kMMMMMMMMMMMMMMMMMMMMMMk
    kMmmMMmmmMMMMmmMMMmmMMMk
    kMMMMMMMMMMMMMMMMMMMMMMk
    k8NNNNNNNNkkkkNNNNNNNN8k
    k7NmNNNNNNNNNNNNNNNNmN7k
    k7mNNNmNNNNNNNNNmNNNNm7k
    k87mmmmmmmmmmmmmmmmmm78k
    kkkkkkkkkkkkkkkkkkkkkkkk
    ........................
    ........................
"""


def chests(spr):
    def g(text, w=16):
        return grounded(Canvas.parse(text), w / 2, 14, w / 2 - 1.5)

    spr.sprite("chest_closed", g(CHEST_CLOSED), pivot=(8, 14))
    spr.sprite("chest_open", g(CHEST_OPEN), pivot=(8, 14))
    for i, t in enumerate([CHEST_CLOSED, CHEST_AJAR, CHEST_OPEN]):
        spr.sprite(f"chest_opening_{i}", g(t), pivot=(8, 14))
    spr.clip("chest_opening", 10, False, [f"chest_opening_{i}" for i in range(3)])
    spr.sprite("storage_chest_closed", g(STORE_CLOSED, 24), pivot=(12, 14))
    spr.sprite("storage_chest_open", g(STORE_OPEN, 24), pivot=(12, 14))


# ---- pots, boxes, barrels ----------------------------------------------------------------

POT = """
    ................
    ................
    ................
    .....kkkkkk.....
    ....kOxxxxOk....
    ....kkOOOOkk....
    .....kooOOk.....
    ...kkooooOOkk...
    ..koyoooooOOOk..
    ..koyooooooOOk..
    ..kooooooooOOk..
    ..kOoOOOOOOOxk..
    ...kOOOOOOOxk...
    ....kkxxxxkk....
    ......kkkk......
    ................
"""

POT_SHARDS = """
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    .........kk.....
    ..kkk...koOk....
    .koOOk..kOxk.kk.
    .kOOxk...kk.kOk.
    ..kkk.kkk...kxk.
    .....kooOk...k..
    ......kkk.......
"""

BOX = """
    ................
    ................
    ..kkkkkkkkkkkk..
    .knnnnnnnnnnnNk.
    .kNNNNNNNNNNNmk.
    .kkkkkkkkkkkkkk.
    .knNmkNNNNkNmNk.
    .knmkNNNNNNkmNk.
    .knkNNNNNNNNkmk.
    .kkNNNNNNNNNNkk.
    .knkNNNNNNNNkmk.
    .knmkNNNNNNkmmk.
    .knNmkNNNNkNmmk.
    .kmmmmmmmmmmmmk.
    .kkkkkkkkkkkkkk.
    ................
"""

BOX_PLANKS = """
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ........kkk.....
    ..kkkk.knnNk....
    .knnNNkkNmmk.kk.
    .kmmmmk.kkk.knNk
    ..kkkk.kkkk.kmmk
    .....kknnNNk.kk.
    ......kkmmmmk...
"""

BARREL = """
    ................
    ................
    ....kkkkkkkk....
    ...kmNNNNNNmk...
    ..kMmnnnnnnmMk..
    ..kmMmmmmmmMmk..
    ..k87777777778k.
    ..knNNNNNNNmmk..
    ..knNNNNNNNmmk..
    ..k87777777778k.
    ..knNNNNNNNmmk..
    ..knNNNNNNNmmk..
    ..k87777777778k.
    ...kmmmmmmmmk...
    ....kkkkkkkk....
    ................
"""


def pots_and_boxes(spr):
    def shadowed(text, rx=5.5):
        return grounded(Canvas.parse(text), 8, 14.2, rx)

    for name, whole_text, rest_text, cut in [("pot", POT, POT_SHARDS, (8, 9)),
                                              ("box", BOX, BOX_PLANKS, (8, 8))]:
        whole = shadowed(whole_text)
        rest = shadowed(rest_text, 6)
        spr.sprite(name, whole, pivot=(8, 14))
        spr.sprite(name + "_broken", rest, pivot=(8, 14))

        def sh(f):
            f.shadow(12, 18.2, 5.5, 1.4)

        spr.frames(name + "_break", break_frames(whole, cut[0], cut[1], rest, sh), pivot=(12, 18), fps=10,
                   loop=False)
    spr.sprite("barrel", shadowed(BARREL), pivot=(8, 14))
    water = Canvas.parse(BARREL)
    for x in range(4, 12):
        water.set(x, 4, "q" if x > 5 else "B")
        water.set(x, 5, "Q" if x > 9 else "q")
    water.set(6, 4, "b")
    spr.sprite("barrel_water", grounded(water, 8, 14.2, 5.5), pivot=(8, 14))


def main():
    os.makedirs(OUT, exist_ok=True)
    spr = SprFile("""
Written by tools/art_world_props.py. Containers, on the ground with their pivot at the foot:
chest_closed, chest_open and the clip chest_opening (once) for loot chests;
storage_chest_closed/open (24x16) for the chest at home; pot and box with their `_break`
clip (once: the pieces fly apart and land) and `_broken` look; barrel, barrel_water.""")
    spr.group("world")
    chests(spr)
    pots_and_boxes(spr)
    spr.write(os.path.join(OUT, "containers.spr"))


if __name__ == "__main__":
    main()
