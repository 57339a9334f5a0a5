# Enemy kinds: serpents and snake folk (Serpent, Lizard, Medusa).
# Each function draws one frame of a Pose onto a Canvas (see tools/art_enemies_body.py).

import math

from art_enemies_body import *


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
