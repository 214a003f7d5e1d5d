#!/usr/bin/env bash
# The real executable's command line as a shell meets it: what goes to
# standard output and standard error, the exit codes, and that a wrong
# call or a missing display never starts a window nor dumps core.
# Usage: command_line_test.sh <lumora executable>
set -uo pipefail

lumora=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# run <expected code> <expected stdout lines> <expected stderr lines> <env and args...>
run() {
  local code=$1 outLines=$2 errLines=$3
  shift 3
  # No display at all: a call that tried to open the window would say so
  # instead of what is checked.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$out" 2>"$err"
  local got=$?
  local what="$*"
  [[ $got -eq $code ]] || fail "$what: exit code $got, expected $code"
  [[ $(wc -l <"$out") -eq $outLines ]] || fail "$what: $(wc -l <"$out") lines on stdout, expected $outLines"
  [[ $(wc -l <"$err") -eq $errLines ]] || fail "$what: $(wc -l <"$err") lines on stderr, expected $errLines: $(cat "$err")"
}

run 0 9 0 "$lumora" --help
grep -q '^Użycie: lumora \[opcje\]$' "$out" || fail "--help: no Polish usage line"
run 0 1 0 "$lumora" --version
grep -qx 'lumora [0-9]*\.[0-9]*\.[0-9]*' "$out" || fail "--version printed $(cat "$out")"

for args in "--bogus" "-x" "stray" "--help --bogus"; do
  # shellcheck disable=SC2086
  run 2 0 2 "$lumora" $args
  grep -q '^lumora: ' "$err" || fail "$args: the error line does not name the program"
  grep -q 'lumora --help' "$err" || fail "$args: no hint at --help"
done

# No display: one line, exit code 2, no abort.
run 2 0 1 "$lumora"
grep -q 'DISPLAY' "$err" || fail "no display: the line does not say what is missing"
# A display that refuses the connection.
run 2 0 1 DISPLAY=:97 "$lumora"
grep -q ':97' "$err" || fail "refused display: the line does not name the display"

(( failures == 0 )) && echo "command line: help, version, errors and missing displays as expected"
(( failures == 0 ))
