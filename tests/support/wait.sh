# Waiting on conditions rather than for a while; source it.

# wait_for SECONDS WHAT COMMAND [ARGS...]
# Runs COMMAND every 50 ms until it succeeds, at most SECONDS, and prints
# what it printed then. When the time is up it says
# "FAIL: waited SECONDS s for WHAT" on stderr and returns 1.
wait_for() {
  local seconds=$1 what=$2 out now
  shift 2
  # Microseconds; the separator of EPOCHREALTIME is the locale's.
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + seconds * 1000000))
  while :; do
    if out=$("$@" 2>/dev/null); then
      [[ -z $out ]] || printf '%s\n' "$out"
      return 0
    fi
    now=${EPOCHREALTIME//[!0-9]/}
    ((now < deadline)) || break
    sleep 0.05
  done
  echo "FAIL: waited $seconds s for $what" >&2
  return 1
}

# The visible window whose name matches TITLE (an extended regular
# expression), of process PID when given; fails while there is none.
visible_window() {  # title [pid]
  local w
  for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    if [[ -z ${2:-} || $(xprop -id "$w" _NET_WM_PID 2>/dev/null) == *" = $2" ]]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

# Fails while the window is mapped.
window_closed() {  # window
  ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable
}

# An EWMH window manager runs: it has announced what it supports.
window_manager_runs() {
  xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS
}

# A client window's place on the screen and its size: x y width height.
# (xdotool's geometry counts the frame's offset twice under a reparenting
# window manager.)
client_of() {  # window
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}
