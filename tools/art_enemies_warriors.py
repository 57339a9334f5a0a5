# Enemy kinds: armed giants and guards (Gog, AnubisWarrior).
# Each function draws one frame of a Pose onto a Canvas (see tools/art_enemies_body.py).

from art_enemies_body import *


# ---- Gog: a one-eyed giant with a spiked club ---------------------------------------------

GOG = ("S", "z", "H")
LOIN = ("N", "m", "M")


def gog_head(c, P, cx, top):
    if P.side:
        c.fill(oval(cx - 6, top, cx + 6, top + 12), GOG, "sphere")
        c.fill(rect(cx + 2, top + 8, cx + 7, top + 12), GOG, "vert")                     # jaw
        c.fill(circle(cx + 3.5, top + 4, 2), ("W", "w", "l"), "flat")
        c.put(cx + 4, top + 4, "k" if not P.hurt else "z")
        c.dots(line(cx + 1, top + 1, cx + 6, top + 2), "k")
        c.dots([(cx + 6, top + 8), (cx + 6, top + 7)], "W")                              # tusk
        c.dots([(cx - 4, top - 1), (cx - 3, top - 2), (cx - 2, top - 1)], "k")
        return
    c.fill(oval(cx - 7, top, cx + 6, top + 13), GOG, "sphere")
    c.dots([(cx - 2, top - 1), (cx - 1, top - 2), (cx, top - 2), (cx + 1, top - 1)], "k")  # a tuft
    for x in (cx - 8, cx + 7):
        c.dots([(x, top + 5), (x, top + 6)], "z")
    if P.up:
        return
    c.fill(circle(cx - 0.5, top + 4.5, 2.6), ("W", "w", "l"), "sphere")
    if P.hurt:
        c.dots([(cx - 2, top + 4), (cx - 1, top + 5), (cx, top + 5), (cx + 1, top + 4)], "k")
    else:
        c.dots([(cx - 1, top + 4), (cx, top + 4), (cx - 1, top + 5), (cx, top + 5)], "k")
        c.put(cx - 1, top + 4, "r")
    c.dots(line(cx - 4, top + 1, cx + 3, top + 1), "k")                               # the brow
    c.dots([(cx - 1, top + 8), (cx, top + 8)], "H")
    c.dots(rect(cx - 4, top + 10, cx + 3, top + 10), "k")
    for x in (cx - 4, cx + 3):
        c.dots([(x, top + 9), (x, top + 8)], "W")                                     # tusks


def gog_belly(c, P, x0, y0, x1, y1):
    c.fill({(x, y) for (x, y) in oval(x0, y0, x1, y1, 2.6) if y >= y1 - 2}, LOIN, "vert", ol=False)
    if P.down:
        c.fill(oval(P.cx - 4, y0 + 3, P.cx + 3, y1 - 3), ("s", "S", "z"), "sphere", ol=False)
        c.dots([(P.cx - 1, y0 + 5), (P.cx, y0 + 6)], "z")
        c.dots([(x, y1 - 2) for x in range(x0 + 1, x1, 3)], "M")
    c.dots(rect(x0 + 1, y1 - 3, x1 - 1, y1 - 3), "M")


@kind(name="Gog", size=48, shadow=(18, 16), icon=(16, 7),
      note="A hulking one-eyed giant with tusks, a fur loincloth and a spiked club.")
def gog(c, P):
    G = dict(hip=33, tt=21, tw=16, th=13, al=9, aw=4, head=gog_head, head_y=8,
             legs=("legs", GOG, ("H", "H", "M"), 4, 1), torso=GOG, torso_fn=gog_belly, arm=GOG,
             hand=GOG, weapon="club", wlen=13, sc=1.5, wm=dict(club="wood", spikes="w"),
             side_tw=12, side_sx=1)
    biped(c, P, G)
    if P.atk == 2:
        arc(c, P.cx + (3 if P.side else 0), 26 + P.bob, 15, *((-70, 50) if P.side else (-40, 130) if P.down else (220, 320)), chars=("w", "l"))


# ---- Anubis warrior: a jackal-headed guard in a striped headdress --------------------------

JACKAL = ("g", "K", "k")
MUZZLE = ("G", "g", "K")
NEMES = ("y", "Y", "O")


