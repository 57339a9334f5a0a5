#!/usr/bin/env python3
# Writes data/sprites/characters/player_frames.spr from the placement table below. Run it
# after changing a placement: python3 tools/art_player_frames.py (from the repo root).
from data_out import data_file

OX, OY = 8, 4  # the 16x24 character inside the 32x32 frame
HEAD_Y, BODY_Y = 2, 13
out = []
def w(s=""): out.append(s)

def L(name, x, y, flags=""):
    return f"{name} {x},{y}" + (" " + flags if flags else "")

def head(d, dy=0): return L(f"head_{d}", OX, OY + HEAD_Y - 4 + dy)
def body(b, dy=0): return L(b, OX, OY + BODY_Y + dy)
SHADOW = L("shadow", OX + 3, OY + 20)

# Tool placements in frame pixels: (sprite suffix, x, y, flags, behind_head, behind_body)
PLACE = {
    "side": {"raise": ("diag", 5, 5, "h", False, True), "mid": ("diag", 16, 7, "", False, False),
             "strike": ("up", 17, 16, "r", False, False)},
    "down": {"raise": ("up", 18, 3, "", True, False), "mid": ("diag", 19, 12, "", False, False),
             "strike": ("diag", 18, 19, "v", False, False)},
    "up":   {"raise": ("up", 6, 3, "", False, False), "mid": ("diag", 4, 10, "h", False, False),
             "strike": ("up", 12, 3, "", True, True)},
}
BODY = {"down": "body_down", "up": "body_up", "side": "body_side"}

def frame(name, layers):
    w(f"@compose {name} size=32x32 pivot=16,25 = " + " + ".join(layers))

def tool_frame(name, d, tool, phase, headdy=0):
    suffix, x, y, flags, behind_head, behind_body = PLACE[d][phase]
    t = L(f"player/tools/{tool}_{suffix}", x, y, flags)
    layers = [SHADOW]
    if behind_body: layers.append(t)
    layers.append(body(BODY[d]))
    if behind_head and not behind_body: layers.append(t)
    layers.append(head(d, headdy))
    if not behind_head and not behind_body: layers.append(t)
    frame(name, layers)

def clip(name, fps, loop, frames):
    w(f"@clip {name} fps={fps} {'loop' if loop else 'once'} = " + " ".join(frames))

