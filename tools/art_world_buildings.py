#!/usr/bin/env python3
# Writes data/sprites/world/buildings.spr: houses and shops seen from outside, their doors,
# a gate and the fences. Run from the repo root: python3 tools/art_world_buildings.py
#
# A building is drawn as `<name>_body` (roof, walls, windows, sign) and composed with a door:
# `world/<name>` has the door closed, `world/<name>_open` has it open. Every building's pivot
# is the middle of its front wall's foot; its doorstep is the door's foot (see DOORS below,
# pixels from the sprite's top-left, for placing the doorstep trigger).
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, SprFile  # noqa: E402
from data_out import data_dir  # noqa: E402

OUT = data_dir("sprites", "world")

# Roof colour ramps: light, mid, dark (shingle shadow), ridge.
ROOF_RED = ("r", "r", "R", "R")
ROOF_BLUE = ("j", "j", "J", "J")
ROOF_TEAL = ("t", "t", "T", "T")
ROOF_PURPLE = ("p", "p", "P", "P")
ROOF_SLATE = ("G", "G", "g", "K")
ROOF_THATCH = ("u", "u", "U", "c")
ROOF_WOOD = ("n", "N", "m", "m")

# Wall materials: main, shade, deep shade.
PLASTER = ("w", "l", "G")
PLANKS = ("N", "m", "M")
STONE = ("l", "G", "g")
SANDSTONE = ("A", "d", "x")

DOORS = {}


