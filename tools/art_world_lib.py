# A small drawing kit for the world's scenery generators (tools/art_world_*.py).
#
# A Canvas is a grid of palette characters ('.' transparent, '~' the ground shadow). The
# generators draw shapes on it (shaded clumps, boxes, lines), paste hand-drawn grids, run an
# outline pass and print the result as a `@sprite` of the text-grid format. Standard
# library only; everything is deterministic so re-running a generator gives the same file.
import math
import textwrap

CLEAR = "."
SHADOW = "~"
OUTLINE = "k"

# 4x4 ordered-dither thresholds in 0..1, used where two shades meet.
BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def bayer(x, y):
    return (BAYER4[y % 4][x % 4] + 0.5) / 16.0


def noise(x, y, seed=0):
    """A repeatable value in 0..1 for a pixel (an integer hash, no state)."""
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0


LEAVES = ["e", "E", "f", "F"]


class Canvas:
    def __init__(self, w, h, fill=CLEAR):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    @classmethod
    def parse(cls, text):
        """A canvas from a hand-drawn grid (a triple-quoted block; indentation is removed)."""
        rows = [r for r in textwrap.dedent(text).strip("\n").split("\n")]
        rows = [r.rstrip() for r in rows]
        w = max(len(r) for r in rows)
        c = cls(w, len(rows))
        for y, r in enumerate(rows):
            for x, ch in enumerate(r.ljust(w, CLEAR)):
                c.px[y][x] = ch
        return c

    def copy(self):
        c = Canvas(self.w, self.h)
        c.px = [row[:] for row in self.px]
        return c

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        return self.px[y][x] if self.inside(x, y) else CLEAR

    def set(self, x, y, ch):
        if ch is not None and self.inside(x, y):
            self.px[y][x] = ch

    def solid(self, x, y):
        return self.get(x, y) not in (CLEAR, SHADOW)

    # ---- shapes
    def rect(self, x, y, w, h, ch):
        for j in range(y, y + h):
            for i in range(x, x + w):
                self.set(i, j, ch)

    def hline(self, x0, x1, y, ch):
        for i in range(min(x0, x1), max(x0, x1) + 1):
            self.set(i, y, ch)

    def vline(self, x, y0, y1, ch):
        for j in range(min(y0, y1), max(y0, y1) + 1):
            self.set(x, j, ch)

    def line(self, x0, y0, x1, y1, ch):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, ch)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def ellipse_cells(self, cx, cy, rx, ry):
        """The pixels whose centres lie in the ellipse (cx, cy in pixel units, may be halves)."""
        out = []
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1.0 and self.inside(x, y):
                    out.append((x, y))
        return out

    def ellipse(self, cx, cy, rx, ry, ch):
        for x, y in self.ellipse_cells(cx, cy, rx, ry):
            self.set(x, y, ch)

    def shadow(self, cx, cy, rx, ry):
        """A ground shadow: only on transparent pixels, so it stays under the object."""
        for x, y in self.ellipse_cells(cx, cy, rx, ry):
            if self.get(x, y) == CLEAR:
                self.set(x, y, SHADOW)

    def ball(self, cx, cy, rx, ry, ramp, light=(-0.6, -0.75, 0.5), seed=0, grain=0.0,
             bias=0.0, dither=True):
        """A shaded round clump: each pixel gets a shade of `ramp` (lightest first) from a
        sphere lit from the top-left, dithered where two shades meet, roughened by `grain`."""
        lx, ly, lz = light
        ln = math.sqrt(lx * lx + ly * ly + lz * lz)
        lx, ly, lz = lx / ln, ly / ln, lz / ln
        for x, y in self.ellipse_cells(cx, cy, rx, ry):
            nx, ny = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
            lit = nx * lx + ny * ly + nz * lz  # -1..1
            v = (1.0 - lit) / 2.0 + bias  # 0 light .. 1 dark
            v += (noise(x, y, seed) - 0.5) * grain
            v = min(max(v, 0.0), 0.999)
            f = v * len(ramp)
            i = int(f)
            if dither and i + 1 < len(ramp) and (f - i) > 0.5 + 0.5 * bayer(x, y):
                i += 1
            self.set(x, y, ramp[min(i, len(ramp) - 1)])

    def blit(self, src, dx=0, dy=0, under=False, skip=(CLEAR,)):
        """Paste another canvas with its top-left at dx, dy. `under` only fills pixels that
        are transparent here (or shadow)."""
        for y in range(src.h):
            for x in range(src.w):
                ch = src.px[y][x]
                if ch in skip:
                    continue
                if under and self.solid(dx + x, dy + y):
                    continue
                self.set(dx + x, dy + y, ch)

    # ---- passes
    def outline(self, ch=OUTLINE, diagonal=False, only_below=None):
        """Rings every solid shape with `ch` on the transparent pixels next to it."""
        marks = []
        n4 = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        n8 = n4 + [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        for y in range(self.h):
            for x in range(self.w):
                if self.solid(x, y):
                    continue
                for ox, oy in (n8 if diagonal else n4):
                    if self.solid(x + ox, y + oy) and self.get(x + ox, y + oy) != ch:
                        marks.append((x, y))
                        break
        for x, y in marks:
            self.px[y][x] = ch
        return self

    def recolor(self, mapping):
        for row in self.px:
            for i, ch in enumerate(row):
                if ch in mapping:
                    row[i] = mapping[ch]
        return self

    def shifted(self, dx, dy):
        c = Canvas(self.w, self.h)
        c.blit(self, dx, dy)
        return c

    def flipped(self):
        c = Canvas(self.w, self.h)
        c.px = [row[::-1] for row in self.px]
        return c

    def padded(self, left=0, top=0, right=0, bottom=0):
        c = Canvas(self.w + left + right, self.h + top + bottom)
        c.blit(self, left, top, skip=())
        return c

    def rows(self):
        return ["".join(r) for r in self.px]


def light(nx, ny):
    """0 for a surface facing the top-left light, 1 for one facing away."""
    nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
    lx, ly, lz = -0.55, -0.7, 0.45
    n = math.sqrt(lx * lx + ly * ly + lz * lz)
    return (1.0 - (nx * lx + ny * ly + nz * lz) / n) / 2.0


def canopy(w, h, clumps, ramp=LEAVES, seed=1, grain=0.12, whole=None, mix=0.35):
    """A leafy crown from round clumps (cx, cy, rx, ry), listed from the lowest to the
    highest: later clumps sit in front and cast a dark band on the clump below them. Each
    pixel mixes the light of its own clump with that of the whole crown (`whole`, an
    ellipse; by default the clumps' bounds), so the crown reads as one lit mass."""
    c = Canvas(w, h)
    owner = {}
    for i, (cx, cy, rx, ry) in enumerate(clumps):
        for x, y in c.ellipse_cells(cx, cy, rx, ry):
            owner[(x, y)] = i
    if whole is None:
        xs = [p[0] for p in owner]
        ys = [p[1] for p in owner]
        whole = ((min(xs) + max(xs) + 1) / 2, (min(ys) + max(ys) + 1) / 2,
                 (max(xs) - min(xs) + 1) / 2, (max(ys) - min(ys) + 1) / 2)
    gx, gy, grx, gry = whole
    for (x, y), i in owner.items():
        cx, cy, rx, ry = clumps[i]
        local = light((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry)
        glob = light(max(-1, min(1, (x + 0.5 - gx) / grx)), max(-1, min(1, (y + 0.5 - gy) / gry)))
        v = mix * local + (1 - mix) * glob
        v += (noise(x, y, seed) - 0.5) * grain
        # The band under a clump that sits in front.
        above = [owner.get((x, y - d), -1) for d in (1, 2)]
        if above[0] > i:
            v += 0.45
        elif above[1] > i:
            v += 0.22
        # The underside of the crown, in its own shade.
        if (x, y + 1) not in owner or (x, y + 2) not in owner:
            v += 0.3
        v = min(max(v, 0.0), 0.999)
        f = v * len(ramp)
        k = int(f)
        if k + 1 < len(ramp) and (f - k) > 0.55 + 0.45 * bayer(x, y):
            k += 1
        c.set(x, y, ramp[min(k, len(ramp) - 1)])
    return c


def resource_frames(spr, name, pivot, draw, spent_name, spent, fps=12):
    """The full look, the `_hit` clip and the spent look of one resource. `draw(dx, n)`
    returns the n-th look with its moving part shifted by dx pixels."""
    spr.sprite(name, draw(0, -1), pivot=pivot)
    spr.frames(name + "_hit", [draw(1, 0), draw(-1, 1), draw(0, 2)], pivot=pivot, fps=fps, loop=False)
    spr.sprite(name + "_" + spent_name, spent, pivot=pivot)


def falling_leaves(c, n, spots, colors=("E", "e")):
    """Two-pixel leaves (or chips) knocked loose on hit frame n."""
    if n < 0:
        return
    for x, y in spots[n]:
        c.set(x, y, colors[0])
        c.set(x + 1, y, colors[1])
        c.set(x, y + 1, "k")


class SprFile:
    """Collects declarations and writes one .spr file."""

    def __init__(self, header):
        self.lines = ["# " + l if l else "#" for l in header.strip("\n").split("\n")]
        self.lines.append("")
        self.names = set()

    def comment(self, text):
        self.lines.append("")
        for l in text.strip("\n").split("\n"):
            self.lines.append("# " + l)

    def group(self, folder):
        self.lines.append("")
        self.lines.append(f"@group {folder}" if folder else "@group")

    def sprite(self, name, canvas, pivot=None, frame=None, fps=None, loop=None, border=None):
        opts = []
        if frame:
            opts.append(f"frame={frame[0]}x{frame[1]}")
        if pivot:
            opts.append(f"pivot={pivot[0]},{pivot[1]}")
        if border:
            opts.append(f"border={border}")
        if fps:
            opts.append(f"fps={fps}")
        if loop is not None:
            opts.append("loop" if loop else "once")
        self.lines.append("")
        self.lines.append(" ".join([f"@sprite {name}"] + opts))
        self.lines.extend(canvas.rows())

    def frames(self, name, canvases, pivot=None, fps=8, loop=True):
        """An animation as separate sprites NAME_0, NAME_1... plus the clip NAME."""
        for i, c in enumerate(canvases):
            self.sprite(f"{name}_{i}", c, pivot=pivot)
        self.clip(name, fps, loop, [f"{name}_{i}" for i in range(len(canvases))])

    def clip(self, name, fps, loop, frames):
        self.lines.append(f"@clip {name} fps={fps} {'loop' if loop else 'once'} = " + " ".join(frames))

    def compose(self, name, layers, size=None, pivot=None):
        opts = ""
        if size:
            opts += f" size={size[0]}x{size[1]}"
        if pivot:
            opts += f" pivot={pivot[0]},{pivot[1]}"
        parts = []
        for layer in layers:
            if isinstance(layer, str):
                parts.append(layer)
            else:
                nm, x, y = layer[0], layer[1], layer[2]
                flags = (" " + layer[3]) if len(layer) > 3 and layer[3] else ""
                parts.append(f"{nm} {x},{y}{flags}")
        self.lines.append(f"@compose {name}{opts} = " + " + ".join(parts))

    def variant(self, new, old, mapping):
        self.lines.append(f"@variant {new} = {old} " + " ".join(f"{a}>{b}" for a, b in mapping))

    def raw(self, text):
        self.lines.append(text)

    def write(self, path):
        with open(path, "w") as f:
            f.write("\n".join(self.lines).rstrip("\n") + "\n")
