#!/usr/bin/env bash
# Installs what Skyrond needs, builds it and starts it. Extra arguments go to the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-packages.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$top/build" --target skyrond
cd "$top" && exec "$top/build/skyrond" "$@"
