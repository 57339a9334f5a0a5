# Enemy kinds: the undead (Skeleton, Mummy, Vampire, Lich, DeathKnight).
# Each function draws one frame of a Pose onto a Canvas (see tools/art_enemies_body.py).

from art_enemies_body import *


# ---- shared: a sword arm for the humanoid swordsmen --------------------------------------

def sword_pose(P, rest, raise0, raise1, strike, recover):
    """Pick the (hand x, hand y, direction, behind-the-head) of the weapon for the frame."""
    return {0: raise0, 1: raise1, 2: strike, 3: recover}.get(P.atk, rest)


def swoosh(c, P, cx, cy, r):
    if P.atk != 2:
        return
    if P.side:
        arc(c, cx, cy, r, -70, 50)
    elif P.down:
        arc(c, cx, cy, r, -40, 130)
    else:
        arc(c, cx, cy, r, 220, 320)


# ---- Skeleton: bones, an empty-eyed skull and a chipped sword ------------------------------

@kind(name="Skeleton", shadow=(10, 9), icon=(8, 4), custom_death=True,
      note="A bone warrior with a chipped sword; dungeons. Death: falls apart into a pile of bones.")
def skeleton(c, P):
    cx, fy, b = P.cx, P.fy, P.bob
    if P.anim == "death":
        bone_pile(c, P, P.f)
        return
    y0 = 16 + b
    hand = sword_pose(P, (cx + 4, 21 + b, "ne", False), (cx + 5, 12 + b, "nw", True),
                      (cx + 6, 11 + b, "n", True), (cx + 3, 22 + b, "s", False),
                      (cx + 4, 22 + b, "se", False))
    if P.side:
        hand = sword_pose(P, (cx + 1, 21 + b, "ne", False), (cx - 3, 13 + b, "nw", True),
                          (cx - 3, 12 + b, "n", True), (cx + 3, 19 + b, "e", False),
                          (cx + 2, 21 + b, "se", False))
    if P.up:
        hand = (2 * cx - 1 - hand[0], hand[1], {"ne": "nw", "nw": "ne", "se": "sw", "s": "n",
                                                 "n": "n"}[hand[2]], not hand[3])
    hx, hy, hd, behind = hand
    if behind or P.up:
        blade(c, hx, hy, hd, 8, m="iron", guard="dirt")
    if P.side:
        legs_side(c, P, 21, "bone", w=1, spread=2)
        c.fill(rect(cx - 3, y0 + 1, cx - 3, y0 + 4), "bone_dim", "flat")      # back arm
        c.fill(rect(cx - 2, 20 + b, cx + 1, 21 + b), "bone", "rim")            # pelvis
        c.fill(rect(cx - 1, y0, cx - 1, 20 + b), "bone_dim", "flat", ol=False)  # spine
        ribs = oval(cx - 2, y0, cx + 2, y0 + 4)
        c.fill(ribs, "bone", "sphere")
        c.dots([(cx, y0 + 1), (cx + 1, y0 + 1), (cx, y0 + 3), (cx + 1, y0 + 3)], "g")
        skull(c, P, b)
        if hx > cx - 2:
            ax = cx if P.atk < 0 else cx + 1
            c.fill(line(cx, y0 + 1, hx, hy), "bone", "flat")
    else:
        legs_down(c, P, 21, "bone", w=1, gap=1)
        c.fill(rect(cx - 3, 20 + b, cx + 2, 21 + b), "bone", "rim")
        ribs = oval(cx - 4, y0, cx + 3, y0 + 4)
        c.fill(ribs, "bone", "sphere")
        if P.down:
            for yy in (y0 + 1, y0 + 3):
                c.dots([(cx - 3, yy), (cx - 2, yy), (cx + 1, yy), (cx + 2, yy)], "g")
            c.dots(rect(cx - 1, y0, cx, y0 + 4), "l")
        else:
            c.dots(rect(cx - 1, y0, cx - 1, y0 + 4), "g")
            c.dots([(cx - 3, y0 + 2), (cx + 2, y0 + 2)], "g")
        # the free arm hangs; the sword arm follows the hand
        free_x = cx - 5 if P.down else cx + 4
        c.fill(rect(free_x, y0 + 1, free_x, y0 + 5), "bone", "flat")
        arm_x = cx + 4 if P.down else cx - 5
        c.fill(line(arm_x, y0 + 1, hx, hy), "bone", "flat")
        skull(c, P, b)
    if not (behind or P.up):
        blade(c, hx, hy, hd, 8 if P.atk == 2 else 7, m="iron", guard="dirt")
    swoosh(c, P, cx + (2 if P.side else 0), 17 + b, 10)


