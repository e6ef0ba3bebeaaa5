# Shared steps of the end-to-end tests: a virtual X server, the real game in a folder of its
# own, keys sent with xdotool, and waiting for the game to end. Sourced, not run.
# Callers set: game (executable), build (folder holding gfx/ and sounds/), limit (seconds).

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  [ -f "$work/game.log" ] && { echo "--- game output"; cat "$work/game.log"; }
  exit 1
}

# Starts Xvfb on a free display and the game in $work with the given options, and waits for its
# window.
start_game() {
  for folder in gfx sounds; do
    if [ -d "$build/$folder" ]; then cp -r "$build/$folder" "$work/"; else mkdir "$work/$folder"; fi
  done
  local display=""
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
  launch_game "$@"
}

# Starts the game again in $work on the display start_game opened, and waits for its window.
launch_game() {
  (cd "$work" && exec "$game" "$@") >"$work/game.log" 2>&1 &
  game_pid=$!
  # Searches are repeated here rather than with --sync: a window that closes while xdotool walks
  # the window tree ends that search with an X error. SDL may also show a short-lived window of
  # the same name while it starts, so a window found is only taken once it is still there a
  # moment later.
  window=""
  for _ in $(seq 1 $((limit * 10))); do
    window=$(xdotool search --name "Murkhollow 1.0" 2>/dev/null | tail -n 1)
    if [ -n "$window" ]; then
      sleep 0.5
      xdotool getwindowname "$window" >/dev/null 2>&1 && break
      window=""
    fi
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared"
    sleep 0.1
  done
  [ -n "$window" ] || fail "the window \"Murkhollow 1.0\" did not appear"
  echo "window $window is up"
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
}

# How many colours the game's window shows; an undrawn window has one.
window_colours() {
  local size
  size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w * h }')
  xwd -id "$window" -silent | tail -c $((size * 4)) | od -An -v -tx4 -w4 | sort -u | wc -l
}

# Waits until the title picture is drawn in the window: many colours, where a window left undrawn
# has one.
wait_for_title() {
  colours=0
  for _ in $(seq 1 $((limit * 10))); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its title was drawn"
    colours=$(window_colours)
    [ "$colours" -gt 16 ] && break
    sleep 0.1
  done
  [ "$colours" -gt 16 ] || fail "the window shows $colours colours, not the title picture"
  echo "the window shows the title picture in $colours colours"
}

# Sends each argument as one key, giving the game a moment between keys as a player would.
send_keys() {
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.3
  done
}

# Waits for the game to end by itself and checks that it ended with status 0.
expect_clean_exit() {
  local status=""
  for _ in $(seq 1 $((limit * 10))); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid"
      status=$?
      break
    fi
    sleep 0.1
  done
  local pid=$game_pid
  game_pid=""
  [ -n "$status" ] || { kill "$pid" 2>/dev/null; fail "the game did not end within ${limit}s"; }
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
  echo "the game ended with status 0"
}

# The game just played, replayed headless from its recording, must go exactly as it went.
expect_replay_matches() {
  (cd "$work" && "$game" --replay last-game.mrkrec --headless --check) >"$work/replay.log" 2>&1 ||
    fail "the replay of last-game.mrkrec did not go as the game went: $(cat "$work/replay.log")"
  echo "the recording replays exactly: $(grep -x 'keys: .*' "$work/replay.log")"
}
