#!/usr/bin/env bash
# Replays one recorded regression game headless with --check, in an empty folder that must stay
# empty: the game must go exactly as recorded, and a replay writes nothing.
# Usage: check_replay.sh <game executable> <recording>
set -uo pipefail
game=$(realpath "$1")
recording=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work"
"$game" --replay "$recording" --headless --check
status=$?
if [ "$status" -ne 0 ]; then
  echo "FAILED: $(basename "$recording") no longer plays as it was recorded (status $status)."
  echo "If the change to the rules is meant to change this game, record the regression games"
  echo "again with scripts/record-replays and commit the new tests/replays/*.mrkrec with it."
  exit 1
fi
left=$(ls -A "$work")
[ -z "$left" ] || { echo "FAILED: the replay wrote into its folder: $left"; exit 1; }
