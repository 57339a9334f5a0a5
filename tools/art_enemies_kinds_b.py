# Enemy kinds, part B: beasts and creatures (Bat, Slime, Beast, Owlbear, Bulette, Worm,
# Serpent, Lizard, Medusa, Pixie, Beholder, Satyr).
# Each function draws one frame of a Pose onto a Canvas (see tools/art_enemies_body.py).

import math

from art_enemies_body import *

KINDS = []


def kind(**kw):
    def reg(fn):
        KINDS.append(Kind(kw.pop("name"), fn, **kw))
        return fn
    return reg


def mirror_pts(P, pts):
    return [(2 * P.cx - 1 - x, y) for (x, y) in pts]


def hover(P, base):
    """A flyer's height above the ground, bobbing."""
    if P.anim == "walk":
        bob = (0, -1, -2, -1)[P.f % 4]
    elif P.anim == "idle":
        bob = (0, -1)[P.f % 2]
    elif P.anim == "attack":
        bob = (-2, -3, 1, 0)[P.f % 4]
    else:
        bob = 0
    return int(round(base * P.alt)) - bob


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


# ---- Serpent: a golden desert cobra, hood spread --------------------------------------------

SNAKE = ("y", "Y", "O")
SNAKE_DARK = ("O", "m", "M")


@kind(name="Serpent", shadow=(14, 16), icon=(8, 4), custom_death=True,
      note="A golden cobra with brown diamonds, coiled with its hood spread; the desert.")
