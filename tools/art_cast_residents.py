#!/usr/bin/env python3
# Writes data/sprites/characters/residents_frames.spr: every animation frame of the two
# resident layouts (the adult builds and the child) as a stack of the parts drawn in
# residents_parts.spr. The residents themselves (residents.spr) are palette swaps of these
# with a few redrawn parts, so they get the same frames. Run from the repo root after
# changing a placement:
#     python3 tools/art_cast_residents.py [OUT.spr]
# Frames are 32x32 with the feet on the pivot (16,25), like the player's.
import sys

from data_out import data_file

OUT = sys.argv[1] if len(sys.argv) > 1 else data_file("sprites", "characters", "residents_frames.spr")

# Where the parts sit in the frame, per layout: the 16-px-wide head and body at x 8, the
# head's top row, the body's top row, the shadow's corner, and the portrait's offsets.
LAYOUTS = {
    "resident/base": {"head_y": 2, "body_y": 17, "shadow": (11, 24), "portrait": (13, -1)},
    "resident/child": {"head_y": 4, "body_y": 19, "shadow": (11, 24), "portrait": (13, -2)},
}
X = 8
DIRS = ("down", "up", "side")

out = []


def w(s=""):
    out.append(s)


def L(name, x, y, flags=""):
    return f"{name} {x},{y}" + (" " + flags if flags else "")


def frame(name, lay, d, body, head_dy):
    sx, sy = lay["shadow"]
    layers = [L("shadow", sx, sy), L(f"back_{d}", 0, 0), L(body, X, lay["body_y"]),
              L(f"over_{d}", X, lay["body_y"]), L(f"head_{d}", X, lay["head_y"] + head_dy),
              L(f"front_{d}", 0, 0)]
    w(f"@compose {name} size=32x32 pivot=16,25 = " + " + ".join(layers))


def clip(name, fps, frames):
    w(f"@clip {name} fps={fps} loop = " + " ".join(frames))


w("# Written by tools/art_cast_residents.py (edit the script, not this file). Every frame is")
w("# shadow + back + body + over + head + front, 32x32 with the feet on the pivot (16,25).")
w("# back_<dir> and front_<dir> are whole-frame layers (something carried behind the body or")
w("# in front of it); over_<dir> lies on the body (an apron, a beard, a tabard). Clips are")
w("# idle_<dir> (2 frames, breathing) and walk_<dir> (4 frames), dir down, up or side (faces")
w("# right; flip it for left). portrait is the 16x16 dialogue picture.")
for folder, lay in LAYOUTS.items():
    w()
    w(f"@group {folder}")
    w()
    w("# The optional layers are empty until a resident draws them.")
    for d in DIRS:
        for slot in ("back", "over", "front"):
            w(f"@compose {slot}_{d} = resident/base/none")
    for d in DIRS:
        w(f"\n# ---- facing {d}")
        body = f"body_{d}"
        frame(f"idle_{d}_0", lay, d, body, 0)
        frame(f"idle_{d}_1", lay, d, body, 1)
        clip(f"idle_{d}", 3, [f"idle_{d}_0", f"idle_{d}_1"])
        frame(f"walk_{d}_0", lay, d, f"{body}_a", 1)
        frame(f"walk_{d}_1", lay, d, body, 0)
        frame(f"walk_{d}_2", lay, d, f"{body}_b", 1)
        frame(f"walk_{d}_3", lay, d, body, 0)
        clip(f"walk_{d}", 8, [f"walk_{d}_{i}" for i in range(4)])
    by, hy = lay["portrait"]
    w()
    w(f"@compose portrait size=16x16 = body_down 0,{by} + over_down 0,{by} + head_down 0,{hy}")

open(OUT, "w").write("\n".join(out) + "\n")
