#!/usr/bin/env bash
# Starts the game in a virtual X server and checks, once its title is shown, that no OpenGL,
# Mesa or LLVM library is mapped into it: the window is drawn through its own surface.
# Usage: no_gpu_driver.sh <game executable> <build folder holding gfx/ and sounds/>
set -uo pipefail
game=$(realpath "$1")
build=$(realpath "$2")
limit=60  # seconds for each step; the game takes well under one
source "$(dirname "$0")/lib.sh"

start_game
wait_for_title
# A map that could not be read would hold no driver either: SDL itself must be in it.
libraries=$(awk '{ print $6 }' "/proc/$game_pid/maps" | sort -u)
grep -q 'libSDL2' <<<"$libraries" || fail "the game's maps do not show SDL itself: $libraries"
# SDL itself links the small buffer-allocation library libgbm, which holds no driver; the
# drivers are the GL dispatch and loader libraries, Mesa's *_dri and gallium ones, and LLVM.
drivers=$(grep -E 'libGL|libEGL|libOpenGL|libglapi|_dri\.so|swrast|gallium|LLVM|libvulkan' \
  <<<"$libraries")
[ -z "$drivers" ] || fail "graphics driver libraries are mapped: $drivers"
echo "no OpenGL, Mesa or LLVM library is mapped"
send_keys space q
expect_clean_exit
