#!/usr/bin/env bash
# Rebuilds the program's own art and tables in skd/ from datasrc/.
# Usage: bash tools/art/rebuild.sh SOURCE_TREE BUILD_FOLDER (called by tools/rebuild-data).
set -euo pipefail
top=$1
build=$2
cmake --build "$build" --target art_build >/dev/null
"$build/tools/art/art_build" "$top/datasrc" "$top/skd"
