#!/usr/bin/env bash
# The rendered songs' cache: a song rendered again from the same ingredients is copied from the
# cache, and one with any ingredient changed is rendered anew.
# Usage: song_cache_test.sh RENDER_SONG LOOP_SONG_TOOL SOUNDFONT
set -euo pipefail
render_song=$1 loop_song=$2 soundfont=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cache=$work/cache

# A song of one note: a quarter at 120 beats a minute, middle C.
printf 'MThd\0\0\0\6\0\0\0\1\0\140MTrk\0\0\0\23\0\377\121\3\7\241\40\0\220\74\144\140\200\74\100\0\377\57\0' \
  >"$work/one.mid"
# The same note a fifth higher.
printf 'MThd\0\0\0\6\0\0\0\1\0\140MTrk\0\0\0\23\0\377\121\3\7\241\40\0\220\103\144\140\200\103\100\0\377\57\0' \
  >"$work/other.mid"

failed=0
render() { "$render_song" "$loop_song" "$soundfont" "$1" "$work/$2" "$work/out.ogg" "$cache"; }

render -18 one.mid
kept=$(ls "$cache")
if [ "$(echo "$kept" | wc -l)" != 1 ] || ! cmp -s "$cache/$kept" "$work/out.ogg"; then
  echo "FAIL: the first rendering is kept in the cache"
  failed=1
fi
# Marked, the kept file shows whether the next rendering came from it.
printf 'kept' >"$cache/$kept"

# level, song, whether it must come from the cache
while read -r level song hit; do
  render "$level" "$song"
  if [ "$(head -c 4 "$work/out.ogg")" = kept ]; then came=yes; else came=no; fi
  if [ "$came" != "$hit" ]; then
    echo "FAIL: level $level, $song: from the cache $came, expected $hit"
    failed=1
  else
    echo "ok: level $level, $song: from the cache $came"
  fi
done <<'CASES'
-18 one.mid yes
-20 one.mid no
-18 other.mid no
CASES
exit $failed
