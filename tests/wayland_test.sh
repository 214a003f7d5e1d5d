#!/usr/bin/env bash
# Runs the real program natively on Wayland, under weston's headless back
# end, with no X server to fall back to:
#  - it opens its window as a Wayland client (the protocol log shows its
#    toplevel with the window's title and a buffer of at least the window's
#    size);
#  - "Koniec" ends it with 1. Headless weston takes no input, so the command
#    is pressed as assistive technology presses it, through AT-SPI on a
#    private session bus;
#  - when the compositor goes away, the program says so and ends by itself,
#    not by a signal.
# Usage: wayland_test.sh LUMORA
set -uo pipefail

if [[ -z "${LUMORA_IN_DBUS:-}" ]]; then
  export LUMORA_IN_DBUS=1
  exec dbus-run-session -- "$0" "$@"
fi

lumora=$1
here=$(dirname "$0")
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
weston=
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null
  [[ -n $weston ]] && kill "$weston" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
failures=0
. "$(dirname "$0")/support/process.sh"
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start_weston() {
  weston --backend=headless-backend.so --socket=lumora --idle-time=0 \
    --log="$runtime/weston.log" >/dev/null 2>&1 &
  weston=$!
  if ! wait_for 10 "weston's socket" test -S "$runtime/lumora"; then
    cat "$runtime/weston.log"
    exit 1
  fi
}

# The size of the largest buffer the program has made in NAME.log, "W H".
largest_buffer() {  # name
  local biggest
  biggest=$(sed -n 's/.*wl_shm_pool@[0-9]*\.create_buffer(new id wl_buffer@[0-9]*, [0-9]*, \([0-9]*\), \([0-9]*\),.*/\1 \2/p' \
    "$runtime/$1.log" | sort -n | tail -n 1)
  echo "${biggest:-0 0}"
}

titled() {  # name
  grep -q 'xdg_toplevel@[0-9]*\.set_title("Lumora (dwie szczeliny)")' "$runtime/$1.log"
}

# The window is on the screen: its toplevel titled and a buffer of its
# size at least; or the program has ended.
shown_or_ended() {  # name
  local bw bh
  process_ended "$pid" && return 0
  titled "$1" || return 1
  read -r bw bh < <(largest_buffer "$1")
  ((bw >= 632 && bh >= 453))
}

# The program as a Wayland client with its protocol log in NAME.log.
start() {  # name
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=lumora WAYLAND_DEBUG=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$lumora" 2>"$runtime/$1.log" &
  pid=$!
  local bw bh
  wait_for 60 "$1: the window on the screen" shown_or_ended "$1"
  titled "$1" || fail "$1: no Wayland toplevel titled \"Lumora (dwie szczeliny)\""
  read -r bw bh < <(largest_buffer "$1")
  ((bw >= 632 && bh >= 453)) || fail "$1: the largest buffer is ${bw}x${bh}, smaller than the window"
}

finish() {  # name: waits up to 30 s; sets code
  await_exit "$pid" 30
  pid=
  check_no_sanitizer_report "$1" "$runtime/$1.log"
}

start_weston
start koniec
/usr/bin/python3 "$here/support/atspi_press.py" Lumora Koniec 30 || fail "could not press Koniec"
finish koniec
[[ $code == 1 ]] || fail "Koniec ended the program with $code, expected 1"

start compositor-gone
kill "$weston"
wait "$weston" 2>/dev/null
weston=
finish compositor-gone
[[ $code != running ]] || fail "the program went on without its compositor"
[[ $code == running ]] || ((code < 128)) || fail "without its compositor the program died of signal $((code - 128))"
grep -q 'Wayland' <(grep -v '^\[' "$runtime/compositor-gone.log") ||
  fail "without its compositor the program did not say why it ended"

if ((failures > 0)); then
  for log in "$runtime"/*.log; do
    echo "--- $(basename "$log") (last lines)"
    grep -v '^\[' "$log" | tail -n 15
  done
  exit 1
fi
echo "wayland: native toplevel, Koniec -> 1, compositor gone -> $code with a message"
