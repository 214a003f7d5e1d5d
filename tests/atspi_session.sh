#!/usr/bin/env bash
# Runs a command where a screen reader would find the program: a virtual X
# server, a private D-Bus session with the AT-SPI accessibility bus on it,
# and Qt's bridge to it switched on.
# Usage: atspi_session.sh <command> [arguments...]
set -uo pipefail

if [[ -z "${LUMORA_IN_ATSPI_SESSION:-}" ]]; then
  export LUMORA_IN_ATSPI_SESSION=1
  exec "$(dirname "$0")/support/xvfb_run.sh" 1024x768 dbus-run-session -- "$0" "$@"
fi

launcher=/usr/libexec/at-spi-bus-launcher
if [[ ! -x $launcher ]]; then
  echo "FAIL: $launcher missing (Debian package at-spi2-core)"
  exit 1
fi
# Started at once rather than on demand: Qt's bridge goes active only when
# the bus and its registry are there.
"$launcher" --launch-immediately &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null; wait "$launcher_pid" 2>/dev/null' EXIT
. "$(dirname "$0")/support/wait.sh"
wait_for 10 "the accessibility bus" \
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress || exit 1

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
