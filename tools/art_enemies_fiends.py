# Enemy kinds: fiends and genies (Imp, Demon, Efreet, Djinn).
# Each function draws one frame of a Pose onto a Canvas (see tools/art_enemies_body.py).

import math

from art_enemies_body import *


# ---- Imp: a small red devil with a pitchfork -------------------------------------------------

IMP = ("o", "r", "R")
WINGM = ("R", "5", "k")


def imp_head(c, P, cx, top):
    for s in (-1, 1):
        horn = line(cx - 3, top + 1, cx - 4, top - 2)
        if P.side and s > 0:
            continue
        if P.side:
            horn = line(cx - 1, top + 1, cx - 3, top - 2)
        c.fill(horn if s < 0 else mirror_set(P, horn), "bone", "flat")
    c.fill(oval(cx - 4, top, cx + 3, top + 7), IMP, "sphere")
    if P.up:
        return
    if P.side:
        c.dots([(cx + 1, top + 3), (cx + 2, top + 3)], "y" if not P.hurt else "k")
        c.put(cx + 2, top + 3, "k")
        c.dots([(cx + 1, top + 6), (cx + 2, top + 6)], "W")
        c.put(cx - 2, top + 3, "R")
        return
    for x in (cx - 5, cx + 4):                                                 # ears
        c.put(x, top + 3, "r")
    if P.hurt:
        c.dots([(cx - 2, top + 3), (cx + 1, top + 3)], "k")
    else:
        c.dots([(cx - 3, top + 3), (cx + 2, top + 3)], "y")
        c.dots([(cx - 2, top + 3), (cx + 1, top + 3)], "k")
    c.dots([(cx - 2, top + 5), (cx - 1, top + 6), (cx, top + 6), (cx + 1, top + 5)], "k")
    c.dots([(cx - 1, top + 5)], "W")


def imp_back(c, P, G, b):
    cx, fy = P.cx, P.fy
    tt = G["tt"] + b
    fl = flap_of(P)
    wing = [(cx - 2, tt), (cx - 6, tt - 5 + fl * 2), (cx - 8, tt - 3 + fl * 2), (cx - 7, tt + 1 + fl),
            (cx - 5, tt + 1), (cx - 3, tt + 3)]
    if P.side:
        c.fill(poly([(x + 3, y) for (x, y) in wing]), WINGM, "rim")
    else:
        c.fill(poly(wing), WINGM, "rim"); c.fill(poly(mirror_pts(P, wing)), WINGM, "rim")
    wag = P.f % 2
    if P.side:
        tail = polyline([(cx - 1, 21), (cx - 5, 23), (cx - 7, 21 - wag)])
        tip = (cx - 7, 20 - wag)
    else:
        tail = polyline([(cx + 1, 21), (cx + 5, 23), (cx + 6, 19 - wag)])
        tip = (cx + 6, 18 - wag)
    c.fill(tail, IMP, "flat")
    c.fill({tip, (tip[0] - 1, tip[1] + 1), (tip[0] + 1, tip[1] + 1), (tip[0], tip[1] - 1)}, IMP, "flat")


@kind(name="Imp", shadow=(8, 8), icon=(8, 6),
      note="A small red devil: bat wings, a spade-tipped tail, a pitchfork; hops as it runs.")
def imp(c, P):
    G = dict(hip=22, tt=18, tw=6, th=4, al=3, aw=1, head=imp_head, head_y=10,
             legs=("legs", IMP, "k", 1, 1), torso=IMP, arm=IMP, hand=IMP, weapon="spear", wlen=11,
             wm=dict(shaft="fur_dark", tip="iron", back=2), back=imp_back, side_tw=4)
    hop = (0, -2, 0, -1)[P.f % 4] if P.walking else 0
    shifted_draw(c, hop, lambda cc: biped(cc, P, G))


# ---- Demon: a big horned, winged fiend -----------------------------------------------------

DEMON = ("r", "R", "5")


