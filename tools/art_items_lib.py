# Drawing helpers for the inventory icons (see tools/art_items_gen.py).
from dataclasses import dataclass, field

SIZE = 16

# Colour ramps by their middle colour: (lighter, darker). Used by the shade pass.
RAMPS = {
    "8": ("9", "7"),  # steel
    "9": ("W", "8"),  # polished steel
    "G": ("l", "g"),  # stone
    "l": ("W", "G"),  # pale stone
    "g": ("G", "K"),  # dark stone
    "N": ("n", "m"),  # wood
    "n": ("u", "N"),  # pale wood
    "m": ("N", "M"),  # dark wood
    "c": ("u", "C"),  # leather
    "u": ("a", "U"),  # trim, straw
    "y": ("W", "Y"),  # gold, yellow
    "Y": ("y", "O"),  # old gold, bronze
    "o": ("y", "O"),  # orange
    "O": ("o", "X"),  # dark orange, copper
    "r": ("i", "R"),  # red
    "R": ("r", "M"),  # dark red
    "e": ("a", "E"),  # pale leaf
    "E": ("e", "f"),  # leaf
    "f": ("E", "F"),  # grass
    "q": ("B", "Q"),  # water
    "B": ("b", "q"),  # light water
    "j": ("B", "J"),  # blue
    "J": ("j", "k"),  # navy
    "p": ("<", "P"),  # purple
    "P": ("p", "k"),  # dark purple
    "t": (">", "T"),  # teal
    "T": ("t", "k"),  # dark teal
    "i": ("W", "I"),  # pink
    "I": ("i", "R"),  # dark pink
    "s": ("W", "S"),  # skin, dough
    "S": ("s", "z"),  # baked dough
    "A": ("a", "d"),  # sand, flour, paper
    "a": ("W", "A"),  # pale sand
    "d": ("A", "x"),  # dark sand
    "w": ("W", "l"),  # bone, milk
    "W": ("W", "w"),  # white
    "x": ("c", "X"),  # dirt
    "K": ("g", "k"),  # charcoal
    "<": ("W", "p"),  # lilac
    ">": ("W", "t"),  # glow
    "^": ("W", "y"),  # cream, butter
}


@dataclass
class Icon:
    name: str
    grid: list
    shade: str = ""
    outline: int = 4
    thin: str = ""
    note: str = ""


KINDS = {}  # kind -> (about, [Icon])


def kind(name, about):
    KINDS.setdefault(name, (about, []))


def parse(text):
    """A drawing: 16 rows of 16 characters; surrounding blank lines and indentation go."""
    rows = [r.strip() for r in text.strip("\n").split("\n")]
    rows = [r for r in rows if r]
    if len(rows) != SIZE or any(len(r) != SIZE for r in rows):
        bad = [f"{i}:{len(r)}" for i, r in enumerate(rows) if len(r) != SIZE]
        raise ValueError(f"drawing is {len(rows)} rows, bad rows {bad}:\n" + "\n".join(rows))
    return rows


def recolour(grid, mapping):
    """Palette swap: mapping is 'ab cd' (a to b, c to d) applied at once."""
    table = {}
    for pair in mapping.split():
        table[pair[0]] = pair[1]
    return ["".join(table.get(c, c) for c in row) for row in grid]


def overlay(base, top, dx=0, dy=0):
    """Draws `top` (rows, `.` transparent) over `base` at dx,dy."""
    out = [list(r) for r in base]
    for y, row in enumerate(top):
        for x, c in enumerate(row):
            if c != "." and 0 <= y + dy < SIZE and 0 <= x + dx < SIZE:
                out[y + dy][x + dx] = c
    return ["".join(r) for r in out]


def flip(grid):
    return [row[::-1] for row in grid]


def small(text):
    """A part drawing of any size (rows may differ in length: padded with `.`)."""
    rows = [r.strip() for r in text.strip("\n").split("\n")]
    rows = [r for r in rows if r]
    width = max(len(r) for r in rows)
    return [r.ljust(width, ".") for r in rows]