def skull(c, P, b, x=None, y=None, dead=False):
    cx = P.cx if x is None else x
    t = 6 + b if y is None else y
    if P.side:
        c.fill(oval(cx - 4, t, cx + 3, t + 8), "bone", "sphere")
        c.fill(rect(cx - 1, t + 8, cx + 3, t + 10), "bone", "rim")            # jaw
        c.dots([(cx + 1, t + 4), (cx + 2, t + 4), (cx + 1, t + 5), (cx + 2, t + 5)], "k")
        if not dead and not P.hurt:
            c.put(cx + 2, t + 5, "r")
        c.put(cx + 3, t + 6, "K")
        c.dots([(cx + 1, t + 9), (cx + 3, t + 9)], "g")
        c.dots([(cx - 3, t + 5), (cx - 2, t + 6)], "l")                          # temple
    else:
        c.fill(oval(cx - 5, t, cx + 4, t + 8), "bone", "sphere")
        if P.up:
            c.dots([(cx + 1, t + 2), (cx + 2, t + 3), (cx + 2, t + 4)], "l")    # a crack
            return
        c.fill(rect(cx - 3, t + 8, cx + 2, t + 10), "bone", "rim")
        if P.hurt or dead:
            for x0 in (cx - 4, cx + 2):
                c.dots([(x0, t + 5), (x0 + 1, t + 4), (x0 + 1, t + 5)], "k")
        else:
            for x0 in (cx - 4, cx + 2):
                c.dots(rect(x0, t + 4, x0 + 1, t + 5), "k")
            c.put(cx - 3, t + 5, "r"); c.put(cx + 2, t + 5, "r")
        c.dots([(cx - 1, t + 6), (cx, t + 6)], "K")
        c.dots([(cx - 2, t + 9), (cx, t + 9), (cx + 2, t + 9)], "g")


def bone_pile(c, P, f):
    cx, fy = P.cx, P.fy
    if f == 1:
        # the bones buckle: ribs and skull drop onto the legs
        c.fill(line(cx - 4, fy - 1, cx - 1, fy - 3), "bone", "flat")
        c.fill(line(cx + 4, fy - 1, cx + 1, fy - 3), "bone", "flat")
        c.fill(oval(cx - 4, fy - 8, cx + 3, fy - 4), "bone", "sphere")
        c.dots([(cx - 3, fy - 7), (cx - 2, fy - 7), (cx + 1, fy - 7), (cx + 2, fy - 7)], "g")
        skull(c, P, 0, x=cx + (1 if P.side else 0), y=fy - 17, dead=True)
        return
    # a heap: crossed long bones, the rib cage on its side, the skull on top
    c.fill(line(cx - 7, fy - 1, cx + 1, fy - 3), "bone", "flat")
    c.fill(line(cx - 1, fy - 3, cx + 7, fy - 1), "bone", "flat")
    c.fill(oval(cx - 5, fy - 5, cx + 2, fy - 1), "bone", "sphere")
    c.dots([(cx - 4, fy - 3), (cx - 2, fy - 3), (cx, fy - 3)], "g")
    c.fill(line(cx + 2, fy - 4, cx + 6, fy - 5), "bone", "flat")
    sx = cx + 3
    c.fill(oval(sx - 4, fy - 10, sx + 3, fy - 3), "bone", "sphere")
    c.dots([(sx - 3, fy - 7), (sx - 2, fy - 7), (sx + 1, fy - 7), (sx + 2, fy - 6)], "k")
    c.fill(line(cx - 8, fy - 4, cx - 6, fy - 6), "iron", "flat")                 # the sword
    c.fill(line(cx - 6, fy - 6, cx - 1, fy - 11), "iron", "flat")


# ---- Mummy: sand-coloured wrappings, arms reaching forward, one glowing eye ----------------

