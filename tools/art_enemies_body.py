# Poses, body parts, weapons and effects shared by the enemy kinds
# (tools/art_enemies_<group>.py), drawn with tools/art_enemies_draw.py.
#
# Coordinates are frame pixels. P.cx is the column boundary the body is centred on (16 in a
# 32-px frame, 24 in a 48-px one: pixels cx-1 and cx are the two middle columns) and P.fy the
# row the outline under the feet sits on (25 or 40), the frame's pivot. Side views face right.

import math

from art_enemies_draw import *


class Pose:
    """What one frame shows: direction, animation, frame index and the derived motion."""

    def __init__(self, d, anim, f, size):
        self.d, self.anim, self.f, self.S = d, anim, f, size
        self.cx = size // 2
        self.fy = 25 if size == 32 else 40
        self.bob = 0      # upper body pushed down this many pixels
        self.step = 0     # walking: +1 left/back leg lifted, -1 the other one, 0 together
        self.atk = -1     # attack phase 0 wind-up, 1 raised, 2 strike, 3 recover
        self.hurt = False
        self.alt = 1.0    # fraction of a flyer's height it is at
        self.phase = f    # free-running frame counter for flapping and flicker
        if anim == "idle":
            self.bob = (0, 1)[f % 2]
        elif anim == "walk":
            self.step = (1, 0, -1, 0)[f % 4]
            self.bob = (1, 0, 1, 0)[f % 4]
        elif anim == "attack":
            self.atk = f
        elif anim in ("hurt", "death"):
            self.hurt = True

    @property
    def side(self): return self.d == "side"
    @property
    def down(self): return self.d == "down"
    @property
    def up(self): return self.d == "up"
    @property
    def walking(self): return self.anim == "walk"

    def lean(self):
        """Attack lunge in pixels along the facing: back on the wind-up, forward on the blow."""
        return {0: -1, 1: -1, 2: 2, 3: 1}.get(self.atk, 0)

    def fwd(self):
        """The facing as a (dx, dy) step in the picture."""
        return {"side": (1, 0), "down": (0, 1), "up": (0, -1)}[self.d]


# ---- limbs ----------------------------------------------------------------------------------

def legs_down(c, P, hip, m, w=2, gap=1, foot=None, fy=None, lift=1):
    """Two legs seen from the front or back; walking lifts one foot."""
    fy = P.fy if fy is None else fy
    for side, x0 in ((-1, P.cx - gap - w), (1, P.cx + gap)):
        up = lift if (P.step == 1 and side == -1) or (P.step == -1 and side == 1) else 0
        y1 = fy - 1 - up
        c.fill(rect(x0, hip, x0 + w - 1, y1), m, "cyl")
        if foot:
            c.fill(rect(x0, y1, x0 + w - 1, y1), foot, "flat", ol=False)


def legs_side(c, P, hip, m, foot=None, w=2, fy=None, spread=2, x=None):
    """Two legs seen from the side, facing right; walking spreads them."""
    fy = P.fy if fy is None else fy
    cx = P.cx if x is None else x
    if P.step == 0:
        c.fill(rect(cx - w, hip, cx + w - 1, fy - 1), m, "cyl")
        if foot:
            c.fill(rect(cx - w, fy - 1, cx + w, fy - 1), foot, "flat")
        return
    s = spread
    for k, (top, bot) in enumerate((((cx - w), (cx - w - s + 1)), ((cx), (cx + s - 1)))):
        mm = mat(m)
        mm = (mm[1], mm[2], mm[2]) if k == 0 else mm
        pts = line(top, hip, bot, fy - 1, 1)
        shape = set()
        for (px, py) in pts:
            shape |= {(px + i, py) for i in range(w)}
        c.fill(shape, mm, "cyl")
        if foot:
            c.fill(rect(bot, fy - 1, bot + w, fy - 1), foot, "flat")


