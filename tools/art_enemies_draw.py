# Pixel drawing helpers for the enemy generator (tools/art_enemies_frames.py).
#
# A Canvas is a grid of palette characters ('.' transparent). Shapes are sets of pixels;
# `shade` turns a set into coloured pixels lit from the top-left with a material's three
# shades, and `Canvas.add` lays them down with a one-pixel `k` outline drawn around them
# (over whatever is below, which gives the inner lines between overlapping parts).
# Standard library only.

import math

SHADOW = "~"
OUTLINE = "k"
EMPTY = "."

# Materials: (light, base, shade) palette characters.
MAT = {
    "bone": ("W", "w", "l"),
    "bone_dim": ("w", "l", "G"),
    "stone": ("l", "G", "g"),
    "dark": ("G", "g", "K"),
    "black": ("g", "K", "k"),
    "steel": ("9", "8", "7"),
    "iron": ("8", "7", "g"),
    "gold": ("y", "Y", "O"),
    "sand": ("a", "A", "d"),
    "cloth": ("A", "d", "N"),
    "red": ("o", "r", "R"),
    "crimson": ("r", "R", "5"),
    "maroon": ("R", "5", "k"),
    "orange": ("y", "o", "O"),
    "fire": ("W", "y", "o"),
    "leaf": ("e", "E", "f"),
    "moss": ("E", "f", "F"),
    "teal": ("Z", "t", "T"),
    "blue": ("B", "j", "J"),
    "navy": ("j", "J", "k"),
    "water": ("b", "B", "q"),
    "purple": ("L", "p", "P"),
    "violet": ("p", "P", "k"),
    "pink": ("i", "I", "R"),
    "skin": ("s", "S", "z"),
    "tan": ("S", "z", "H"),
    "fur": ("n", "N", "m"),
    "fur_dark": ("N", "m", "M"),
    "hair": ("h", "H", "M"),
    "coat": ("u", "c", "C"),
    "wood": ("n", "N", "m"),
    "dirt": ("N", "x", "X"),
    "mint": ("b", "Z", "t"),
    "pale": ("W", "D", "l"),
    "white": ("W", "W", "w"),
}


def mat(m):
    if isinstance(m, str):
        return MAT[m] if m in MAT else (m, m, m)
    return m


# ---- shapes: sets of (x, y) pixels --------------------------------------------------------

def rect(x0, y0, x1, y1):
    """Every pixel of the inclusive box."""
    if x0 > x1: x0, x1 = x1, x0
    if y0 > y1: y0, y1 = y1, y0
    return {(x, y) for y in range(int(y0), int(y1) + 1) for x in range(int(x0), int(x1) + 1)}


def oval(x0, y0, x1, y1, p=2.0):
    """The (super)ellipse filling the inclusive box; p > 2 gives a rounder box."""
    if x0 > x1: x0, x1 = x1, x0
    if y0 > y1: y0, y1 = y1, y0
    cx, cy = (x0 + x1 + 1) / 2, (y0 + y1 + 1) / 2
    rx, ry = (x1 - x0 + 1) / 2, (y1 - y0 + 1) / 2
    out = set()
    for y in range(int(y0), int(y1) + 1):
        for x in range(int(x0), int(x1) + 1):
            nx, ny = abs(x + 0.5 - cx) / rx, abs(y + 0.5 - cy) / ry
            if nx ** p + ny ** p <= 1.0001 + 0.35 / max(rx * ry, 1):
                out.add((x, y))
    return out


def circle(cx, cy, r):
    return oval(cx - r, cy - r, cx + r, cy + r)


def poly(pts):
    """Pixels whose centres fall inside the polygon (even-odd), plus its vertices."""
    xs = [p[0] for p in pts]; ys = [p[1] for p in pts]
    out = set()
    n = len(pts)
    for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
        for x in range(int(math.floor(min(xs))), int(math.ceil(max(xs))) + 1):
            px, py = x + 0.5, y + 0.5
            inside = False
            j = n - 1
            for i in range(n):
                xi, yi = pts[i][0] + 0.5, pts[i][1] + 0.5
                xj, yj = pts[j][0] + 0.5, pts[j][1] + 0.5
                if (yi > py) != (yj > py):
                    if px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                        inside = not inside
                j = i
            if inside:
                out.add((x, y))
    for p in pts:
        out.add((int(round(p[0])), int(round(p[1]))))
    return out


