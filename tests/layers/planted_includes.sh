#!/usr/bin/env bash
# Plants wrong includes in a copy of src/ and checks that scripts/layers refuses each with the
# reason that names it (the script reports every fault it finds, so one run checks them all):
# tests/layers/planted_includes.sh SOURCE_TREE.
set -uo pipefail
tree=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file that gets the include | the include | a file to create first (or -) | what the refusal says
rows=(
  "app/main.cpp|app/page/page_calls.h|app/page/page_calls.h|belongs to app/page/ alone"
  "app/options.cpp|platform/sdl/window.h|-|belongs to platform/sdl/ alone"
  "shell/start_up.cpp|app/options.h|-|which is on a higher layer (6 -> 7)"
  "saves/save_load.cpp|recording/recorder.h|-|which layer 5 lists after it"
  "views/tile_view.cpp|shell/level_change.h|-|which is on a higher layer (4 -> 6)"
  "saves/save_checks.h|saves/save_load.h|-|include one another in a circle"
)

mkdir -p "$work/copy"
cp -r "$tree/src" "$tree/ARCHITECTURE.md" "$work/copy/"
for row in "${rows[@]}"; do
  IFS='|' read -r file include create says <<<"$row"
  if [ "$create" != - ]; then
    echo '#pragma once' >"$work/copy/src/$create"
  fi
  echo "#include \"$include\"" >>"$work/copy/src/$file"
done

failed=0
if output=$("$tree/scripts/layers" "$work/copy" 2>&1); then
  echo "FAILED: the planted includes passed the layer check"
  failed=1
fi
for row in "${rows[@]}"; do
  IFS='|' read -r file include create says <<<"$row"
  # A circle is told on a line of its own, followed by the files in it.
  if [[ $says == *circle* ]] && grep -qF "$says" <<<"$output" && grep -qxF "${file%.*}" <<<"$output" ||
    grep -F "$says" <<<"$output" | grep -qF "$file"; then
    echo "refused: $file including $include ($says)"
  else
    echo "FAILED: $file including $include was not refused with \"$says\""
    failed=1
  fi
done
if [ $failed -ne 0 ]; then
  echo "The layer check said:"
  echo "$output"
fi

# The sources as they stand pass.
if ! "$tree/scripts/layers" "$tree" >/dev/null; then
  echo "FAILED: the sources as they stand do not pass the layer check"
  failed=1
fi
exit $failed
