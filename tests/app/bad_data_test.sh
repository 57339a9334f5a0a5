#!/usr/bin/env bash
# Runs the game headless on damaged copies of its data and saved game, and checks that each
# case ends with a message naming the file and the problem (or, for a damaged saved game, is
# set aside and replaced by a fresh one) instead of a crash.
set -u
game="$1"
data="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# Copies the data folder, applies a change to the copy, runs the game and checks the result.
expect_error() {
  local name="$1" file="$2" change="$3" fragment="$4" scene="${5:-Demo}"
  local copy="$work/$name"
  cp -r "$data" "$copy"
  eval "$change"
  local output status
  output="$("$game" --headless --frames 5 --scene "$scene" --data-dir "$copy" --save-dir "$work/save-$name" 2>&1)"
  status=$?
  if [ "$status" -eq 0 ]; then fail "$name: the game exited 0"; fi
  if [ "$status" -ge 128 ]; then fail "$name: the game crashed (status $status)"; fi
  if ! grep -q -- "$file" <<<"$output"; then fail "$name: the message does not name $file: $output"; fi
  if ! grep -q -- "$fragment" <<<"$output"; then fail "$name: the message does not say '$fragment': $output"; fi
}

expect_error map "demo.tmj" 'echo "{ not json" > "$copy/maps/demo.tmj"' "line"
expect_error locale "Thai.json" 'printf "{\"Demo\": {\"Greeting\": 5}}" > "$copy/locale/Thai.json"' "Greeting"
expect_error sprite "skin.spr" 'sed -i "0,/^@sprite panel/{s/^@sprite panel.*/&\nZZZZ/}" "$copy/sprites/ui/skin.spr"' "line"
expect_error animator "demo_walker.json" 'sed -i "s/\"Greater\"/\"Bigger\"/" "$copy/animators/demo_walker.json"' "mode"
expect_error quests "quests.json" 'echo "{ \"quests\": [" > "$copy/design/quests.json"' "line" PlayerBase
expect_error buffs "buffs.json" 'sed -i "0,/GeneralStoreQuestUnlock/s//FishingHutQuestUnlock/" "$copy/design/buffs.json"' "buff 3 must be GeneralStoreQuestUnlock" PlayerBase
expect_error buff_icon "buffs.json" 'sed -i "s|icon/buff_tavern|icon/no_such_icon|" "$copy/design/buffs.json"' "no_such_icon" PlayerBase
expect_error tutorial_icon "tutorials.json" 'sed -i "s|icon/tutorial_fishing|icon/no_such_icon|" "$copy/design/tutorials.json"' "/tutorials/5/tutorialIcon" PlayerBase
expect_error tutorial_key "tutorials.json" 'sed -i "s|Tutorials.Skills.Info|Tutorials.Skills.Nowhere|" "$copy/design/tutorials.json"' "Tutorials.Skills.Nowhere" PlayerBase
expect_error tutorial_kind "tutorials.json" 'sed -i "0,/\"JustDialogue\"/s//\"Chatter\"/" "$copy/design/tutorials.json"' "/tutorials/0/tutorialActionOrNot" PlayerBase
expect_error bonus_icon "bonuses.json" 'sed -i "s|icon/bonus_sell_price|icon/no_such_icon|" "$copy/design/bonuses.json"' "/bonuses/4/icon" PlayerBase
expect_error bonus_type "bonuses.json" 'sed -i "s|\"RangeAttackSpeed\"|\"RestoreHP\"|" "$copy/design/bonuses.json"' "/bonuses/3/consumableBonusType" PlayerBase
expect_error fox_ranges "fox.json" 'sed -i "s/\"chaseMinRange\": 1.2/\"chaseMinRange\": 9/" "$copy/design/fox.json"' "/movement/chaseMinRange" PlayerBase
expect_error gathering_type "home_island.tmj" 'sed -i "0,/\"value\":\"Wood\"/s//\"value\":\"Timber\"/" "$copy/maps/home_island.tmj"' "no resource type" PlayerBase
expect_error gathering_drop "home_island.tmj" 'sed -i "0,/\"value\":\"8022\"/s//\"value\":\"99999\"/" "$copy/maps/home_island.tmj"' "no item of the catalogue" PlayerBase
expect_error talent_icon "talents.json" 'sed -i "s|icon/talent_fire_ball|icon/no_such_talent|" "$copy/design/talents.json"' "/sectors/0/boxes/1/talentIcon" PlayerBase
expect_error talent_key "talents.json" 'sed -i "s|Talents.DashSpeedDesc|Talents.NoSuchText|" "$copy/design/talents.json"' "Talents.NoSuchText" PlayerBase
expect_error talent_type "talents.json" 'sed -i "s|UnlockDashSpeed_GeneralTier3|UnlockFlying|" "$copy/design/talents.json"' "/sectors/2/boxes/8/talentBonusType" PlayerBase
expect_error sounds "catalogue.json" 'echo "[]" > "$copy/sounds/catalogue.json"' "catalogue" PlayerBase
expect_error map-folder "demo.tmj" 'rm "$copy/maps/demo.tmj"; mkdir "$copy/maps/demo.tmj"' "is a folder"
expect_error items-folder "items.json" 'rm "$copy/design/items.json"; mkdir "$copy/design/items.json"' "is a folder" PlayerBase
expect_error locale-deep "Thai.json" 'head -c 20000 /dev/zero | tr "\\0" "{" > "$copy/locale/Thai.json"' "nested more than"
expect_error locale-link "Thai.json" 'rm "$copy/locale/Thai.json"; ln -s "$copy/locale/gone.json" "$copy/locale/Thai.json"' "does not exist"
expect_error locale-english "English.json" 'rm "$copy/locale/English.json"' "missing"
expect_error crystal_order "crystals.json" 'sed -i "0,/\"BlueMeleeAttackSpeed\"/s//\"GreenRangeAttackSpeed\"/" "$copy/design/crystals.json"' "/crystals/0/crystalType" PlayerBase
expect_error relic_gem "relics.json" 'sed -i "0,/8042/s//999999/" "$copy/design/relics.json"' "/allRelicsDataArr/0/relicReqGemItemCode" PlayerBase
expect_error recipe_item "recipes.json" 'sed -i "0,/\"recipeItemCode\": 100,/s//\"recipeItemCode\": 4242,/" "$copy/design/recipes.json"' "/recipes/0/recipeItemCode" PlayerBase