def demon_head(c, P, cx, top):
    for s in (-1, 1):
        horn = polyline([(cx - 4, top + 2), (cx - 8, top), (cx - 10, top - 4), (cx - 9, top - 8)], 2)
        if P.side:
            if s > 0:
                continue
            horn = polyline([(cx - 1, top + 1), (cx - 4, top - 3), (cx - 8, top - 4), (cx - 10, top - 2)], 2)
        c.fill(horn if s < 0 else mirror_set(P, horn), "bone_dim", "rim")
    c.fill(oval(cx - 6, top, cx + 5, top + 11), DEMON, "sphere")
    if P.up:
        return
    if P.side:
        c.fill(rect(cx + 3, top + 6, cx + 7, top + 10), DEMON, "vert")
        c.dots([(cx + 3, top + 4), (cx + 4, top + 4)], "y" if not P.hurt else "k")
        c.dots(line(cx + 2, top + 3, cx + 5, top + 3), "k")
        c.dots([(cx + 4, top + 9), (cx + 6, top + 9)], "W")
        c.put(cx - 2, top + 5, "5")
        return
    for x0, x1 in ((cx - 5, cx - 2), (cx + 1, cx + 4)):
        c.dots(line(x0, top + 4 + (0 if x0 < cx else 1), x1, top + 5 - (0 if x0 < cx else 1)), "k")
        if not P.hurt:
            c.dots([(x0 + 1, top + 6), (x0 + 2, top + 6)], "y")
        else:
            c.dots([(x0 + 1, top + 6), (x0 + 2, top + 6)], "k")
    c.dots(rect(cx - 3, top + 9, cx + 2, top + 9), "k")
    c.dots([(cx - 3, top + 8), (cx + 2, top + 8), (cx - 2, top + 10), (cx + 1, top + 10)], "W")