def serpent(c, P):
    cx, fy = P.cx, P.fy
    sl = (0, 1, 0, -1)[P.f % 4] if P.walking else 0
    reach = {0: -2, 1: -3, 2: 3, 3: 1}.get(P.atk, 0)
    if P.anim == "death" and P.f >= 2:
        body = set()
        for i in range(-10, 10):
            y = fy - 3 + int(round(math.sin(i / 3) * 1.5))
            body |= {(cx + i, y), (cx + i, y + 1)}
        c.fill(body, SNAKE, "vert")
        c.fill(oval(cx + 9, fy - 5, cx + 13, fy - 2), SNAKE, "sphere")
        c.dots([(cx + 11, fy - 4)], "k")
        for i in range(-8, 8, 4):
            c.put(cx + i, fy - 3 + int(round(math.sin(i / 3) * 1.5)), "m")
        return
    droop = 6 if P.anim == "death" else 0
    # the coils on the ground
    c.fill({(x, y) for (x, y) in oval(cx - 8 + sl, fy - 6, cx + 7 + sl, fy + 1) if y <= fy - 1}, SNAKE, "sphere")
    c.fill({(x, y) for (x, y) in oval(cx - 6 - sl, fy - 9, cx + 4 - sl, fy - 2) if y <= fy - 3}, SNAKE, "sphere")
    for x in range(cx - 6, cx + 7, 4):
        c.dots([(x + sl, fy - 3), (x + sl - 1, fy - 2), (x + sl + 1, fy - 2), (x + sl, fy - 1)], "m")
    for x in range(cx - 4, cx + 3, 4):
        c.dots([(x - sl, fy - 6), (x - sl - 1, fy - 5), (x - sl + 1, fy - 5)], "m")
    hx = cx + (reach if P.side else 0)
    hy = 6 + droop + (reach if P.down else -reach if P.up else 0) // 2
    if P.side:
        neck = polyline([(cx - 2, fy - 6), (cx - 3, hy + 12), (hx - 1, hy + 8), (hx + 1, hy + 4)], 2)
        neck |= polyline([(cx - 1, fy - 6), (cx - 2, hy + 12), (hx, hy + 8), (hx + 2, hy + 4)], 2)
        c.fill(neck, SNAKE, "cyl")
        c.fill(oval(hx - 4, hy + 3, hx, hy + 12), SNAKE_DARK, "cyl")                    # hood edge
        c.dots([(x + 2, y) for (x, y) in neck if (x + 3, y) not in neck and y > hy + 6 and y % 2], "a")
        c.fill(oval(hx - 1, hy + 1, hx + 7, hy + 5), SNAKE, "sphere")
        c.dots([(hx, hy + 1), (hx + 1, hy + 1), (hx + 2, hy + 1)], "O")
        c.put(hx + 4, hy + 2, "k" if P.hurt else "r")
        if P.atk == 2:
            c.fill(poly([(hx + 5, hy + 4), (hx + 9, hy + 2), (hx + 9, hy + 6)]), ("5", "5", "k"), "flat")
            c.dots([(hx + 7, hy + 3), (hx + 7, hy + 5)], "W")
        elif P.f % 2 == 0 and P.anim in ("idle", "walk"):
            c.dots([(hx + 8, hy + 4), (hx + 9, hy + 3), (hx + 9, hy + 5)], "r")        # tongue
        return
    neck = rect(cx - 2, hy + 9, cx + 1, fy - 6)
    c.fill(neck, SNAKE, "cyl")
    if P.down:
        c.dots([(x, y) for y in range(hy + 13, fy - 6, 2) for x in (cx - 1, cx)], "a")  # belly scales
    hood = poly([(cx - 2, hy + 13), (cx - 6, hy + 9), (cx - 6, hy + 5), (cx - 4, hy + 3), (cx + 3, hy + 3),
                 (cx + 5, hy + 5), (cx + 5, hy + 9), (cx + 1, hy + 13)])
    c.fill(hood, SNAKE_DARK, "sphere")
    if P.down:
        inner = poly([(cx - 1, hy + 12), (cx - 4, hy + 9), (cx - 4, hy + 6), (cx + 3, hy + 6), (cx + 3, hy + 9),
                       (cx, hy + 12)])
        c.fill(inner, ("a", "y", "Y"), "vert", ol=False)
        c.dots([(x, y) for (x, y) in inner if y % 2 == 0 and abs(x - cx + 0.5) < 2], "Y")
    else:
        for x in (cx - 4, cx + 2):                                                 # the spectacle marks
            c.dots([(x, hy + 7), (x + 1, hy + 7), (x, hy + 8), (x + 1, hy + 8)], "y")
            c.put(x + (1 if x < cx else 0), hy + 8, "m")
    head = oval(cx - 4, hy, cx + 3, hy + 4, 2.4) | rect(cx - 2, hy + 4, cx + 1, hy + 5)
    c.fill(head, SNAKE, "sphere")
    c.dots([(cx - 2, hy + 1), (cx - 1, hy + 1), (cx, hy + 1), (cx + 1, hy + 1), (cx - 1, hy + 2), (cx, hy + 2)], "O")
    if P.down:
        for x in (cx - 4, cx + 3):
            c.dots([(x, hy + 2)], "k" if P.hurt else "r")
        c.dots([(cx - 1, hy + 5), (cx, hy + 5)], "O")
        if P.atk == 2:
            c.dots(rect(cx - 2, hy + 5, cx + 1, hy + 7), "5")
            c.dots([(cx - 2, hy + 5), (cx + 1, hy + 5)], "W")
        elif P.f % 2 == 0 and P.anim in ("idle", "walk"):
            c.dots([(cx - 1, hy + 6), (cx - 1, hy + 7), (cx - 2, hy + 8), (cx, hy + 8)], "r")


# ---- Lizard: a lizardfolk spearman -----------------------------------------------------------

LIZ = ("e", "E", "f")


