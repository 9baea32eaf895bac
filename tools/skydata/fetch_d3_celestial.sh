#!/usr/bin/env bash
# Fetches the npm package d3-celestial 0.7.35 into SCRATCH/, checks the tarball against its pinned
# sha512 integrity and unpacks it; the data folder is then SCRATCH/package/data.
# Usage: bash tools/skydata/fetch_d3_celestial.sh SCRATCH PYTHON
#   SCRATCH  a folder of its own (emptied first)
#   PYTHON   a python3 to compute the digest with
# Needs: npm (Debian: npm). No other network access.
set -euo pipefail
scratch=$1
python=$2
package=d3-celestial
version=0.7.35
integrity='sha512-cURxIl0E+FGWnYj6gTDt80SjuiM9lklcGykj/skVy7glDg5nj/QxTUoPPArU+bpEQ+1fLy5hi920OvJ/TgliRw=='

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
