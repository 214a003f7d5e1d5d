#!/usr/bin/env bash
# Runs the real program under a window manager in a virtual X server: the
# main window's frame, not only its client area, is centred on the screen,
# and so is the frame of a Help window.
# Usage: window_manager_test.sh <lumora executable>
set -uo pipefail

if [[ -z "${LUMORA_IN_XVFB:-}" ]]; then
  export LUMORA_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

lumora=$1
unset QT_QPA_PLATFORM
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; kill $pid 2>/dev/null' EXIT
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# A client window's place on the screen and its size. (xdotool's geometry
# counts the frame's offset twice under a reparenting window manager.)
client_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# The frame of a window: its client's place and size widened by the extents
# the window manager reports (left, right, top, bottom).
frame_of() {
  local id=$1 x y w h l r t b
  for _ in $(seq 50); do
    xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '=' && break
    sleep 0.1
  done
  sleep 0.5  # let a last move settle
  read -r x y w h < <(client_of "$id")
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

check_centred() {  # name x y width height
  local name=$1 x=$2 y=$3 w=$4 h=$5
  [[ $x -eq $(((1024 - w) / 2)) ]] || fail "$name frame left $x, width $w: not centred"
  [[ $y -eq $(((768 - h) / 2)) ]] || fail "$name frame top $y, height $h: not centred"
  echo "$name frame ${w}x${h}+${x}+${y}"
}

"$lumora" 2>/dev/null &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumora \(dwie szczeliny\)$' | head -n 1)
[[ -n "$wid" ]] || { echo "FAIL: no main window"; exit 1; }
read -r x y w h < <(frame_of "$wid")
(( h > 434 + 20 )) || fail "main window frame ${w}x${h}: no title bar around it"
check_centred "main window" "$x" "$y" "$w" "$h"

# "Pomoc" on the menu bar, then its first command.
read -r x y w h < <(client_of "$wid")
xdotool mousemove $((x + 85)) $((y + 10)) click 1 sleep 0.5 key Down key Return
did=$(timeout 20 xdotool search --sync --onlyvisible --name '^Opis programu$' | head -n 1)
if [[ -z "$did" ]]; then
  fail "the description window did not open"
else
  read -r x y w h < <(frame_of "$did")
  check_centred "description window" "$x" "$y" "$w" "$h"
fi

(( failures == 0 ))
