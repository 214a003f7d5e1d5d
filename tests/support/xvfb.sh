# Starting a virtual X server of one's own; source it.

# start_xvfb SCREEN DIR: starts Xvfb with one screen (WIDTHxHEIGHTxDEPTH),
# its log in DIR/xvfb.log, and returns once it accepts connections, with
# xvfb_pid and xvfb_display (":N") set. The server picks the display number
# itself (-displayfd), so servers started at the same moment never share
# one. It writes that number once it is ready; the number is read from a
# FIFO, which blocks until it comes, or ends at once when the server dies
# first. No reset between one program and the next. On failure (20 s at
# most) it prints the log and returns 1.
start_xvfb() {
  local screen=$1 dir=$2 number=
  rm -f "$dir/xvfb.display"
  mkfifo "$dir/xvfb.display" || return 1
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/xvfb.display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  read -r -t 20 number <"$dir/xvfb.display"
  rm -f "$dir/xvfb.display"
  if [[ -z $number ]]; then
    echo "FAIL: Xvfb ($screen) did not start: $(cat "$dir/xvfb.log")"
    kill "$xvfb_pid" 2>/dev/null
    return 1
  fi
  xvfb_display=:$number
}
