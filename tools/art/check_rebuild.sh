#!/usr/bin/env bash
# Builds the art files from datasrc/ into a temporary folder and compares them byte for byte
# with the committed ones in skd/, and the desktop icon with desktop/skyrond.png.
# Usage: check_rebuild.sh SOURCE_TREE ART_BUILD_EXECUTABLE DESKTOP_ICON_EXECUTABLE
set -euo pipefail
top=$1
builder=$2
icon_builder=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$builder" "$top/datasrc" "$out"
status=0
for file in pism.dat mtgra.dat ikn.obr hlavsk.dat ttt.txt miesta.dat; do
  if ! cmp -s "$out/$file" "$top/skd/$file"; then
    echo "skd/$file differs from what datasrc/ gives: run tools/rebuild-data" >&2
    status=1
  fi
done
"$icon_builder" "$top/datasrc" "$out/skyrond.png"
if ! cmp -s "$out/skyrond.png" "$top/desktop/skyrond.png"; then
  echo "desktop/skyrond.png differs from what datasrc/ gives: run tools/rebuild-data" >&2
  status=1
fi
exit $status
