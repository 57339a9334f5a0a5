#!/usr/bin/env python3
"""Runs every asset generator (each executable tools/*.py) into a scratch folder and checks that
what it writes is byte for byte what data/ holds, so the committed sprites, maps and sound
sources never drift from the code that draws them.

    generated_assets_test.py REPO_ROOT SCRATCH_DIR

Each generator writes into its own SCRATCH_DIR/<generator>/data (through ISLEBORN_DATA_OUT),
so a generator that writes nothing, or two that write the same file, are caught too. The
folders in OWNED are written by generators alone: a file there that no generator writes is a
left-over and fails the test.
"""
import concurrent.futures
import filecmp
import os
import re
import shutil
import subprocess
import sys

OWNED = ["sprites/enemies", "sprites/items"]


def generators(tools_dir):
    """The executable scripts of tools/ (a #! line) that write assets: the ones that write through
    data_out. Other executable tools, such as the saved-game soak, are not generators."""
    found = []
    for name in sorted(os.listdir(tools_dir)):
        path = os.path.join(tools_dir, name)
        if name.endswith(".py") and os.path.isfile(path):
            with open(path, encoding="utf-8") as f:
                text = f.read()
            if text.startswith("#!") and re.search(r"^\s*(from|import) data_out\b", text, re.M):
                found.append(path)
    return found


def run(script, scratch):
    name = os.path.basename(script)[:-3]
    out = os.path.join(scratch, name, "data")
    os.makedirs(out)
    env = dict(os.environ, ISLEBORN_DATA_OUT=out, PYTHONDONTWRITEBYTECODE="1")
    # The working folder is the scratch folder, so a path the generator got wrong lands there.
    done = subprocess.run([sys.executable, script], cwd=os.path.dirname(out), env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return name, out, done


def written_files(out):
    for folder, _, files in os.walk(out):
        for f in files:
            yield os.path.relpath(os.path.join(folder, f), out).replace(os.sep, "/")


def first_difference(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        lines_a, lines_b = fa.read().split(b"\n"), fb.read().split(b"\n")
    for number, (la, lb) in enumerate(zip(lines_a, lines_b), 1):
        if la != lb:
            return f"line {number}: generated {la[:80]!r}, committed {lb[:80]!r}"
    return f"generated {len(lines_a)} lines, committed {len(lines_b)}"


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    root, scratch = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    data = os.path.join(root, "data")
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)

    scripts = generators(os.path.join(root, "tools"))
    if not scripts:
        sys.exit("no generator found in tools/")
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda s: run(s, scratch), scripts))

    faults = []
    writer_of = {}
    for name, out, done in results:
        if done.returncode != 0:
            faults.append(f"{name}: exit code {done.returncode}\n{done.stderr.strip()}")
            continue
        files = sorted(written_files(out))
        if not files:
            faults.append(f"{name}: wrote nothing into the data folder")
        for rel in files:
            if rel in writer_of:
                faults.append(f"data/{rel}: written by both {writer_of[rel]} and {name}")
            writer_of[rel] = name
            committed = os.path.join(data, rel)
            if not os.path.exists(committed):
                faults.append(f"data/{rel}: written by {name} but not in the repository")
            elif not filecmp.cmp(os.path.join(out, rel), committed, shallow=False):
                faults.append(f"data/{rel}: differs from what {name} writes "
                              f"({first_difference(os.path.join(out, rel), committed)})")
    for folder in OWNED:
        for rel in sorted(written_files(os.path.join(data, folder))):
            rel = f"{folder}/{rel}"
            if rel not in writer_of:
                faults.append(f"data/{rel}: no generator writes it")

    for fault in faults:
        print("FAIL", fault)
    print(f"{len(scripts)} generators, {len(writer_of)} files compared, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
