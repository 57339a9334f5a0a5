# The crop plots' pictures for tools/art_world_farm.py: every crop at its six stages on the
# plot (seed, four growth steps, ripe), the plot's three ground looks, the emote icons over a
# plot, the watering splash, the harvest's puff and the watering can's bar fill.
#
# The growth steps share one plant drawn bigger each step; each crop picks its leaf colours and
# what shows when ripe (the same little picture as its seed packet, from art_items_crops).
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_world_lib import Canvas, noise  # noqa: E402
from art_items_crops import MINI  # noqa: E402

# The crops drawn here; wheat and cotton grow through the packaged crop/wheat_N and
# crop/cotton_N pictures and get only their sown seed drawn.
DRAWN = ["carrot", "potato", "tomato", "pumpkin", "corn", "strawberry", "cabbage", "beetroot"]
SOWN_ONLY = ["wheat", "cotton"]
# Seed colour (light, dark) and how the ripe crop shows: "root" (its top at the soil),
# "fruit" (hanging in the leaves), "head" (the whole picture on the ground), "tall" (a tall stalk).
LOOK = {
    "carrot": (("o", "O"), "root"), "potato": (("x", "X"), "root"), "tomato": (("r", "R"), "fruit"),
    "pumpkin": (("o", "O"), "head"), "corn": (("y", "Y"), "tall"), "strawberry": (("r", "R"), "fruit"),
    "cabbage": (("e", "E"), "head"), "beetroot": (("P", "I"), "root"), "wheat": (("y", "Y"), "root"),
    "cotton": (("w", "l"), "root"),
}
FOOT = (8, 15)


def sown(crop):
    """Stage 0: a small mound with the seeds on it."""
    light, dark = LOOK[crop][0]
    c = Canvas(16, 16)
    for x in range(4, 12):
        c.set(x, 14, "X")
    for x in range(5, 11):
        c.set(x, 13, "x")
    for x, y in ((5, 12), (8, 13), (10, 12), (7, 11)):
        c.set(x, y, light)
        c.set(x + 1, y, dark)
    return c


