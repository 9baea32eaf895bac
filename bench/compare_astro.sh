#!/usr/bin/env bash
# The three figures of bench_astro beside the landed program's pass, measured in the same run on
# one core: the landed commit bcec855 is built beside this tree (in BUILD_DIR/landed-bcec855, with
# this tree's bench/bench_astro.cpp, which builds there without the value API's SkyAt), then both
# benchmark programs run in turn, twice, pinned to the core, with 5 repetitions each, and the
# medians are compared like for like: a pass for a new date and a step of the minute against the
# landed pass under the same steps, one SkyAt against the landed pass of a minute step.
#
# Usage: bench/compare_astro.sh [CORE] [BUILD_DIR]   (defaults: core 10, build)
set -euo pipefail
core=${1:-10}
build=${2:-build}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
landed=$build/landed-bcec855

if [ ! -x "$landed/build/bench_astro" ]; then
  mkdir -p "$landed/src"
  git -C "$source_dir" archive bcec855 | tar -x -C "$landed/src"
  cp "$source_dir/bench/bench_astro.cpp" "$landed/src/bench/bench_astro.cpp"
  cmake -S "$landed/src" -B "$landed/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSKYROND_TOOLS=OFF > /dev/null
  cmake --build "$landed/build" --target bench_astro -j6 > /dev/null
fi
cmake --build "$build" --target bench_astro -j6 > /dev/null

run() {  # run PROGRAM OUT.json
  taskset -c "$core" "$1" --benchmark_filter='NewDate|MinuteStep|SkyAt' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json > "$2" 2> /dev/null
}

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for round in 1 2; do
  run "$landed/build/bench_astro" "$results/landed$round.json"
  run "$build/bench_astro" "$results/now$round.json"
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
figures = [('a pass for a new date', 'BM_PassForANewDate', 'BM_PassForANewDate', '<= 0.45'),
           ('a step of the minute on the same date', 'BM_MinuteStepOnTheSameDate',
            'BM_MinuteStepOnTheSameDate', '<= 0.22'),
           ('Sun, Moon, sidereal time of one instant (SkyAt)', 'BM_SkyAtOneInstant',
            'BM_MinuteStepOnTheSameDate', '<= 5 us')]
print('%-48s %10s %12s %7s  %s' % ('', 'this tree', 'landed pass', 'ratio', 'target'))
for round in (1, 2):
    now, landed = medians('now%d.json' % round), medians('landed%d.json' % round)
    print('round %d, medians of 5 on one core' % round)
    for what, ours, theirs, target in figures:
        print('  %-46s %7.2f us %9.2f us %7.3f  %s'
              % (what, now[ours], landed[theirs], now[ours] / landed[theirs], target))
PY