# Frame counts that would never end are refused.
for frames in -1 0 12345678901234567890; do
  output="$("$game" --headless --frames "$frames" --save-dir "$work/save-frames" 2>&1)"
  status=$?
  if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then fail "--frames $frames: exited $status: $output"; fi
  if ! grep -q -- "--frames" <<<"$output"; then fail "--frames $frames: the message does not name the option: $output"; fi
done

# Surroundings where the saved game cannot live: the game plays unsaved and says so, naming the path.
expect_unsaved() {
  local name="$1" fragment="$2"
  shift 2
  local output status
  output="$(timeout 60 "$@" --headless --frames 5 --data-dir "$data" 2>&1)"
  status=$?
  if [ "$status" -ne 0 ]; then fail "$name: the game exited $status: $output"; fi
  if ! grep -q -- "progress will not be saved" <<<"$output"; then fail "$name: no unsaved-session notice: $output"; fi
  if ! grep -q -- "$fragment" <<<"$output"; then fail "$name: the message does not say '$fragment': $output"; fi
}
expect_unsaved save-dir-under-a-file "/etc/passwd/sub" "$game" --save-dir /etc/passwd/sub
touch "$work/xdg-file"
expect_unsaved xdg-is-a-file "xdg-file/isleborn" env XDG_DATA_HOME="$work/xdg-file" "$game"
mkdir -p "$work/save-fifo"
mkfifo "$work/save-fifo/isleborn.db"
expect_unsaved save-file-is-a-fifo "named pipe" "$game" --save-dir "$work/save-fifo"
if [ "$(id -u)" -ne 0 ]; then
  mkdir -p "$work/read-only"
  chmod 555 "$work/read-only"
  expect_unsaved read-only-parent "read-only/save" "$game" --save-dir "$work/read-only/save"
fi

# A damaged saved game is set aside, never deleted, and the game starts on a fresh one.
save="$work/save-damaged"
mkdir -p "$save"
head -c 4096 /dev/urandom > "$save/isleborn.db"
output="$("$game" --headless --frames 5 --data-dir "$data" --save-dir "$save" 2>&1)"
status=$?
if [ "$status" -ne 0 ]; then fail "damaged save: the game exited $status: $output"; fi
if ! ls "$save"/isleborn.db.damaged-* >/dev/null 2>&1; then fail "damaged save: the damaged file was not kept aside"; fi
if ! grep -q "isleborn.db" <<<"$output"; then fail "damaged save: the message does not name the file: $output"; fi

# With a backup of the last complete save point, a damaged saved game is replaced by it.
save="$work/save-restored"
mkdir -p "$save"
"$game" --headless --frames 2 --data-dir "$data" --save-dir "$save" >/dev/null 2>&1
cp "$save/isleborn.db" "$save/isleborn.db.backup"
head -c 4096 /dev/urandom > "$save/isleborn.db"
rm -f "$save/isleborn.db-wal" "$save/isleborn.db-shm"
output="$("$game" --headless --frames 5 --data-dir "$data" --save-dir "$save" 2>&1)"
status=$?
if [ "$status" -ne 0 ]; then fail "restore: the game exited $status: $output"; fi
if ! grep -q "restored" <<<"$output"; then fail "restore: the backup was not restored: $output"; fi
if ! ls "$save"/isleborn.db.damaged-* >/dev/null 2>&1; then fail "restore: the damaged file was not kept aside"; fi

if [ "$failures" -eq 0 ]; then echo "bad data: every case handled"; fi
exit "$failures"
