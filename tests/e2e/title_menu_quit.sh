#!/usr/bin/env bash
# Starts the game in a virtual X server, passes the title with a key, quits from the main menu
# with "q", and expects the game to end by itself with status 0.
# Usage: title_menu_quit.sh <game executable> <build folder holding gfx/ and sounds/>
set -uo pipefail

game=$(realpath "$1")
build=$(realpath "$2")
limit=60  # seconds for each step; the game takes well under one

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  # A game still running here has hung; SDL would turn a plain TERM into a quit request.
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  [ -f "$work/game.log" ] && { echo "--- game output"; cat "$work/game.log"; }
  exit 1
}

# The game runs in a folder of its own, as a player's would, with the generated files beside it.
for folder in gfx sounds; do
  if [ -d "$build/$folder" ]; then cp -r "$build/$folder" "$work/"; else mkdir "$work/$folder"; fi
done

# A display number nobody uses.
display=""
for n in $(seq 90 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 $((limit * 10))); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[ -e "/tmp/.X11-unix/X$display" ] || fail "Xvfb did not open display :$display"
export DISPLAY=":$display"
export SDL_AUDIODRIVER=dummy

(cd "$work" && exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!

window=$(timeout "$limit" xdotool search --sync --name "Murkhollow 1.0" | head -n 1)
[ -n "$window" ] || fail "the window \"Murkhollow 1.0\" did not appear"
echo "window $window is up"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

# The title takes any key; the main menu then takes "q".
xdotool key --clearmodifiers space
xdotool key --clearmodifiers q

status=""
for _ in $(seq 1 $((limit * 10))); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid"
    status=$?
    break
  fi
  sleep 0.1
done
[ -n "$status" ] || fail "the game did not end within ${limit}s"
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "the game ended with status 0"