w("# Written by tools/art_player_frames.py: every frame is shadow + body + head + held tool,")
w("# 32x32 with the feet on the pivot (16,25). Clips are <animation>_<down|up|side>; side")
w("# faces right and is flipped for left.")
w()
w("@group player/base")
for d in ("down", "up", "side"):
    w(f"\n# ---- facing {d}")
    # idle
    frame(f"idle_{d}_0", [SHADOW, body(BODY[d]), head(d)])
    frame(f"idle_{d}_1", [SHADOW, body(BODY[d]), head(d, 1)])
    clip(f"idle_{d}", 3, True, [f"idle_{d}_0", f"idle_{d}_1"])
    # walk
    a, b = f"{BODY[d]}_a", f"{BODY[d]}_b"
    frame(f"walk_{d}_0", [SHADOW, body(a), head(d, 1)])
    frame(f"walk_{d}_1", [SHADOW, body(BODY[d]), head(d)])
    frame(f"walk_{d}_2", [SHADOW, body(b), head(d, 1)])
    frame(f"walk_{d}_3", [SHADOW, body(BODY[d]), head(d)])
    clip(f"walk_{d}", 8, True, [f"walk_{d}_{i}" for i in range(4)])
    # dash: crouch, burst with speed lines and dust, recover
    low = f"{BODY[d]}_low"
    if d == "side":
        fx = [L("speed", 1, 17), L("dust", 5, 24)]
        fx2 = [L("speed", 0, 18), L("dust", 3, 23)]
    elif d == "down":
        fx = [L("speed", 13, 0, "r"), L("dust", 13, 25)]
        fx2 = [L("speed", 14, 1, "r"), L("dust", 13, 24)]
    else:
        fx = [L("speed", 14, 25, "r"), L("dust", 13, 25)]
        fx2 = [L("speed", 13, 26, "r"), L("dust", 13, 26)]
    frame(f"dash_{d}_0", [SHADOW, body(low, 1), head(d, 3)])
    frame(f"dash_{d}_1", [SHADOW] + fx + [body(low, 1), head(d, 3)])
    frame(f"dash_{d}_2", [SHADOW] + fx2 + [body(BODY[d]), head(d, 1)])
    clip(f"dash_{d}", 12, False, [f"dash_{d}_{i}" for i in range(3)])
    # swings: melee (sword), axe, pickaxe
    for anim, tool in (("melee", "sword"), ("axe", "axe"), ("pickaxe", "pick")):
        tool_frame(f"{anim}_{d}_0", d, tool, "raise")
        tool_frame(f"{anim}_{d}_1", d, tool, "mid", 1)
        tool_frame(f"{anim}_{d}_2", d, tool, "strike", 1)
        clip(f"{anim}_{d}", 12 if anim == "melee" else 10, False, [f"{anim}_{d}_{i}" for i in range(3)])
    # range: bow held out, drawn, released
    if d == "side":
        bow = lambda s: L(f"player/tools/{s}", 16, 13)
        layers_of = lambda s: [SHADOW, body(BODY[d]), head(d), bow(s)]
    elif d == "down":
        bow = lambda s: L(f"player/tools/{s}", 11, 16, "r")
        layers_of = lambda s: [SHADOW, body(BODY[d]), head(d), bow(s)]
    else:
        bow = lambda s: L(f"player/tools/{s}", 11, 9, "r")
        layers_of = lambda s: [SHADOW, bow(s), body(BODY[d]), head(d)]
    frame(f"range_{d}_0", layers_of("bow_up"))
    frame(f"range_{d}_1", layers_of("bow_drawn"))
    frame(f"range_{d}_2", layers_of("bow_up"))
    clip(f"range_{d}", 10, False, [f"range_{d}_{i}" for i in range(3)])
    # fishing: raise the rod, cast, wait with the float out (fishing_wait loops)
    tool_frame(f"fishing_{d}_0", d, "rod", "raise")
    if d == "side":
        rod = L("player/tools/rod_diag", 16, 11)
        line = [L("player/tools/line_float", 24, 12)]
        line2 = [L("player/tools/line_float", 24, 13)]
    elif d == "down":
        rod = L("player/tools/rod_diag", 19, 10)
        line = [L("player/tools/line_float", 27, 11)]
        line2 = [L("player/tools/line_float", 27, 12)]
    else:
        rod = L("player/tools/rod_up", 12, 1)
        line, line2 = [], []
    if d == "up":
        frame(f"fishing_{d}_1", [SHADOW, rod, body(BODY[d]), head(d)])
        frame(f"fishing_{d}_2", [SHADOW, rod, body(BODY[d]), head(d, 1)])
    else:
        frame(f"fishing_{d}_1", [SHADOW, body(BODY[d]), head(d), rod] + line)
        frame(f"fishing_{d}_2", [SHADOW, body(BODY[d]), head(d), rod] + line2)
    clip(f"fishing_{d}", 6, False, [f"fishing_{d}_0", f"fishing_{d}_1"])
    clip(f"fishing_wait_{d}", 2, True, [f"fishing_{d}_1", f"fishing_{d}_2"])
    # eating and drinking: the hand brings the food or bottle to the mouth
    if d == "down":
        mouth = (13, 13); hand = (14, 17)
    elif d == "side":
        mouth = (19, 13); hand = (19, 17)
    else:
        mouth = None; hand = (19, 17)
    def held(item, dy=0):
        if mouth is None: return [L("hand", hand[0], hand[1])]
        return [L(f"player/tools/{item}", mouth[0], mouth[1] + dy), L("hand", hand[0], hand[1] + dy)]
    frame(f"eating_{d}_0", [SHADOW, body(BODY[d]), head(d)] + held("apple"))
    frame(f"eating_{d}_1", [SHADOW, body(BODY[d]), head(d, 1)] + held("apple"))
    frame(f"eating_{d}_2", [SHADOW, body(BODY[d]), head(d)] + held("apple_bitten"))
    frame(f"eating_{d}_3", [SHADOW, body(BODY[d]), head(d, 1)] + held("apple_bitten"))
    clip(f"eating_{d}", 4, False, [f"eating_{d}_{i}" for i in range(4)])
    frame(f"drinking_{d}_0", [SHADOW, body(BODY[d]), head(d)] + held("potion", 2))
    frame(f"drinking_{d}_1", [SHADOW, body(BODY[d]), head(d, -1)] + held("potion_tilt", -1))
    frame(f"drinking_{d}_2", [SHADOW, body(BODY[d]), head(d, -1)] + held("potion_tilt", -1))
    clip(f"drinking_{d}", 4, False, [f"drinking_{d}_{i}" for i in range(3)])
    # dying: flinch, sink, lie down
    frame(f"dying_{d}_0", [SHADOW, body(BODY[d]), head(d, 1)])
    frame(f"dying_{d}_1", [SHADOW, body(low, 1), head(d, 4)])
    frame(f"dying_{d}_2", [L("lying", 8, 16)])
    clip(f"dying_{d}", 5, False, [f"dying_{d}_{i}" for i in range(3)])
open(data_file("sprites", "characters", "player_frames.spr"), "w").write("\n".join(out) + "\n")