def arms_down(c, P, sx, sy, length, m, hand=None, w=2, lift=(0, 0)):
    """Arms hanging at both sides of a torso whose outer columns are sx and its mirror."""
    for side, x0 in ((-1, sx - w), (1, 2 * P.cx - sx)):
        dy = lift[0] if side == -1 else lift[1]
        y1 = sy + length - 1 - dy
        c.fill(rect(x0, sy, x0 + w - 1, y1), m, "cyl")
        if hand:
            c.fill(rect(x0, y1, x0 + w - 1, y1), hand, "flat", ol=False)


# ---- heads and faces ------------------------------------------------------------------------

def eyes(c, P, y, spread, ch="k", h=2, w=1, side_x=None):
    """Two eyes a spread apart about the centre (down), or one eye at side_x (side)."""
    if P.side:
        c.dots(rect(side_x, y, side_x + w - 1, y + h - 1), ch)
    elif P.down:
        for x0 in (P.cx - spread - w, P.cx + spread):
            c.dots(rect(x0, y, x0 + w - 1, y + h - 1), ch)


# ---- weapons --------------------------------------------------------------------------------

DIRS = {
    "n": (0, -1), "ne": (1, -1), "e": (1, 0), "se": (1, 1),
    "s": (0, 1), "sw": (-1, 1), "w": (-1, 0), "nw": (-1, -1),
}


def blade(c, hx, hy, d, length, m="steel", guard="gold", grip="wood", guard_w=1):
    """A sword held at (hx, hy) pointing d (a DIRS key): grip, cross-guard, blade."""
    dx, dy = DIRS[d]
    hi, base, lo = mat(m)
    pts = [(hx + dx * i, hy + dy * i) for i in range(2, length + 1)]
    shape = {p: (hi if i < length - 2 else base) for i, p in enumerate(pts)}
    c.add({(hx, hy): mat(grip)[1]})
    c.add(shape)
    if guard:
        gx, gy = hx + dx, hy + dy
        px, py = -dy, dx
        g = {(gx + px * i, gy + py * i): mat(guard)[1] for i in range(-guard_w, guard_w + 1)}
        c.add(g)


def pole(c, x0, y0, x1, y1, m="wood", w=1, ol=True):
    c.fill(line(x0, y0, x1, y1, w), m, "flat", ol=ol)


def spear(c, hx, hy, d, length, back=3, m="wood", tip="steel"):
    """A spear through the hand at (hx, hy), pointing d, with a leaf-shaped head."""
    dx, dy = DIRS[d]
    pole(c, hx - dx * back, hy - dy * back, hx + dx * (length - 2), hy + dy * (length - 2), m)
    tx, ty = hx + dx * (length - 1), hy + dy * (length - 1)
    hi, base, lo = mat(tip)
    head = {(tx, ty): hi, (tx + dx, ty + dy): base}
    if dx and dy:
        head[(tx + dx, ty)] = lo; head[(tx, ty + dy)] = lo
    else:
        head[(tx - dy, ty - dx)] = lo if dx == 0 else base
        head[(tx + dy, ty + dx)] = lo
    c.add(head)


# ---- effects (no outline) -------------------------------------------------------------------

def arc(c, cx, cy, r, a0, a1, chars=("W", "9"), width=2):
    """A swoosh: part of a ring of radius r about (cx, cy) from angle a0 to a1 (degrees,
    0 = right, 90 = down); the outer pixels chars[0], the inner ones chars[1]."""
    for wi in range(width):
        rr = r - wi
        ch = chars[min(wi, len(chars) - 1)]
        steps = max(8, int(abs(a1 - a0) / 180 * math.pi * rr * 2))
        for i in range(steps + 1):
            a = math.radians(a0 + (a1 - a0) * i / steps)
            x, y = int(round(cx + rr * math.cos(a))), int(round(cy + rr * math.sin(a)))
            if c.get(x, y) in (EMPTY, SHADOW):
                c.put(x, y, ch)


