#!/usr/bin/env bash
# Whole games depend on nothing but the seed and the keys: the soak player's games, recorded
# with the digest of both records before every key, must replay headless to the same records
# before every key and at the end.
# Usage: determinism.sh <soak executable> <game executable> <build folder holding gfx/ and sounds/>
set -uo pipefail
soak=$(realpath "$1")
game=$(realpath "$2")
build=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work"
mkdir games
"$soak" --seeds 21-23 --keys 600 --data "$build" --record games --quiet ||
  { echo "FAILED: the soak player failed"; exit 1; }
count=0
for recording in games/*.mrkrec; do
  "$game" --replay "$recording" --headless --check >"$work/replay.log" 2>&1 ||
    { echo "FAILED: $recording:"; cat "$work/replay.log"; exit 1; }
  count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "FAILED: the soak player recorded no game"; exit 1; }
echo "$count recorded games replayed exactly"