def fit(grid, room=14):
    """Makes a drawing fit inside `room` x `room` (so the outline has a pixel all round):
    while it is too wide (tall), the middle column (row) of its bounds is taken out; then it
    is centred."""
    rows = [r for r in grid]

    def bounds(rs):
        xs = [x for r in rs for x, c in enumerate(r) if c != "."]
        ys = [y for y, r in enumerate(rs) if r.strip(".")]
        return min(xs), max(xs), min(ys), max(ys)

    x0, x1, y0, y1 = bounds(rows)
    rows = [r[x0:x1 + 1] for r in rows[y0:y1 + 1]]
    while len(rows[0]) > room:
        mid = len(rows[0]) // 2
        rows = [r[:mid] + r[mid + 1:] for r in rows]
    while len(rows) > room:
        del rows[len(rows) // 2]
    w, h = len(rows[0]), len(rows)
    left, top = (SIZE - w) // 2, (SIZE - h) // 2
    out = ["." * SIZE] * SIZE
    return overlay(out, rows, left, top)


def add(kind_name, name, grid, shade="", outline=4, thin="", note="", fitted=False):
    if isinstance(grid, str):
        grid = parse(grid)
    if fitted:
        grid = fit(grid)
    about, icons = KINDS[kind_name]
    if any(ic.name == name for ic in icons):
        raise ValueError(f"duplicate icon {kind_name}/{name}")
    icons.append(Icon(name, grid, shade, outline, thin, note))


def finish(ic):
    g = [list(r) for r in ic.grid]

    def at(x, y):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            return g[y][x]
        return "."

    # shade pass
    if ic.shade:
        src = [row[:] for row in g]

        def open_(x, y):
            if 0 <= x < SIZE and 0 <= y < SIZE:
                return src[y][x] in ".k" or src[y][x] in ic.thin
            return True

        for y in range(SIZE):
            for x in range(SIZE):
                c = src[y][x]
                if c not in ic.shade or c not in RAMPS:
                    continue
                light, dark = RAMPS[c]
                if open_(x, y - 1) or open_(x - 1, y):
                    g[y][x] = light
                elif open_(x, y + 1) or open_(x + 1, y):
                    g[y][x] = dark
    # outline pass
    if ic.outline:
        src = [row[:] for row in g]
        n4 = ((0, -1), (-1, 0), (1, 0), (0, 1))
        n8 = n4 + ((-1, -1), (1, -1), (-1, 1), (1, 1))
        for y in range(SIZE):
            for x in range(SIZE):
                if src[y][x] != ".":
                    continue
                for dx, dy in n8 if ic.outline == 8 else n4:
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < SIZE and 0 <= ny < SIZE:
                        c = src[ny][nx]
                        if c not in ".k" and c not in ic.thin:
                            g[y][x] = "k"
                            break
    return ["".join(r) for r in g]


class Canvas:
    """A 16x16 drawing built from strokes, for the slanted weapons and other shapes that are
    easier to place by coordinates than to type as a grid."""

    def __init__(self, base=None):
        self.g = [list(r) for r in (base or ["." * SIZE] * SIZE)]

    def px(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.g[y][x] = c
        return self

    def run(self, x, y, s):
        """`s` from x rightwards on row y; `.` in `s` leaves the pixel as it is."""
        for i, c in enumerate(s):
            if c != ".":
                self.px(x + i, y, c)
        return self

    def slant(self, x, y, rows):
        """Rows going down-left: row i starts at column x - i on line y + i (a blade pointing
        to the upper right)."""
        for i, s in enumerate(rows):
            self.run(x - i, y + i, s)
        return self

    def stamp(self, top, dx=0, dy=0):
        self.g = [list(r) for r in overlay(self.grid(), top, dx, dy)]
        return self

    def grid(self):
        return ["".join(r) for r in self.g]


def diagonal(rows, top, centre=15, base=None):
    """Draws a picture given upright (`rows`, top row first, each centred on its middle
    character) along the rising diagonal: row i lies at u = x - y = top - i and character j at
    d = x + y - centre = j - len // 2. Only the cells whose u and d share a parity exist, so
    a feature must be two characters wide (or tall) to show everywhere."""
    cv = Canvas(base)
    for y in range(SIZE):
        for x in range(SIZE):
            u, d = x - y, x + y - centre
            i = top - u
            if 0 <= i < len(rows):
                s = rows[i]
                j = d + len(s) // 2
                if 0 <= j < len(s) and s[j] != ".":
                    cv.px(x, y, s[j])
    return cv