def sparkle(c, x, y, ch="W", big=False):
    c.dots([(x, y), (x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)] if big else [(x, y)], ch)
    if big:
        c.put(x, y, "W")


def puff(c, x, y, r, m=("W", "w", "l")):
    """A round smoke puff, outlined in grey rather than black."""
    s = circle(x, y, r)
    px = shade(s, m, "sphere")
    for (a, b) in s:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if (a + dx, b + dy) not in s and c.get(a + dx, b + dy) in (EMPTY, SHADOW):
                c.put(a + dx, b + dy, "G")
    for p, ch in px.items():
        c.put(p[0], p[1], ch)


def flame(c, x, y, h, w=3, m=("W", "y", "o"), tip_dx=0, edge="r"):
    """A tongue of fire standing on (x, y), h tall: white-hot core, yellow, orange rim."""
    pts = set()
    for j in range(h):
        t = j / max(h - 1, 1)
        half = (w / 2) * (1 - t) ** 0.8
        xc = x + tip_dx * t
        for i in range(int(math.floor(xc - half)), int(math.ceil(xc + half))):
            if abs(i + 0.5 - xc) <= half + 0.01:
                pts.add((i, y - j))
    px = shade(pts, m, "sphere")
    for (a, b) in pts:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if (a + dx, b + dy) not in pts and c.get(a + dx, b + dy) in (EMPTY, SHADOW):
                c.put(a + dx, b + dy, edge)
    for p, ch in px.items():
        c.put(p[0], p[1], ch)


class Kind:
    """One enemy kind: its drawing function and how the generator treats it."""

    def __init__(self, name, draw, size=32, shadow=(10, 10), icon=(8, 4), up_as_down=False,
                 custom_death=False, icon_draw=None, note="", lunge=True, death="fall"):
        self.name, self.draw, self.size, self.shadow = name, draw, size, shadow
        self.icon, self.up_as_down, self.custom_death = icon, up_as_down, custom_death
        self.icon_draw, self.note, self.lunge = icon_draw, note, lunge
        self.death = "custom" if custom_death else death
        self.module = "tools/" + draw.__module__ + ".py"


# ---- a generic biped ------------------------------------------------------------------------
#
# Most humanoid kinds are this stack with their own head, colours, legs and weapon.
# G (a dict) gives: hip (first leg row), tt (torso top), tw (torso width, even), th (torso
# height), al (arm length), aw (arm width), head (fn(c, P, cx, top)), head_y (head top),
# legs ("legs", m, foot, w, gap) | ("robe", m, hem) | ("tail", fn) | None, torso (m),
# torso_fn (fn(c, P, x0, y0, x1, y1) for details), arm (m), hand (m), weapon (name), wlen,
# wm (weapon materials dict), back (fn(c, P, G, b) under everything), front (fn on top),
# sc (scale of the weapon poses: 1 for 32-px kinds, 1.5 for 48-px ones).

