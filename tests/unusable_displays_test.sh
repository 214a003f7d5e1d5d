#!/usr/bin/env bash
# The real program where the display cannot carry its window: an X screen
# of 8 bits per pixel, a frame buffer that is not there, a platform name Qt
# does not know, a Wayland display that refuses. Each time one Polish line
# on standard error and exit code 2: no abort, no window, no flood of Qt's
# warnings. A 16-bit X screen, which it can paint on, still shows the window.
# Usage: unusable_displays_test.sh LUMORA
set -uo pipefail

lumora=$1
work=$(mktemp -d)
chmod 700 "$work"
servers=()
cleanup() {
  local p
  for p in "${servers[@]}"; do kill "$p" 2>/dev/null; done
  [[ -n ${pid:-} ]] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export XDG_RUNTIME_DIR=$work LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

. "$(dirname "$0")/support/wait.sh"
. "$(dirname "$0")/support/xvfb.sh"

# Starts Xvfb with a screen of this depth in a folder of its own; sets
# display to its name (":N").
start_x() {  # depth
  mkdir -p "$work/x$1"
  start_xvfb "1024x768x$1" "$work/x$1" || { fail "Xvfb at depth $1 did not start"; return 1; }
  servers+=("$xvfb_pid")
  display=$xvfb_display
}

# refuses NAME PATTERN VAR=value...: the program, in this environment, ends
# by itself with 2 and one line on stderr matching PATTERN.
refuses() {
  local name=$1 pattern=$2
  shift 2
  env "$@" timeout 30 "$lumora" >"$work/$name.out" 2>"$work/$name.err"
  local code=$?
  [[ $code -eq 2 ]] || fail "$name: exit code $code, expected 2$([[ $code -eq 124 ]] && echo ' (it ran on)')"
  [[ $(wc -l <"$work/$name.err") -eq 1 ]] || fail "$name: $(wc -l <"$work/$name.err") lines on stderr, expected 1"
  grep -q "^lumora: .*$pattern" "$work/$name.err" || fail "$name: the line does not say $pattern: $(head -n 3 "$work/$name.err")"
  [[ ! -s $work/$name.out ]] || fail "$name: wrote to stdout"
  ((failures == 0)) && echo "$name: $(cat "$work/$name.err")"
}

if start_x 8; then
  refuses eight-bit-x "„$display” o głębi kolorów 8 bit/piksel" DISPLAY="$display"
fi
refuses linuxfb-without-frame-buffer "„linuxfb”" QT_QPA_PLATFORM=linuxfb:fb=/nonexistent
refuses unknown-platform "„bogus”.*xcb" QT_QPA_PLATFORM=bogus DISPLAY=:0
refuses wayland-refusing "„nosuch”" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nosuch

# A screen it can paint on: the window comes, and nothing on stderr.
if start_x 16; then
  DISPLAY="$display" QT_QPA_PLATFORM=xcb "$lumora" 2>"$work/sixteen.err" &
  pid=$!
  window=$(DISPLAY=$display wait_for 20 "16-bit X: the window" visible_window '^Lumora \(dwie szczeliny\)$' "$pid")
  [[ -n $window ]] || fail "16-bit X: no window; $(cat "$work/sixteen.err")"
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=
  [[ ! -s $work/sixteen.err ]] || fail "16-bit X: stderr: $(head -n 3 "$work/sixteen.err")"
fi

((failures == 0)) && echo "unusable displays: one line and exit code 2 each; a 16-bit screen shows the window"
((failures == 0))
