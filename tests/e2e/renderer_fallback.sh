#!/usr/bin/env bash
# Starts the game with its window surface refused (MURKHOLLOW_NO_WINDOW_SURFACE=1), as on a
# display that has none: it must say once that it draws through SDL's renderer, show its title
# picture that way, and still go to the menu and quit cleanly.
# Usage: renderer_fallback.sh <game executable> <build folder holding gfx/ and sounds/>
set -uo pipefail
game=$(realpath "$1")
build=$(realpath "$2")
limit=60  # seconds for each step; the game takes well under one
source "$(dirname "$0")/lib.sh"

export MURKHOLLOW_NO_WINDOW_SURFACE=1
# SDL's software renderer: Mesa's OpenGL under the sanitizers takes minutes to start.
export SDL_RENDER_DRIVER=software
start_game
# The title drawn through the renderer; the line that says so came before it.
wait_for_title
said=$(grep -c "draws through SDL's renderer" "$work/game.log")
[ "$said" -eq 1 ] || fail "the fallback was announced $said times, not once"
grep -qx "Murkhollow draws through SDL's renderer: no window surface (refused by MURKHOLLOW_NO_WINDOW_SURFACE=1)" \
  "$work/game.log" || fail "the fallback's line on stderr is not the expected one"


send_keys space q
expect_clean_exit
said=$(grep -c "draws through SDL's renderer" "$work/game.log")
[ "$said" -eq 1 ] || fail "the fallback was announced $said times by the end, not once"
