# Shared steps of the end-to-end tests: a virtual X server, the real game in a folder of its
# own, keys sent with xdotool, and waiting for the game to end. Sourced, not run.
# Callers set: game (executable), build (folder holding gfx/ and sounds/), limit (seconds).
# A caller whose game keeps its files outside $work sets game_recording after sourcing.
# Nothing here sleeps for a fixed time: each step polls for what the game shows it has done
# (its window, its title, its recording growing by the key just sent, its end), and fails with
# what it waited for once limit seconds have gone by.

work=$(mktemp -d)
game_recording="$work/last-game.mrkrec"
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

# Runs the command every 20 ms until it succeeds; false once limit seconds have gone by first.
# The command may itself fail the test when it sees that waiting longer is pointless. The time is
# bash's own clock in microseconds, read without starting a process.
poll() {
  local deadline=$((${EPOCHREALTIME/[.,]/} + limit * 1000000))
  until "$@"; do
    [ "${EPOCHREALTIME/[.,]/}" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}

game_running() { kill -0 "$game_pid" 2>/dev/null; }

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
  display_open() {
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    [ -e "/tmp/.X11-unix/X$display" ]
  }
  poll display_open || fail "Xvfb did not open display :$display"
  export DISPLAY=":$display"
  export SDL_AUDIODRIVER=dummy
  launch_game "$@"
}

# The recording file's inode and size, or nothing when there is none.
recording_state() { stat -c '%i %s' "$game_recording" 2>/dev/null; }

# Starts the game again in $work on the display start_game opened, and waits until it records
# and its window is up.
launch_game() {
  # An earlier game's recording is moved aside when the new game starts recording, so the new
  # one is a file of its own: another inode, its header written.
  local earlier
  earlier=$(recording_state)
  (cd "$work" && exec "$game" "$@") >"$work/game.log" 2>&1 &
  game_pid=$!
  recording_started() {
    game_running || fail "the game ended before it started recording"
    local state
    state=$(recording_state)
    [ -n "$state" ] && [ "${state% *}" != "${earlier% *}" ] && [ "${state#* }" -gt 0 ]
  }
  poll recording_started || fail "the game did not start its recording $game_recording"
  # The recording starts once the window is made, so the window found now is the game's own and
  # not a short-lived one SDL shows while it starts. Searches are repeated here rather than with
  # --sync: a window that closes while xdotool walks the window tree ends that search with an X
  # error.
  window=""
  window_up() {
    game_running || fail "the game ended before its window appeared"
    window=$(xdotool search --name "Murkhollow 1.0" 2>/dev/null | tail -n 1)
    [ -n "$window" ] && xdotool getwindowname "$window" >/dev/null 2>&1
  }
  poll window_up || fail "the window \"Murkhollow 1.0\" did not appear"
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
  title_drawn() {
    game_running || fail "the game ended before its title was drawn"
    colours=$(window_colours)
    [ "$colours" -gt 16 ]
  }
  poll title_drawn || fail "the window shows $colours colours, not the title picture"
  echo "the window shows the title picture in $colours colours"
}

# Sends each argument as one key, and waits until the game has taken it: the recorder appends
# every key the game takes to the recording, so the file grows.
send_keys() {
  local key size
  for key in "$@"; do
    size=$(stat -c %s "$game_recording") || fail "the recording $game_recording is gone"
    xdotool key --clearmodifiers "$key"
    key_taken() {
      [ "$(stat -c %s "$game_recording")" -gt "$size" ] && return 0
      # A game that ends writes its last bytes first, so the file is looked at once more.
      game_running || [ "$(stat -c %s "$game_recording")" -gt "$size" ] ||
        fail "the game ended without taking the key $key"
      return 1
    }
    poll key_taken || fail "the game did not take the key $key within ${limit}s"
  done
}

# Waits for the game to end by itself and checks that it ended with status 0.
expect_clean_exit() {
  local pid=$game_pid status
  game_ended() { ! game_running; }
  if ! poll game_ended; then
    kill "$pid" 2>/dev/null
    game_pid=""
    fail "the game did not end within ${limit}s"
  fi
  wait "$pid"
  status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
  echo "the game ended with status 0"
}

# The game just played, replayed headless from its recording, must go exactly as it went.
expect_replay_matches() {
  (cd "$work" && "$game" --replay last-game.mrkrec --headless --check) >"$work/replay.log" 2>&1 ||
    fail "the replay of last-game.mrkrec did not go as the game went: $(cat "$work/replay.log")"
  echo "the recording replays exactly: $(grep -x 'keys: .*' "$work/replay.log")"
}
