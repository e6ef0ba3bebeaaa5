#!/usr/bin/env bash
# The real program moving a saved game between two game folders: exported, a bad file refused, and
# imported over another saved game only when the player answers yes. No run may open a window.
# Usage: save_transfer.sh <game executable> <saved game writer>
set -uo pipefail
game=$(realpath "$1")
writer=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY

mkdir "$work/first" "$work/second" "$work/kept" "$work/elsewhere"
(cd "$work/first" && "$writer" Tamsin) || fail "could not write the first saved game"
(cd "$work/second" && "$writer" Borin) || fail "could not write the second saved game"
cp "$work"/second/mrk*.dat "$work/kept/"
second_kept() {
  for file in mrklvl.dat mrkply.dat; do
    cmp -s "$work/kept/$file" "$work/second/$file" || fail "$1 changed the saved $file"
  done
}

# Runs the game in a folder with the answers on its input; sets status, out and err.
run() {
  local folder="$1" answers="$2"
  shift 2
  (cd "$folder" && printf '%s' "$answers" | "$game" "$@" >"$work/out" 2>"$work/err")
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

run "$work/first" "" --export-save ../moved.mrksave
[ "$status" -eq 0 ] || fail "the export ended with status $status: $err"
[ "$(stat -c %s "$work/moved.mrksave")" -eq 1216634 ] || fail "the export is not 1216634 bytes"

printf 'not a saved game' >"$work/bad.mrksave"
run "$work/second" "y
" --import-save ../bad.mrksave
[ "$status" -eq 2 ] || fail "a bad file was imported with status $status"
[ "$err" = "murkhollow: ../bad.mrksave: This file is not a Murkhollow saved game." ] ||
  fail "a bad file was refused with: $err"
second_kept "refusing a bad file"

run "$work/second" "n
" --import-save ../moved.mrksave
[ "$status" -eq 1 ] || fail "answering no ended with status $status: $err"
case "$out" in
  "The game's folder already holds a saved game (Borin, depth 7). Replace it"*"? [y/N] Nothing was changed"*) ;;
  *) fail "answering no was told: $out" ;;
esac
second_kept "answering no"

run "$work/second" "y
" --import-save ../moved.mrksave
[ "$status" -eq 0 ] || fail "answering yes ended with status $status: $err"
for file in mrklvl.dat mrkply.dat; do
  cmp -s "$work/first/$file" "$work/second/$file" || fail "the import did not bring over $file"
done

# The launchers run the game in its own folder and name the folder the player typed the command
# in; a relative file is found there.
(cd "$work/first" && MURKHOLLOW_START_FOLDER="$work/elsewhere" "$game" --export-save here.mrksave \
  >/dev/null) || fail "the export from the started folder failed"
[ -f "$work/elsewhere/here.mrksave" ] || fail "a relative file was not put in the started folder"
echo "save transfer test passed"
