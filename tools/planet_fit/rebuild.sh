#!/usr/bin/env bash
# Rebuilds skd/planet.dat (and its copy in the test fixtures) by fitting the planet series to
# VSOP87; takes about two minutes on two cores. Usage: bash rebuild.sh TOP BUILD, with BUILD already built
# (tools/rebuild-data does both).
set -euo pipefail
top=$1
build=$2
"$build/tools/planet_fit/planet_fit" "$top/skd/planet.dat"
cp "$top/skd/planet.dat" "$top/tests/fixtures/skd/planet.dat"
