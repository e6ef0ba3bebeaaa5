#!/usr/bin/env bash
# Installs the build into a staging folder and checks the tree, the launcher and its complaint.
set -euo pipefail
build="$1"
writer=$(realpath "$2")  # writes a small saved game into its working folder
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /opt/murkhollow >/dev/null
root="$stage/root/opt/murkhollow"
for path in bin/murkhollow libexec/murkhollow/murkhollow-bin; do
  [ -x "$root/$path" ] || fail "$path is missing or not executable"
done
for path in share/murkhollow/gfx/map.bmp share/murkhollow/gfx/title.bmp \
  share/applications/murkhollow.desktop share/icons/hicolor/48x48/apps/murkhollow.png; do
  [ -f "$root/$path" ] || fail "$path is missing"
done
for path in share/man/man6/murkhollow.6.gz share/doc/murkhollow/README.md.gz; do
  gzip -t "$root/$path" 2>/dev/null || fail "$path is missing or not gzip"
done
[ -f "$root/share/doc/murkhollow/copyright" ] || fail "the copyright file is missing"
ls "$root"/share/murkhollow/sounds/*.wav >/dev/null 2>&1 || fail "no sound effects installed"
ls "$root"/share/murkhollow/sounds/*.mid >/dev/null 2>&1 || fail "no songs installed"
[ "$(head -c 8 "$root/share/icons/hicolor/48x48/apps/murkhollow.png" | od -An -tx1 | tr -d ' \n')" \
  = 89504e470d0a1a0a ] || fail "the icon is not a PNG"
grep -qx 'Exec=murkhollow' "$root/share/applications/murkhollow.desktop" ||
  fail "the menu entry does not start the launcher"

# The real game through the launcher runs in the player's folder, yet finds a file named relative
# to where the command was typed: the export lands there, and the import reads it from there (and
# asks before replacing the saved game; no answer keeps it).
export XDG_DATA_HOME="$stage/data"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$XDG_DATA_HOME/murkhollow" "$stage/typed-here"
(cd "$XDG_DATA_HOME/murkhollow" && "$writer" Tamsin) || fail "could not write a saved game"
(
  cd "$stage/typed-here"
  "$root/bin/murkhollow" --export-save moved.mrksave >/dev/null ||
    fail "the export through the launcher failed"
  [ -f moved.mrksave ] || fail "the export was not written where the command was typed"
  status=0
  "$root/bin/murkhollow" --import-save moved.mrksave </dev/null >/dev/null || status=$?
  [ "$status" -eq 1 ] || fail "the import through the launcher ended with status $status"
)
rm "$XDG_DATA_HOME"/murkhollow/mrk*.dat

# The launcher, with a stand-in for the game that shows where it was started and what it found.
cat >"$root/libexec/murkhollow/murkhollow-bin" <<'STUB'
#!/bin/sh
pwd
ls gfx/map.bmp sounds
STUB
out=$("$root/bin/murkhollow")
[ "$(echo "$out" | head -1)" = "$XDG_DATA_HOME/murkhollow" ] ||
  fail "the launcher did not start the game in the player's folder: $out"
echo "$out" | grep -q '^gfx/map.bmp$' || fail "the pictures were not put in the player's folder"
touch "$XDG_DATA_HOME/murkhollow/mrkply.dat"
"$root/bin/murkhollow" >/dev/null
[ -f "$XDG_DATA_HOME/murkhollow/mrkply.dat" ] || fail "starting again lost the saved game"

# Without its pictures the launcher explains what is wrong instead of showing a blank window.
rm "$root/share/murkhollow/gfx/map.bmp"
if message=$("$root/bin/murkhollow" 2>&1); then fail "the launcher started without its pictures"; fi
echo "$message" | grep -q "pictures are missing" || fail "unclear message: $message"
echo "install test passed"