# Hand offsets from the weapon shoulder and the weapon's direction per phase:
# (dx, dy, dir, behind). 'A' in dy stands for the arm length.
POSES = {
    "sword": {
        "down": {"rest": (1, "A", "ne", 0), 0: (1, -3, "nw", 1), 1: (2, -4, "n", 1),
                 2: (-1, "A+1", "s", 0), 3: (0, "A+1", "se", 0)},
        "side": {"rest": (1, "A", "ne", 0), 0: (-4, -3, "nw", 1), 1: (-4, -4, "n", 1),
                 2: (3, "A-2", "e", 0), 3: (2, "A", "se", 0)},
    },
    "spear": {
        "down": {"rest": (1, "A-1", "n", 0), 0: (1, "A-3", "n", 0), 1: (1, "A-4", "n", 0),
                 2: (0, "A", "s", 0), 3: (1, "A", "s", 0)},
        "side": {"rest": (1, "A-1", "n", 0), 0: (-2, "A-2", "e", 0), 1: (-3, "A-2", "e", 0),
                 2: (3, "A-2", "e", 0), 3: (1, "A-1", "e", 0)},
    },
    "staff": {
        "down": {"rest": (1, "A-1", "n", 0), 0: (1, "A-3", "n", 0), 1: (1, "A-5", "n", 0),
                 2: (0, "A-2", "n", 0), 3: (1, "A-1", "n", 0)},
        "side": {"rest": (1, "A-1", "n", 0), 0: (-1, "A-3", "n", 0), 1: (-1, "A-5", "n", 0),
                 2: (3, "A-3", "ne", 0), 3: (1, "A-1", "n", 0)},
    },
    "club": {
        "down": {"rest": (1, "A", "se", 0), 0: (1, -3, "nw", 1), 1: (2, -4, "n", 1),
                 2: (-1, "A+1", "s", 0), 3: (0, "A+1", "se", 0)},
        "side": {"rest": (1, "A", "se", 0), 0: (-4, -3, "nw", 1), 1: (-4, -4, "n", 1),
                 2: (3, "A-2", "e", 0), 3: (2, "A", "se", 0)},
    },
    "claws": {
        "down": {"rest": (0, "A", None, 0), 0: (1, -2, None, 0), 1: (2, -3, None, 0),
                 2: (-2, "A+1", None, 0), 3: (0, "A", None, 0)},
        "side": {"rest": (0, "A", None, 0), 0: (-2, -2, None, 0), 1: (-2, -3, None, 0),
                 2: (4, "A-2", None, 0), 3: (2, "A-1", None, 0)},
    },
}

MIRROR_DIR = {"n": "n", "s": "s", "e": "w", "w": "e", "ne": "nw", "nw": "ne", "se": "sw",
              "sw": "se", None: None}


def weapon_hand(P, G, sx, sy):
    """Where the weapon hand is and how the weapon points in this frame."""
    table = POSES[G.get("weapon") or "claws"]["side" if P.side else "down"]
    dx, dy, d, behind = table.get(P.atk, table["rest"])
    sc = G.get("sc", 1)
    dx = int(round(dx * sc))
    dy = eval(dy, {}, {"A": G["al"]}) if isinstance(dy, str) else int(round(dy * sc))
    if P.up:
        return 2 * P.cx - 1 - (sx + dx), sy + dy, MIRROR_DIR[d], not behind or P.atk == 2
    return sx + dx, sy + dy, d, bool(behind)


def draw_weapon(c, P, G, hx, hy, d):
    w = G.get("weapon")
    n = G.get("wlen", 7) + (1 if P.atk == 2 and w in ("sword", "spear", "club") else 0)
    wm = G.get("wm", {})
    if w == "sword":
        blade(c, hx, hy, d, n, m=wm.get("blade", "steel"), guard=wm.get("guard", "gold"),
              grip=wm.get("grip", "wood"), guard_w=wm.get("guard_w", 1))
    elif w == "spear":
        spear(c, hx, hy, d, n, back=wm.get("back", 3), m=wm.get("shaft", "wood"),
              tip=wm.get("tip", "steel"))
    elif w == "staff":
        dx, dy = DIRS[d]
        top = (hx + dx * (n - 3), hy + dy * (n - 3))
        pole(c, hx - dx * 4, hy - dy * 4, top[0], top[1], wm.get("shaft", "wood"))
        if "head" in wm:
            wm["head"](c, P, top[0] + dx, top[1] + dy)
    elif w == "club":
        dx, dy = DIRS[d]
        m = wm.get("club", "wood")
        pole(c, hx, hy, hx + dx * 3, hy + dy * 3, m)
        tip = (hx + dx * n, hy + dy * n)
        mid = (hx + dx * 3, hy + dy * 3)
        s = line(mid[0], mid[1], tip[0], tip[1], 2) | line(mid[0], mid[1], tip[0], tip[1], 1)
        s |= circle(tip[0], tip[1], 1.5)
        c.fill(s, m, "sphere")
        if wm.get("spikes"):
            c.dots([(tip[0] - 2, tip[1] - 1), (tip[0] + 2, tip[1]), (tip[0], tip[1] - 2)], wm["spikes"])
    elif w == "khopesh":
        dx, dy = DIRS[d]
        m = wm.get("blade", "gold")
        c.add({(hx, hy): "m"})
        pts = [(hx + dx * i, hy + dy * i) for i in range(1, n - 1)]
        ex, ey = pts[-1]
        px, py = (-dy, dx) if dx >= 0 else (dy, -dx)
        hook = [(ex + px, ey + py), (ex + px + dx, ey + py + dy)]
        c.fill(set(pts) | set(hook), m, "rim")


