#!/bin/sh
# Starts the real window under a virtual X server, presses an arrow key and then Alt-X with a real
# X client (xdotool) and checks that the program ends by itself with exit code 0. Before the keys
# it captures the window (ImageMagick) and checks that it shows the frame and the toolbar. Then it
# starts the program on a data folder with a bad glyph string and checks that the error shows in
# the window and a key ends the program with code 1.
#
#   tests/xvfb_smoke.sh [PATH/TO/skyrond] [DATA_FOLDER]
#
# Needs the Debian packages xvfb, xdotool and imagemagick.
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

# Gives the program 20 s to leave on its own (else fails with the message $1); its exit code goes
# to exit_code.
await_exit() {
  for _ in $(seq 1 40); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  kill -0 "$pid" 2>/dev/null && fail "$1"
  if wait "$pid"; then
    exit_code=0
  else
    exit_code=$?
  fi
}

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Skyrond$' | head -n 1) ||
  fail "no Skyrond window appeared within 30 s"
[ -n "$window" ] || fail "no Skyrond window appeared within 30 s"

# The window shows the page: the black double frame at the corners, the grey background inside,
# and the toolbar's green step-up triangle (page pixel 11, 9 is inside it), at whatever whole
# scale the window chose.
shot=$(mktemp --suffix=.png)
sleep 1
import -window "$window" "$shot" || fail "cannot capture the window"
pixel() {
  convert "$shot" -format "%[pixel:p{$1,$2}]" info: 2>/dev/null
}
width=$(identify -format '%w' "$shot")
scale=$((width / 640))
[ "$scale" -ge 1 ] || fail "the window is narrower than the page ($width pixels)"
offset=$(((width - 640 * scale) / 2))
at() { pixel $((offset + $1 * scale)) $(($2 * scale)); }
case "$(at 0 0)$(at 639 0)" in
  *black*black* | *"srgb(0,0,0)"*"srgb(0,0,0)"*) ;;
  *) fail "the frame corners are not black: $(at 0 0) $(at 639 0)" ;;
esac
case "$(at 11 9)" in
  *"0,121,0"* | *"0,122,0"* | *green*) ;;
  *) fail "the step-up button is not green: $(at 11 9)" ;;
esac
echo "xvfb_smoke: the window shows the frame ($(at 0 0)) and the toolbar ($(at 11 9)) at scale $scale"
rm -f "$shot"

# Without a window manager the keyboard goes to the window under the pointer.
xdotool mousemove --window "$window" 320 240
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1
xdotool key Up
sleep 1
xdotool key alt+x

await_exit "the program did not exit after Alt-X"
[ "$exit_code" -eq 0 ] || fail "the program exited with code $exit_code"
echo "xvfb_smoke: the window took Up and Alt-X and exited with code 0"

# A start-up error shows in the window: a glyph string with an unknown command in a copy of the
# data folder, the message in red at the top of the page, a key ends the program with code 1.
bad=$(mktemp -d)
for file in "$data"/*; do ln -s "$(cd "$(dirname "$file")" && pwd)/$(basename "$file")" "$bad/"; done
rm "$bad/pism.dat"
cp "$data/pism.dat" "$bad/pism.dat"
printf 'Q' | dd of="$bad/pism.dat" bs=1 seek=880 conv=notrunc 2>/dev/null
"$binary" --data "$bad" 2>/dev/null &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Skyrond$' | head -n 1) ||
  fail "no window appeared for the start-up error"
shot=$(mktemp --suffix=.png)
sleep 1
import -window "$window" "$shot" || fail "cannot capture the window"
width=$(identify -format '%w' "$shot")
scale=$((width / 640))
offset=$(((width - 640 * scale) / 2))
# Text row 2 (page y 32..47) holds the message in colour 4, a dark red, right across the page;
# on the program's own first page its right half (x 400..619) holds no red.
red=$(convert "$shot" -crop "$((220 * scale))x$((16 * scale))+$((offset + 400 * scale))+$((32 * scale))" \
  -format %c histogram:info: | grep -c -E 'srgb\(1[0-9][0-9],0,0\)' || true)
[ "$red" -ge 1 ] || fail "the start-up error is not shown in red at the top of the window"
rm -f "$shot"
xdotool mousemove --window "$window" 320 240
xdotool key Return
await_exit "the program did not end after a key on the error page"
rm -rf "$bad"
[ "$exit_code" -eq 1 ] || fail "a start-up error ended the program with code $exit_code, not 1"
echo "xvfb_smoke: a start-up error showed in the window and ended the program with code 1"
