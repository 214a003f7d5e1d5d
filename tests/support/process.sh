# Shell functions for tests that run the program as a process; source it.

# Waits up to SECONDS for PID, a child of this shell, to end. Sets code to
# its exit code, or to "running" after killing it when it did not end.
await_exit() {  # pid seconds
  local tenths=$(($2 * 10))
  while kill -0 "$1" 2>/dev/null && ((tenths-- > 0)); do
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    code=running
    kill "$1"
  else
    wait "$1"
    code=$?
  fi
}

# Fails NAME, through the caller's fail, when LOG holds a sanitizer's report.
check_no_sanitizer_report() {  # name log
  local pattern='ERROR: [A-Za-z]+Sanitizer|runtime error:'
  if grep -qE "$pattern" "$2"; then
    fail "$1: sanitizer report"
    grep -E -A12 "$pattern" "$2" | head -n 40
  fi
}

# Starts openbox on $DISPLAY and returns once it has announced what it
# supports; sets wm to its pid.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS && break
    sleep 0.1
  done
  sleep 0.5
}
