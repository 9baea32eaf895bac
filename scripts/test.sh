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
cd "$build"
# The window tests need a display: without one, run them under a virtual X server.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a ctest --output-on-failure -j"$(nproc)"
fi
exec ctest --output-on-failure -j"$(nproc)"
