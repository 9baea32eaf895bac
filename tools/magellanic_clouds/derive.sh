#!/usr/bin/env bash
# Derives datasrc/milky_way/magellanic_clouds.tsv once from the installed Debian package
# stellarium-data and the npm package d3-celestial 0.7.35 (fetched and checked by
# tools/skydata/fetch_d3_celestial.sh). Not part of tools/rebuild-data: the 246 MB package is
# needed only here.
# Usage: bash tools/magellanic_clouds/derive.sh TOP BUILD
#   TOP    the source tree
#   BUILD  a build folder; the npm package is fetched into BUILD/clouds-npm/
# Needs: stellarium-data, npm, python3 with python3-numpy, python3-scipy, python3-pil,
# python3-contourpy and python3-shapely.
set -euo pipefail
top=$(cd "$1" && pwd)
build=$2
here="$top/tools/magellanic_clouds"
nebulae=/usr/share/stellarium/nebulae/default
python=/usr/bin/python3

version=$(dpkg-query -W -f='${Version}' stellarium-data 2>/dev/null || true)
if [ -z "$version" ] || [ ! -f "$nebulae/textures.json" ]; then
  echo "magellanic_clouds: needs the Debian package stellarium-data" \
       "(apt-get install --no-install-recommends stellarium-data)" >&2
  exit 1
fi
if ! "$python" -c 'import numpy, scipy, PIL, contourpy, shapely' 2>/dev/null; then
  echo "magellanic_clouds: needs python3-numpy, python3-scipy, python3-pil, python3-contourpy" \
       "and python3-shapely" >&2
  exit 1
fi
scratch="$build/clouds-npm"
bash "$top/tools/skydata/fetch_d3_celestial.sh" "$scratch" "$python"
mkdir -p "$top/datasrc/milky_way"
PYTHONDONTWRITEBYTECODE=1 "$python" "$here/derive_clouds.py" "$nebulae" "$version" \
  "$scratch/package/data" "$top/datasrc/milky_way/magellanic_clouds.tsv"
