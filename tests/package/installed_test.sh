#!/usr/bin/env bash
# Installs the built .deb with apt-get as a player would, starts the installed game under Xvfb,
# upgrades and removes the package, and checks the player's saved game survives all of it.
# Usage: installed_test.sh <folder holding the .deb>
# Exits 77 (skipped) when neither root nor sudo without a password is at hand.
set -uo pipefail
debs=("$1"/murkhollow_*.deb)
deb=$(realpath "${debs[0]}")
[ -f "$deb" ] || { echo "FAILED: no package in $1"; exit 1; }
if [ "$(id -u)" -eq 0 ]; then
  as_root=(env)
elif sudo -n true 2>/dev/null; then
  as_root=(sudo -n env)
else
  echo "skipped: installing a package needs root or sudo without a password"
  exit 77
fi

game=/usr/games/murkhollow
build=/nonexistent  # the installed game brings its own pictures and sounds
limit=60
source "$(dirname "$0")/../e2e/lib.sh"

apt_get() {
  "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"
}
apt() {
  apt_get "$@" >"$work/apt.log" 2>&1 || fail "apt-get $* failed: $(cat "$work/apt.log")"
}
installed() {
  dpkg-query -W -f='${Status}' murkhollow 2>/dev/null | grep -q "install ok installed"
}
# A failing run takes the package away too, so no half-tested game stays on the machine.
take_away() {
  installed && apt_get remove murkhollow >/dev/null 2>&1
  cleanup
}
trap take_away EXIT

export XDG_DATA_HOME="$work/data"
saves="$XDG_DATA_HOME/murkhollow"
# The installed game plays in its folder there, and records there.
game_recording="$saves/last-game.mrkrec"
mkdir -p "$saves" "$work/kept"
printf 'the level of a game in progress' >"$saves/mrklvl.dat"
printf 'the character of a game in progress' >"$saves/mrkply.dat"
cp "$saves"/mrk*.dat "$work/kept/"
saves_intact() {
  for file in mrklvl.dat mrkply.dat; do
    cmp -s "$work/kept/$file" "$saves/$file" || fail "$1 changed or lost the saved $file"
  done
}

apt install --reinstall "$deb"
installed || fail "apt-get did not install the package"
[ -x "$game" ] || fail "$game is missing after installing"

start_game
send_keys space q
expect_clean_exit
[ -f "$saves/gfx/title.bmp" ] || fail "the launcher did not stock $saves with the pictures"
saves_intact "playing"

# An upgrade: the same files under a higher version, as the next release would come.
dpkg-deb -R "$deb" "$work/next" || fail "cannot unpack $deb"
sed -i 's/^Version: .*/&+next/' "$work/next/DEBIAN/control"
dpkg-deb --root-owner-group -b "$work/next" "$work/murkhollow_next.deb" >/dev/null ||
  fail "cannot build the next version's package"
apt install "$work/murkhollow_next.deb"
[ "$(dpkg-query -W -f='${Version}' murkhollow)" = "$(dpkg-deb --field "$deb" Version)+next" ] ||
  fail "the upgrade was not installed"
saves_intact "upgrading"

apt remove murkhollow
installed && fail "apt-get remove left the package installed"
[ -e "$game" ] && fail "$game is still there after removing the package"
# The package has no configuration files, so removing it leaves nothing for a purge to take.
dpkg-query -W murkhollow >/dev/null 2>&1 && fail "removing left the package in dpkg's records"
saves_intact "removing"
echo "package install test passed"
