#!/usr/bin/env bash
# Unpacks the built .deb into a throwaway root and checks its name, control fields, files, menu
# entry, manual page and lintian's verdict.
# Usage: contents_test.sh <folder holding the .deb> <build folder it was packed from> <version>
set -euo pipefail
folder=$1
build=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

debs=("$folder"/murkhollow_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package in $folder: ${debs[*]}"
deb=${debs[0]}
expected="murkhollow_${version}_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$expected" ] || fail "the package is $(basename "$deb"), not $expected"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
# The libraries come from dpkg-shlibdeps; the soundfont, only for songs without their rendering,
# is recommended by hand.
for needed in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libstdc++6; do
  field Depends | tr ',' '\n' | grep -q "^ *$needed\b" ||
    fail "Depends lacks $needed: $(field Depends)"
done
field Recommends | grep -q "timgm6mb-soundfont" || fail "Recommends lacks the soundfont"

# Everything lives under /usr, nothing in a player's or the administrator's folders.
outside=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

root="$work/root"
dpkg-deb -x "$deb" "$root"
ls "$root"/usr/share/games/murkhollow/sounds/*.ogg >/dev/null 2>&1 || fail "no rendered songs"
while read -r kind path; do
  case $kind in
    program) [ -f "$root/$path" ] && [ -x "$root/$path" ] || fail "$path: no program" ;;
    file) [ -f "$root/$path" ] && [ ! -x "$root/$path" ] || fail "$path: missing or executable" ;;
    gzip) gzip -t "$root/$path" 2>/dev/null || fail "$path: missing or not gzip" ;;
  esac
done <<'EOF'
program usr/games/murkhollow
program usr/libexec/murkhollow/murkhollow-bin
file usr/share/applications/murkhollow.desktop
file usr/share/icons/hicolor/48x48/apps/murkhollow.png
gzip usr/share/man/man6/murkhollow.6.gz
file usr/share/doc/murkhollow/copyright
gzip usr/share/doc/murkhollow/changelog.gz
gzip usr/share/doc/murkhollow/README.md.gz
EOF
# Every picture and sound the build generated is shipped, byte for byte.
for assets in gfx sounds; do
  diff -r "$build/$assets" "$root/usr/share/games/murkhollow/$assets" >/dev/null ||
    fail "usr/share/games/murkhollow/$assets differs from the build's $assets"
done

desktop-file-validate "$root/usr/share/applications/murkhollow.desktop" ||
  fail "the menu entry is not valid"

manual="$root/usr/share/man/man6/murkhollow.6.gz"
complaints=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
[ -z "$complaints" ] || fail "man warns about the manual page: $complaints"
complaints=$(zcat "$manual" | groff -man -ww -z 2>&1)
[ -z "$complaints" ] || fail "groff warns about the manual page: $complaints"
# The installed paths the page names must be the ones the package installs.
named=$(MANWIDTH=1000 man -E ascii -l "$manual" 2>/dev/null | grep -o '/usr/[^ ]*[^ .,;:)]' |
  sort -u)
[ -n "$named" ] || fail "the manual page names no installed file"
for path in $named; do
  [ -e "$root$path" ] || fail "the manual page names $path, which the package does not install"
done

# Errors and warnings fail the test; notes are printed for whoever reads the log.
lintian --fail-on error,warning --display-info "$deb" || fail "lintian found errors or warnings"
echo "package contents test passed: $(basename "$deb")"