def anubis_head(c, P, cx, top):
    if P.side:
        c.fill(poly([(cx - 4, top + 8), (cx - 5, top + 14), (cx - 1, top + 14), (cx, top + 8)]), NEMES, "flat")
        c.dots([(x, top + 10) for x in range(cx - 5, cx)] + [(x, top + 12) for x in range(cx - 5, cx)], "J")
        c.fill(poly([(cx - 2, top + 3), (cx - 1, top - 4), (cx + 1, top + 2)]), JACKAL, "flat")  # ear
        c.fill(oval(cx - 4, top + 2, cx + 3, top + 10), JACKAL, "sphere")
        c.fill(poly([(cx + 2, top + 5), (cx + 8, top + 7), (cx + 8, top + 8), (cx + 2, top + 9)]), MUZZLE, "vert")
        c.put(cx + 8, top + 7, "k")
        c.put(cx + 1, top + 5, "y" if not P.hurt else "k")
        c.dots(line(cx - 4, top + 4, cx + 1, top + 4), "Y")
        return
    for s in (-1, 1):                                                              # tall ears
        ear = [(cx - 4, top + 4), (cx - 4, top - 4), (cx - 1, top + 2)]
        e = ear if s < 0 else mirror_pts(P, ear)
        c.fill(poly(e), JACKAL, "flat")
        if not P.up:
            c.put(e[1][0] + (1 if s < 0 else -1) * 0, e[1][1] + 3, "Y")
    c.fill(oval(cx - 5, top + 2, cx + 4, top + 10), JACKAL if P.up else MUZZLE, "sphere")
    # the striped headdress falls to the shoulders at both sides
    for x0 in (cx - 7, cx + 4):
        band = rect(x0, top + 5, x0 + 2, top + 13)
        c.fill(band, NEMES, "flat")
        c.dots([(x, y) for (x, y) in band if (y - top) % 3 == 0], "J")
    if P.up:
        c.fill(rect(cx - 4, top + 5, cx + 3, top + 13), NEMES, "flat")
        c.dots([(x, y) for (x, y) in rect(cx - 4, top + 5, cx + 3, top + 13) if (y - top) % 3 == 0], "J")
        return
    c.dots(line(cx - 5, top + 4, cx + 4, top + 4), "Y")
    c.fill(rect(cx - 2, top + 7, cx + 1, top + 12), MUZZLE, "cyl")                  # the muzzle
    c.dots([(cx - 1, top + 8), (cx - 1, top + 9)], "l")
    c.dots([(cx - 1, top + 12), (cx, top + 12)], "k")
    if P.hurt:
        c.dots([(cx - 3, top + 6), (cx + 2, top + 6)], "k")
    else:
        c.dots([(cx - 4, top + 6), (cx - 3, top + 6), (cx + 2, top + 6), (cx + 3, top + 6)], "y")
        c.dots([(cx - 3, top + 6), (cx + 2, top + 6)], "k")


def anubis_body(c, P, x0, y0, x1, y1):
    collar = {(x, y) for (x, y) in oval(x0, y0, x1, y1, 2.6) if y <= y0 + 2}
    for (x, y) in collar:
        c.put(x, y, "y" if y == y0 else "j" if y == y0 + 1 else "Y")
    c.fill({(x, y) for x in range(x0, x1 + 1) for y in range(y1 - 1, y1 + 2)}, ("W", "w", "l"), "vert")
    c.dots(rect(x0 + 1, y1 - 1, x1 - 1, y1 - 1), "Y")


@kind(name="AnubisWarrior", shadow=(10, 10), icon=(8, 1),
      note="A jackal-headed tomb guard: black fur, gold-and-blue headdress, linen kilt, spear.")
def anubis(c, P):
    G = dict(hip=21, tt=16, tw=8, th=6, al=5, aw=2, head=anubis_head, head_y=3,
             legs=("legs", JACKAL, "Y", 2, 1), torso=JACKAL, torso_fn=anubis_body, arm=JACKAL,
             hand=JACKAL, weapon="spear", wlen=15, wm=dict(shaft="fur_dark", tip="gold"), side_tw=6)
    biped(c, P, G)
