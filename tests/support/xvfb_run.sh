#!/usr/bin/env bash
# Runs a command in a virtual X server of its own. The server picks the
# display number itself (-displayfd), so servers started at the same moment
# never share one, as those of xvfb-run -a can: the loser's programs then
# talk to the winner's server, or to none once it is gone.
# Usage: xvfb_run.sh WIDTHxHEIGHT COMMAND [ARGS...]
set -uo pipefail

size=$1
shift
dir=$(mktemp -d)
# No reset between one program and the next.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
server=$!
display=
for _ in $(seq 200); do
  display=$(head -n 1 "$dir/display" 2>/dev/null)
  [[ -n $display ]] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [[ -z $display ]]; then
  echo "FAIL: Xvfb did not start"
  cat "$dir/log"
  kill "$server" 2>/dev/null
  rm -rf "$dir"
  exit 1
fi
DISPLAY=:$display "$@"
status=$?
if ! kill -0 "$server" 2>/dev/null; then
  echo "FAIL: Xvfb on :$display ended before the command"
  cat "$dir/log"
  status=1
fi
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