def demon_wings(c, P, G, b):
    cx = P.cx
    tt = G["tt"] + b
    fl = flap_of(P) * 3 - 3
    wing = [(cx - 5, tt + 2), (cx - 11, tt - 8 + fl), (cx - 21, tt - 10 + fl), (cx - 22, tt - 2 + fl),
            (cx - 19, tt + 1 + fl // 2), (cx - 17, tt + 6), (cx - 13, tt + 4), (cx - 10, tt + 9), (cx - 6, tt + 7)]
    if P.side:
        wing = [(x + 6, y) for (x, y) in wing]
        c.fill(poly(wing), ("5", "k", "k"), "flat")
        c.dots(line(wing[0][0], wing[0][1], wing[2][0], wing[2][1]), "K")
        return
    for w in (wing, mirror_pts(P, wing)):
        c.fill(poly(w), ("R", "5", "k"), "rim")
        c.dots(line(w[0][0], w[0][1], w[2][0], w[2][1]), "K")
        c.dots(line(w[1][0], w[1][1], w[4][0], w[4][1]), "k")
        c.dots(line(w[1][0], w[1][1], w[6][0], w[6][1]), "k")


def demon_chest(c, P, x0, y0, x1, y1):
    if P.down:
        cx = P.cx
        c.dots(rect(cx - 1, y0 + 4, cx, y1 - 1), "5")
        c.dots([(cx - 3, y0 + 5), (cx - 2, y0 + 5), (cx + 1, y0 + 5), (cx + 2, y0 + 5),
                (cx - 3, y0 + 8), (cx - 2, y0 + 8), (cx + 1, y0 + 8), (cx + 2, y0 + 8)], "5")
        c.dots(rect(x0 + 2, y1 - 1, x1 - 2, y1), "k")
    elif P.up:
        c.dots([(P.cx - 1, y) for y in range(y0 + 1, y1)], "5")


@kind(name="Demon", size=48, shadow=(18, 16), icon=(16, 6),
      note="A great red fiend with ram horns, torn bat wings, burning eyes and claws; boss.")
def demon(c, P):
    G = dict(hip=33, tt=22, tw=14, th=12, al=9, aw=4, head=demon_head, head_y=9,
             legs=("legs", DEMON, "k", 4, 1), torso=DEMON, torso_fn=demon_chest, arm=DEMON,
             hand=("5", "5", "k"), weapon="claws", sc=1.5, back=demon_wings, side_tw=10, side_sx=1)
    biped(c, P, G)


# ---- Efreet: a fire genie on a tail of flame -----------------------------------------------

EFREET = ("o", "r", "R")


def efreet_head(c, P, cx, top):
    fl = P.f % 2
    if not P.up or True:
        for i, (dx, hh) in enumerate(((-3, 5), (-1, 7), (1, 6), (3, 4))):
            if P.side:
                dx -= 1
            flame(c, cx + dx, top + 2, hh + ((i + fl) % 2), w=3, tip_dx=-1 if P.side else (i % 2) - 0.5)
    c.fill(oval(cx - 4, top + 1, cx + 3, top + 9), EFREET, "sphere")
    if P.up:
        return
    if P.side:
        c.dots([(cx + 1, top + 4), (cx + 2, top + 4)], "y" if not P.hurt else "k")
        c.put(cx - 1, top + 5, "R")
        c.put(cx - 1, top + 6, "y")                                               # earring
        c.dots([(cx + 2, top + 8), (cx + 3, top + 8), (cx + 3, top + 9)], "k")     # goatee
        return
    if P.hurt:
        c.dots([(cx - 3, top + 5), (cx + 2, top + 5)], "k")
    else:
        c.dots([(cx - 3, top + 5), (cx - 2, top + 5), (cx + 1, top + 5), (cx + 2, top + 5)], "y")
        c.dots(line(cx - 3, top + 4, cx - 2, top + 4) | line(cx + 1, top + 4, cx + 2, top + 4), "k")
    for x in (cx - 5, cx + 4):
        c.put(x, top + 5, "r"); c.put(x, top + 6, "y")
    c.dots([(cx - 1, top + 8), (cx, top + 8), (cx - 1, top + 9), (cx, top + 9), (cx, top + 10)], "k")


def efreet_tail(c, P, G):
    cx, fy, b = P.cx, P.fy, P.bob
    top = G["tt"] + G["th"] - 2 + b
    sw = (0, 1, 0, -1)[P.f % 4]
    tip_dx = -3 if P.side else sw * 2
    pts = set()
    for j in range(fy - 1 - top):
        t = j / max(fy - 2 - top, 1)
        half = 3.6 * (1 - t) + 0.5
        xc = cx + tip_dx * t * t
        pts |= {(x, top + j) for x in range(int(xc - half), int(xc + half) + 1) if abs(x + 0.5 - xc) <= half}
    c.fill(pts, ("y", "o", "r"), "cyl")
    for (x, y) in pts:
        if (x * 3 + y + P.f) % 7 == 0:
            c.put(x, y, "y")
    c.dots(rect(cx - 3, top, cx + 2, top), "Y")                                  # gold sash
    for dx, dy in ((-5, 3), (4, 6), (-3, 9)):
        if (dx + P.f) % 2 == 0:
            c.put(cx + dx, top + dy, "y")


def efreet_front(c, P, G, b):
    if P.atk not in (1, 2):
        return
    fx, fyy = P.fwd()
    if P.atk == 1:
        x, y = P.cx + (6 if not P.side else -3), G["tt"] + b - 3
    else:
        x, y = P.cx + fx * 10, G["tt"] + b + 2 + fyy * 8
    c.fill(circle(x - 0.5, y, 2.5 if P.atk == 2 else 1.8), ("W", "y", "o"), "sphere", ol=False)
    for dx, dy in ((-3, 1), (2, -3), (3, 2)):
        c.put(x + dx - fx * 2, y + dy - fyy * 2, "o")


@kind(name="Efreet", shadow=(8, 8), icon=(8, 3),
      note="A fire genie: red skin, a crown of flames, a tail of fire for legs; hurls fireballs.")
def efreet(c, P):
    G = dict(hip=21, tt=14, tw=8, th=6, al=5, aw=2, head=efreet_head, head_y=4,
             legs=("fn", efreet_tail), torso=EFREET, arm=EFREET, hand=("y", "Y", "O"),
             weapon=None, no_swipe=True, front=efreet_front, side_tw=6)
    biped(c, P, G)


# ---- Djinn: a blue genie in a turban on a tail of smoke, with a scimitar ---------------------

DJINN = ("B", "j", "J")
SMOKE = ("b", "B", "j")
TURBAN = ("W", "w", "l")


def djinn_head(c, P, cx, top):
    if P.side:
        c.fill(oval(cx - 5, top + 3, cx + 5, top + 14), DJINN, "sphere")
        c.fill(poly([(cx + 1, top + 11), (cx + 5, top + 11), (cx + 3, top + 18)]), "black", "flat")  # beard
        c.fill(oval(cx - 7, top - 2, cx + 5, top + 7), TURBAN, "sphere")
        c.fill(circle(cx + 3.5, top + 2, 1.2), ("o", "r", "R"), "flat")
        c.dots([(cx + 3, top + 9), (cx + 4, top + 9)], "y" if not P.hurt else "k")
        c.put(cx - 1, top + 11, "y")                                                   # earring
        return
    c.fill(oval(cx - 6, top + 3, cx + 5, top + 15), DJINN, "sphere")
    if not P.up:
        c.fill(poly([(cx - 4, top + 12), (cx + 3, top + 12), (cx, top + 19), (cx - 1, top + 19)]),
               "black", "cyl")
        c.dots([(cx - 2, top + 12), (cx + 1, top + 12)], "j")
    c.fill(oval(cx - 8, top - 2, cx + 7, top + 8), TURBAN, "sphere")
    c.dots([(cx - 7, top + 4), (cx - 4, top + 6), (cx + 2, top + 6), (cx + 5, top + 4)], "l")
    if P.up:
        c.dots(line(cx - 5, top + 1, cx + 4, top + 5), "l")
        return
    c.fill(circle(cx - 0.5, top + 3, 1.5), ("o", "r", "R"), "sphere")
    c.dots([(cx - 1, top), (cx - 1, top - 1)], "y")
    if P.hurt:
        c.dots([(cx - 4, top + 9), (cx - 3, top + 10), (cx + 2, top + 10), (cx + 3, top + 9)], "k")
    else:
        for x in (cx - 4, cx + 2):
            c.dots([(x, top + 9), (x + 1, top + 9)], "y"); c.put(x + (1 if x < cx else 0), top + 9, "k")
    c.dots([(cx - 7, top + 11), (cx + 6, top + 11)], "y")                               # earrings


def djinn_tail(c, P, G):
    cx, fy, b = P.cx, P.fy, P.bob
    top = G["tt"] + G["th"] - 3 + b
    sw = (0, 1, 0, -1)[P.f % 4]
    tip_dx = -5 if P.side else 3 + sw * 2
    pts = set()
    for j in range(fy - 3 - top):
        t = j / max(fy - 4 - top, 1)
        half = 6.2 * (1 - t) ** 1.1 + 0.6
        xc = cx + tip_dx * math.sin(t * 2.2)
        pts |= {(x, top + j) for x in range(int(xc - half) - 1, int(xc + half) + 2) if abs(x + 0.5 - xc) <= half}
    c.fill(pts, SMOKE, "cyl")
    for (x, y) in pts:
        if (x + 2 * y + P.f) % 9 == 0:
            c.put(x, y, "W")
    c.fill(rect(cx - 7, top, cx + 6, top + 2), ("p", "P", "k"), "vert")                 # sash
    c.put(cx - 1, top + 1, "y")
    for dx, dy in ((-8, 6), (7, 9), (-5, 12)):
        if (dx + P.f) % 2 == 0:
            c.put(cx + dx, top + dy, "b")


def djinn_vest(c, P, x0, y0, x1, y1):
    if P.up:
        c.fill({(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1) if (x, y) in oval(x0, y0, x1, y1, 2.6)},
               ("p", "P", "k"), "flat", ol=False)
        return
    if P.down:
        for (x, y) in oval(x0, y0, x1, y1, 2.6):
            if x < x0 + 3 or x > x1 - 3:
                c.put(x, y, "P" if (x + y) % 5 else "y")
    else:
        for (x, y) in oval(x0, y0, x1, y1, 2.6):
            if x < x0 + 4:
                c.put(x, y, "P")


@kind(name="Djinn", size=48, shadow=(14, 14), icon=(16, 3),
      note="A towering blue genie: white turban with a ruby, black beard, scimitar, smoke tail.")
def djinn(c, P):
    G = dict(hip=33, tt=21, tw=14, th=10, al=9, aw=4, head=djinn_head, head_y=6,
             legs=("fn", djinn_tail), torso=DJINN, torso_fn=djinn_vest, arm=DJINN, hand=DJINN,
             weapon="sword", wlen=13, sc=1.5, wm=dict(blade="steel", guard="gold", grip="maroon"),
             side_tw=10, side_sx=2)
    biped(c, P, G)
    if P.atk == 2:
        arc(c, P.cx + (3 if P.side else 0), 25 + P.bob, 15, *((-70, 50) if P.side else (-40, 130) if P.down else (220, 320)))