def biped(c, P, G):
    cx, b = P.cx, P.bob
    tt, tw, th = G["tt"] + b, G["tw"], G["th"]
    x0, x1 = cx - tw // 2, cx + tw // 2 - 1
    al, aw = G["al"], G.get("aw", 2)
    arm_m, hand_m = G.get("arm", G["torso"]), G.get("hand")
    # the weapon shoulder: viewer's right from the front, the front arm from the side
    if P.side:
        sx, sy = cx + G.get("side_sx", 0), tt + 1
    else:
        sx, sy = x1 + 1, tt + 1
    hx, hy, wd, behind = weapon_hand(P, G, sx, sy)
    if "back" in G:
        G["back"](c, P, G, b)
    if G.get("weapon") and behind and wd:
        draw_weapon(c, P, G, hx, hy, wd)
    legs = G.get("legs")
    if P.side:
        # the far arm, behind the body
        c.fill(rect(cx - 2 - aw + 1 + G.get("side_back_dx", 0), sy, cx - 1 + G.get("side_back_dx", 0),
                    sy + al - 2), mat(arm_m)[1:] + (mat(arm_m)[2],), "flat")
    draw_legs(c, P, G, legs)
    if P.side:
        sw = G.get("side_tw", tw - 2)
        tx0, tx1 = cx - sw // 2 + G.get("side_dx", 0), cx + sw // 2 - 1 + G.get("side_dx", 0)
    else:
        tx0, tx1 = x0, x1
    shape = G.get("torso_shape", "oval")
    ts = oval(tx0, tt, tx1, tt + th - 1, 2.6) if shape == "oval" else rect(tx0, tt, tx1, tt + th - 1)
    c.fill(ts, G["torso"], G.get("torso_mode", "sphere"))
    if "torso_fn" in G:
        G["torso_fn"](c, P, tx0, tt, tx1, tt + th - 1)
    if not P.side:
        # the free arm hangs at the other side
        fx = x0 - aw if P.down else x1 + 1
        c.fill(rect(fx, sy, fx + aw - 1, sy + al - 1), arm_m, "cyl")
        if hand_m:
            c.fill(rect(fx, sy + al - 1, fx + aw - 1, sy + al - 1), hand_m, "flat", ol=False)
        wsx = x1 + 1 if P.down else x0 - aw
        arm_to(c, wsx, sy, hx, hy, aw, arm_m, hand_m)
    if G.get("head"):
        G["head"](c, P, cx, G["head_y"] + b)
    if P.side:
        arm_to(c, sx - aw + 1, sy, hx, hy, aw, arm_m, hand_m)
    if G.get("weapon") and not behind and wd:
        draw_weapon(c, P, G, hx, hy, wd)
    if G.get("weapon") in ("claws", None) and P.atk == 2 and not G.get("no_swipe"):
        claw_swipe(c, P, hx, hy)
    if "front" in G:
        G["front"](c, P, G, b)