def plant(step, seed):
    """A leafy plant `step` (1 to 4) steps grown, its foot on the bottom row."""
    c = Canvas(16, 16)
    height = 2 + step * 2
    top = 15 - height
    c.vline(8, top + 1, 15, "f")
    for i in range(step + 1):
        y = 15 - 2 * i - 1
        spread = 1 + min(i, step - i) + (step >= 3)
        for dx in range(1, spread + 1):
            shade = "e" if noise(dx, y, seed) > 0.45 else "E"
            c.set(8 - dx, y - (dx // 2), shade)
            c.set(8 + dx, y - (dx // 2) - (i % 2), shade)
    c.set(8, top, "e")
    c.set(7, top + 1, "E")
    c.set(9, top + 1, "E")
    c.outline("F")
    return c


def ripe(crop, seed):
    """Stage 5: the grown plant with the crop showing."""
    kind = LOOK[crop][1]
    mini = Canvas.parse(MINI[crop])
    c = plant(4, seed)
    if kind == "root":
        c.blit(mini, 8 - mini.w // 2, 16 - mini.h + 2)
    elif kind == "fruit":
        light, dark = LOOK[crop][0]
        for x, y in ((5, 9), (10, 8), (7, 12), (11, 12), (4, 13)):
            c.set(x, y, light)
            c.set(x + 1, y, dark)
            c.set(x, y + 1, dark)
    elif kind == "head":
        c = plant(2, seed)
        c.blit(mini, 8 - mini.w // 2, 16 - mini.h)
    else:  # tall: a stalk to the top with the cob half way up
        c.vline(8, 1, 15, "f")
        c.vline(7, 3, 12, "E")
        c.blit(mini, 9, 3)
    return c


def stages(crop):
    seed = sum(map(ord, crop))
    bud_light, bud_dark = LOOK[crop][0]
    pictures = [sown(crop)]
    for step in range(1, 5):
        g = plant(step, seed)
        if step == 4:  # buds in the crop's colour before it ripens
            g.set(6, 9, bud_light)
            g.set(10, 10, bud_dark)
        pictures.append(g)
    pictures.append(ripe(crop, seed))
    return pictures


def ground(kind):
    """The plot's soil, 16x16: overgrown, tilled rows, or tilled and watered."""
    c = Canvas(16, 16)
    for y in range(1, 15):
        for x in range(1, 15):
            row = y % 4
            if kind == "wet":
                ch = "X" if row == 0 else ("M" if noise(x, y, 3) > 0.7 else "X")
                if row == 2 and noise(x, y, 9) > 0.85:
                    ch = "Q"
            else:
                ch = "X" if row == 0 else ("x" if noise(x, y, 5) > 0.25 else "m")
            c.set(x, y, ch)
    if kind == "grass":
        for y in range(1, 15):
            for x in range(1, 15):
                n = noise(x, y, 11)
                if n > 0.35:
                    c.set(x, y, "f" if n < 0.7 else ("E" if n < 0.9 else "e"))
    for x in range(1, 15):
        c.set(x, 15, "X")
    return c


EMOTES = {
    "hoe": """
        ..........
        .....wwww.
        ....wlllk.
        ...wn.kk..
        ...n......
        ..n.......
        .n........
        n.........
    """,
    "seed": """
        ..nnnnnn..
        ..NwwwwN..
        ..NwEEwN..
        ..NwEewN..
        ..NwwEwN..
        ..NwwwwN..
        ..NNNNNN..
        ..........
    """,
    "water": """
        ..........
        ...BBBB..B
        ..B8888BB.
        .B.8888B..
        .B.8778...
        ..B8778...
        ...7777...
        ..........
    """,
    "basket": """
        ...nnnn...
        ..n....n..
        ..n.oy.n..
        .nnoyrrnn.
        .NnNnNnNN.
        .nNnNnNnN.
        ..NNNNNN..
        ..........
    """,
}


def emote(kind):
    """An icon for the bubble over a plot: 12x12 with a white backing and an outline."""
    pic = Canvas.parse(EMOTES[kind])
    c = Canvas(12, 12)
    c.blit(pic, 1, 2)
    c.outline("W", diagonal=True)
    c.outline("k")
    return c


def splash(frame):
    """The watering splash over a plot, 16x16, four frames: drops fall and burst."""
    c = Canvas(16, 16)
    drops = [(5, 2), (8, 1), (11, 3), (6, 5), (10, 6)]
    for i, (x, y) in enumerate(drops):
        yy = y + frame * 3
        if yy < 12:
            c.set(x, yy, "B")
            c.set(x, yy + 1, "q")
        elif frame >= 3 or yy >= 12:
            c.set(x - 1, 13, "b")
            c.set(x + 1, 13, "b")
            c.set(x, 12, "B")
    return c


def puff(frame):
    """The dust of a pulled crop, 16x16, four frames growing and thinning."""
    c = Canvas(16, 16)
    r = 2 + frame * 2
    for y in range(16):
        for x in range(16):
            d = ((x - 8) ** 2 + (y - 12) ** 2 * 2) ** 0.5
            if r - 1.5 <= d <= r and noise(x, y, frame) > 0.25 + frame * 0.15:
                c.set(x, y, "A" if noise(x, y, 7) > 0.5 else "d")
    return c


def add_crop_sprites(spr):
    spr.comment("""Crop plots (see tools/art_world_crops.py). crop/<crop>_0 to _5: a crop's six looks on
its plot, foot at the bottom centre (wheat and cotton: only crop/wheat_sown, crop/cotton_sown; their
growth is the packaged crop/wheat_N and crop/cotton_N).""")
    spr.group("crop")
    for crop in DRAWN:
        for n, picture in enumerate(stages(crop)):
            spr.sprite(f"{crop}_{n}", picture, pivot=FOOT)
    for crop in SOWN_ONLY:
        spr.sprite(f"{crop}_sown", sown(crop), pivot=FOOT)
    spr.comment("""farm/plot_grass, plot_clean, plot_wet: the plot's soil (centred). emote_*: the bubble
icons over a plot. splash_0..3 and pluck_0..3: the watering splash and the harvest's puff.
bar_fill_water: the watering can's level.""")
    spr.group("farm")
    for kind in ("grass", "clean", "wet"):
        spr.sprite(f"plot_{kind}", ground(kind), pivot=(8, 8))
    for kind in EMOTES:
        spr.sprite(f"emote_{kind}", emote(kind))
    spr.frames("splash", [splash(i) for i in range(4)], pivot=(8, 12), fps=8, loop=False)
    spr.frames("pluck", [puff(i) for i in range(4)], pivot=(8, 12), fps=8, loop=False)
    bar = Canvas(4, 4)
    bar.rect(0, 0, 4, 1, "B")
    bar.rect(0, 1, 4, 2, "q")
    bar.rect(0, 3, 4, 1, "Q")
    spr.sprite("bar_fill_water", bar)