def line(x0, y0, x1, y1, w=1):
    """A line of width w (1 or 2: the second column sits to the right/below)."""
    x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
    out = set()
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    x, y = x0, y0
    while True:
        for ox in range(w):
            for oy in range(w):
                out.add((x + ox, y + oy))
        if x == x1 and y == y1:
            break
        e2 = 2 * err
        if e2 >= dy:
            err += dy; x += sx
        if e2 <= dx:
            err += dx; y += sy
    return out


def polyline(pts, w=1):
    out = set()
    for a, b in zip(pts, pts[1:]):
        out |= line(a[0], a[1], b[0], b[1], w)
    return out


def move(shape, dx, dy):
    return {(x + dx, y + dy) for (x, y) in shape}


def mirror(shape, cx2):
    """Mirror about the vertical line x = cx2 / 2 (cx2 = x0 + x1 of the mirrored pair)."""
    return {(cx2 - x, y) for (x, y) in shape}


# ---- shading --------------------------------------------------------------------------------

def shade(shape, m, mode="sphere"):
    """Colour a pixel set with material m: light towards the top-left, shade bottom-right."""
    hi, base, lo = mat(m)
    if not shape:
        return {}
    xs = [x for x, _ in shape]; ys = [y for _, y in shape]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    cx, cy = (x0 + x1 + 1) / 2, (y0 + y1 + 1) / 2
    rx, ry = max((x1 - x0 + 1) / 2, 0.5), max((y1 - y0 + 1) / 2, 0.5)
    out = {}
    for (x, y) in shape:
        nx, ny = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
        if mode == "flat":
            ch = base
        elif mode == "sphere":
            s = 0.55 * nx + 0.8 * ny
            ch = hi if s < -0.55 else lo if s > 0.5 else base
        elif mode == "cyl":
            ch = hi if nx < -0.4 else lo if nx > 0.45 else base
        elif mode == "vert":
            ch = hi if ny < -0.55 else lo if ny > 0.45 else base
        elif mode == "rim":
            top = (x, y - 1) not in shape or (x - 1, y) not in shape
            bot = (x, y + 1) not in shape or (x + 1, y) not in shape
            ch = lo if bot and not top else hi if top and not bot else base
        elif mode == "low":  # base with a shaded lower-right rim only
            bot = (x, y + 1) not in shape or (x + 1, y) not in shape
            ch = lo if bot else base
        elif mode == "top":  # base with a light upper rim only
            top = (x, y - 1) not in shape
            ch = hi if top else base
        else:
            raise ValueError(mode)
        out[(x, y)] = ch
    return out


