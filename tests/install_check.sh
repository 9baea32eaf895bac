#!/usr/bin/env bash
# `cmake --install` of a build into a fresh prefix, then the installed program started from another
# folder, as a desktop entry or a shell would start it: it names its installed data folder, finds
# the data there, draws a headless page and prints a report; the desktop entry, the icon, the
# manual page and the bash completion are installed beside it, where man and bash-completion
# find them.
# Usage: tests/install_check.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
prefix=$(realpath "$prefix")

for file in bin/skyrond share/skyrond/skd/miesta.dat share/skyrond/skd/cat2007.tab \
    share/applications/skyrond.desktop share/icons/hicolor/48x48/apps/skyrond.png \
    share/man/man1/skyrond.1 share/bash-completion/completions/skyrond; do
  if [ ! -s "$prefix/$file" ]; then
    echo "install_check: $file was not installed" >&2
    exit 1
  fi
done
# The window module, in the library folder of the build's install layout (lib/skyrond here).
if [ -z "$(find "$prefix" -path '*/skyrond/skyrond-window.so' -size +0)" ]; then
  echo "install_check: the window module skyrond-window.so was not installed" >&2
  exit 1
fi
grep -qx "Exec=skyrond" "$prefix/share/applications/skyrond.desktop"
grep -qx "Icon=skyrond" "$prefix/share/applications/skyrond.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/skyrond.desktop"
fi

man -l "$prefix/share/man/man1/skyrond.1" 2>/dev/null | grep -q "skyrond showers"
# bash-completion loads completions from share/bash-completion/completions of each folder of
# XDG_DATA_DIRS (/usr/local/share and /usr/share by default, ~/.local/share through
# XDG_DATA_HOME).
loaded=$(XDG_DATA_DIRS="$prefix/share" bash --norc -c \
  'source /usr/share/bash-completion/bash_completion && __load_completion skyrond &&
   complete -p skyrond')
if [ "$loaded" != "complete -F _skyrond skyrond" ]; then
  echo "install_check: bash-completion does not load the installed completion: $loaded" >&2
  exit 1
fi

cd "$elsewhere"
export PATH="$prefix/bin:$PATH"
version=$(skyrond --version)
expected="data folder: $prefix/share/skyrond/skd/"
if ! grep -qxF "$expected" <<<"$version"; then
  echo "install_check: skyrond --version says" >&2
  echo "$version" >&2
  echo "install_check: expected the line '$expected'" >&2
  exit 1
fi
grep -q "^skyrond [0-9]" <<<"$version"
# An own site list comes before the installed one.
mkdir -p "$elsewhere/config/skyrond"
sed 's/Calar Alto/Own Hill/' "$prefix/share/skyrond/skd/miesta.dat" >"$elsewhere/config/skyrond/miesta.dat"
version=$(XDG_CONFIG_HOME="$elsewhere/config" skyrond --version)
grep -qxF "site list: $elsewhere/config/skyrond/miesta.dat" <<<"$version"
XDG_CONFIG_HOME="$elsewhere/config" skyrond report --date 2007-08-12 --site 0 | grep -q "Own Hill"
report=$(skyrond report --date 2007-08-12 --time 23:00 --site 0)
grep -q "^Catalogue cat20" <<<"$report"
# Without a display the window does not open, but the installed program finds its module: the
# error is the window's own, not the module's.
window=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER skyrond 2>&1 || true)
if ! grep -q "cannot open a window" <<<"$window"; then
  echo "install_check: the installed program does not find its window module: $window" >&2
  exit 1
fi
skyrond --headless --screenshot page.png
test -s page.png
test ! -e pictures -a ! -e skd
echo "install_check: installed into $prefix; --version, report and a headless run from $elsewhere"
