#!/usr/bin/env bash
# Installs the Debian packages Skyrond needs to build, run and test (uses sudo when not root).
set -euo pipefail
packages=(
  cmake ninja-build g++ clang clang-format libclang-rt-dev pkg-config
  libsdl2-dev libpng-dev zlib1g-dev libhpdf-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  liberfa-dev libnova-dev nlohmann-json3-dev libical-dev
  python3 python3-numpy python3-scipy python3-skyfield python3-icalendar
  xvfb xdotool imagemagick desktop-file-utils poppler-utils util-linux
  bash-completion groff-base man-db
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The data rebuild needs an npm client; a Node.js that brings its own npm is as good as Debian's.
command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
