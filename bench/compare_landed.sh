#!/usr/bin/env bash
# The chart redraws and the commands end to end beside the landed program, measured in the same
# run on one core: the landed commit bcec855 is built beside this tree (Release, in
# BUILD_DIR/landed-bcec855-release, with this tree's bench/bench_chart.cpp and bench/support,
# which build there too), then both bench_chart programs run in turn, twice, pinned to the core,
# with 5 repetitions each, and bench/end_to_end.py times the commands of both programs, each on
# its own data folder. BUILD_DIR should be a Release build of this tree.
#
# Usage: bench/compare_landed.sh [CORE] [BUILD_DIR]   (defaults: core 12, build)
set -euo pipefail
core=${1:-12}
build=${2:-build}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
landed=$build/landed-bcec855-release

if [ ! -x "$landed/build/bench_chart" ] || [ ! -x "$landed/build/skyrond" ]; then
  mkdir -p "$landed/src"
  git -C "$source_dir" archive bcec855 | tar -x -C "$landed/src"
  cp "$source_dir/bench/bench_chart.cpp" "$landed/src/bench/bench_chart.cpp"
  cp "$source_dir"/bench/support/* "$landed/src/bench/support/"
  cmake -S "$landed/src" -B "$landed/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSKYROND_TOOLS=OFF > /dev/null
  cmake --build "$landed/build" --target bench_chart skyrond -j6 > /dev/null
fi
cmake --build "$build" --target bench_chart skyrond -j6 > /dev/null

run() {  # run PROGRAM OUT.json
  taskset -c "$core" "$1" --benchmark_filter='Worst|BM_DrawSkyChart/zoom:(0|1|6)/' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json > "$2" 2> /dev/null
}

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for round in 1 2; do
  run "$landed/build/bench_chart" "$results/landed$round.json"
  run "$build/bench_chart" "$results/now$round.json"
done

python3 - "$results" <<'PY'
import json, sys, os
folder = sys.argv[1]
def medians(name):
    out = {}
    for b in json.load(open(os.path.join(folder, name)))['benchmarks']:
        if b.get('aggregate_name') == 'median':
            out[b['run_name']] = b['real_time']
    return out
print('%-40s %10s %10s' % ('bench_chart, medians of 5, ms', 'this tree', 'landed'))
for round in (1, 2):
    now, landed = medians('now%d.json' % round), medians('landed%d.json' % round)
    print('round %d' % round)
    for name in now:
        print('  %-38s %10.2f %10.2f' % (name, now[name], landed[name]))
PY

python3 "$source_dir/bench/end_to_end.py" --core "$core" \
  "this=$build/skyrond:$source_dir/skd" "landed=$landed/build/skyrond:$landed/src/skd"
