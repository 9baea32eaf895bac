#!/usr/bin/env bash
# Rebuilds the program's own art and tables in skd/, and the desktop icon desktop/skyrond.png,
# from datasrc/.
# Usage: bash tools/art/rebuild.sh SOURCE_TREE BUILD_FOLDER (called by tools/rebuild-data).
set -euo pipefail
top=$1
build=$2
cmake --build "$build" --target art_build desktop_icon >/dev/null
"$build/tools/art/art_build" "$top/datasrc" "$top/skd"
"$build/tools/art/desktop_icon" "$top/datasrc" "$top/desktop/skyrond.png"
