#!/usr/bin/env bash
# Full screen and back on a laptop's 1280 x 800, without a window manager and
# under one: fitted with Ctrl+9, then F11 and F11 again, or F11 and Escape,
# the window comes back at the level, size and place it had, its frame
# wholly on the screen; moved elsewhere first, it comes back there.
# Usage: full_screen_back_test.sh <lumora executable>
set -uo pipefail

if [[ -z "${LUMORA_IN_XVFB:-}" ]]; then
  export LUMORA_IN_XVFB=1
  exec "$(dirname "$0")/support/xvfb_run.sh" 1280x800 "$0" "$@"
fi

lumora=$1
xhandled=$(dirname "$lumora")/tests/xhandled
unset QT_QPA_PLATFORM
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work

. "$(dirname "$0")/support/process.sh"
pid= wm=
trap 'kill $wm $pid 2>/dev/null; rm -rf "$work"' EXIT

full_screen() { xprop -id "$wid" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }
# The frame's margins: left right top bottom (none without a window manager).
margins() {
  local m
  m=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p; ' | tr -d ,)
  echo "${m:-0 0 0 0}"
}
# The client's place and size, and the frame's margins, as one line.
placed() { echo "$(client_of "$wid") $(margins)"; }
covers_screen() { [[ $(client_of "$wid") == "0 0 1280 800" ]]; }
stands_at() { ! full_screen && [[ $(placed) == "$1" ]]; }
moved_from() { [[ $(placed) != "$1" ]]; }
# The program, then the window manager (if any), then the program again
# have handled all they were sent: the place they settle on is final.
caught_up() {
  "$xhandled" "$wid" && { [[ -z $wm ]] || { "$xhandled" --window-manager && "$xhandled" "$wid"; }; }
}

# The frame wholly on the 1280 x 800 screen.
expect_on_screen() {  # what
  local x y w h l r t b
  read -r x y w h l r t b < <(placed)
  ((x - l >= 0 && y - t >= 0 && x + w + r <= 1280 && y + h + b <= 800)) ||
    fail "$1: the frame leaves the screen: client $x $y $w $h, frame $l $r $t $b"
}

# F11 into full screen, then the key given back out: the same place again.
there_and_back() {  # key-out what
  local before
  before=$(placed)
  xdotool key --window "$wid" F11
  wait_for 10 "$2: full screen" covers_screen || fail "$2: F11 gave $(placed)"
  xdotool key --window "$wid" "$1"
  wait_for 10 "$2: the window as before" stands_at "$before" ||
    fail "$2: before full screen $before (x y width height, frame l r t b), after $(placed)"
  expect_on_screen "$2"
}

run() {  # where
  # Each run from no kept settings: Ctrl+9 is kept for the next.
  XDG_CONFIG_HOME=$work/config-$RANDOM "$lumora" 2>"$work/err" &
  pid=$!
  wid=$(wait_for 60 "the main window" visible_window '^Lumora \(dwie szczeliny\)$' "$pid") || exit 1
  local start
  start=$(placed)
  xdotool key --window "$wid" ctrl+9
  { wait_for 10 "$1: Ctrl+9 taken" moved_from "$start" && caught_up; } || fail "$1: Ctrl+9 left the window at $(placed)"
  expect_on_screen "$1, fitted"
  there_and_back F11 "$1, F11 twice"
  there_and_back Escape "$1, F11 and Escape"
  if [[ -n $wm ]]; then
    # Moved by the user through the window manager, once it and the program
    # have settled the frame.
    caught_up || fail "$1: the program or the window manager did not catch up"
    local fitted
    fitted=$(placed)
    xdotool windowmove "$wid" 20 30
    { wait_for 10 "$1: the window moved" moved_from "$fitted" && caught_up; } || fail "$1: the window did not move"
    there_and_back Escape "$1, moved, F11 and Escape"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=
  grep -v XDG_RUNTIME_DIR "$work/err" | grep -q . && fail "$1: the program said: $(cat "$work/err")"
}

run "no window manager"
start_window_manager || exit 1
run "under a window manager"

((failures == 0)) && echo "full screen and back: the same level, size and place, on the screen"
((failures == 0))
