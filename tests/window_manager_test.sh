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

. "$(dirname "$0")/support/process.sh"
start_window_manager
trap 'kill $wm 2>/dev/null; kill $pid 2>/dev/null' EXIT

# A client window's place on the screen and its size. (xdotool's geometry
# counts the frame's offset twice under a reparenting window manager.)
client_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# The frame of a window: its client's place and size widened by the extents
# the window manager reports (left, right, top, bottom).
# No extents yet count as none.
frame_of() {
  local id=$1 x y w h l=0 r=0 t=0 b=0 extents
  read -r x y w h < <(client_of "$id")
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null)
  if [[ $extents == *=* ]]; then
    read -r l r t b < <(sed 's/.*= //; s/,//g' <<<"$extents")
  fi
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Waits up to 5 s for the window's frame to be centred on the screen: the
# program moves it once the window manager's frame is known.
check_centred() {  # name window
  local name=$1 id=$2 x y w h
  for _ in $(seq 50); do
    read -r x y w h < <(frame_of "$id")
    (( x == (1024 - w) / 2 && y == (768 - h) / 2 )) && break
    sleep 0.1
  done
  [[ $x -eq $(((1024 - w) / 2)) ]] || fail "$name frame left $x, width $w: not centred"
  [[ $y -eq $(((768 - h) / 2)) ]] || fail "$name frame top $y, height $h: not centred"
  echo "$name frame ${w}x${h}+${x}+${y}"
}

# One run: the program's windows must end up centred. Under a heavily loaded
# machine Qt sometimes never learns of the frame the window manager put
# around a window and so cannot centre it; such a run is tried again, up to
# three times.
attempt() {
  failures=0
  "$lumora" 2>/dev/null &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumora \(dwie szczeliny\)$' | head -n 1)
  [[ -n "$wid" ]] || { fail "no main window"; kill "$pid" 2>/dev/null; return 1; }
  check_centred "main window" "$wid"
  read -r x y w h < <(frame_of "$wid")
  (( h > 434 + 20 )) || fail "main window frame ${w}x${h}: no title bar around it"

  # Moved through the window manager soon after start, as a title-bar drag
  # moves it: it stays where the user put it.
  local centred moved
  centred=$(client_of "$wid")
  xdotool windowmove "$wid" 40 40
  sleep 0.3
  moved=$(client_of "$wid")
  [[ $moved != "$centred" ]] || fail "the window did not move"
  sleep 1.5
  [[ $(client_of "$wid") == "$moved" ]] || fail "moved to $moved, the window went back to $(client_of "$wid")"

  # "Pomoc" on the menu bar, then its first command.
  read -r x y w h < <(client_of "$wid")
  xdotool mousemove $((x + 85)) $((y + 10)) click 1 sleep 0.5 key Down key Return
  did=$(timeout 20 xdotool search --sync --onlyvisible --name '^Opis programu$' | head -n 1)
  if [[ -z "$did" ]]; then
    fail "the description window did not open"
  else
    check_centred "description window" "$did"
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  (( failures == 0 ))
}

for try in 1 2 3; do
  attempt && exit 0
  echo "attempt $try failed"
done
exit 1
