#!/usr/bin/env bash
# Plays a recorded death again by hand in the real window (its seed, then its keys typed with
# xdotool): the game must die as recorded, join the hall of fame with its depth, experience and
# ending, and its kept recording, slimmed, must replay to that same ending. A replay adds nothing.
# Usage: died_game_remembered.sh <game executable> <build folder> <recorded_keys> <recording>
set -uo pipefail
game=$(realpath "$1")
build=$(realpath "$2")
recorded_keys=$(realpath "$3")
recording=$(realpath "$4")
limit=120
source "$(dirname "$0")/lib.sh"

"$recorded_keys" "$recording" >"$work/keys" || fail "could not read the keys of $recording"
seed=$(head -n 1 "$work/keys")
mapfile -t keys < <(tail -n +2 "$work/keys")
# Where the recorded game ended, as its own replay tells it.
"$game" --replay "$recording" --headless >"$work/expected" 2>&1 || fail "$recording does not replay"
depth=$(sed -n 's/^depth: //p' "$work/expected")
experience=$(sed -n 's/^experience: //p' "$work/expected")

start_game --seed "$seed"
wait_for_title
send_keys "${keys[@]}"
expect_clean_exit

table=$(cd "$work" && "$game" --hall-of-fame) || fail "--hall-of-fame failed"
echo "$table"
line=$(printf '%s\n' "$table" | awk '$1 == "1"')
[ -n "$line" ] || fail "the game is not in the hall of fame"
[[ "$line" == *"killed on depth $depth"* ]] || fail "the entry does not say killed on depth $depth"
[[ "$line" == *" $experience "* ]] || fail "the entry does not show $experience experience"
[ "$(grep -c . "$work/hall-of-fame.txt")" = 2 ] || fail "the table holds other than one entry"
kept="$work/hall-of-fame/1.mrkrec"
[[ "$line" == *"hall-of-fame/1.mrkrec" ]] || fail "the entry does not name its recording"
[ -f "$kept" ] || fail "the kept recording is not there"

(cd "$work" && "$game" --replay "$kept" --headless --check) >"$work/kept" 2>&1 ||
  fail "the kept recording does not replay as the game went: $(cat "$work/kept")"
grep -qx "depth: $depth" "$work/kept" || fail "the kept recording ends elsewhere: $(cat "$work/kept")"
grep -qx "experience: $experience" "$work/kept" || fail "the kept recording ends with other experience"
grep -qx "ending: .*" "$work/kept" || fail "the kept recording has no ending"
[ "$(grep -c . "$work/hall-of-fame.txt")" = 2 ] || fail "a replay added to the hall of fame"
echo "the death is remembered: $line"
