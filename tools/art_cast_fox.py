#!/usr/bin/env python3
# Writes data/sprites/characters/fox.spr: the fox companion's parts (the grids below) and
# every animation frame as a stack of them. Run from the repo root after changing a part:
#     python3 tools/art_cast_fox.py [OUT.spr]
# Frames are 32x32 with the feet on the pivot (16,25), like the player's. Clips are
# fox/<animation>_<down|up|side>; side faces right and is flipped for left.
import sys

from data_out import data_file

OUT = sys.argv[1] if len(sys.argv) > 1 else data_file("sprites", "characters", "fox.spr")

# Colours: o orange, O orange_dark, 0 fox_orange_light (lit fur), w bone and W white (the
# cream chest, cheeks and tail tip), K charcoal (ear backs and stockings), k outline.
PARTS = {}


def part(name, rows):
    """Registers a grid; rows may be ragged, they are padded with '.' to the widest."""
    lines = [r for r in rows.strip("\n").split("\n")]
    width = max(len(r) for r in lines)
    PARTS[name] = [r.ljust(width, ".") for r in lines]


# ---------------------------------------------------------------- facing right (side)
part("head_side", """
...k...k....
..kKk.kKk...
..kOwkkwOk..
..kOoooooOk.
.koo000oook.
.ko0ooookook
.kooooooowwkk
..koowwwwwwwk
...kwwwwwwkk.
....kkkkkk...
""")
part("head_side_blink", """
...k...k....
..kKk.kKk...
..kOwkkwOk..
..kOoooooOk.
.koo000oook.
.ko0oooooook
.kooooookowkk
..koowwwwwwwk
...kwwwwwwkk.
....kkkkkk...
""")
part("head_side_happy", """
...k...k....
..kKk.kKk...
..kOwkkwOk..
..kOoooooOk.
.koo000ooook
.ko0oookoook
.kooooooowwkk
..koowwwwkkk.
...kwwwwkik..
....kkkkkk...
""")
# Lowered to the ground, nibbling: eyes shut, mouth at the bottom right.
part("head_side_eat", """
..k...k.....
.kKk.kKk....
.kOwkkwOk...
.kOoooooOkk.
koo000ooooOk
ko0ooookoook
koooooooowwk
.koowwwwwwwkk
..kwwwwwwwkk.
...kkkkkkk...
""")
part("head_side_eat_b", """
..k...k.....
.kKk.kKk....
.kOwkkwOk...
.kOoooooOkk.
koo000ooooOk
ko0ooookoook
koooooooowwkk
.koowwwwwkk..
..kwwwwwkik..
...kkkkkkk...
""")
part("torso_side", """
..kkkkkkk..
.koo0000ook
kooooooooow
kOooooooowk
kOOoooooowk
.kOOOOOOkk.
""")
part("legs_side", """
.kKk...kKk.
.kKk...kKk.
.kkk...kkk.
""")
# Trot: near legs reach out, far legs (darker, one pixel behind) pass under.
part("legs_side_a", """
kKk.K..kKkK
kKk.kK.kKkk
kkk..k..kkk
""")
part("legs_side_b", """
..kKkKkKk..
..kKkkKk...
..kkk.kk...
""")
part("legs_side_c", """
.K.kKkK..kKk
.kKkKkk.kKk.
..kkkk..kkk.
""")
part("tail_side", """
..kkk....
.kwWwk...
kwwwwwk..
kowwwok..
koooook..
kOooo0ok.
.kOoooook
..kOOOOOk
...kkkkk.
""")
part("tail_side_b", """
...kkk...
..kwWwk..
.kwwwwwk.
.kowwwok.
.koooook.
.kOooo0ok
..kOoooook
...kOOOOk
....kkkk.
""")
# Sitting: haunch on the ground, chest up, tail curled round in front.
part("sit_body_side", """
......kkkk..
....kkoooowk
...koo0ooowk
..kooooooowk
.kooooooowwk
.ko0ooooowwk
kooooooookwk
kOoooooOkKk.
kOOooooOkKk.
kOOOOOOkkKk.
.kkkkkkkkkk.
""")
part("sit_tail_side", """
.kkkk.........
kOOOOkkkkkkkk.
kOOooooooowwWk
.kOOOOOOOOkkk.
..kkkkkkkkk...
""")

