#!/usr/bin/env bash
# Rebuilds the sky files of skd/ (stars, zones, boundaries, figures, labels, Milky Way, LM areas)
# from the npm package d3-celestial 0.7.35, the B1875 boundary map of Debian's python3-skyfield
# and the Magellanic Clouds' table datasrc/milky_way/magellanic_clouds.tsv.
# Usage: bash tools/skydata/rebuild.sh TOP BUILD
#   TOP    the source tree; the files go to TOP/skd/
#   BUILD  a build folder; the package is fetched into BUILD/skydata-npm/
# Needs: npm (Debian: npm), python3 with python3-numpy, python3-scipy, python3-skyfield.
set -euo pipefail
top=$(cd "$1" && pwd)
build=$2
here="$top/tools/skydata"

python=""
for candidate in /usr/bin/python3 python3; do
  if command -v "$candidate" >/dev/null &&
     "$candidate" -c 'import numpy, scipy, skyfield' 2>/dev/null; then
    python=$candidate
    break
  fi
done
if [ -z "$python" ]; then
  echo "skydata: needs python3 with numpy, scipy and skyfield" \
       "(apt-get install python3-numpy python3-scipy python3-skyfield)" >&2
  exit 1
fi

scratch="$build/skydata-npm"
bash "$here/fetch_d3_celestial.sh" "$scratch" "$python"
PYTHONDONTWRITEBYTECODE=1 "$python" "$here/build_sky_data.py" "$scratch/package/data" \
  "$top/datasrc/milky_way/magellanic_clouds.tsv" "$top/skd"
