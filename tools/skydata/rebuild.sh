#!/usr/bin/env bash
# Rebuilds the sky files of skd/ (stars, zones, boundaries, figures, labels, Milky Way, LM areas)
# from the npm package d3-celestial 0.7.35 and the B1875 boundary map of Debian's python3-skyfield.
# Usage: bash tools/skydata/rebuild.sh TOP BUILD
#   TOP    the source tree; the files go to TOP/skd/
#   BUILD  a build folder; the package is fetched into BUILD/skydata-npm/
# Needs: npm (Debian: npm), python3 with python3-numpy, python3-scipy, python3-skyfield.
set -euo pipefail
top=$(cd "$1" && pwd)
build=$2
here="$top/tools/skydata"
package=d3-celestial
version=0.7.35
integrity='sha512-cURxIl0E+FGWnYj6gTDt80SjuiM9lklcGykj/skVy7glDg5nj/QxTUoPPArU+bpEQ+1fLy5hi920OvJ/TgliRw=='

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
rm -rf "$scratch"
mkdir -p "$scratch"
tarball=$(cd "$scratch" && npm pack --silent "$package@$version" | tail -n 1)
got=$("$python" -c 'import base64, hashlib, sys
print("sha512-" + base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' \
  "$scratch/$tarball")
if [ "$got" != "$integrity" ]; then
  echo "skydata: $tarball does not match the pinned $package@$version" >&2
  exit 1
fi
tar -xzf "$scratch/$tarball" -C "$scratch"

PYTHONDONTWRITEBYTECODE=1 "$python" "$here/build_sky_data.py" "$scratch/package/data" "$top/skd"
