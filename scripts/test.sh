#!/usr/bin/env bash
# Installs what Skyrond needs, builds everything and runs every test.
# Usage: scripts/test.sh [BUILD_DIR [extra cmake options...]]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shift || true
bash "$top/scripts/install-packages.sh"
cmake -S "$top" -B "$build" -G Ninja "$@"
cmake --build "$build"
cd "$build" && ctest --output-on-failure -j"$(nproc)"