# ---- the canvas -----------------------------------------------------------------------------

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.p = [[EMPTY] * w for _ in range(h)]

    def copy(self):
        c = Canvas(self.w, self.h)
        c.p = [row[:] for row in self.p]
        return c

    def get(self, x, y):
        return self.p[y][x] if 0 <= x < self.w and 0 <= y < self.h else EMPTY

    def put(self, x, y, ch):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y][x] = ch

    def add(self, pixels, ol=True):
        """Lay coloured pixels down; with ol, first ring them with the outline colour."""
        if ol:
            for (x, y) in pixels:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if (x + dx, y + dy) not in pixels:
                        self.put(x + dx, y + dy, OUTLINE)
        for (x, y), ch in pixels.items():
            self.put(x, y, ch)

    def fill(self, shape, m, mode="sphere", ol=True):
        self.add(shade(shape, m, mode), ol)

    def dots(self, pts, ch):
        for (x, y) in pts:
            self.put(x, y, ch)

    def stamp(self, x, y, rows, flip=False):
        """Small hand-drawn pattern; '.' leaves the pixel alone, ' ' too."""
        for j, row in enumerate(rows):
            if flip:
                row = row[::-1]
            for i, ch in enumerate(row):
                if ch not in ". ":
                    self.put(x + i, y + j, ch)

    def shadow(self, cx, cy, w, h=3):
        """A soft oval shadow w pixels wide centred on (cx, cy) (cx may be .5)."""
        for j in range(h):
            edge = 1 if j in (0, h - 1) else 0
            x0 = int(math.floor(cx - w / 2 + edge)); x1 = int(math.ceil(cx + w / 2 - edge)) - 1
            for x in range(x0, x1 + 1):
                if self.get(x, cy - h // 2 + j) == EMPTY:
                    self.put(x, cy - h // 2 + j, SHADOW)

    def filled(self, x, y):
        return self.get(x, y) not in (EMPTY, SHADOW)

    def outline(self):
        """Outline every filled pixel that touches transparency (or shadow)."""
        ring = []
        for y in range(self.h):
            for x in range(self.w):
                if self.get(x, y) in (EMPTY, SHADOW) and any(
                        self.filled(x + dx, y + dy) and self.get(x + dx, y + dy) != OUTLINE
                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    ring.append((x, y))
        for x, y in ring:
            self.put(x, y, OUTLINE)

    def rows(self):
        return ["".join(r) for r in self.p]

    def bbox(self, include_shadow=False):
        pts = [(x, y) for y in range(self.h) for x in range(self.w)
               if self.p[y][x] != EMPTY and (include_shadow or self.p[y][x] != SHADOW)]
        if not pts:
            return None
        xs = [p[0] for p in pts]; ys = [p[1] for p in pts]
        return min(xs), min(ys), max(xs), max(ys)


# ---- whole-frame effects --------------------------------------------------------------------

def shifted(c, dx, dy):
    out = Canvas(c.w, c.h)
    for y in range(c.h):
        for x in range(c.w):
            ch = c.p[y][x]
            if ch != EMPTY:
                out.put(x + dx, y + dy, ch)
    return out


def flashed(c, to="W"):
    """The hit flash: every colour but the outline and the shadow turns white."""
    out = c.copy()
    for y in range(c.h):
        for x in range(c.w):
            if out.p[y][x] not in (EMPTY, SHADOW, OUTLINE):
                out.p[y][x] = to
    return out


def without_shadow(c):
    out = c.copy()
    for y in range(c.h):
        for x in range(c.w):
            if out.p[y][x] == SHADOW:
                out.p[y][x] = EMPTY
    return out


def sheared(c, k, base_y):
    """Lean the picture: each row above base_y moves k pixels per row to the right."""
    out = Canvas(c.w, c.h)
    for y in range(c.h):
        off = int(round((base_y - y) * k))
        for x in range(c.w):
            ch = c.p[y][x]
            if ch != EMPTY:
                out.put(x + off, y, ch)
    return out


def rotated_ccw(c):
    """A quarter turn anticlockwise (what stood upright lies with its top to the left)."""
    out = Canvas(c.h, c.w)
    for y in range(c.h):
        for x in range(c.w):
            out.p[c.w - 1 - x][y] = c.p[y][x]
    return out


def placed(src, w, h, cx, bottom):
    """src's content cropped and placed centred on cx with its lowest row at bottom."""
    bb = src.bbox(include_shadow=True)
    out = Canvas(w, h)
    if bb is None:
        return out
    x0, y0, x1, y1 = bb
    ox = int(round(cx - (x1 - x0 + 1) / 2)) - x0
    oy = bottom - y1
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            ch = src.p[y][x]
            if ch != EMPTY:
                out.put(x + ox, y + oy, ch)
    return out


def dithered(c, keep_outline=False, phase=0):
    """Every other pixel removed in a checkerboard: the half-faded look."""
    out = c.copy()
    for y in range(c.h):
        for x in range(c.w):
            if (x + y + phase) % 2 == 0 and out.p[y][x] != EMPTY:
                if keep_outline and out.p[y][x] == OUTLINE:
                    continue
                out.p[y][x] = EMPTY
    return out


def over(bottom, top):
    """top drawn over bottom (same size)."""
    out = bottom.copy()
    for y in range(top.h):
        for x in range(top.w):
            if top.p[y][x] != EMPTY:
                out.p[y][x] = top.p[y][x]
    return out


def vflipped(c):
    """Upside down (an animal on its back, legs in the air)."""
    out = Canvas(c.w, c.h)
    out.p = [row[:] for row in reversed(c.p)]
    return out


def hflipped(c):
    out = Canvas(c.w, c.h)
    out.p = [row[::-1] for row in c.p]
    return out