def roof(c, x0, x1, y0, y1, ramp, flare=1, courses=3, seed=0):
    """A front roof plane from the ridge (row y0, spanning x0..x1 there) down to the eaves
    (row y1), each row `flare` pixels wider on both sides; shingles in staggered courses."""
    light, mid, dark, ridge = ramp
    rows = y1 - y0 + 1
    for j in range(rows):
        y = y0 + j
        grow = (j * flare) // 2 if flare < 2 else j
        a, b = x0 - grow, x1 + grow
        course = j // courses
        in_course = j % courses
        for x in range(a, b + 1):
            if j == 0:
                ch = ridge
            elif in_course == courses - 1:
                ch = dark
            elif (x + (course % 2) * 2 + seed) % 4 == 0 and in_course > 0:
                ch = dark
            else:
                ch = light if in_course == 0 else mid
            # The lit left end and the shaded right end of each course.
            if x >= b - 1 and ch != ridge:
                ch = dark
            c.set(x, y, ch)
        c.set(a - 1, y, "k")
        c.set(b + 1, y, "k")
    c.hline(x0, x1, y0 - 1, "k")
    return (x0 - (rows - 1) * flare if flare >= 2 else x0 - ((rows - 1) * flare) // 2,
            x1 + (rows - 1) * flare if flare >= 2 else x1 + ((rows - 1) * flare) // 2)


def eave(c, a, b, y):
    """The dark line under a roof's edge."""
    c.hline(a - 1, b + 1, y, "k")


def wall(c, x0, y0, x1, y1, mat, style="plain"):
    """A front wall with its top two rows in the eaves' shadow. Styles: plain, planks
    (vertical boards), stone (coursed blocks), timber (beams over plaster)."""
    main, shade, deep = mat
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            ch = main
            if style == "planks":
                if (x - x0) % 4 == 3:
                    ch = shade
            elif style == "stone":
                row = (y - y0) // 4
                if (y - y0) % 4 == 3:
                    ch = shade
                elif (x - x0 + (row % 2) * 3) % 6 == 5:
                    ch = shade
            if y - y0 < 2:
                ch = shade if y - y0 == 1 else deep
            if x == x1:
                ch = shade
            c.set(x, y, ch)
    c.vline(x0 - 1, y0, y1, "k")
    c.vline(x1 + 1, y0, y1, "k")
    c.hline(x0 - 1, x1 + 1, y1 + 1, "k")


def timber(c, x0, y0, x1, y1, posts, mid=None):
    """Wooden beams over a wall: posts at the given columns, a beam at `mid` and the sill."""
    for x in posts:
        c.vline(x, y0 + 2, y1, "m")
        c.vline(x + 1, y0 + 2, y1, "M")
    if mid is not None:
        c.hline(x0, x1, mid, "m")
        c.hline(x0, x1, mid + 1, "M")


def foundation(c, x0, x1, y, h=2):
    for j in range(h):
        for x in range(x0, x1 + 1):
            c.set(x, y + j, "g" if (x + j * 2) % 5 == 4 else ("G" if j == 0 else "g"))
    c.hline(x0 - 1, x1 + 1, y + h, "k")
    c.vline(x0 - 1, y, y + h, "k")
    c.vline(x1 + 1, y, y + h, "k")


def window(c, x, y, w=8, h=7, shutters=False, box=False, lit=False):
    """A framed window with a cross bar; light glass at the top-left."""
    c.rect(x, y, w, h, "k")
    for j in range(1, h - 1):
        for i in range(1, w - 1):
            glass = "y" if lit else ("B" if (i + j) < (w + h) // 2 else "q")
            if lit and j > h // 2:
                glass = "o"
            c.set(x + i, y + j, glass)
    c.set(x + 1, y + 1, "W" if not lit else "y")
    c.set(x + 2, y + 1, "b" if not lit else "y")
    c.vline(x + w // 2, y, y + h - 1, "k")
    c.hline(x, x + w - 1, y + h // 2, "k")
    c.hline(x - 1, x + w, y + h, "m")  # sill
    if shutters:
        for sx in (x - 3, x + w):
            c.rect(sx, y, 3, h, "k")
            c.vline(sx + 1, y + 1, y + h - 2, "N" if sx < x else "m")
    if box:
        c.rect(x - 1, y + h, w + 2, 3, "k")
        for i in range(w):
            c.set(x + i, y + h, "E" if i % 2 else "e")
            c.set(x + i, y + h + 1, "x")
        for i in (1, 4, 6):
            if i < w:
                c.set(x + i, y + h - 1, "r" if i != 4 else "y")


def chimney(c, x, y, h, mat=("G", "g")):
    c.rect(x - 1, y - 1, 7, h + 2, "k")
    for j in range(h):
        for i in range(5):
            c.set(x + i, y + j, mat[0] if i < 3 else mat[1])
            if j % 3 == 2:
                c.set(x + i, y + j, mat[1])
    c.hline(x - 1, x + 5, y, "k")
    c.hline(x - 1, x + 5, y + 1, "K")


def steps(c, x, y, w):
    c.rect(x - 1, y, w + 2, 3, "k")
    c.hline(x, x + w - 1, y + 1, "l")
    c.set(x + w - 1, y + 1, "G")


def sign_board(c, x, y, w, h, icon, hang=True, bg=("n", "N")):
    """A hanging shop sign with a picture (a small grid of palette characters)."""
    if hang:
        c.set(x + 1, y - 2, "k")
        c.set(x + w - 2, y - 2, "k")
        c.set(x + 1, y - 1, "7")
        c.set(x + w - 2, y - 1, "7")
    c.rect(x, y, w, h, "k")
    c.rect(x + 1, y + 1, w - 2, h - 2, bg[0])
    c.hline(x + 1, x + w - 2, y + h - 2, bg[1])
    c.vline(x + w - 2, y + 1, y + h - 2, bg[1])
    ic = Canvas.parse(icon)
    c.blit(ic, x + (w - ic.w) // 2, y + (h - ic.h) // 2)


ICON_ANVIL = """
    kkkkkkk.
    k8999998k
    .k77777k
    ...k7k..
    ..k777k.
"""
ICON_BOTTLE = """
    ..kk..
    ..kk..
    .kppk.
    kpWppk
    kpppPk
    .kkkk.
"""
ICON_MUG = """
    .kkkk..
    kwwwwk.
    kYyyYkk
    kyyyYk.k
    kyyyYkk
    .kkkk..
"""
ICON_BAG = """
    ..kk..
    .kuuk.
    kuuuUk
    kuyuUk
    kuuuUk
    .kkkk.
"""
ICON_FISH = """
    ..kkkk..k
    .k8899kk8k
    k8k98887k.
    .k777777kk
    ..kkkk..k
"""
ICON_HOUSE = """
    ...kk...
    ..krrk..
    .krrrRk.
    kkkkkkkk
    .kwkkwk.
    .kwkkwk.
"""

def door_picture(state):
    """A planked door with an arched top, 14x21: state 0 closed, 1 ajar, 2 open (the dark
    inside, the leaf edge-on at the hinge side)."""
    W, H = 14, 21
    c = Canvas(W, H)
    arch = {0: (3, 10), 1: (1, 12)}  # rows with a narrower span: (first, last) column
    for y in range(H):
        a, b = arch.get(y, (0, 13))
        for x in range(a, b + 1):
            c.set(x, y, "k")
    for y in range(1, H - 1):
        a, b = arch.get(y, (0, 13))
        if y == 1:
            a, b = 2, 11
        for x in range(max(1, a + 1), min(12, b - 1) + 1):
            if state == 0:
                ch = "n" if (x - 1) % 3 == 0 else ("N" if (x - 1) % 3 == 1 else "m")
                if x == 12:
                    ch = "M"
                if y in (5, 15):
                    ch = "7" if x < 12 else "k"
            else:
                ch = "K"
            c.set(x, y, ch)
    if state == 0:
        c.set(10, 10, "y")
        c.set(10, 11, "Y")
        c.hline(1, 12, H - 2, "m")
    elif state == 1:
        # The leaf swung half open: a narrow strip at the hinge (right) side.
        for y in range(2, H - 1):
            c.set(9, y, "k")
            c.set(10, y, "N")
            c.set(11, y, "n" if y not in (5, 15) else "7")
            c.set(12, y, "M")
        c.set(10, 11, "y")
        c.hline(1, 8, H - 2, "g")
    else:
        for y in range(2, H - 1):
            c.set(12, y, "n")
            c.set(11, y, "k")
        c.hline(1, 10, H - 2, "g")
    return c


def doors(spr):
    spr.sprite("door_closed", door_picture(0), pivot=(7, 20))
    spr.sprite("door_open", door_picture(2), pivot=(7, 20))
    for i in range(3):
        spr.sprite(f"door_opening_{i}", door_picture(i), pivot=(7, 20))
    spr.clip("door_opening", 10, False, [f"door_opening_{i}" for i in range(3)])
    spr.clip("door_closing", 10, False, [f"door_opening_{i}" for i in (2, 1, 0)])


def door_frame(c, dx, dy, fill="m"):
    """The frame a door sits in, for a door whose top-left corner is (dx, dy)."""
    c.rect(dx - 2, dy - 2, 18, 23, "k")
    c.rect(dx - 1, dy - 1, 16, 21, fill)


def with_door(spr, name, body, pivot, door_x, door_y):
    """Declares <name>_body and the two compositions with the door at (door_x, door_y),
    the door's top-left corner."""
    spr.sprite(name + "_body", body, pivot=pivot)
    spr.compose(name, [name + "_body", ("door_closed", door_x, door_y)], pivot=pivot)
    spr.compose(name + "_open", [name + "_body", ("door_open", door_x, door_y)], pivot=pivot)
    DOORS[name] = (door_x + 7, door_y + 20)


# ---- the buildings ----------------------------------------------------------------------

def house_player(spr):
    W, H = 72, 68
    c = Canvas(W, H)
    c.shadow(36, 64.5, 33, 2.5)
    a, b = roof(c, 14, 57, 9, 30, ROOF_RED, flare=1)
    chimney(c, 52, 6, 10)
    # A dormer window in the roof.
    c.rect(31, 14, 12, 11, "k")
    c.rect(32, 15, 10, 9, "w")
    c.hline(30, 43, 13, "k")
    c.hline(31, 42, 12, "k")
    for i in range(31, 43):
        c.set(i, 13, "R")
    window(c, 33, 16, 8, 7)
    eave(c, a, b, 31)
    wall(c, 6, 32, 65, 60, PLASTER)
    timber(c, 6, 32, 65, 60, [6, 22, 48, 64], mid=None)
    window(c, 10, 39, 9, 8, box=True)
    window(c, 53, 39, 9, 8, box=True)
    foundation(c, 5, 66, 61, 2)
    # The door's frame and a step.
    door_frame(c, 29, 40)
    steps(c, 29, 62, 14)
    for x in (24, 46):  # lanterns either side of the door
        c.rect(x, 46, 3, 1, "k")
        c.rect(x - 1, 47, 5, 5, "k")
        c.rect(x, 48, 3, 3, "y")
        c.set(x, 48, "W")
        c.set(x + 2, 50, "o")
    with_door(spr, "house_player", c, (36, 64), 29, 40)


def shop_armoury(spr):
    W, H = 56, 56
    c = Canvas(W, H)
    c.shadow(28, 52.5, 26, 2.5)
    a, b = roof(c, 10, 45, 7, 22, ROOF_SLATE, flare=1)
    chimney(c, 40, 4, 9)
    eave(c, a, b, 23)
    wall(c, 4, 24, 51, 49, STONE, style="stone")
    window(c, 8, 30, 8, 7, shutters=False, lit=True)
    window(c, 40, 30, 8, 7, lit=True)
    foundation(c, 3, 52, 50, 2)
    door_frame(c, 21, 30, "g")
    sign_board(c, 8, 40, 12, 8, ICON_ANVIL)
    with_door(spr, "shop_armoury", c, (28, 52), 21, 30)


def shop_potion(spr):
    W, H = 48, 56
    c = Canvas(W, H)
    c.shadow(24, 52.5, 22, 2.5)
    # A steep pointed roof.
    a, b = roof(c, 22, 25, 4, 25, ROOF_PURPLE, flare=2)
    a, b = max(a, 1), min(b, 46)
    eave(c, 3, 44, 26)
    wall(c, 6, 27, 41, 49, PLANKS, style="planks")
    window(c, 9, 32, 7, 7, box=True)
    window(c, 34, 32, 6, 7)
    foundation(c, 5, 42, 50, 2)
    door_frame(c, 17, 30, "M")
    sign_board(c, 33, 42, 9, 8, ICON_BOTTLE)
    # Bottles on the window sill.
    for x, col in [(35, "t"), (37, "p"), (38, "r")]:
        c.set(x, 38, col)
    with_door(spr, "shop_potion", c, (24, 52), 17, 30)


def shop_tavern(spr):
    W, H = 72, 72
    c = Canvas(W, H)
    c.shadow(36, 68.5, 34, 2.5)
    a, b = roof(c, 12, 59, 8, 22, ROOF_BLUE, flare=1)
    chimney(c, 14, 4, 10)
    eave(c, a, b, 23)
    # Upper storey in timber and plaster, lower storey in stone.
    wall(c, 5, 24, 66, 40, PLASTER)
    timber(c, 5, 24, 66, 40, [5, 21, 49, 65])
    for x in (10, 25, 39, 54):
        window(c, x, 28, 8, 7, box=(x in (10, 54)))
    c.hline(4, 67, 41, "k")
    c.hline(4, 67, 42, "M")
    wall(c, 5, 43, 66, 64, STONE, style="stone")
    window(c, 8, 50, 9, 7, lit=True)
    window(c, 56, 50, 9, 7, lit=True)
    foundation(c, 4, 67, 65, 2)
    door_frame(c, 29, 44, "M")
    steps(c, 29, 66, 14)
    sign_board(c, 45, 47, 10, 9, ICON_MUG, bg=("N", "m"))
    with_door(spr, "shop_tavern", c, (36, 68), 29, 44)


def shop_general(spr):
    W, H = 64, 56
    c = Canvas(W, H)
    c.shadow(32, 52.5, 30, 2.5)
    a, b = roof(c, 12, 51, 6, 20, ROOF_TEAL, flare=1)
    eave(c, a, b, 21)
    wall(c, 5, 22, 58, 49, PLANKS, style="planks")
    # A striped awning over the counter window.
    for y in range(30, 34):
        for x in range(7, 27):
            c.set(x, y, "W" if (x // 3) % 2 == 0 else "r")
            if y == 33:
                c.set(x, y, "R" if (x // 3) % 2 else "w")
    c.hline(6, 27, 29, "k")
    c.hline(6, 27, 34, "k")
    c.vline(6, 29, 34, "k")
    c.vline(27, 29, 34, "k")
    window(c, 9, 35, 16, 7)
    # Goods outside: a crate and sacks.
    c.rect(8, 43, 8, 7, "k")
    c.rect(9, 44, 6, 5, "N")
    c.hline(9, 14, 46, "m")
    c.rect(17, 44, 6, 6, "k")
    c.rect(18, 45, 4, 4, "u")
    c.set(21, 45, "U")
    c.set(19, 44, "U")
    window(c, 49, 28, 7, 7, box=True)
    foundation(c, 4, 59, 50, 2)
    door_frame(c, 31, 30, "M")
    sign_board(c, 48, 40, 10, 8, ICON_BAG)
    with_door(spr, "shop_general", c, (32, 52), 31, 30)


def shop_fishing(spr):
    W, H = 56, 52
    c = Canvas(W, H)
    c.shadow(28, 48.5, 26, 2.5)
    a, b = roof(c, 12, 43, 6, 18, ROOF_THATCH, flare=1)
    eave(c, a, b, 19)
    wall(c, 6, 20, 49, 44, PLANKS, style="planks")
    window(c, 10, 26, 7, 6)
    # A net hung on the wall, with a float.
    for y in range(24, 34):
        for x in range(39, 48):
            if (x + y) % 3 == 0 or (x - y) % 3 == 0:
                c.set(x, y, "U")
    c.set(43, 30, "r")
    c.set(44, 30, "W")
    # Stilts under the floor.
    c.hline(5, 50, 45, "k")
    c.hline(5, 50, 46, "m")
    for x in (7, 18, 37, 48):
        c.rect(x - 1, 46, 3, 4, "k")
        c.vline(x, 46, 48, "N")
    door_frame(c, 21, 25, "M")
    sign_board(c, 38, 36, 11, 7, ICON_FISH)
    with_door(spr, "shop_fishing", c, (28, 48), 21, 25)


# ---- gate and fences --------------------------------------------------------------------

def gate(spr):
    """A wooden double gate between stone pillars, 48x32; opening swings the leaves back
    (they shorten in the 3/4 view) over six frames."""
    W, H = 48, 32

    def pillars(c):
        for x0 in (1, 39):
            c.rect(x0, 2, 8, 28, "k")
            for y in range(3, 29):
                for x in range(x0 + 1, x0 + 7):
                    ch = "l" if x < x0 + 3 else ("G" if x < x0 + 6 else "g")
                    if (y - 3) % 5 == 4:
                        ch = "g"
                    c.set(x, y, ch)
            c.hline(x0, x0 + 7, 2, "k")
            c.hline(x0 + 1, x0 + 6, 3, "W")

    def leaf(c, x0, w, right):
        """One gate leaf spanning w pixels from x0 (w shrinks as it opens)."""
        if w <= 0:
            return
        c.rect(x0, 8, w, 22, "k")
        for y in range(9, 29):
            for x in range(x0 + 1, x0 + w - 1):
                ch = "N" if (x - x0) % 3 else "m"
                if y in (12, 13, 23, 24):
                    ch = "7" if y in (12, 23) else "k"
                c.set(x, y, ch)
        if w >= 4:
            c.set(x0 + (1 if right else w - 2), 18, "y")

    frames = []
    for k, w in enumerate([15, 13, 10, 7, 4, 2]):
        c = Canvas(W, H)
        c.shadow(24, 30.5, 22, 1.6)
        leaf(c, 9, w, False)
        leaf(c, 39 - w, w, True)
        if k == 0:
            c.vline(24, 8, 29, "k")
        pillars(c)
        frames.append(c)
    spr.sprite("gate_closed", frames[0], pivot=(24, 30))
    spr.sprite("gate_open", frames[-1], pivot=(24, 30))
    spr.frames("gate_opening", frames, pivot=(24, 30), fps=4, loop=False)


def fence_piece(left=False, right=False, up=False, down=False, post=True):
    """One 16x16 cell of a wooden fence: a post in the middle, rails to the sides named."""
    c = Canvas(16, 16)
    if up:
        c.rect(6, 0, 4, 7, "k")
        c.vline(7, 0, 6, "n")
        c.vline(8, 0, 6, "N")
    if down:
        c.rect(6, 6, 4, 10, "k")
        c.vline(7, 6, 15, "n")
        c.vline(8, 6, 15, "N")
    for y0 in (5, 9):
        if left:
            c.rect(0, y0, 8, 3, "k")
            c.hline(0, 7, y0 + 1, "n")
        if right:
            c.rect(8, y0, 8, 3, "k")
            c.hline(8, 15, y0 + 1, "n")
    if post:
        c.shadow(8, 14.5, 3.5, 1.2)
        c.rect(5, 2, 6, 13, "k")
        for y in range(3, 14):
            c.set(6, y, "n")
            c.set(7, y, "N")
            c.set(8, y, "N")
            c.set(9, y, "m")
        c.hline(6, 9, 3, "n")
        c.hline(6, 9, 13, "m")
    return c


def fence_gate(open_):
    c = Canvas(32, 16)
    c.blit(fence_piece(right=not open_), -8, 0)
    c.blit(fence_piece(left=not open_), 16 + 8, 0)
    if not open_:
        # Boards between the posts with a diagonal brace.
        c.rect(2, 4, 28, 10, "k")
        for y in range(5, 13):
            for x in range(3, 29):
                c.set(x, y, "N" if (x % 4) else "m")
        c.hline(3, 28, 5, "n")
        c.hline(3, 28, 12, "m")
        c.line(4, 11, 27, 6, "m")
        c.blit(fence_piece(), -8, 0)
        c.blit(fence_piece(), 24, 0)
    else:
        # The leaf swung back against the right post, seen edge-on.
        c.rect(22, 4, 4, 10, "k")
        c.vline(23, 5, 12, "n")
        c.vline(24, 5, 12, "N")
        c.blit(fence_piece(), -8, 0)
        c.blit(fence_piece(), 24, 0)
    return c


def fences(spr):
    pieces = {
        "fence_h": dict(left=True, right=True),
        "fence_v": dict(up=True, down=True),
        "fence_post": dict(),
        "fence_end_l": dict(right=True),
        "fence_end_r": dict(left=True),
        "fence_end_t": dict(down=True),
        "fence_end_b": dict(up=True),
        "fence_corner_tl": dict(right=True, down=True),
        "fence_corner_tr": dict(left=True, down=True),
        "fence_corner_bl": dict(right=True, up=True),
        "fence_corner_br": dict(left=True, up=True),
        "fence_t_down": dict(left=True, right=True, down=True),
        "fence_t_up": dict(left=True, right=True, up=True),
        "fence_cross": dict(left=True, right=True, up=True, down=True),
    }
    for name, sides in pieces.items():
        spr.sprite(name, fence_piece(**sides), pivot=(8, 14))
    spr.sprite("fence_gate_closed", fence_gate(False), pivot=(16, 14))
    spr.sprite("fence_gate_open", fence_gate(True), pivot=(16, 14))


def main():
    os.makedirs(OUT, exist_ok=True)
    spr = SprFile("""
Written by tools/art_world_buildings.py. Buildings from outside: house_player (72x68),
shop_armoury, shop_potion, shop_tavern, shop_general, shop_fishing; each is <name>_body plus
a door, composed as <name> (door closed) and <name>_open. Pivots sit at the middle of the
front wall's foot. The door alone: door_closed, door_open, clips door_opening and
door_closing (14x21, pivot at its foot). A wooden double gate between pillars (gate_closed,
gate_open, clip gate_opening, 48x32). Fences in 16x16 cells, post in the middle: fence_h,
fence_v, fence_post, fence_end_<l|r|t|b>, fence_corner_<tl|tr|bl|br>, fence_t_<up|down>,
fence_cross, and a two-cell fence_gate_closed/open.""")
    spr.group("world")
    doors(spr)
    house_player(spr)
    shop_armoury(spr)
    shop_potion(spr)
    shop_tavern(spr)
    shop_general(spr)
    shop_fishing(spr)
    gate(spr)
    fences(spr)
    spr.comment("Door feet (doorstep positions) in sprite pixels from the top-left:\n" +
                "\n".join(f"  {k}: {v[0]},{v[1]}" for k, v in DOORS.items()))
    spr.write(os.path.join(OUT, "buildings.spr"))


if __name__ == "__main__":
    main()
