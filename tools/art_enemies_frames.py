#!/usr/bin/env python3
# Writes data/sprites/enemies/<Kind>.spr for every enemy kind: run it from the repo root
# after changing a kind (python3 tools/art_enemies_frames.py [Kind ...]).
#
# Each kind is a drawing function of a Pose, registered with @kind in one of the modules
# tools/art_enemies_<group>.py (every one of them is imported); this script asks
# it for every frame of every animation and direction, adds the shared moves (the hurt
# recoil and flash, the generic fall and fade of death), and writes the frames as sheets:
#   enemy/<Kind>/<anim>_<dir>  clips of frames <anim>_<dir>_<n>
#   anim: idle (2 frames, loops), walk (4, loops), attack (4, once; the blow on frame 2),
#         hurt (2, once: white flash then recoil), death (4, once: ends collapsed and faded)
#   dir:  down, up, side (faces right; flip it for left)
#   enemy/<Kind>/icon  16x16 for the quest log and kill counters
# Frames are 32x32 with the feet on (16,25), or 48x48 with the feet on (24,40) for the big
# kinds; flyers hover above their shadow, which stays on the pivot.

import glob
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art_enemies_draw import *
from art_enemies_body import KINDS, Pose
from data_out import data_dir

OUT_DIR = data_dir("sprites", "enemies")

# name, frames, fps, loops
ANIMS = [("idle", 2, 3, True), ("walk", 4, 8, True), ("attack", 4, 12, False),
         ("hurt", 2, 10, False), ("death", 4, 6, False)]
DIRS = ("down", "up", "side")
RECOIL = {"side": (-1, 0), "down": (0, -1), "up": (0, 1)}


def pose(K, d, anim, f, **kw):
    P = Pose(d, anim, f, K.size)
    for k, v in kw.items():
        setattr(P, k, v)
    return P


def render(K, P, shadow=True):
    body = Canvas(K.size, K.size)
    K.draw(body, P)
    body.outline()
    lunge = P.lean() if P.atk >= 0 and K.lunge else 0
    if lunge:
        dx, dy = P.fwd()
        body = shifted(body, dx * lunge, dy * lunge)
    if not shadow:
        return body
    return over(shadow_only(K, P), body)


def shadow_only(K, P, w=None):
    c = Canvas(K.size, K.size)
    if K.shadow:
        c.shadow(P.cx, P.fy, w or (K.shadow[1] if P.side else K.shadow[0]))
    return c


def frames(K, anim, d, n):
    if anim in ("idle", "walk", "attack"):
        return [render(K, pose(K, d, anim, f)) for f in range(n)]
    rdx, rdy = RECOIL[d]
    hurt_pose = pose(K, d, "hurt", 0)
    body = without_shadow(render(K, hurt_pose, shadow=False))
    base = shadow_only(K, hurt_pose)
    recoiled = shifted(body, rdx, rdy)
    if anim == "hurt":
        return [over(base, flashed(recoiled)), over(base, recoiled)]
    # death
    out = [over(base, flashed(recoiled))]
    if K.custom_death:
        for f in range(1, n):
            out.append(render(K, pose(K, d, "death", f)))
    elif K.death == "flip":
        P = pose(K, d, "death", 1, alt=0.4)
        sink = shifted(without_shadow(render(K, P, shadow=False)), 0, 1)
        out.append(over(base, sink))
        flat = without_shadow(render(K, pose(K, "side", "death", 2, alt=0.0), shadow=False))
        if d == "up":
            flat = hflipped(flat)
        lying = placed(vflipped(flat), K.size, K.size, P.cx, P.fy + 1)
        bb = lying.bbox()
        out.append(over(shadow_only(K, P, (bb[2] - bb[0] + 1) if bb else 10), lying))
        out.append(out[-1].copy())
    else:
        P = pose(K, d, "death", 1, alt=0.5)
        lean = without_shadow(render(K, P, shadow=False))
        lean = shifted(sheared(lean, -0.3 if d != "up" else 0.3, P.fy), 0, 1)
        out.append(over(base, lean))
        flat = without_shadow(render(K, pose(K, d, "death", 2, alt=0.0), shadow=False))
        lying = placed(rotated_ccw(flat), K.size, K.size, P.cx, P.fy + 1)
        bb = lying.bbox()
        w = (bb[2] - bb[0] + 1) if bb else 10
        out.append(over(shadow_only(K, P, w), lying))
        out.append(out[-1].copy())
    out[-1] = dithered(out[-1])
    return out


def icon(K):
    if K.icon_draw:
        c = Canvas(16, 16)
        K.icon_draw(c)
        c.outline()
        return c
    x0, y0 = K.icon[:2]
    P = pose(K, K.icon[2] if len(K.icon) > 2 else "down", "idle", 0)
    full = without_shadow(render(K, P, shadow=False))
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            c.p[y][x] = full.get(x + x0, y + y0)
    return c


def sheet(name, frames_, K, fps, loop):
    S = K.size
    pv = (16, 25) if S == 32 else (24, 40)
    lines = [f"@sprite {name} frame={S}x{S} pivot={pv[0]},{pv[1]} fps={fps} {'loop' if loop else 'once'}"]
    rows = [f.rows() for f in frames_]
    for y in range(S):
        lines.append("".join(r[y] for r in rows))
    return lines


def write_kind(K):
    out = [f"# Written by tools/art_enemies_frames.py (kind drawn in {K.module}): the {K.name} enemy.",
           f"# {K.size}x{K.size} frames, feet on the pivot; clips <anim>_<down|up|side>, side faces right.",
           f"# {K.note}", "", f"@group enemy/{K.name}", ""]
    for anim, n, fps, loop in ANIMS:
        for d in DIRS:
            if d == "up" and K.up_as_down:
                names = " ".join(f"{anim}_down_{i}" for i in range(n))
                out.append(f"@clip {anim}_up fps={fps} {'loop' if loop else 'once'} = {names}")
                out.append("")
                continue
            out += sheet(f"{anim}_{d}", frames(K, anim, d, n), K, fps, loop)
            out.append("")
    out.append("@sprite icon pivot=8,8")
    out += icon(K).rows()
    os.makedirs(OUT_DIR, exist_ok=True)
    with open(os.path.join(OUT_DIR, f"{K.name}.spr"), "w") as fh:
        fh.write("\n".join(out) + "\n")


def import_kinds():
    """Imports every tools/art_enemies_*.py; the kind modules among them register their kinds."""
    here = os.path.dirname(os.path.abspath(__file__))
    this = os.path.basename(__file__)[:-3]
    for path in sorted(glob.glob(os.path.join(here, "art_enemies_*.py"))):
        name = os.path.basename(path)[:-3]
        if name != this:
            importlib.import_module(name)


def main(argv):
    import_kinds()
    names = set(argv[1:])
    for K in KINDS:
        if not names or K.name in names:
            write_kind(K)
            print("wrote", K.name)


if __name__ == "__main__":
    main(sys.argv)
