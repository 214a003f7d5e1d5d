#!/usr/bin/env bash
# Runs the real program in a virtual X server: the window's size and place,
# and the exit codes of "Koniec" (1) and of the close box (0).
# Usage: real_window_test.sh <lumora executable> <xclose executable>
set -uo pipefail

if [[ -z "${LUMORA_IN_XVFB:-}" ]]; then
  export LUMORA_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

lumora=$1
xclose=$2
unset QT_QPA_PLATFORM
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start() {
  "$lumora" 2>/dev/null &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumora \(dwie szczeliny\)$' | head -n 1)
  if [[ -z "$wid" ]]; then
    fail "no main window appeared"
    kill "$pid" 2>/dev/null
    exit 1
  fi
  sleep 0.5  # let the first paint finish
}

finish() {  # waits for the program, at most 20 s; sets code to its exit code
  local waited=0
  while kill -0 "$pid" 2>/dev/null && (( waited < 200 )); do
    sleep 0.1
    waited=$((waited + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    code=timeout
    return
  fi
  wait "$pid"
  code=$?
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

if (( failures > 0 )); then
  exit 1
fi
echo "real window: geometry ${WIDTH}x${HEIGHT}+${X}+${Y}, Koniec -> 1, close -> 0"