# ---------------------------------------------------------------- facing the camera (down)
part("head_down", """
.kk.......kk.
.kKk.....kKk.
.kwOkkkkkOwk.
kowo00000owok
ko00oooooooOk
kooooooooooOk
koookoooko0Ok
kwwwwoooowwwk
.kwwwwkwwwwk.
..kwwwwwwwk..
...kkkkkkk...
""")
part("head_down_blink", """
.kk.......kk.
.kKk.....kKk.
.kwOkkkkkOwk.
kowo00000owok
ko00oooooooOk
kooooooooooOk
kookkoookkoOk
kwwwwoooowwwk
.kwwwwkwwwwk.
..kwwwwwwwk..
...kkkkkkk...
""")
part("head_down_happy", """
.kk.......kk.
.kKk.....kKk.
.kwOkkkkkOwk.
kowo00000owok
ko00oooooooOk
koookooookoOk
kookokooko0Ok
kwwwwoooowwwk
.kwwwwkwwwwk.
..kwwwkikwk..
...kkkkkkk...
""")
# Head bowed to eat: forehead and ears, the muzzle tucked under.
part("head_down_eat", """
.kk.......kk.
.kKk.....kKk.
.kwOkkkkkOwk.
kowo00000owok
ko00oooooooOk
kookkoookkoOk
kwwwwoooowwwk
.kwwwwkwwwwk.
..kkwwwwwkk..
....kkkkk....
""")
part("head_down_eat_b", """
.kk.......kk.
.kKk.....kKk.
.kwOkkkkkOwk.
kowo00000owok
ko00oooooooOk
kookkoookkoOk
kwwwwoooowwwk
.kwwwwkwwwwk.
..kwwwkkwwk..
...kkkkkkk...
""")
part("body_down", """
.kooowwwoook.
.kOoowwwooOk.
.kOOkwwwkOOk.
..kKkkkkkKk..
..kKk...kKk..
..kkk...kkk..
""")
part("body_down_a", """
.kooowwwoook.
.kOoowwwooOk.
.kOOkwwwkOOk.
..kKkkkkkKk..
..kkk...kKk..
........kkk..
""")
part("body_down_sit", """
.kooowwwoook.
.kOoowWwooOk.
kOOoowwwooOOk
kOoookwkoooOk
kOookKkKkooOk
kOOkkKkKkkOOk
.kkk.kkk.kkk.
""")
part("tail_down", """
....kkk.
...kwWwk
..kowwwk
..kooowk
.kooo0k.
kOOook..
.kkkk...
""")
part("tail_down_b", """
...kkk..
..kwWwk.
..kwwwk.
.kooowk.
.kooook.
kOOook..
.kkkk...
""")
part("sit_tail_down", """
...........kk
.kk.......kOk
kwWkkkkkkkOOk
kwwOOOOOOOOk.
.kkkkkkkkkk..
""")

