# Enemy kinds: beasts and monsters (Bat, Slime, Beast, Owlbear, Bulette, Worm, Beholder).
# Each function draws one frame of a Pose onto a Canvas (see tools/art_enemies_body.py).

import math

from art_enemies_body import *


# ---- Bat ------------------------------------------------------------------------------------

BAT_FUR = ("g", "K", "k")
BAT_WING = ("p", "P", "K")


def bat_wing_phase(P):
    if P.anim == "walk":
        return ("up", "mid", "down", "mid")[P.f % 4]
    if P.anim == "idle":
        return ("up", "down")[P.f % 2]
    if P.anim == "attack":
        return ("up", "up", "down", "mid")[P.f % 4]
    if P.anim == "death":
        return "fold" if P.f == 1 else "flat"
    return "mid"


BAT_WINGS = {  # the left wing from the front, relative to the body centre
    "up": [(-3, -2), (-6, -7), (-9, -9), (-11, -7), (-10, -4), (-8, -3), (-6, -1), (-3, 1)],
    "mid": [(-3, -2), (-7, -4), (-12, -3), (-12, 0), (-10, 1), (-8, 0), (-6, 2), (-3, 1)],
    "down": [(-3, -1), (-7, 0), (-10, 4), (-9, 6), (-7, 5), (-5, 5), (-3, 2)],
    "fold": [(-3, -2), (-5, -1), (-5, 4), (-3, 3)],
    "flat": [(-3, -1), (-8, -2), (-12, 0), (-11, 2), (-8, 1), (-6, 2), (-3, 1)],
}


@kind(name="Bat", shadow=(8, 7), icon=(8, 3), custom_death=True, lunge=True,
      note="Flaps about above its shadow; caves, dungeons and the night island.")
def bat(c, P):
    cx, fy = P.cx, P.fy
    dead = P.anim == "death"
    h = 2 if dead and P.f >= 2 else hover(P, 11 if not dead else 5)
    cy = fy - 2 - h
    ph = bat_wing_phase(P)
    wing = [(cx + x, cy + y) for (x, y) in BAT_WINGS[ph]]
    if P.side:
        far = [(x + 2, y - 1) for (x, y) in wing]
        c.fill(poly(far), ("P", "K", "k"), "flat")
        c.fill(oval(cx - 3, cy - 3, cx + 2, cy + 2), BAT_FUR, "sphere")
        c.fill(poly([(cx, cy - 2), (cx + 1, cy - 6), (cx + 2, cy - 2)]), BAT_FUR, "flat")
        c.fill(oval(cx, cy - 3, cx + 4, cy + 1), BAT_FUR, "sphere")
        c.put(cx + 3, cy - 1, "k" if P.hurt else "r")
        c.put(cx + 4, cy + 1, "W")
        c.fill(poly(wing), BAT_WING, "rim")
        return
    for w in (wing, mirror_pts(P, wing)):
        c.fill(poly(w), BAT_WING, "rim")
        # the finger bones of the wing
        c.dots(line(w[0][0], w[0][1], w[2][0], w[2][1]), "K")
    for side in (-1, 1):
        ear = [(cx - 3, cy - 2), (cx - 3, cy - 6), (cx - 1, cy - 3)]
        c.fill(poly(ear if side < 0 else mirror_pts(P, ear)), BAT_FUR, "flat")
    c.fill(oval(cx - 3, cy - 3, cx + 2, cy + 3), BAT_FUR, "sphere")
    c.dots([(cx - 1, cy + 4), (cx, cy + 4)], "g")                                  # feet
    if P.down:
        if P.hurt:
            c.dots([(cx - 2, cy - 1), (cx + 1, cy - 1)], "k")
        else:
            c.dots([(cx - 2, cy - 1), (cx + 1, cy - 1)], "r")
        c.dots([(cx - 1, cy + 1), (cx, cy + 1)], "k")
        c.dots([(cx - 1, cy + 2), (cx, cy + 2)] if P.atk == 2 else [(cx - 1, cy + 2)], "W")
    if P.atk == 2:
        fx, fyy = P.fwd()
        for i in range(3):
            c.dots([(cx + fx * (6 + i) - fyy * 0, cy + fyy * (5 + i))] if not P.side else [], "W")