def lizard_head(c, P, cx, top):
    if P.side:
        c.fill(oval(cx - 4, top + 1, cx + 2, top + 9), LIZ, "sphere")
        c.fill(rect(cx + 1, top + 4, cx + 6, top + 8), LIZ, "vert")
        c.dots(line(cx + 1, top + 7, cx + 6, top + 7), "f")
        c.put(cx + 6, top + 5, "k")
        c.dots([(cx, top + 3), (cx + 1, top + 3)], "y"); c.put(cx + 1, top + 3, "k")
        for i, x in enumerate(range(cx - 5, cx + 1, 2)):
            c.fill({(x, top + i % 2), (x, top - 1 + i % 2)}, ("o", "o", "O"), "flat")
        return
    for x in range(cx - 3, cx + 3, 2):                                            # crest
        c.fill({(x, top - 1), (x, top), (x + 1, top)}, ("o", "o", "O"), "flat")
    c.fill(oval(cx - 5, top + 1, cx + 4, top + 10), LIZ, "sphere")
    if P.up:
        c.dots([(cx - 1, top + 3), (cx, top + 5), (cx - 1, top + 7)], "f")
        return
    c.fill(oval(cx - 3, top + 5, cx + 2, top + 11), LIZ, "sphere")              # snout
    for x in (cx - 5, cx + 3):
        c.dots([(x, top + 4), (x + 1, top + 4), (x, top + 5), (x + 1, top + 5)], "y")
        c.put(x + (1 if x < cx else 0), top + 4, "k"); c.put(x + (1 if x < cx else 0), top + 5, "k")
    c.dots([(cx - 1, top + 7), (cx, top + 7)], "F")
    c.dots(line(cx - 2, top + 9, cx + 1, top + 9), "f")


def lizard_belly(c, P, x0, y0, x1, y1):
    if P.up:
        c.dots([(P.cx - 1, y) for y in range(y0, y1 + 1, 2)], "o")
        return
    if P.down:
        c.dots(rect(P.cx - 2, y0 + 1, P.cx + 1, y1 - 2), "a")
        c.dots([(P.cx - 2, y0 + 2), (P.cx + 1, y0 + 3)], "A")
    c.dots(rect(x0 + 1, y1 - 1, x1 - 1, y1), "N")                                # belt
    c.dots(rect(P.cx - 1 if P.down else x1 - 2, y1, P.cx if P.down else x1 - 1, y1 + 1), "m")