def wraps(c, shape, every=2, phase=0, ch="d"):
    """Bandage seams: a darker line across the shape every few rows, slightly slanted."""
    ys = sorted({y for _, y in shape})
    for (x, y) in shape:
        if (y + (x // 4) + phase) % (every + 1) == 0 and c.get(x, y) not in ("k",):
            c.put(x, y, ch)


@kind(name="Mummy", shadow=(10, 9), icon=(8, 4),
      note="Shambling in bandages with its arms held out; desert tombs.")
def mummy(c, P):
    cx, fy, b = P.cx, P.fy, P.bob
    shuffle = (0, 1, 0, 1)[P.f % 4] if P.walking else 0
    reach = {0: -1, 1: -2, 2: 2, 3: 1}.get(P.atk, 0)
    tt = 16 + b
    if P.side:
        legs_side(c, P, 21, "sand", foot="cloth", spread=1)
        c.fill(rect(cx - 1, tt + 1, cx + 3 + reach, tt + 2), "cloth", "flat")       # far arm
        body = oval(cx - 3, tt, cx + 2, tt + 5, 2.6)
        c.fill(body, "sand", "sphere"); wraps(c, body)
        head = oval(cx - 4, 6 + b + shuffle, cx + 4, 15 + b + shuffle)
        c.fill(head, "sand", "sphere"); wraps(c, head, phase=1)
        c.dots([(cx + 2, 10 + b + shuffle), (cx + 3, 10 + b + shuffle)], "k")
        if not P.hurt:
            c.put(cx + 2, 10 + b + shuffle, "y")
        c.fill(rect(cx - 5, 11 + b, cx - 5, 16 + b), "cloth", "flat")            # loose strip
        arm = rect(cx - 1, tt + 2, cx + 5 + reach, tt + 3)
        c.fill(arm, "sand", "vert"); wraps(c, arm, every=2)
        c.fill(rect(cx + 5 + reach, tt + 2, cx + 6 + reach, tt + 3), "sand", "flat")
        return
    legs_down(c, P, 21, "sand", foot="cloth", w=2, gap=1)
    body = oval(cx - 4, tt, cx + 3, tt + 5, 2.6)
    c.fill(body, "sand", "sphere"); wraps(c, body)
    if P.up:
        for x0 in (cx - 6, cx + 4):
            c.fill(rect(x0, tt + 1, x0 + 1, tt + 3 - reach), "sand", "cyl")
    head = oval(cx - 5, 6 + b + shuffle, cx + 4, 15 + b + shuffle)
    c.fill(head, "sand", "sphere"); wraps(c, head, phase=1)
    hy = 6 + b + shuffle
    if P.down:
        c.dots([(cx - 3, hy + 5), (cx - 2, hy + 5), (cx + 1, hy + 5), (cx + 2, hy + 5)], "k")
        if not P.hurt:
            c.put(cx + 1, hy + 5, "y"); c.put(cx - 2, hy + 5, "X")
        # both arms held out towards the viewer: hands in front of the chest
        for x0 in (cx - 6, cx + 3):
            arm = rect(x0, tt + 1 - reach, x0 + 2, tt + 3 - reach)
            c.fill(arm, "sand", "sphere"); wraps(c, arm, every=1)
        c.fill(rect(cx + 5, tt + 4, cx + 5, tt + 7), "cloth", "flat")              # loose strip
    else:
        c.fill(rect(cx - 1, hy + 9, cx, tt + 4), "cloth", "flat")
    if P.atk == 2:
        claw_swipe(c, P, cx, tt + 3 if P.down else tt - 2)


# ---- Vampire: pale, slick black hair, a high-collared cape lined in red ---------------------

def vampire_head(c, P, cx, top):
    if P.side:
        c.fill(oval(cx - 4, top, cx + 4, top + 9), "pale", "sphere")
        c.fill(poly([(cx - 5, top + 2), (cx - 3, top), (cx + 3, top), (cx + 4, top + 2),
                     (cx + 1, top + 2), (cx - 1, top + 4), (cx - 2, top + 8), (cx - 5, top + 7)]),
               "black", "rim", ol=False)
        c.dots([(cx, top + 5), (cx, top + 4), (cx - 1, top + 3)], "D")          # pointed ear
        c.put(cx, top + 6, "l")
        c.dots([(cx + 2, top + 5)], "r" if not P.hurt else "k")
        c.put(cx + 3, top + 8, "W")
        return
    c.fill(oval(cx - 5, top, cx + 4, top + 9), "pale", "sphere")
    # hair swept back with a widow's peak, ears poking out
    c.put(cx - 6, top + 5, "D"); c.put(cx + 5, top + 5, "D")
    if P.up:
        c.fill(oval(cx - 5, top, cx + 4, top + 9), "black", "sphere")
        c.dots([(cx - 1, top + 9), (cx, top + 9)], "D")
        return
    c.fill(poly([(cx - 5, top + 5), (cx - 5, top + 1), (cx - 2, top - 1), (cx + 1, top - 1),
                 (cx + 4, top + 1), (cx + 4, top + 5), (cx + 2, top + 2), (cx, top + 4),
                 (cx - 1, top + 4), (cx - 3, top + 2)]), "black", "rim", ol=False)
    ey = top + 5
    if P.hurt:
        c.dots([(cx - 3, ey), (cx - 2, ey + 1), (cx + 1, ey + 1), (cx + 2, ey)], "k")
    else:
        c.dots([(cx - 3, ey), (cx + 2, ey)], "k"); c.dots([(cx - 2, ey), (cx + 1, ey)], "r")
    c.dots([(cx - 1, top + 8), (cx, top + 8)], "K")
    c.dots([(cx - 2, top + 9), (cx + 1, top + 9)], "W")                       # fangs


def vampire_cape(c, P, G, b):
    cx, fy = P.cx, P.fy
    spread = 3 if P.atk in (1, 2) else 1 if P.atk in (0, 3) else 0
    flap = (0, 1, 0, 1)[P.f % 4] if P.walking else 0
    tt = G["tt"] + b
    if P.side:
        pts = [(cx - 1, tt - 1), (cx + 1, tt), (cx - 1, fy - 2), (cx - 6 - spread - flap, fy - 2),
               (cx - 4 - spread, tt + 2)]
        c.fill(poly(pts), "black", "cyl")
        c.fill(rect(cx - 2, tt - 2, cx - 1, tt), "crimson", "flat")
        return
    outer = "black"
    pts = [(cx - 5, tt - 1), (cx + 4, tt - 1), (cx + 6 + spread, fy - 2 - spread),
           (cx - 7 - spread, fy - 2 - spread)]
    if P.up:
        c.fill(poly(pts), outer, "cyl")
        c.dots([(x, y) for (x, y) in poly(pts) if (x - cx) % 4 == 0 and y > tt + 2], "k")
        return
    c.fill(poly(pts), "crimson", "flat")                                       # the red lining
    # the collar standing up behind the head
    c.fill(poly([(cx - 7, tt - 7), (cx - 4, tt - 1), (cx - 8, tt)]), "crimson", "rim")
    c.fill(poly([(cx + 6, tt - 7), (cx + 3, tt - 1), (cx + 7, tt)]), "crimson", "rim")


def vampire_vest(c, P, x0, y0, x1, y1):
    if P.down:
        cx = P.cx
        c.dots(rect(cx - 1, y0, cx, y0 + 2), "W")
        c.dots([(cx - 1, y0 + 3), (cx, y0 + 3)], "r")
        c.dots([(x0 + 1, y1 - 1), (x1 - 1, y1 - 1)], "R")


@kind(name="Vampire", shadow=(10, 9), icon=(8, 3),
      note="Pale noble in a red-lined cape that spreads when it strikes; night and dungeons.")
def vampire(c, P):
    G = dict(hip=21, tt=16, tw=8, th=6, al=5, aw=2, head=vampire_head, head_y=5,
             legs=("legs", "black", "k", 2, 1), torso="black", torso_fn=vampire_vest,
             arm="black", hand="pale", weapon="claws", back=vampire_cape, side_tw=6)
    if P.up:
        G["back"] = None
        del G["back"]
    biped(c, P, G)
    if P.up:
        vampire_cape(c, P, G, P.bob)
        vampire_head(c, P, P.cx, G["head_y"] + P.bob)


# ---- Lich: a crowned skull in a tattered violet robe, a staff with a soul-green orb -------

def lich_orb(c, P, x, y):
    glow = P.atk in (1, 2)
    c.fill(circle(x, y, 2 if glow else 1.5), ("W", "Z", "t"), "sphere")
    c.dots([(x - 2, y - 3), (x + 2, y - 3)], "Y")                               # the claw holder
    if P.atk == 2:
        for dx, dy in ((-5, -2), (5, -1), (0, -6), (-3, 3), (4, 4)):
            sparkle(c, x + dx, y + dy, "Z", big=abs(dx) == 5)


def lich_head(c, P, cx, top):
    w = 7
    if P.side:
        c.fill(oval(cx - 5, top + 2, cx + 5, top + 12), "bone", "sphere")
        c.fill(rect(cx - 1, top + 12, cx + 4, top + 14), "bone", "rim")
        c.dots(rect(cx + 1, top + 6, cx + 3, top + 8), "k")
        if not P.hurt:
            c.dots([(cx + 2, top + 7), (cx + 3, top + 7)], "Z")
        c.dots([(cx + 1, top + 13), (cx + 3, top + 13)], "g")
        hood = poly([(cx - 7, top + 16), (cx - 7, top + 4), (cx - 3, top), (cx + 1, top + 1),
                     (cx - 2, top + 5), (cx - 3, top + 14)])
        c.fill(hood, "violet", "rim")
        crown = rect(cx - 4, top, cx + 3, top + 2)
        c.fill(crown, "gold", "top")
        c.dots([(cx - 4, top - 1), (cx - 1, top - 2), (cx + 2, top - 1)], "y")
        return
    # a hood framing the skull, a spiked crown on top
    c.fill(oval(cx - 8, top + 1, cx + 7, top + 17), "violet", "sphere")
    if P.up:
        c.fill(oval(cx - 7, top + 2, cx + 6, top + 15), "purple", "sphere")
        c.fill(rect(cx - 5, top, cx + 4, top + 2), "gold", "top")
        c.dots([(cx - 5, top - 1), (cx - 1, top - 2), (cx, top - 2), (cx + 4, top - 1)], "y")
        return
    c.fill(oval(cx - 5, top + 3, cx + 4, top + 12), "bone", "sphere")
    c.fill(rect(cx - 3, top + 12, cx + 2, top + 14), "bone", "rim")
    for x0 in (cx - 4, cx + 1):
        c.dots(rect(x0, top + 7, x0 + 2, top + 9), "k")
        if not P.hurt:
            c.dots([(x0 + 1, top + 8)], "Z"); c.put(x0 + 1, top + 7, "t")
    c.dots([(cx - 1, top + 10), (cx, top + 11)], "K")
    c.dots([(cx - 2, top + 13), (cx, top + 13), (cx + 2, top + 13)], "g")
    c.fill(rect(cx - 5, top + 1, cx + 4, top + 3), "gold", "top")
    c.dots([(cx - 5, top), (cx - 1, top - 1), (cx, top - 1), (cx + 4, top)], "y")
    c.dots([(cx - 1, top + 2), (cx, top + 2)], "r")                               # a ruby


def lich_robe_fn(c, P, x0, y0, x1, y1):
    cx = P.cx
    if P.down:
        c.dots(rect(cx - 1, y0, cx, y1 + 6), "P")
        c.dots([(cx - 1, y0 + 2), (cx, y0 + 2), (cx - 1, y0 + 3), (cx, y0 + 3)], "Y")


def lich_tatters(c, P, G, b):
    """The ragged hem: a few pixels bitten out of the robe's bottom row."""
    cx, fy = P.cx, P.fy
    for x in range(cx - 10, cx + 10, 3):
        if c.get(x, fy - 1) not in (".", "~"):
            c.put(x, fy - 1, ".")


@kind(name="Lich", size=48, shadow=(16, 14), icon=(16, 9),
      note="Undead sorcerer: crowned skull, tattered robe, staff with a soul orb; dungeon boss.")
def lich(c, P):
    G = dict(hip=33, tt=24, tw=12, th=10, al=8, aw=3, head=lich_head, head_y=8,
             legs=("robe", "violet", None), flare=4, torso="violet", torso_fn=lich_robe_fn,
             arm="violet", hand="bone", weapon="staff", wlen=20, sc=1.5,
             wm=dict(shaft="fur_dark", head=lich_orb), side_tw=10, side_sx=4,
             front=lich_tatters)
    biped(c, P, G)


# ---- Death Knight: black plate, horned helm with a red slit, a tattered cape, greatsword --

def dk_head(c, P, cx, top):
    if P.side:
        c.fill(oval(cx - 5, top + 1, cx + 5, top + 12, 3), "black", "sphere")
        c.fill(line(cx - 3, top + 3, cx - 7, top - 3, 2), "bone_dim", "flat")      # horn
        c.dots(rect(cx + 2, top + 6, cx + 5, top + 6), "r" if not P.hurt else "k")
        c.dots(rect(cx + 2, top + 7, cx + 5, top + 7), "k")
        c.dots([(cx + 1, top + 9), (cx + 3, top + 9), (cx + 3, top + 10)], "g")
        return
    helm = oval(cx - 6, top + 1, cx + 5, top + 13, 3)
    for x0, x1 in ((cx - 6, cx - 10), (cx + 5, cx + 9)):
        c.fill(line(x0, top + 4, x1, top, 2) | line(x1, top, x1, top - 3, 2 if x1 < cx else 1),
               "bone_dim", "flat")
    c.fill(helm, "black", "sphere")
    if P.up:
        c.dots(rect(cx - 1, top + 2, cx, top + 12), "g")
        return
    c.dots(rect(cx - 4, top + 6, cx + 3, top + 7), "k")
    if not P.hurt:
        c.dots([(cx - 3, top + 6), (cx - 2, top + 6), (cx + 1, top + 6), (cx + 2, top + 6)], "r")
    c.dots(rect(cx - 1, top + 2, cx, top + 5), "g")
    c.dots([(cx - 3, top + 9), (cx - 1, top + 10), (cx, top + 10), (cx + 2, top + 9)], "k")


def dk_armor(c, P, x0, y0, x1, y1):
    cx = P.cx
    c.dots(rect(x0 + 1, y1 - 1, x1 - 1, y1 - 1), "5")                         # the belt
    if P.down:
        c.dots([(cx - 1, y0 + 2), (cx, y0 + 2), (cx - 1, y0 + 3), (cx, y0 + 3)], "R")
    # pauldrons: big rounded plates on the shoulders
    for px in ((x0 - 3, x0 + 2), (x1 - 2, x1 + 3)) if not P.side else ((x0, x1 + 1),):
        c.fill(oval(px[0], y0 - 2, px[1], y0 + 3), "dark", "sphere")
        c.dots([(px[0] + 1, y0 - 1)], "7")


def dk_cape(c, P, G, b):
    cx, fy = P.cx, P.fy
    tt = G["tt"] + b
    flap = (0, 1, 0, 1)[P.f % 4] if P.walking else 0
    if P.side:
        pts = [(cx - 2, tt), (cx - 10 - flap, fy - 3), (cx - 4, fy - 2), (cx + 1, tt + 2)]
    elif P.up:
        return
    else:
        pts = [(cx - 7, tt), (cx + 6, tt), (cx + 8, fy - 4), (cx - 9, fy - 4)]
    c.fill(poly(pts), "maroon", "cyl")
    for (x, y) in [(pts[2][0], pts[2][1]), (pts[3][0], pts[3][1])]:
        c.put(x, y, ".")


def dk_front(c, P, G, b):
    if not P.up:
        return
    cx, fy = P.cx, P.fy
    tt = G["tt"] + b
    flap = (0, 1, 0, 1)[P.f % 4] if P.walking else 0
    pts = [(cx - 7, tt), (cx + 6, tt), (cx + 8 + flap, fy - 3), (cx - 9 - flap, fy - 3)]
    c.fill(poly(pts), "maroon", "cyl")
    for x in range(cx - 8, cx + 8, 4):
        c.dots([(x, fy - 3), (x + 1, fy - 4)], ".")
    c.fill(oval(cx - 10, tt - 2, cx - 5, tt + 3), "dark", "sphere")
    c.fill(oval(cx + 4, tt - 2, cx + 9, tt + 3), "dark", "sphere")


@kind(name="DeathKnight", size=48, shadow=(16, 14), icon=(16, 5),
      note="Black-plated knight, horned helm with a burning slit, torn red cape, greatsword.")
def death_knight(c, P):
    G = dict(hip=33, tt=24, tw=12, th=10, al=8, aw=3, head=dk_head, head_y=9,
             legs=("legs", "dark", "k", 3, 1), torso="black", torso_fn=dk_armor, arm="dark",
             hand="dark", weapon="sword", wlen=15, sc=1.5, side_tw=10,
             wm=dict(blade="steel", guard="dark", grip="maroon", guard_w=2),
             back=dk_cape, front=dk_front)
    biped(c, P, G)
    if P.atk == 2:
        swoosh(c, P, P.cx + (3 if P.side else 0), 26 + P.bob, 15)
