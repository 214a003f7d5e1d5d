#!/usr/bin/env bash
# Full screen under a window manager, on a projector's 1920 x 1080: started
# with --full-screen --zoom 3 the window fills the screen in the manager's
# full-screen state; Escape gives back a framed window at 2, the largest
# level that fits, centred; F11 goes there and back again.
# Usage: full_screen_test.sh <lumora executable>
set -uo pipefail

if [[ -z "${LUMORA_IN_XVFB:-}" ]]; then
  export LUMORA_IN_XVFB=1
  exec "$(dirname "$0")/support/xvfb_run.sh" 1920x1080 "$0" "$@"
fi

lumora=$1
unset QT_QPA_PLATFORM
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
chmod 700 "$work"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work

. "$(dirname "$0")/support/process.sh"
pid=
trap 'kill $wm $pid 2>/dev/null; rm -rf "$work"' EXIT
start_window_manager || exit 1

full_screen() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }

# The window fills the screen in the full-screen state.
in_full_screen() {
  local x y w h
  read -r x y w h < <(client_of "$wid")
  full_screen "$wid" && [[ "$x $y $w $h" == "0 0 1920 1080" ]]
}

# A framed window at level 2 whose frame is centred.
centred_at_2() {
  local x y w h l r t b
  read -r x y w h < <(client_of "$wid")
  read -r l r t b < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  ! full_screen "$wid" && [[ $w -eq 1264 ]] && ((t > 0)) &&
    ((x - l == (1920 - w - l - r) / 2 && y - t == (1080 - h - t - b) / 2))
}

expect_full_screen() {  # what
  wait_for 5 "$1: full screen" in_full_screen ||
    fail "$1: the window is $(client_of "$wid") (x y width height), $(xprop -id "$wid" _NET_WM_STATE)"
}

expect_window_at_2() {  # what
  wait_for 5 "$1: a centred window at 2" centred_at_2 ||
    fail "$1: the client is $(client_of "$wid") (x y width height), $(xprop -id "$wid" _NET_FRAME_EXTENTS)"
}

"$lumora" --full-screen --zoom 3 2>"$work/err" &
pid=$!
wid=$(wait_for 60 "the main window" visible_window '^Lumora \(dwie szczeliny\)$' "$pid") || exit 1
expect_full_screen "--full-screen"
xdotool key --window "$wid" Escape
expect_window_at_2 "Escape"
xdotool key --window "$wid" F11
expect_full_screen "F11"
xdotool key --window "$wid" F11
expect_window_at_2 "F11 again"
kill "$pid"
wait "$pid" 2>/dev/null
[[ -s $work/err ]] && fail "the program said: $(cat "$work/err")"

((failures == 0)) && echo "full screen under a window manager: in and out with F11 and Escape"
((failures == 0))