def arm_to(c, sx, sy, hx, hy, aw, arm_m, hand_m):
    """An arm from the shoulder column sx (aw wide) to the hand at (hx, hy)."""
    s = set()
    for i in range(aw):
        s |= line(sx + i, sy, hx + (i if hx >= sx else -i) * 0, hy)
    if aw > 1:
        s |= line(sx + aw - 1, sy, hx + 1 if hx > sx else hx, hy)
    c.fill(s, arm_m, "cyl")
    if hand_m:
        c.fill({(hx, hy)} | ({(hx + 1, hy)} if aw > 1 else set()), hand_m, "flat", ol=False)


def claw_swipe(c, P, hx, hy):
    if P.side:
        for i in range(3):
            c.dots(line(hx + 1 + i, hy - 5 + i, hx + 4 + i, hy + 1 + i), "W")
    elif P.down:
        for i in range(3):
            c.dots(line(hx - 3 + 2 * i, hy + 1, hx - 1 + 2 * i, hy + 5), "W")
    else:
        for i in range(3):
            c.dots(line(hx - 3 + 2 * i, hy - 6, hx - 1 + 2 * i, hy - 2), "W")


def draw_legs(c, P, G, legs):
    if not legs:
        return
    if legs[0] == "legs":
        _, m, foot, w, gap = legs
        if P.side:
            legs_side(c, P, G["hip"], m, foot=foot, w=w)
        else:
            legs_down(c, P, G["hip"], m, w=w, gap=gap, foot=foot)
    elif legs[0] == "robe":
        _, m, hem = legs
        robe(c, P, G, m, hem)
    elif legs[0] == "fn":
        legs[1](c, P, G)


def robe(c, P, G, m, hem):
    """A long robe from the waist to the ground, widening; feet peek out while walking."""
    cx, fy, b = P.cx, P.fy, P.bob
    top = G["tt"] + G["th"] - 2 + b
    half_top = (G.get("side_tw", G["tw"] - 2) if P.side else G["tw"]) // 2
    half_bot = half_top + G.get("flare", 2)
    sway = (0, 1, 0, -1)[P.f % 4] if P.walking else 0
    pts = [(cx - half_top, top), (cx + half_top - 1, top),
           (cx + half_bot - 1 + sway, fy - 1), (cx - half_bot + sway, fy - 1)]
    if P.walking and P.step:
        foot_x = cx - 3 if P.step == 1 else cx + 1
        c.fill(rect(foot_x, fy - 1, foot_x + 1, fy - 1), G.get("foot", "black"), "flat")
    c.fill(poly(pts), m, "cyl")
    if hem:
        c.fill({(x, y) for (x, y) in poly(pts) if y == fy - 1}, hem, "flat", ol=False)


# ---- the kinds and helpers every kind module shares ------------------------------------------

KINDS = []  # every kind, in the order its module registered it


def kind(**kw):
    """Registers the decorated drawing function as an enemy kind (named by `name`, or by the
    function's name capitalized)."""
    def reg(fn):
        KINDS.append(Kind(kw.pop("name", fn.__name__.capitalize()), fn, **kw))
        return fn
    return reg


def mirror_pts(P, pts):
    return [(2 * P.cx - 1 - x, y) for (x, y) in pts]


def mirror_set(P, s):
    return {(2 * P.cx - 1 - x, y) for (x, y) in s}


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


def flap_of(P):
    if P.anim == "walk":
        return (0, 1, 2, 1)[P.f % 4]
    if P.anim == "attack":
        return (0, 0, 2, 1)[P.f % 4]
    return P.f % 2


def shifted_draw(c, dy, fn):
    """Draw fn onto a scratch canvas and lay it on c moved dy rows (a hop)."""
    tmp = Canvas(c.w, c.h)
    fn(tmp)
    for y in range(c.h):
        for x in range(c.w):
            ch = tmp.p[y][x]
            if ch != ".":
                c.put(x, y + dy, ch)
