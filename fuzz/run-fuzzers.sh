#!/bin/sh
# Builds the libFuzzer targets of the data readers with clang and runs each for a while.
#
#   fuzz/run-fuzzers.sh [BUILD_FOLDER] [SECONDS]
#
# BUILD_FOLDER defaults to build-fuzz in the source tree, SECONDS (per target) to 20. The fixture
# data folder, the shower and profile fixtures and the committed data folder (its files up to the
# input size) seed every target. Exits non-zero as soon as a target crashes; the crashing input is kept in
# BUILD_FOLDER/fuzz-artifacts/.
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build-fuzz}
seconds=${2:-20}
targets="fuzz_text_items fuzz_memory_image fuzz_image_table fuzz_site_list fuzz_record_files
  fuzz_catalogue fuzz_planet_file fuzz_glyph_string fuzz_sheet_template fuzz_vmdb"

CC=clang CXX=clang++ cmake -S "$source_dir" -B "$build_dir" -G Ninja -DSKYROND_FUZZ=ON \
  -DSKYROND_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# shellcheck disable=SC2086
cmake --build "$build_dir" --target $targets

# Undefined behaviour counts as a crash.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p "$build_dir/fuzz-artifacts"
# The committed files that fit the input size seed the targets as they are (the planet file, the
# catalogues, the glyph strings); larger ones only through their fixture copies.
seeds="$build_dir/fuzz-seeds"
rm -rf "$seeds"
mkdir -p "$seeds"
find "$source_dir/skd" -type f -size -32k -exec cp {} "$seeds" \;
for target in $targets; do
  corpus="$build_dir/fuzz-corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: $seconds s"
  "$build_dir/$target" -max_total_time="$seconds" -max_len=32768 -print_final_stats=1 \
    -artifact_prefix="$build_dir/fuzz-artifacts/$target-" "$corpus" "$seeds" \
    "$source_dir/tests/fixtures/skd" "$source_dir/tests/fixtures/showers" \
    "$source_dir/tests/fixtures/profile" \
    2>"$build_dir/fuzz-artifacts/$target.log" || {
    tail -n 40 "$build_dir/fuzz-artifacts/$target.log"
    echo "$target: crashed; see $build_dir/fuzz-artifacts/" >&2
    exit 1
  }
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$build_dir/fuzz-artifacts/$target.log"
done
echo "all fuzz targets ran $seconds s without a crash"
