#!/usr/bin/env bash
# Runs the real program under a window manager in a virtual X server: the
# main window's frame, not only its client area, is centred on the screen,
# and so is the frame of a Help window.
# Usage: window_manager_test.sh <lumora executable> <xhandled executable>
set -uo pipefail

if [[ -z "${LUMORA_IN_XVFB:-}" ]]; then
  export LUMORA_IN_XVFB=1
  exec "$(dirname "$0")/support/xvfb_run.sh" 1024x768 "$0" "$@"
fi

lumora=$1 xhandled=$2
unset QT_QPA_PLATFORM
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

. "$(dirname "$0")/support/process.sh"
pid=
trap 'kill $wm 2>/dev/null; [[ -n $pid ]] && kill $pid 2>/dev/null' EXIT
start_window_manager || exit 1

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

centred() {  # window
  local x y w h
  read -r x y w h < <(frame_of "$1")
  ((x == (1024 - w) / 2 && y == (768 - h) / 2))
}

# The program moves the window's frame once the window manager's frame is
# known: it must end up centred.
check_centred() {  # name window
  local name=$1 id=$2 x y w h
  wait_for 10 "the $name's frame to stand centred" centred "$id" || failures=$((failures + 1))
  read -r x y w h < <(frame_of "$id")
  echo "$name frame ${w}x${h}+${x}+${y}"
}

# Between the program and the window manager: each has handled what the
# other asked of it, in turn.
all_handled() {  # window
  "$xhandled" --window-manager && "$xhandled" "$1" && "$xhandled" --window-manager
}

"$lumora" 2>/dev/null &
pid=$!
wid=$(wait_for 60 "the main window" visible_window '^Lumora \(dwie szczeliny\)$' "$pid") || exit 1
check_centred "main window" "$wid"
read -r x y w h < <(frame_of "$wid")
((h > 434 + 20)) || fail "main window frame ${w}x${h}: no title bar around it"

# Moved through the window manager soon after start, as a title-bar drag
# moves it: it stays where the user put it, once the program has seen the
# move and the window manager has done whatever the program then asked.
centred=$(client_of "$wid")
xdotool windowmove "$wid" 40 40
"$xhandled" --window-manager || fail "the window manager did not answer"
moved=$(client_of "$wid")
[[ $moved != "$centred" ]] || fail "the window did not move"
all_handled "$wid" || fail "the program or the window manager did not catch up"
[[ $(client_of "$wid") == "$moved" ]] || fail "moved to $moved, the window went back to $(client_of "$wid")"

# "Pomoc" on the menu bar, then, once its menu is open, its first command.
read -r x y w h < <(client_of "$wid")
xdotool mousemove $((x + 85)) $((y + 10)) click 1
"$xhandled" "$wid" || fail "the main window did not catch up with a click"
xdotool key Down key Return
if did=$(wait_for 60 "the description window" visible_window '^Opis programu$' "$pid"); then
  check_centred "description window" "$did"
else
  failures=$((failures + 1))
fi
exit $((failures > 0))
