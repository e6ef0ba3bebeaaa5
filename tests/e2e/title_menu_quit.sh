#!/usr/bin/env bash
# Starts the game in a virtual X server, passes the title with a key, quits from the main menu
# with "q", and expects the game to end by itself with status 0.
# Usage: title_menu_quit.sh <game executable> <build folder holding gfx/ and sounds/>
set -uo pipefail
game=$(realpath "$1")
build=$(realpath "$2")
limit=60  # seconds for each step; the game takes well under one
source "$(dirname "$0")/lib.sh"

start_game
send_keys space q
expect_clean_exit
grep -qx "Seed: [0-9]*" "$work/game.log" || fail "the game did not say its seed"
expect_replay_matches
