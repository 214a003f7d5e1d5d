#!/usr/bin/env bash
# scripts/screenshot grabs the main window, menu bar included, with nothing
# around it, and the same window gives the same file.
# Usage: screenshot_test.sh SOURCE_DIR LUMORA_EXECUTABLE
set -uo pipefail

source=$1 lumora=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for n in 1 2; do
  printed=$("$source/scripts/screenshot" "$lumora" "$out/shot$n.png") || { echo "FAIL: screenshot run $n"; exit 1; }
  [[ $printed == "$out/shot$n.png" ]] || fail "run $n printed '$printed'"
done
read -r width height colours < <(identify -format '%w %h %k\n' "$out/shot1.png")
# The client area is 632 x 434; a menu bar stands above it.
[[ $width -eq 632 ]] || fail "width $width, expected the window's 632"
(( height - 434 > 10 && height - 434 < 60 )) || fail "height $height: not 434 rows plus a menu bar"
# The spectrum scale alone has far more colours than a blank or black grab.
(( colours > 200 )) || fail "only $colours colours: not the painted window"
cmp -s "$out/shot1.png" "$out/shot2.png" || fail "two pictures of the same window differ"
# Options go to the program: the README's picture at 2.
"$source/scripts/screenshot" "$lumora" "$out/zoomed.png" --zoom 2 >/dev/null || fail "screenshot --zoom 2"
read -r zoomed_width zoomed_height < <(identify -format '%w %h\n' "$out/zoomed.png")
[[ $zoomed_width -eq 1264 ]] || fail "at --zoom 2 width $zoomed_width, expected 1264"
(( zoomed_height - 868 > 20 && zoomed_height - 868 < 120 )) || fail "at --zoom 2 height $zoomed_height"

if (( failures > 0 )); then
  exit 1
fi
echo "screenshot: ${width}x${height}, $colours colours"
