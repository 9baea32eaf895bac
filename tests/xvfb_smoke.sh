#!/bin/sh
# Starts the real window under a virtual X server, presses an arrow key and then Alt-X with a real
# X client (xdotool) and checks that the program ends by itself with exit code 0.
#
#   tests/xvfb_smoke.sh [PATH/TO/skyrond] [DATA_FOLDER]
#
# Needs the Debian packages xvfb and xdotool.
set -eu

binary=${1:-build/skyrond}
data=${2:-skd}

if [ "${SKYROND_IN_XVFB:-}" != 1 ]; then
  SKYROND_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$binary" "$data"
fi

"$binary" --data "$data" &
pid=$!

fail() {
  echo "xvfb_smoke: $1" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Skyrond$' | head -n 1) ||
  fail "no Skyrond window appeared within 30 s"
[ -n "$window" ] || fail "no Skyrond window appeared within 30 s"

# Without a window manager the keyboard goes to the window under the pointer.
xdotool mousemove --window "$window" 320 240
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1
xdotool key Up
sleep 1
xdotool key alt+x

# Give the program 20 s to leave on its own.
for _ in $(seq 1 40); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "the program did not exit after Alt-X"

if wait "$pid"; then
  status=0
else
  status=$?
fi
[ "$status" -eq 0 ] || fail "the program exited with code $status"
echo "xvfb_smoke: the window took Up and Alt-X and exited with code 0"
