# Enemy kinds: the fey (Pixie, Satyr).
# Each function draws one frame of a Pose onto a Canvas (see tools/art_enemies_body.py).

from art_enemies_body import *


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
