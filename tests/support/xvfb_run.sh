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
. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
if ! start_xvfb "${size}x24" "$dir"; then
  rm -rf "$dir"
  exit 1
fi
server=$xvfb_pid display=$xvfb_display
DISPLAY=$display "$@"
status=$?
if ! kill -0 "$server" 2>/dev/null; then
  echo "FAIL: Xvfb on $display ended before the command"
  cat "$dir/xvfb.log"
  status=1
fi
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