# ---- Slime ----------------------------------------------------------------------------------

SLIME = ("e", "E", "f")

SLIME_SHAPES = {  # (width, height, lift) per frame
    "idle": [(12, 9, 0), (13, 8, 0)],
    "walk": [(14, 7, 0), (10, 11, 2), (11, 10, 4), (13, 8, 0)],
    "attack": [(15, 6, 0), (9, 13, 1), (16, 9, 0), (13, 8, 0)],
    "hurt": [(14, 7, 0)] * 2,
    "death": [(14, 7, 0), (16, 5, 0), (20, 3, 0), (20, 3, 0)],
}


@kind(name="Slime", shadow=(12, 12), icon=(8, 10), custom_death=True,
      note="A hopping green jelly with a glossy top; squashes flat and melts away when killed.")
def slime(c, P):
    cx, fy = P.cx, P.fy
    w, h, lift = SLIME_SHAPES[P.anim][P.f % len(SLIME_SHAPES[P.anim])]
    bottom = fy - 1 - lift
    x0, x1 = cx - w // 2, cx + (w + 1) // 2 - 1
    dome = {(x, y) for (x, y) in oval(x0, bottom - h + 1, x1, bottom + h // 2) if y <= bottom}
    c.fill(dome, SLIME, "sphere")
    top = bottom - h + 1
    if h >= 5:
        c.dots([(x0 + 2, top + 2), (x0 + 3, top + 1), (x0 + 2, top + 3)], "W")   # gloss
        c.put(x0 + 4, top + 1, "e")
        c.dots([(x1 - 2, bottom - 2), (x1 - 3, bottom - 1)], "e")               # a bubble
    ey = max(top + 2, bottom - h // 2 - 1)
    dead = P.anim == "death" and P.f >= 1
    if P.up or P.anim == "death" and P.f >= 2:
        return
    if P.side:
        ex = [cx + 2, cx + 4]
    else:
        ex = [cx - 3, cx + 2]
    for x in ex:
        if dead or P.hurt:
            c.dots([(x, ey), (x + 1, ey + 1)] if dead else [(x, ey + 1), (x + 1, ey)], "k")
        else:
            c.dots([(x, ey), (x, ey + 1)], "k")
            c.put(x + 1, ey, "k" if P.side else "k")
    my = ey + 3
    if my < bottom and not P.side:
        c.dots([(cx - 1, my), (cx, my)], "k")
        if P.atk in (1, 2):
            c.dots([(cx - 1, my + 1), (cx, my + 1)], "F")


# ---- Beast: a horned, grey dire wolf -------------------------------------------------------

BEAST = ("G", "g", "K")
MANE = ("g", "K", "k")


def beast_head_side(c, P, hx, hy, bite):
    c.fill(line(hx + 1, hy + 1, hx - 2, hy - 3) | line(hx - 2, hy - 3, hx - 4, hy - 3), "bone_dim", "flat")
    c.fill(poly([(hx - 1, hy + 1), (hx, hy - 3), (hx + 2, hy)]), BEAST, "flat")   # ear
    c.fill(oval(hx - 1, hy, hx + 5, hy + 6), BEAST, "sphere")
    jaw = 2 if bite else 0
    c.fill(rect(hx + 4, hy + 2, hx + 8, hy + 4), BEAST, "vert")                      # snout
    c.fill(rect(hx + 3, hy + 5 + jaw, hx + 7, hy + 5 + jaw), ("G", "g", "g"), "flat")  # jaw
    if bite:
        c.dots([(hx + 4, hy + 5), (hx + 6, hy + 5), (hx + 5, hy + 6)], "W")
    else:
        c.dots([(hx + 5, hy + 5), (hx + 7, hy + 5)], "W")
    c.put(hx + 8, hy + 2, "k")
    c.put(hx + 3, hy + 2, "k" if P.hurt else "r")


@kind(name="Beast", shadow=(12, 16), icon=(9, 6), death="flip",
      note="A horned grey dire wolf on four legs with red eyes; the wilds and the snow peaks.")
def beast(c, P):
    cx, fy, b = P.cx, P.fy, P.bob
    crouch = {0: 1, 1: 2, 2: 0, 3: 0}.get(P.atk, 0)
    bite = P.atk == 2
    if P.side:
        ph = P.step
        # tail, far legs, body, near legs, head
        c.fill(line(cx - 7, 16 + b + crouch, cx - 11, 13 + b) | line(cx - 8, 17 + b + crouch, cx - 12, 14 + b),
               MANE, "flat")
        for (x, lift) in ((cx - 4, ph == 1), (cx + 5, ph == -1)):
            c.fill(rect(x, 20, x + 1, fy - 1 - lift), ("g", "K", "K"), "flat")
        c.fill(oval(cx - 8, 14 + b + crouch, cx + 5, 21 + b), BEAST, "sphere")
        c.fill(oval(cx - 6, 13 + b + crouch, cx + 3, 16 + b + crouch), MANE, "rim", ol=False)
        c.dots([(x, 20 + b) for x in range(cx - 5, cx + 3)], "G")
        for (x, lift) in ((cx - 6, ph == -1), (cx + 3, ph == 1)):
            dx = (1 if lift else 0)
            c.fill(rect(x + dx, 20, x + 1 + dx, fy - 1 - lift), BEAST, "cyl")
            c.fill(rect(x + dx, fy - 1 - lift, x + 2 + dx, fy - 1 - lift), "g", "flat", ol=False)
        beast_head_side(c, P, cx + 4, 9 + b + crouch * 2, bite)
        return
    # front and back views: the head over the shoulders, the front legs below
    fx = ((cx - 6, P.step == 1), (cx + 4, P.step == -1))
    if P.up:
        c.fill(oval(cx - 6, 13 + b, cx + 5, 22 + b), BEAST, "sphere")
        c.fill(oval(cx - 3, 13 + b, cx + 2, 20 + b), MANE, "rim", ol=False)
        c.fill(line(cx - 1, 20 + b, cx - 1, 24) | line(cx, 20 + b, cx, 24), MANE, "flat")  # tail
        for (x, lift) in fx:
            c.fill(rect(x, 20, x + 1, fy - 1 - lift), BEAST, "cyl")
        hy = 6 + b + crouch
        for s in (-1, 1):
            horn = line(cx - 3, hy + 3, cx - 6, hy) | line(cx - 6, hy, cx - 6, hy - 2)
            c.fill(horn if s < 0 else set(mirror_pts(P, horn)), "bone_dim", "flat")
        c.fill(oval(cx - 4, hy + 2, cx + 3, hy + 9), MANE, "sphere")
        for ear in ([(cx - 4, hy + 3), (cx - 3, hy), (cx - 1, hy + 2)],):
            c.fill(poly(ear), BEAST, "flat"); c.fill(poly(mirror_pts(P, ear)), BEAST, "flat")
        return
    c.fill(oval(cx - 7, 13 + b, cx + 6, 22 + b), BEAST, "sphere")                 # shoulders
    for (x, lift) in fx:
        c.fill(rect(x, 19, x + 1, fy - 1 - lift), BEAST, "cyl")
        c.fill(rect(x, fy - 1 - lift, x + 1, fy - 1 - lift), "g", "flat", ol=False)
    hy = 6 + b + crouch
    for s in (-1, 1):
        horn = line(cx - 3, hy + 3, cx - 6, hy) | line(cx - 6, hy, cx - 6, hy - 2)
        c.fill(horn if s < 0 else set(mirror_pts(P, horn)), "bone_dim", "flat")
    ear = [(cx - 5, hy + 4), (cx - 4, hy), (cx - 1, hy + 2)]
    c.fill(poly(ear), BEAST, "flat"); c.fill(poly(mirror_pts(P, ear)), BEAST, "flat")
    c.fill(oval(cx - 5, hy + 2, cx + 4, hy + 10), BEAST, "sphere")
    c.fill(oval(cx - 3, hy + 7, cx + 2, hy + 11 + (1 if bite else 0)), ("l", "G", "g"), "sphere")
    c.dots([(cx - 1, hy + 7), (cx, hy + 7)], "k")                                   # nose
    if bite:
        c.dots(rect(cx - 2, hy + 10, cx + 1, hy + 11), "5")
        c.dots([(cx - 2, hy + 10), (cx + 1, hy + 10), (cx - 1, hy + 12), (cx, hy + 12)], "W")
    else:
        c.dots([(cx - 2, hy + 10), (cx + 1, hy + 10)], "W")
    for x in (cx - 4, cx + 2):
        c.dots([(x, hy + 5), (x + 1, hy + 5)], "k" if P.hurt else "r")
    c.dots([(cx - 4, hy + 4), (cx + 3, hy + 4)], "K")


# ---- Owlbear --------------------------------------------------------------------------------

OWL_FUR = ("n", "N", "m")
OWL_FACE = ("W", "a", "A")


def owl_head(c, P, cx, top):
    for s in (-1, 1):                                                            # ear tufts
        tuft = [(cx - 7, top + 4), (cx - 8, top - 3), (cx - 3, top + 2)]
        if P.side:
            tuft = [(cx - 5, top + 4), (cx - 6, top - 3), (cx - 1, top + 2)]
            if s > 0:
                continue
        c.fill(poly(tuft if s < 0 else mirror_pts(P, tuft)), ("N", "m", "M"), "rim")
    if P.side:
        c.fill(oval(cx - 7, top, cx + 6, top + 13), OWL_FUR, "sphere")
        c.fill(oval(cx - 1, top + 2, cx + 7, top + 12), OWL_FACE, "sphere")
        c.fill(circle(cx + 3, top + 6, 1.6), ("y", "y", "O"), "flat")
        c.dots([(cx + 4, top + 6)] if not P.hurt else [(cx + 2, top + 6), (cx + 4, top + 6)], "k")
        beak = poly([(cx + 6, top + 7), (cx + 9, top + 9), (cx + 6, top + 11)])
        c.fill(beak, ("y", "Y", "O"), "vert")
        return
    c.fill(oval(cx - 8, top, cx + 7, top + 13), OWL_FUR, "sphere")
    if P.up:
        c.dots([(x, y) for (x, y) in oval(cx - 6, top + 3, cx + 5, top + 12) if (x + y) % 4 == 0], "m")
        return
    disc = oval(cx - 7, top + 2, cx - 0, top + 11) | oval(cx - 1, top + 2, cx + 6, top + 11)
    c.fill(disc, OWL_FACE, "sphere")
    c.dots(rect(cx - 1, top + 2, cx, top + 5), "A")
    for x0 in (cx - 6, cx + 2):
        c.fill(circle(x0 + 2, top + 6, 1.8), ("y", "y", "O"), "flat")
        if P.hurt:
            c.dots([(x0 + 1, top + 6), (x0 + 2, top + 6), (x0 + 3, top + 6)], "k")
        else:
            c.dots([(x0 + 2, top + 6), (x0 + 2, top + 7)], "k")
    c.fill(poly([(cx - 2, top + 8), (cx + 1, top + 8), (cx, top + 12), (cx - 1, top + 12)]),
           ("y", "Y", "O"), "cyl")


def owl_chest(c, P, x0, y0, x1, y1):
    if P.up:
        return
    cx = P.cx
    w = 4 if P.down else 3
    ox = 0 if P.down else 2
    chest = oval(cx - w + ox, y0 + 1, cx + w - 1 + ox, y1 - 1)
    c.fill(chest, ("a", "u", "U"), "sphere", ol=False)
    for (x, y) in chest:
        if (y - y0) % 3 == 0 and (x + y) % 2 == 0:
            c.put(x, y, "U")


@kind(name="Owlbear", size=48, shadow=(18, 18), icon=(16, 5),
      note="A bear with an owl's face: feather tufts, round yellow eyes, a hooked beak, claws.")
def owlbear(c, P):
    G = dict(hip=33, tt=21, tw=16, th=13, al=9, aw=4, head=owl_head, head_y=7,
             legs=("legs", OWL_FUR, ("m", "M", "M"), 4, 1), torso=OWL_FUR, torso_fn=owl_chest,
             arm=OWL_FUR, hand=("M", "M", "M"), weapon="claws", sc=1.5, side_tw=12, side_sx=2)
    biped(c, P, G)


# ---- Bulette: an armoured land shark ---------------------------------------------------------

PLATE = ("8", "7", "g")
BELLY = ("a", "A", "d")


@kind(name="Bulette", size=48, shadow=(22, 28), icon=(23, 18, "side"), death="flip",
      note="A burrowing land shark: blue-grey plates, a tall dorsal crest, a mouth full of teeth.")
def bulette(c, P):
    cx, fy, b = P.cx, P.fy, P.bob
    rear = {0: 2, 1: 3, 2: -1, 3: 0}.get(P.atk, 0)
    gape = P.atk in (1, 2)
    if P.side:
        st = P.step
        for x, lift in ((cx - 10, st == 1), (cx + 3, st == -1)):                # far legs
            c.fill(rect(x + 2, 34, x + 4, fy - 1 - lift), ("7", "g", "K"), "flat")
        fin = [(cx - 2, 22 + b - rear), (cx - 8, 10 + b - rear), (cx - 10, 12 + b - rear), (cx - 13, 23 + b)]
        c.fill(poly(fin), ("7", "g", "K"), "cyl")
        body = oval(cx - 17, 20 + b - rear, cx + 12, 37 + b, 2.3)
        c.fill(body, PLATE, "sphere")
        c.fill({(x, y) for (x, y) in body if y >= 33 + b}, BELLY, "vert", ol=False)
        for x in range(cx - 13, cx + 4, 5):                                         # plate seams
            c.dots([(x + (y - 20) // 4, y) for y in range(23 + b - rear, 32 + b)], "g")
        # the head end: a brow plate, a small eye, the jaws
        jy = 30 + b - (rear // 2)
        c.fill(oval(cx + 2, 22 + b - rear, cx + 11, 28 + b - rear), PLATE, "sphere")
        c.put(cx + 7, 26 + b - rear, "k" if P.hurt else "y")
        c.put(cx + 6, 26 + b - rear, "k")
        if gape:
            c.fill(poly([(cx + 3, jy), (cx + 14, jy - 4), (cx + 14, jy + 4)]), ("5", "5", "k"), "flat")
            c.dots([(x, jy - 3 + (cx + 14 - x) // 3) for x in range(cx + 5, cx + 14, 2)], "W")
            c.dots([(x, jy + 3 - (cx + 14 - x) // 3) for x in range(cx + 6, cx + 14, 2)], "W")
        else:
            c.dots(line(cx + 4, jy, cx + 12, jy - 1), "k")
            c.dots([(x, jy + 1) for x in range(cx + 5, cx + 12, 2)], "W")
        for x, lift in ((cx - 13, st == -1), (cx + 1, st == 1)):
            c.fill(rect(x, 33, x + 4, fy - 1 - lift), PLATE, "cyl")
            c.dots([(x + 4, fy - 1 - lift), (x + 5, fy - 1 - lift)], "w")       # claws
        if P.walking:
            puff(c, cx - 18, fy - 2 - (P.f % 2), 1.2, ("A", "d", "d"))
        return
    hx = {0: (cx - 10, P.step == 1), 1: (cx + 6, P.step == -1)}
    if P.up:
        c.fill(oval(cx - 12, 18 + b, cx + 11, 37 + b), PLATE, "sphere")
        for y in range(22 + b, 36 + b, 4):                                           # plate seams
            c.dots([(x, y + abs(x - cx) // 4) for x in range(cx - 9, cx + 9)], "g")
        c.fill(poly([(cx - 2, 32 + b), (cx - 1, 9 + b), (cx, 9 + b), (cx + 1, 32 + b)]), ("7", "g", "K"), "cyl")
        for x, lift in hx.values():
            c.fill(rect(x, 33, x + 3, fy - 1 - lift), PLATE, "cyl")
        c.fill(poly([(cx - 2, 36 + b), (cx + 1, 36 + b), (cx, 40)]), PLATE, "flat")
        return
    # from the front: the crest over a wide armoured face, the mouth across it
    c.fill(poly([(cx - 2, 20 + b - rear), (cx - 1, 6 + b - rear), (cx, 6 + b - rear), (cx + 1, 20 + b - rear)]),
           ("7", "g", "K"), "cyl")
    face = oval(cx - 13, 15 + b - rear, cx + 12, 37 + b, 2.4)
    c.fill(face, PLATE, "sphere")
    c.fill({(x, y) for (x, y) in face if y >= 34 + b}, BELLY, "vert", ol=False)
    for x0 in (cx - 9, cx + 5):
        c.fill(oval(x0, 18 + b - rear, x0 + 4, 22 + b - rear), PLATE, "sphere")
        c.put(x0 + 2, 22 + b - rear, "k" if P.hurt else "y")
    my = 27 + b - rear // 2
    mh = 5 if gape else 1
    c.fill(oval(cx - 9, my - mh // 2, cx + 8, my + mh // 2 + 1), ("5", "5", "k"), "flat")
    for x in range(cx - 8, cx + 8, 2):
        c.put(x, my - mh // 2, "W")
        c.put(x + 1, my + mh // 2 + 1, "W")
    for x, lift in hx.values():
        c.fill(rect(x, 34, x + 3, fy - 1 - lift), PLATE, "cyl")
        c.dots([(x, fy - 1 - lift), (x + 3, fy - 1 - lift)], "w")


# ---- Worm: a giant pink worm that tunnels, only its front out of a moving mound ----------

WORM = ("i", "I", "5")
DIRT = ("x", "X", "X")


@kind(name="Worm", shadow=(14, 14), icon=(8, 3), custom_death=True, lunge=False,
      note="A tunnelling worm: ringed pink segments out of a mound of earth, a round toothy maw.")
def worm(c, P):
    cx, fy = P.cx, P.fy
    n = 4
    sink = 0
    if P.anim == "death":
        sink = (0, 6, 12, 12)[P.f]
    sway = math.sin(P.f * math.pi / 2) * 2 if P.walking else (P.f % 2) * 0.7
    reach = {0: -2, 1: -3, 2: 3, 3: 1}.get(P.atk, 0)
    segs = []
    for i in range(n):
        t = i / (n - 1)
        x = cx + sway * t + (reach * t * t if P.side else 0)
        y = fy - 4 - i * 4 + sink - (int(reach * t) if P.down and P.atk >= 0 else 0)
        segs.append((x, y, 3.5 - t * 0.4))
    for i, (x, y, r) in enumerate(segs[:-1]):
        if y - r < fy - 1:
            s = {(px, py) for (px, py) in circle(x - 0.5, y, r) if py <= fy - 3}
            c.fill(s, WORM, "sphere")
    hx, hy, _ = segs[-1]
    hr = 4.5
    if hy - hr < fy - 2:
        head = {(px, py) for (px, py) in circle(hx - 0.5, hy - 2, hr) if py <= fy - 3}
        c.fill(head, WORM, "sphere")
        hcx, hcy = int(round(hx)), int(round(hy - 2))
        open_ = P.atk in (1, 2)
        if P.down and hcy + 2 < fy - 2:
            r = 2.5 if open_ else 1.6
            mouth = circle(hcx - 0.5, hcy + 1, r)
            c.add({p: "5" for p in mouth}, ol=True)
            for (px, py) in mouth:
                if any((px + dx, py + dy) not in mouth for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))) and (px + py) % 2 == 0:
                    c.put(px, py, "W")
        elif P.side:
            my = hcy + 1
            c.fill(poly([(hcx + 1, my), (hcx + 5, my - (2 if open_ else 1)), (hcx + 5, my + (2 if open_ else 1))]),
                   ("5", "5", "k"), "flat")
            c.dots([(hcx + 3, my - 1), (hcx + 4, my + 1)], "W")
        elif P.up:
            c.dots([(hcx - 2, hcy - 2), (hcx + 1, hcy - 1)], "i")
    # the mound it comes out of
    mound = {(x, y) for (x, y) in oval(cx - 8, fy - 6, cx + 7, fy + 2) if y <= fy - 1}
    c.fill(mound, ("N", "x", "X"), "sphere")
    for (x, y) in ((cx - 5, fy - 3), (cx + 2, fy - 4), (cx + 5, fy - 2), (cx - 2, fy - 2)):
        c.put(x, y, "X")
    if P.walking:
        c.put(cx - 9 - P.f % 2, fy - 2, "x"); c.put(cx + 8 + (P.f + 1) % 2, fy - 3, "x")


# ---- Beholder: a floating eye tyrant --------------------------------------------------------

ORB = ("i", "I", "5")
EYE = ("W", "w", "l")


def stalk(c, P, x0, y0, x1, y1, look=0):
    c.fill(line(x0, y0, x1, y1), ORB, "flat")
    c.fill(circle(x1 - 0.5, y1 - 1, 1.6), EYE, "sphere")
    if not P.up:
        c.put(x1 + look, y1 - 1, "k")


@kind(name="Beholder", size=48, shadow=(16, 16), icon=(16, 8), custom_death=True,
      note="A hovering orb with one great eye, a fanged grin and eyes on stalks; dungeon boss.")
def beholder(c, P):
    cx, fy = P.cx, P.fy
    dead = P.anim == "death"
    h = 1 if dead and P.f >= 2 else hover(P, 12 if not dead else 6)
    r = 10
    cy = fy - r - 1 - h
    wig = (P.f % 2) * 2 - 1
    squash = 2 if dead and P.f >= 2 else 0
    tops = [(-8, -4, -12, -13), (-4, -9, -6, -16), (3, -9, 5, -16), (7, -4, 11, -13), (0, -10, 0, -18)]
    if P.side:
        tops = [(-7, -6, -12, -14), (-3, -9, -6, -17), (2, -9, 4, -17), (5, -6, 9, -14)]
    for i, (sx, sy, ex, ey) in enumerate(tops):
        droop = 6 if squash else 0
        stalk(c, P, cx + sx, cy + sy, cx + ex + (wig if i % 2 else -wig), cy + ey + droop + (P.f + i) % 2,
              look=1 if P.side else 0)
    body = oval(cx - r, cy - r + squash, cx + r - 1, cy + r - 1)
    c.fill(body, ORB, "sphere")
    if P.up:
        c.dots([(cx - 3, cy - 2), (cx + 2, cy + 1), (cx - 1, cy + 4), (cx + 4, cy - 4)], "I")
        return
    ex = cx + (4 if P.side else 0)
    ew = 3 if P.side else 5
    closed = dead and P.f >= 1 or P.hurt
    eye = oval(ex - ew, cy - 7, ex + ew - 1, cy + 1)
    if closed:
        c.fill(eye, ORB, "sphere")
        c.dots(line(ex - ew + 1, cy - 3, ex + ew - 2, cy - 3), "k")
    else:
        c.fill(eye, EYE, "sphere")
        wide = P.atk in (1, 2)
        c.fill(circle(ex - 0.5 + (1 if P.side else 0), cy - 3, 2.2 if wide else 1.8), ("e", "E", "f"), "sphere", ol=False)
        c.dots([(ex - 1 + (1 if P.side else 0), cy - 4), (ex - 1 + (1 if P.side else 0), cy - 3)], "k")
        c.put(ex - 1, cy - 5, "W")
    my = cy + 4
    mx0, mx1 = (cx + 1, cx + 9) if P.side else (cx - 6, cx + 5)
    gape = 3 if P.atk == 2 else 1
    c.fill(rect(mx0, my, mx1, my + gape), ("5", "5", "k"), "flat")
    for x in range(mx0, mx1 + 1, 2):
        c.put(x, my, "W"); c.put(x + 1, my + gape, "W")
    if P.atk == 2:
        fx, fyy = P.fwd()
        if P.side:
            for i in range(ex + ew + 1, 48):
                c.put(i, cy - 3, "W"); c.put(i, cy - 4, "y"); c.put(i, cy - 2, "y")
        else:
            for i in range(my + gape + 2, 48):
                c.put(cx - 1, i, "W"); c.put(cx, i, "W"); c.put(cx - 2, i, "y"); c.put(cx + 1, i, "y")