# ---------------------------------------------------------------- facing away (up)
part("head_up", """
.kk.......kk.
.kKk.....kKk.
.kKOkkkkkOKk.
kOOo00000oOOk
ko0oooooooook
ko0oooooooOok
kooooooooooOk
.kooooooooOk.
..kOOOOOOOk..
...kkkkkkk...
""")
part("body_up", """
.koooooooook.
.koo0oooooOk.
.kOoooooooOk.
..kKkOOOkKk..
..kKkkkkkKk..
..kkk...kkk..
""")
part("body_up_a", """
.koooooooook.
.koo0oooooOk.
.kOoooooooOk.
..kKkOOOkKk..
..kKkkkkkkk..
..kkk........
""")
part("body_up_sit", """
.koooooooook.
.kooo0oooOok.
kOoooooooooOk
kOoooooooooOk
kOOooooooOOOk
kOOOOOOOOOOOk
.kkkkkkkkkkk.
""")
part("tail_up", """
......kkk.
.....kwWwk
.....kwwwk
....kooowk
...koooOk.
..kooo0Ok.
.kOooOOk..
.kOOOkk...
..kkk.....
""")
part("tail_up_b", """
.....kkk..
....kwWwk.
....kwwwk.
...kooowk.
...koooOk.
..kooo0Ok.
.kOooOOk..
.kOOOkk...
..kkk.....
""")
part("sit_tail_up", """
..........kk.
.........kwWk
.kkkkkkkkwwk.
kOooooooOOk..
.kkkkkkkkk...
""")

part("shadow", """
...~~~~~~~~...
.~~~~~~~~~~~~.
...~~~~~~~~...
""")
part("shadow_small", """
..~~~~~~~~..
.~~~~~~~~~~.
..~~~~~~~~..
""")

# ---------------------------------------------------------------- frames
out = []


def w(s=""):
    out.append(s)


def L(name, x, y, flags=""):
    return f"{name} {x},{y}" + (" " + flags if flags else "")


def frame(name, layers):
    w(f"@compose {name} size=32x32 pivot=16,25 = " + " + ".join(layers))


def clip(name, fps, loop, frames):
    w(f"@clip {name} fps={fps} {'loop' if loop else 'once'} = " + " ".join(frames))


SHADOW = L("shadow", 9, 24)


# Side: torso at (10,17), legs at (10,23), head over the chest, tail rising at the rear.
def side(name, legs="legs_side", head="head_side", tail="tail_side", dy=0, head_dy=0, hx=17, hy=9,
         shadow=SHADOW):
    frame(name, [shadow, L(tail, 4, 10 + dy), L(legs, 10, 23 + dy if legs != "legs_side_c" else 23 + dy),
                 L("torso_side", 10, 17 + dy), L(head, hx, hy + dy + head_dy)])


def down(name, body="body_down", head="head_down", tail="tail_down", dy=0, head_dy=0, flip="",
         shadow=SHADOW):
    frame(name, [shadow, L(tail, 17, 14 + dy), L(body, 9, 20 + dy, flip), L(head, 9, 10 + dy + head_dy)])


def up(name, body="body_up", tail="tail_up", dy=0, head_dy=0, flip="", shadow=SHADOW):
    frame(name, [shadow, L(body, 9, 20 + dy, flip), L("head_up", 9, 10 + dy + head_dy), L(tail, 13, 15 + dy)])


w("# Written by tools/art_cast_fox.py: the fox companion, its parts and every frame (edit the")
w("# script, not this file). Frames are 32x32 with the feet on the pivot (16,25), like the")
w("# player's. Clips are fox/<animation>_<down|up|side>; side faces right, flip it for left.")
w("#   idle   stands and breathes, blinks now and then (loops)")
w("#   walk   trots (loops)")
w("#   sit    sits with the tail round its feet and breathes (loops)")
w("#   happy  hops with its eyes shut and its tail up, after a snack or a heal (loops)")
w("#   eat    head down, nibbling a snack (loops)")
w()
w("@group fox")
w()
for name, rows in PARTS.items():
    w(f"@sprite {name}")
    out.extend(rows)
    w()

w("# ---- facing right")
side("idle_side_0")
side("idle_side_1", tail="tail_side_b", head_dy=1)
side("idle_side_2", head="head_side_blink")
clip("idle_side", 3, True, ["idle_side_0", "idle_side_1", "idle_side_0", "idle_side_1", "idle_side_2", "idle_side_1"])
side("walk_side_0", legs="legs_side_a", tail="tail_side_b")
side("walk_side_1", legs="legs_side_b", dy=-1)
side("walk_side_2", legs="legs_side_c", tail="tail_side_b")
side("walk_side_3", legs="legs_side_b", dy=-1)
clip("walk_side", 10, True, [f"walk_side_{i}" for i in range(4)])
for i, hdy in enumerate((0, 1)):
    frame(f"sit_side_{i}", [SHADOW, L("sit_body_side", 9, 15), L("sit_tail_side", 5, 21),
                            L("head_side", 14, 7 + hdy)])
