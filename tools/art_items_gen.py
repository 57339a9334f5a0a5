#!/usr/bin/env python3
# Writes the inventory icons, data/sprites/items/<kind>.spr and their index README.md, from
# the drawings in tools/art_items_<what>.py (helpers in tools/art_items_lib.py): every such
# module with a draw() function is drawn, in the order of the file names. Run it from the
# repo root after changing a drawing:
#
#     python3 tools/art_items_gen.py                 writes data/sprites/items/
#     python3 tools/art_items_gen.py --slots FILE    also writes FILE: every icon composed
#                                                    on ui/slot, as `slotted/<kind>/<name>`,
#                                                    for a look with art_preview
#
# A drawing is a 16x16 grid of palette characters. Two finishing passes save drawing the
# same pixels over and over:
#   - shade: for each character listed, a pixel on the silhouette's top or left edge takes
#     the lighter colour of its ramp, one on the bottom or right edge the darker one (light
#     from the top-left, as in the rest of the game's art). Pixels drawn in other colours are
#     kept as drawn, so hand-placed highlights and shadows win.
#   - outline: every empty pixel next to a drawn one (4-neighbour, or 8 with `outline=8`)
#     becomes the dark outline `k`; characters listed in `thin` (fishing lines, sparkles)
#     cast no outline.
# Fish and dishes are drawn freely and then fitted: columns (rows) are taken out of their
# middle until they leave a pixel all round for the outline. Any other icon that touches the
# edge is reported, since its outline would be cut there.
import glob
import importlib
import os
import sys

from art_items_lib import KINDS, finish
from data_out import data_dir

OUT_DIR = data_dir("sprites", "items")

HEADER = """# Written by tools/art_items_gen.py from tools/art_items_*.py: do not edit by hand.
# Inventory icons, 16x16, pivot at the centre, a 1-px dark outline, light from the top-left.
"""


INDEX_HEAD = """# Inventory icons

Written by `tools/art_items_gen.py` (with this index): do not edit by hand. Each icon is a
16x16 sprite `item/<kind>/<name>`, pivot at the centre, with a 1-px dark outline, drawn to
read on `ui/slot` (the interface tints by rarity, so there are no rarity frames). Where a
packaged texture of `../textures.json` already makes a good icon it is used instead; each
kind below names those. To look at them all:

    art_preview --scale 4 --only item/ data/sprites items.png
"""


def write_index():
    out = [INDEX_HEAD]
    for kind, (about, icons) in KINDS.items():
        out.append(f"## `item/{kind}/`\n")
        out.append(about + "\n")
        for ic in icons:
            out.append(f"- `{ic.name}`" + (f": {ic.note}" if ic.note else ""))
        out.append("")
    with open(os.path.join(OUT_DIR, "README.md"), "w") as f:
        f.write("\n".join(out))


def drawing_modules():
    """Every tools/art_items_*.py that draws icons (has a draw()), by file name."""
    here = os.path.dirname(os.path.abspath(__file__))
    names = sorted(os.path.basename(path)[:-3] for path in glob.glob(os.path.join(here, "art_items_*.py")))
    modules = [importlib.import_module(name) for name in names if name != "art_items_gen"]
    return [module for module in modules if hasattr(module, "draw")]


def main(argv):
    for module in drawing_modules():
        module.draw()
    os.makedirs(OUT_DIR, exist_ok=True)
    slotted = []
    for kind, (about, icons) in KINDS.items():
        lines = [HEADER.rstrip("\n"), "# " + about, "", f"@group item/{kind}", ""]
        for ic in icons:
            grid = finish(ic)
            edge = [(x, y) for y in range(16) for x in range(16)
                    if (x in (0, 15) or y in (0, 15)) and grid[y][x] not in ".k" + ic.thin]
            if edge:
                print(f"warning: item/{kind}/{ic.name} touches the edge at {edge[:4]} (no outline there)")
            if ic.note:
                lines.append("# " + ic.note)
            lines.append(f"@sprite {ic.name}")
            lines.extend(grid)
            lines.append("")
            slotted.append(f"@compose slotted/{kind}/{ic.name} = ui/slot + item/{kind}/{ic.name} 1,1")
        with open(os.path.join(OUT_DIR, f"{kind}.spr"), "w") as f:
            f.write("\n".join(lines))
    write_index()
    if len(argv) >= 3 and argv[1] == "--slots":
        with open(argv[2], "w") as f:
            f.write("\n".join(slotted) + "\n")
    print(f"{sum(len(v[1]) for v in KINDS.values())} icons in {len(KINDS)} kinds -> {OUT_DIR}")


if __name__ == "__main__":
    main(sys.argv)
