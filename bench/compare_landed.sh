#!/usr/bin/env bash
# This tree beside the landed program, measured in the same run on one core: the landed commit
# bcec855 is built beside this tree (Release, in BUILD_DIR/landed-bcec855-release, with this
# tree's bench/bench_astro.cpp, bench/bench_chart.cpp and bench/support, which build there too;
# bench_astro there lacks the value API's SkyAt), then bench/side_by_side.py runs both programs of
# each benchmark in turn, twice, pinned to the core, with 5 repetitions each (medians), and
# bench/end_to_end.py times the commands of both programs start to exit, each on its own data
# folder. BUILD_DIR should be a Release build of this tree.
#
# Usage: bench/compare_landed.sh [CORE] [BUILD_DIR]   (defaults: core 12, build)
set -euo pipefail
core=${1:-12}
build=${2:-build}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
landed=$build/landed-bcec855-release

if [ ! -x "$landed/build/bench_chart" ] || [ ! -x "$landed/build/bench_astro" ] ||
  [ ! -x "$landed/build/skyrond" ]; then
  mkdir -p "$landed/src"
  git -C "$source_dir" archive bcec855 | tar -x -C "$landed/src"
  cp "$source_dir/bench/bench_astro.cpp" "$source_dir/bench/bench_chart.cpp" "$landed/src/bench/"
  cp "$source_dir"/bench/support/* "$landed/src/bench/support/"
  cmake -S "$landed/src" -B "$landed/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSKYROND_TOOLS=OFF > /dev/null
  cmake --build "$landed/build" --target bench_astro bench_chart skyrond -j6 > /dev/null
fi
cmake --build "$build" --target bench_astro bench_chart skyrond skyrond-window -j6 > /dev/null

echo "== the astronomy of a recompute pass (landed: no SkyAt)"
python3 "$source_dir/bench/side_by_side.py" --core "$core" --unit us \
  --filter='NewDate|MinuteStep|SkyAt' \
  "this=$build/bench_astro" "landed=$landed/build/bench_astro"
echo "== chart redraws"
python3 "$source_dir/bench/side_by_side.py" --core "$core" \
  --filter='Worst|BM_DrawSkyChart/zoom:(0|1|6)/' \
  "this=$build/bench_chart" "landed=$landed/build/bench_chart"
echo "== commands end to end"
python3 "$source_dir/bench/end_to_end.py" --core "$core" \
  "this=$build/skyrond:$source_dir/skd" "landed=$landed/build/skyrond:$landed/src/skd"