clip("sit_side", 2, True, ["sit_side_0", "sit_side_1"])
side("happy_side_0", head="head_side_happy", tail="tail_side_b")
side("happy_side_1", head="head_side_happy", legs="legs_side_b", dy=-3, shadow=L("shadow_small", 10, 24))
clip("happy_side", 6, True, ["happy_side_0", "happy_side_1"])
side("eat_side_0", head="head_side_eat", hx=18, hy=14)
side("eat_side_1", head="head_side_eat_b", tail="tail_side_b", hx=18, hy=14)
clip("eat_side", 4, True, ["eat_side_0", "eat_side_1"])

w("\n# ---- facing the camera")
down("idle_down_0")
down("idle_down_1", tail="tail_down_b", head_dy=1)
down("idle_down_2", head="head_down_blink")
clip("idle_down", 3, True, ["idle_down_0", "idle_down_1", "idle_down_0", "idle_down_1", "idle_down_2", "idle_down_1"])
down("walk_down_0", body="body_down_a", head_dy=1)
down("walk_down_1", tail="tail_down_b")
down("walk_down_2", body="body_down_a", flip="h", head_dy=1)
down("walk_down_3", tail="tail_down_b")
clip("walk_down", 8, True, [f"walk_down_{i}" for i in range(4)])
for i in range(2):
    frame(f"sit_down_{i}", [SHADOW, L("body_down_sit", 9, 19), L("sit_tail_down", 9, 21),
                            L("head_down", 9, 10 + i)])
clip("sit_down", 2, True, ["sit_down_0", "sit_down_1"])
down("happy_down_0", head="head_down_happy", tail="tail_down_b")
down("happy_down_1", head="head_down_happy", dy=-3, shadow=L("shadow_small", 10, 24))
clip("happy_down", 6, True, ["happy_down_0", "happy_down_1"])
down("eat_down_0", head="head_down_eat", head_dy=3)
down("eat_down_1", head="head_down_eat_b", tail="tail_down_b", head_dy=3)
clip("eat_down", 4, True, ["eat_down_0", "eat_down_1"])

w("\n# ---- facing away")
up("idle_up_0")
up("idle_up_1", tail="tail_up_b", head_dy=1)
up("idle_up_2", tail="tail_up_b")
clip("idle_up", 3, True, ["idle_up_0", "idle_up_1", "idle_up_0", "idle_up_1", "idle_up_2", "idle_up_1"])
up("walk_up_0", body="body_up_a", head_dy=1)
up("walk_up_1", tail="tail_up_b")
up("walk_up_2", body="body_up_a", flip="h", head_dy=1)
up("walk_up_3", tail="tail_up_b")
clip("walk_up", 8, True, [f"walk_up_{i}" for i in range(4)])
for i in range(2):
    frame(f"sit_up_{i}", [SHADOW, L("body_up_sit", 9, 19), L("head_up", 9, 10 + i), L("sit_tail_up", 10, 22)])
clip("sit_up", 2, True, ["sit_up_0", "sit_up_1"])
up("happy_up_0", tail="tail_up_b")
up("happy_up_1", dy=-3, shadow=L("shadow_small", 10, 24))
clip("happy_up", 6, True, ["happy_up_0", "happy_up_1"])
up("eat_up_0", head_dy=3)
up("eat_up_1", head_dy=3, tail="tail_up_b")
clip("eat_up", 4, True, ["eat_up_0", "eat_up_1"])

open(OUT, "w").write("\n".join(out) + "\n")
