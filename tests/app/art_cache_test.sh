#!/usr/bin/env bash
# Runs the game headless through its art cache: a start that builds the art and one that reads it
# back draw the same frame byte for byte; a damaged cache file is named in the log, built again
# and changes nothing on screen; a cache folder that cannot be written still lets the game start.
set -u
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# Runs the game from an empty save with XDG_CACHE_HOME set to $2 and writes the last frame to
# $work/$1.png; the log is left in $output.
shoot() {
  local name="$1" cache="$2" status
  output="$(env XDG_CACHE_HOME="$cache" "$game" --headless --frames 30 --seed 7 \
    --screenshot "$work/$name.png" --save-dir "$work/save-$name" 2>&1)"
  status=$?
  if [ "$status" -ne 0 ]; then fail "$name: the game exited $status: $output"; fi
}

expect_log() {
  local name="$1" fragment="$2"
  if ! grep -qF -- "$fragment" <<<"$output"; then fail "$name: the log does not say '$fragment': $output"; fi
}

expect_same_frame() {
  if ! cmp -s "$work/cold.png" "$work/$1.png"; then fail "$1: the frame differs from the one drawn from the sources"; fi
}

cache="$work/cache"
file="$cache/isleborn/art/atlas.cache"

shoot cold "$cache"
if grep -qF "from the cache" <<<"$output"; then fail "cold: the art came from a cache that was empty"; fi
if [ ! -s "$file" ]; then fail "cold: no cache file was written at $file"; fi

shoot warm "$cache"
expect_log warm "Art loaded from the cache $file"
expect_same_frame warm

# Damaged files: each is reported by its path, replaced by a built one, and draws the same.
damage() {
  local name="$1" how="$2"
  python3 - "$file" "$how" <<'PY'
import sys
path, how = sys.argv[1], sys.argv[2]
data = bytearray(open(path, "rb").read())
if how == "cut":
    data = data[: len(data) // 2]
elif how == "flip":
    data[len(data) // 2] ^= 0x5A
elif how == "empty":
    data = bytearray()
open(path, "wb").write(data)
PY
  shoot "$name" "$cache"
  expect_log "$name" "The art cache $file cannot be used"
  expect_same_frame "$name"
  shoot "$name-after" "$cache"
  expect_log "$name-after" "Art loaded from the cache $file"
}
damage cut-in-half cut
damage one-byte-changed flip
damage emptied empty

# Nowhere to keep the cache: a file where its folder would go.
touch "$work/not-a-folder"
shoot unwritable "$work/not-a-folder"
expect_log unwritable "Could not write the art cache"
expect_same_frame unwritable

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "art cache: all cases passed"
