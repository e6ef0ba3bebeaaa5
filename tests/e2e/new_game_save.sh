#!/usr/bin/env bash
# Plays the real game in a virtual X server: a new character, a few steps, a save with "W",
# then "Q". The two save files must be there with exactly the sizes of the two records, the kit
# must have been made with item level 1 throughout, the game's recording must replay exactly, and
# the same keys on the same seed must save the same bytes again.
# Usage: new_game_save.sh <game executable> <build folder holding gfx/ and sounds/>
set -uo pipefail
game=$(realpath "$1")
build=$(realpath "$2")
limit=60
source "$(dirname "$0")/lib.sh"

# Title, new game, accept the first roll, a name, then walk and save.
play_and_save() {
  send_keys space n Return T a m s i n Return Right Down Left Up W Q
  expect_clean_exit
}

start_game --seed 7
play_and_save

level_size=$(stat -c %s "$work/mrklvl.dat" 2>/dev/null || echo missing)
character_size=$(stat -c %s "$work/mrkply.dat" 2>/dev/null || echo missing)
[ "$level_size" = 1213844 ] || fail "mrklvl.dat is $level_size bytes, not 1213844"
[ "$character_size" = 2764 ] || fail "mrkply.dat is $character_size bytes, not 2764"
name=$(head -c 20 "$work/mrkply.dat" | tr -d '\0')
[ "$name" = "Tamsin" ] || fail "the saved name is \"$name\""
# A 32-bit little-endian word of the character file at a byte offset.
word_at() { od -An -t d4 -j "$1" -N 4 "$work/mrkply.dat" | tr -d ' '; }
# Each kit item: what it is, where its record starts, its category, where its level word lies
# (the ten words start 32 bytes into an item; the level is word 4, 0, 7 and 7 of these kinds).
while read -r what item category level_offset; do
  [ "$(word_at "$item")" = "$category" ] || fail "the $what is not there: category $(word_at "$item")"
  level_value=$(word_at "$level_offset")
  [ "$level_value" = 1 ] || fail "the $what has item level $level_value, not 1"
done <<'KIT'
potion 500 3 548
scroll 572 11 604
weapon 2300 6 2360
armour 2444 7 2504
KIT
echo "saved a game of $level_size and $character_size bytes for $name"

expect_replay_matches
mkdir "$work/first"
mv "$work/mrklvl.dat" "$work/mrkply.dat" "$work/first/"
launch_game --seed 7
play_and_save
cmp -s "$work/first/mrklvl.dat" "$work/mrklvl.dat" || fail "the second mrklvl.dat differs"
cmp -s "$work/first/mrkply.dat" "$work/mrkply.dat" || fail "the second mrkply.dat differs"
[ -f "$work/previous-game.mrkrec" ] || fail "the first game's recording was not kept"
echo "the same keys on seed 7 saved the same game twice"
