#!/usr/bin/env bash
# Runs the real program in a virtual X server: the window's size and place,
# the exit codes of "Koniec" (1) and of the close box (0), and that hovering,
# pressing, focus changes and uncovering draw nothing while a change does.
# Usage: real_window_test.sh <lumora executable> <xclose executable> <xhandled executable>
set -uo pipefail

if [[ -z "${LUMORA_IN_XVFB:-}" ]]; then
  export LUMORA_IN_XVFB=1
  exec "$(dirname "$0")/support/xvfb_run.sh" 1024x768 "$0" "$@"
fi

lumora=$1 xclose=$2 xhandled=$3
unset QT_QPA_PLATFORM
log=$(mktemp)
trap 'rm -f "$log"' EXIT
failures=0
. "$(dirname "$0")/support/process.sh"
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start() {
  "$lumora" 2>"$log" &
  pid=$!
  if ! wid=$(wait_for 60 "the main window" visible_window '^Lumora \(dwie szczeliny\)$' "$pid"); then
    kill "$pid" 2>/dev/null
    exit 1
  fi
  "$xhandled" "$wid" || fail "the main window never caught up with its first paint"
}

finish() {  # waits for the program, at most 20 s; sets code to its exit code
  await_exit "$pid" 20
}

# Run 1: geometry, then "Koniec" on the menu bar.
start
eval "$(xdotool getwindowgeometry --shell "$wid")"
[[ $WIDTH -eq 632 ]] || fail "window width $WIDTH, expected 632"
menu=$((HEIGHT - 434))
(( menu > 10 && menu < 60 )) || fail "window height $HEIGHT: no room for a menu bar above 434 rows"
[[ $X -eq $(((1024 - WIDTH) / 2)) ]] || fail "window left $X, not centred"
[[ $Y -eq $(((768 - HEIGHT) / 2)) ]] || fail "window top $Y, not centred"
xdotool mousemove --window "$wid" 20 $((menu / 2)) click 1
finish
[[ $code == 1 ]] || fail "Koniec ended the program with $code, expected 1"

# Run 2: the close box.
start
"$xclose" "$wid" || fail "could not ask the window to close"
finish
[[ $code == 0 ]] || fail "closing the window ended the program with $code, expected 0"

# Run 3: what runs a drawing. The program names each handler and drawing on
# its logging category.
export QT_LOGGING_RULES="lumora.drawing.debug=true"
start
eval "$(xdotool getwindowgeometry --shell "$wid")"
left=$X
top=$((Y + HEIGHT - 434))
drawings() { grep -c '^lumora.drawing: ' "$log"; }
[[ $(drawings) -eq 6 ]] || fail "first show ran $(drawings) routines, expected the 6 of the full paint"
# The wavelength bar's thumb sits at its left end, right of the arrow button.
# Each check follows a round trip through the program's event handling.
xdotool mousemove $((left + 440 + 24)) $((top + 181 + 8))
# Held until the program has taken the press, as a hand holds it.
xdotool mousedown 1
"$xhandled" "$wid" || fail "the main window did not catch up with the press on the thumb"
xdotool mouseup 1
xdotool mousemove $((left + 300)) $((top + 300))
xdotool key --window "$wid" Tab key --window "$wid" shift+Tab
xdotool windowunmap --sync "$wid" windowmap --sync "$wid"
"$xhandled" "$wid" || fail "the main window did not catch up after hover, press, focus and uncovering"
[[ $(drawings) -eq 6 ]] || fail "hover, press, focus or uncovering ran a drawing: $(grep '^lumora.drawing: ' "$log" | sed -n '7,$p' | tr '\n' ' ')"
xdotool key --window "$wid" Right
"$xhandled" "$wid" || fail "the main window did not catch up after a key press"
expected=$'onWavelengthChanged\ndrawScreen\ndrawChart\ndrawApparatus'
got=$(grep '^lumora.drawing: ' "$log" | sed -n '7,$p' | sed 's/^lumora.drawing: //')
[[ "$got" == "$expected" ]] || fail "a key press ran: $(echo "$got" | tr '\n' ' ')"
"$xclose" "$wid"
finish
unset QT_LOGGING_RULES

if (( failures > 0 )); then
  exit 1
fi
echo "real window: geometry ${WIDTH}x${HEIGHT}+${X}+${Y}, Koniec -> 1, close -> 0, no drawing without a change"
