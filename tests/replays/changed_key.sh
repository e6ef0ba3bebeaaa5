#!/usr/bin/env bash
# A recorded game with one move turned the other way must fail the replay's check: status 1 and
# the "check: FAILED" line naming the key before which the records first differ.
# Usage: changed_key.sh <game executable> <change_recorded_key executable> <recording>
set -uo pipefail
game=$(realpath "$1")
change=$(realpath "$2")
recording=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work"
changed=$("$change" "$recording" changed.mrkrec) || { echo "FAILED: no copy was made"; exit 1; }
"$game" --replay changed.mrkrec --headless --check >replay.log 2>&1
status=$?
cat replay.log
[ "$status" -eq 1 ] || { echo "FAILED: key $changed changed, the check exited $status, not 1"; exit 1; }
grep -q "^check: FAILED: before key $((changed + 1)), " replay.log ||
  { echo "FAILED: no \"check: FAILED\" line before key $((changed + 1))"; exit 1; }
echo "key $changed changed: the check failed before key $((changed + 1))"
