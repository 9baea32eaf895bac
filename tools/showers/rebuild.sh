#!/usr/bin/env bash
# Rebuilds skd/cat2006.tab, skd/cat2007.tab, skd/cat2026.tab and skd/catday.tab, and their copies
# in the fixture data folder tests/fixtures/skd/, from datasrc/showers/. When the IMO source
# tables are at hand (../shared/sources/imo/ beside the work tree), the datasrc tables are first
# checked against them.
# Usage: bash tools/showers/rebuild.sh TOP BUILD   (BUILD is unused: the builder is Python)
set -euo pipefail
top=$1
here="$top/tools/showers"
sources="$top/../shared/sources/imo"
if [ -d "$sources" ]; then
  python3 -B "$here/check_sources.py" "$sources" "$top/datasrc/showers"
fi
python3 -B "$here/build_catalogues.py" "$top/datasrc/showers" "$top/skd" "$top/tests/fixtures/skd"