def lizard_tail(c, P, G, b):
    cx, fy = P.cx, P.fy
    wag = (0, 1, 0, -1)[P.f % 4] if P.walking else 0
    if P.side:
        t = line(cx - 2, 20, cx - 7, 23 + wag // 2) | line(cx - 7, 23, cx - 10, 22 + wag) | line(cx - 2, 21, cx - 7, 24)
        c.fill(t, LIZ, "vert")
    elif P.down:
        t = line(cx + 2, 22, cx + 6, 24) | line(cx + 6, 24, cx + 9 + wag, 23) | line(cx + 2, 23, cx + 6, 25)
        c.fill(t, LIZ, "vert")


def lizard_tail_up(c, P, G, b):
    if P.up:
        cx, fy = P.cx, P.fy
        wag = (0, 1, 0, -1)[P.f % 4] if P.walking else 0
        t = rect(cx - 1, 20, cx, 24) | line(cx - 1, 24, cx - 1 + wag, 27) | line(cx, 24, cx + wag, 27)
        c.fill(t, LIZ, "cyl")


@kind(name="Lizard", shadow=(10, 10), icon=(8, 3),
      note="A green lizardfolk spearman with an orange crest and a tail; swamps and islands.")
def lizard(c, P):
    G = dict(hip=21, tt=16, tw=8, th=6, al=5, aw=2, head=lizard_head, head_y=5,
             legs=("legs", LIZ, "f", 2, 1), torso=LIZ, torso_fn=lizard_belly, arm=LIZ,
             hand=LIZ, weapon="spear", wlen=13, wm=dict(shaft="wood", tip="stone"),
             back=lizard_tail, front=lizard_tail_up, side_tw=6)
    biped(c, P, G)


# ---- Medusa: snake hair, a teal serpent's tail, a petrifying stare -------------------------

MED_SKIN = ("b", "Z", "t")
MED_TAIL = ("Z", "t", "T")
HAIR_SNAKE = ("e", "E", "f")


def medusa_head(c, P, cx, top):
    spots = [(-7, 3), (-6, -1), (-3, -3), (1, -3), (4, -1), (5, 3), (-7, 7), (5, 7)]
    wig = P.f % 2
    if P.side:
        spots = [(-7, 2), (-5, -2), (-1, -3), (2, -2), (-7, 6), (-4, 8)]
    for i, (dx, dy) in enumerate(spots):
        y = top + dy + (wig if i % 2 else 0)
        c.fill(oval(cx + dx, y, cx + dx + 2, y + 2), HAIR_SNAKE, "sphere")
        if not P.up:
            c.put(cx + dx + (2 if dx >= 0 else 0), y + 1, "k")
    if P.side:
        c.fill(oval(cx - 4, top, cx + 3, top + 9), MED_SKIN, "sphere")
        c.fill(oval(cx - 5, top - 1, cx + 1, top + 6), HAIR_SNAKE, "sphere")
        c.put(cx + 2, top + 5, "k" if P.hurt else ("W" if P.atk in (1, 2) else "y"))
        c.put(cx + 2, top + 8, "R")
        return
    c.fill(oval(cx - 5, top, cx + 4, top + 9), MED_SKIN, "sphere")
    c.fill(oval(cx - 5, top - 1, cx + 4, top + 3 if P.down else top + 9), HAIR_SNAKE, "sphere", ol=not P.down)
    if P.down:
        for x in (cx - 3, cx + 2):
            if P.hurt:
                c.put(x, top + 5, "k")
            else:
                c.put(x, top + 5, "W" if P.atk in (1, 2) else "y")
                c.put(x, top + 6, "k")
        c.dots([(cx - 1, top + 8), (cx, top + 8)], "R")


def medusa_tail(c, P, G):
    cx, fy, b = P.cx, P.fy, P.bob
    sl = (0, 1, 0, -1)[P.f % 4] if P.walking else 0
    coil = {(x, y) for (x, y) in oval(cx - 7 + sl, fy - 6, cx + 6 + sl, fy + 1) if y <= fy - 1}
    tip = line(cx + 6 + sl, fy - 2, cx + 10 + sl, fy - 4) | line(cx + 10 + sl, fy - 4, cx + 11, fy - 6)
    if P.side:
        tip = line(cx - 7 + sl, fy - 2, cx - 11, fy - 3) | line(cx - 11, fy - 3, cx - 12, fy - 5)
    c.fill(tip, MED_TAIL, "flat")
    c.fill(coil, MED_TAIL, "sphere")
    waist = rect(cx - 3, G["tt"] + G["th"] - 2 + b, cx + 2, fy - 5)
    c.fill(waist, MED_TAIL, "cyl")
    if not P.up:
        c.dots([(x, fy - 3) for x in range(cx - 4 + sl, cx + 4 + sl, 2)], "a")


def medusa_top(c, P, x0, y0, x1, y1):
    c.dots(rect(x0 + 1, y0 + 2, x1 - 1, y0 + 3), "Y")
    if P.down:
        c.dots([(P.cx - 1, y0 + 2), (P.cx, y0 + 3)], "y")


def medusa_gaze(c, P, G, b):
    cx = P.cx
    ey = G["head_y"] + 5 + b
    if P.atk == 1:
        for x in ((cx - 3, cx + 2) if P.down else (cx + 2,) if P.side else ()):
            sparkle(c, x, ey, "W", big=True)
    if P.atk == 2:
        if P.side:
            for i in range(4, 14):
                for dy in range(-(i // 4), i // 4 + 1):
                    if c.get(cx + i, ey + dy) in (".", "~"):
                        c.put(cx + i, ey + dy, "y" if abs(dy) == i // 4 else "W")
        elif P.down:
            for i in range(3, 12):
                for dx in range(-(i // 3), i // 3 + 1):
                    x, y = cx + dx, ey + i
                    if c.get(x, y) in (".", "~"):
                        c.put(x, y, "y" if abs(dx) == i // 3 else "W")


@kind(name="Medusa", shadow=(14, 14), icon=(8, 2),
      note="A gorgon: hair of green snakes, a teal serpent's tail, a stare that flares white.")
def medusa(c, P):
    G = dict(hip=21, tt=14, tw=8, th=6, al=5, aw=2, head=medusa_head, head_y=4,
             legs=("fn", medusa_tail), torso=MED_SKIN, torso_fn=medusa_top, arm=MED_SKIN,
             hand=MED_SKIN, weapon=None, front=medusa_gaze, side_tw=6, no_swipe=True)
    biped(c, P, G)


# ---- Pixie: a tiny winged fairy, sparkling ------------------------------------------------

WING = ("b", "b", "B")


def pixie_wings(c, P, cx, cy, open_):
    for s in (-1, 1):
        if open_:
            up = oval(cx - 8, cy - 8, cx - 2, cy - 2)
            lo = oval(cx - 6, cy - 2, cx - 2, cy + 2)
        else:
            up = oval(cx - 5, cy - 9, cx - 2, cy - 2)
            lo = oval(cx - 4, cy - 2, cx - 2, cy + 1)
        for w in (up, lo):
            if s > 0:
                w = set(mirror_pts(P, w))
            px = shade(w, WING, "sphere")
            for (x, y) in w:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if (x + dx, y + dy) not in w and c.get(x + dx, y + dy) in (".", "~"):
                        c.put(x + dx, y + dy, "q")
            c.add(px, ol=False)


@kind(name="Pixie", shadow=(6, 6), icon=(8, 1), custom_death=True,
      note="A tiny fairy with pink hair and glassy wings, trailing sparkles; the island woods.")
def pixie(c, P):
    cx, fy = P.cx, P.fy
    dead = P.anim == "death"
    h = hover(P, 10)
    cy = fy - 4 - h
    if dead and P.f >= 2:
        for i, (dx, dy) in enumerate(((-6, -3), (5, -5), (-3, -9), (3, 1), (0, -6), (7, 0), (-7, 2))):
            sparkle(c, cx + dx, cy + dy + (P.f - 2) * 2, "y" if i % 2 else "W", big=i < 4)
        c.fill(circle(cx - 0.5, cy - 2, 1.5), ("W", "i", "I"), "sphere", ol=False)
        return
    flap = P.f % 2 == 0
    pixie_wings(c, P, cx, cy - 2, flap or P.anim == "hurt")
    # dress, legs, arms, head with pink hair
    c.dots([(cx - 1, cy + 4), (cx, cy + 5)], "s")
    c.fill(poly([(cx - 2, cy - 1), (cx + 1, cy - 1), (cx + 2, cy + 3), (cx - 3, cy + 3)]), "leaf", "cyl")
    raise_ = P.atk in (0, 1)
    for x in (cx - 3, cx + 2):
        c.fill({(x, cy - (2 if raise_ else 0)), (x, cy + (0 if raise_ else 1))}, "skin", "flat")
    top = cy - 8
    c.fill(oval(cx - 3, top, cx + 2, top + 6), "skin", "sphere")
    if P.up:
        c.fill(oval(cx - 4, top - 1, cx + 3, top + 6), ("i", "I", "R"), "sphere")
    elif P.side:
        c.fill(oval(cx - 4, top - 1, cx + 1, top + 5), ("i", "I", "R"), "sphere")
        c.put(cx + 1, top + 3, "k")
    else:
        c.fill(oval(cx - 4, top - 1, cx + 3, top + 2), ("i", "I", "R"), "sphere", ol=False)
        c.dots([(cx - 4, top + 3), (cx + 3, top + 3), (cx - 4, top + 4), (cx + 3, top + 4)], "I")
        c.dots([(cx - 2, top + 3), (cx + 1, top + 3)], "k" if not P.hurt else "I")
    # the glitter trail and the bolt of the attack
    for i, (dx, dy) in enumerate(((-3, 7), (2, 9), (0, 12))):
        if (i + P.f) % 3 != 0:
            c.put(cx + dx, cy + dy - 4, "y" if i % 2 else "W")
    if P.atk in (1, 2):
        fx, fyy = P.fwd()
        sx, sy = cx + fx * (4 if P.atk == 1 else 8), cy + fyy * (4 if P.atk == 1 else 8) - 2
        sparkle(c, sx, sy, "y", big=True)
        if P.atk == 2:
            sparkle(c, sx - fx * 3 + 2 * fyy, sy - fyy * 3, "W")
            sparkle(c, sx - fx * 2 - 2 * fyy, sy - fyy * 2 + fx, "y")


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


# ---- Satyr: goat legs, curled horns, a cudgel ------------------------------------------------

GOAT = ("h", "H", "M")


def satyr_head(c, P, cx, top):
    if P.side:
        c.fill(oval(cx - 4, top, cx + 3, top + 9), "skin", "sphere")
        c.fill(oval(cx - 5, top - 1, cx + 1, top + 6), GOAT, "sphere")
        c.fill(line(cx - 2, top + 1, cx - 5, top - 2) | line(cx - 5, top - 2, cx - 6, top + 1), "cloth", "flat")
        c.put(cx + 2, top + 4, "k" if P.hurt else "k")
        c.dots([(cx + 2, top + 9), (cx + 2, top + 10), (cx + 1, top + 9)], "H")    # goatee
        c.put(cx - 1, top + 5, "s")
        return
    for s in (-1, 1):                                                           # curled horns
        horn = line(cx - 3, top + 1, cx - 6, top - 2) | line(cx - 6, top - 2, cx - 7, top + 1) | {(cx - 6, top + 2)}
        c.fill(horn if s < 0 else set(mirror_pts(P, horn)), "cloth", "flat")
    c.fill(oval(cx - 5, top, cx + 4, top + 9), "skin", "sphere")
    if P.up:
        c.fill(oval(cx - 5, top - 1, cx + 4, top + 7), GOAT, "sphere")
        return
    c.fill(oval(cx - 5, top - 1, cx + 4, top + 3), GOAT, "sphere", ol=False)
    c.dots([(cx - 5, top + 3), (cx + 4, top + 3)], "H")
    for x in (cx - 6, cx + 5):                                                  # pointed ears
        c.put(x, top + 4, "S")
    if P.hurt:
        c.dots([(cx - 3, top + 5), (cx + 2, top + 5)], "k")
    else:
        c.dots([(cx - 3, top + 5), (cx - 3, top + 6), (cx + 2, top + 5), (cx + 2, top + 6)], "k")
    c.dots([(cx - 1, top + 8), (cx, top + 8)], "z")
    c.dots([(cx - 1, top + 10), (cx, top + 10), (cx - 1, top + 11)], "H")


def satyr_fur(c, P, x0, y0, x1, y1):
    c.fill({(x, y) for x in range(x0, x1 + 1) for y in range(y1 - 1, y1 + 1)}, GOAT, "flat", ol=False)
    if not P.up:
        c.dots([(x, y1 - 1) for x in range(x0, x1 + 1, 2)], "h")


@kind(name="Satyr", shadow=(10, 10), icon=(8, 2),
      note="Goat legs and curled horns, a goatee and a knotted wooden cudgel; island woods.")
def satyr(c, P):
    G = dict(hip=21, tt=16, tw=8, th=6, al=5, aw=2, head=satyr_head, head_y=5,
             legs=("legs", GOAT, "k", 2, 1), torso="skin", torso_fn=satyr_fur, arm="skin",
             hand="skin", weapon="club", wlen=8, wm=dict(club="wood"), side_tw=6)
    biped(c, P, G)
