# Shell functions for tests that run the program as a process; source it.

. "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# Whether PID has ended (a child not yet reaped counts as ended).
process_ended() {  # pid
  ! kill -0 "$1" 2>/dev/null || [[ $(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) == Z* ]]
}

# Waits up to SECONDS for PID, a child of this shell, to end. Sets code to
# its exit code, or to "running" after killing it when it did not end.
await_exit() {  # pid seconds
  if wait_for "$2" "process $1 to end" process_ended "$1"; then
    wait "$1"
    code=$?
  else
    code=running
    kill "$1"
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
  wait_for 20 "the window manager to start" window_manager_runs
}
