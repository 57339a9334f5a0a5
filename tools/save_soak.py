#!/usr/bin/env python3
"""Kills the real game at random moments, over and over, on one save folder, and checks the saved
game after every kill.

Each round the soak stores a new coin count in the saved game (7 times the round number), starts
the game headless with a whole save every few frames, and kills it with SIGKILL after a random
delay: during the start (opening, checking, restoring), while it saves, or while it backs up.
After each kill it checks, on copies so the files stay as the kill left them:

- the saved game passes SQLite's full integrity check and holds the round's coin count and the
  character (the last committed state: nothing lost, no new game started in its place);
- no rollback journal is left next to it;
- the backup, when there is one, passes the integrity check too and holds an earlier or the same
  round's state, never a new game;
- the start after a kill did not find the saved game damaged, missing or unopenable.

Usage:
    tools/save_soak.py --game build-test/isleborn --kills 2000 --save-dir /tmp/isleborn-soak
Exits 0 when every kill passed, 1 otherwise.
"""

import argparse
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SAVE = "isleborn.db"
BACKUP = "isleborn.db.backup"
# Lines of a start that found the saved game in a state a kill must never leave.
BAD_START_WORDS = ("damaged", "could not be opened", "restored", "was missing", "was empty", "Cannot start")


def coins_for(round_number):
    return 7 * round_number


def game_command(args, frames):
    command = [args.game, "--headless", "--frames", str(frames), "--save-every", str(args.save_every),
               "--save-dir", args.save_dir]
    if args.data_dir:
        command += ["--data-dir", args.data_dir]
    return command


def game_environment():
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "dummy")
    env.setdefault("SDL_RENDER_DRIVER", "software")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    return env


def set_values(path, values):
    """Writes keys into the saved game while the game is not running, as one transaction."""
    db = sqlite3.connect(path)
    with db:
        for key, value in values.items():
            db.execute("INSERT INTO entries(key, value) VALUES(?, ?) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value", (key, value))
    db.close()


def read_copy(path, scratch):
    """Checks a copy of the store at `path` (with its -wal); returns (problem, entries)."""
    copy = os.path.join(scratch, "check.db")
    for suffix in ("", "-wal", "-shm"):
        if os.path.exists(copy + suffix):
            os.remove(copy + suffix)
    shutil.copyfile(path, copy)
    if os.path.exists(path + "-wal"):
        shutil.copyfile(path + "-wal", copy + "-wal")
    db = sqlite3.connect(copy)
    try:
        check = db.execute("PRAGMA integrity_check").fetchall()
        if check != [("ok",)]:
            return "integrity check failed: %s" % check[:3], {}
        return None, dict(db.execute("SELECT key, value FROM entries").fetchall())
    except sqlite3.DatabaseError as error:
        return "cannot be read: %s" % error, {}
    finally:
        db.close()


def prepare(args):
    """A fresh folder with a saved game whose character exists, made by the game itself."""
    if os.path.exists(args.save_dir):
        shutil.rmtree(args.save_dir)
    os.makedirs(args.save_dir)
    result = subprocess.run(game_command(args, 30), env=game_environment(), capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("the first run of the game failed (%d):\n%s" % (result.returncode, result.stderr))
    set_values(os.path.join(args.save_dir, SAVE),
               {"isPlayerNameExist": 1, "PlayerName": "Soak", "PlayerClassNum": 0, "Coins": 0})
    # One complete run so every key of a whole save is there; its count is the reference.
    result = subprocess.run(game_command(args, 30), env=game_environment(), capture_output=True, text=True)
    problem, entries = read_copy(os.path.join(args.save_dir, SAVE), tempfile.gettempdir())
    if result.returncode != 0 or problem:
        sys.exit("the reference run failed: %s %s" % (problem, result.stderr))
    return len(entries)


def check_round(args, round_number, reference_keys, output, scratch):
    problems = []
    save = os.path.join(args.save_dir, SAVE)
    for line in output.splitlines():
        if any(word in line for word in BAD_START_WORDS):
            problems.append("the start reported: " + line.strip())
    if os.path.exists(save + "-journal"):
        problems.append("a rollback journal was left next to the saved game")
    if not os.path.isfile(save):
        return problems + ["the saved game is gone"]
    problem, entries = read_copy(save, scratch)
    if problem:
        return problems + ["saved game: " + problem]
    if entries.get("Coins") != coins_for(round_number) or entries.get("isPlayerNameExist") != 1:
        problems.append("saved game holds coins %s, character %s; expected coins %d and the character" %
                        (entries.get("Coins"), entries.get("isPlayerNameExist"), coins_for(round_number)))
    if len(entries) < reference_keys:
        problems.append("saved game holds %d keys, a whole save has %d" % (len(entries), reference_keys))
    backup = os.path.join(args.save_dir, BACKUP)
    if os.path.exists(backup):
        problem, entries = read_copy(backup, scratch)
        if problem:
            problems.append("backup: " + problem)
        elif entries.get("isPlayerNameExist") != 1 or not 0 <= entries.get("Coins", -1) <= coins_for(round_number):
            problems.append("backup holds coins %s, character %s: not a state the game committed" %
                            (entries.get("Coins"), entries.get("isPlayerNameExist")))
    return problems


def run_round(args, round_number, delay):
    set_values(os.path.join(args.save_dir, SAVE), {"Coins": coins_for(round_number)})
    with tempfile.TemporaryFile(mode="w+") as log:
        game = subprocess.Popen(game_command(args, 1_000_000), env=game_environment(), stdout=log,
                                stderr=subprocess.STDOUT)
        time.sleep(delay)
        game.send_signal(signal.SIGKILL)
        game.wait()
        log.seek(0)
        return log.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the game executable")
    parser.add_argument("--kills", type=int, default=100, help="how many times to kill the game")
    parser.add_argument("--save-dir", required=True, help="the save folder (emptied first)")
    parser.add_argument("--data-dir", help="the game's data folder, if not the built-in one")
    parser.add_argument("--save-every", type=int, default=3, help="frames between whole saves")
    parser.add_argument("--max-delay", type=float, default=1.2, help="latest kill, in seconds after the start")
    parser.add_argument("--seed", type=int, default=1, help="seed of the kill moments")
    args = parser.parse_args()

    reference_keys = prepare(args)
    moments = random.Random(args.seed)
    failures = 0
    saves_seen = 0
    started = time.time()
    with tempfile.TemporaryDirectory() as scratch:
        for round_number in range(1, args.kills + 1):
            delay = moments.uniform(0.0, args.max_delay)
            output = run_round(args, round_number, delay)
            saves_seen += output.count("committed")
            # The next start must find what this kill left in order: check the start's own report
            # on the next round, and the files now.
            problems = check_round(args, round_number, reference_keys, output, scratch)
            if problems:
                failures += 1
                print("kill %d (after %.3f s): %s" % (round_number, delay, "; ".join(problems)), flush=True)
            if round_number % 100 == 0:
                print("%d kills, %d failed, %d saves committed, %.0f s" %
                      (round_number, failures, saves_seen, time.time() - started), flush=True)
    print("saved-game soak: %d kills, %d failed, %d saves committed between them, %.0f s" %
          (args.kills, failures, saves_seen, time.time() - started))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
