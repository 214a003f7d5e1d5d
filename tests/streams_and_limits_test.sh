#!/usr/bin/env bash
# The real program where its surroundings give it less than usual: standard
# streams closed by whoever started it, a pipe whose reader is gone, a FIFO
# nobody reads, no threads to be had for the user, too little address
# space. Each time the program ends by itself, at once, with one line and
# exit code 2, or does its work; never a wait, a signal or an empty file.
# Usage: streams_and_limits_test.sh LUMORA XCLOSE SANITIZED (1 for a
# sanitizer build, whose shadow memory no address-space limit leaves room
# for)
set -uo pipefail

lumora=$1
xclose=$2
sanitized=$3
work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

. "$(dirname "$0")/support/process.sh"
. "$(dirname "$0")/support/xvfb.sh"

thread_line='^lumora: system nie pozwala uruchomić kolejnego wątku'
memory_line='^lumora: za mało pamięci; program kończy pracę\.$'

# ends_with_line NAME PATTERN CODE: the run ended with CODE and said
# exactly one line on stderr, matching PATTERN.
ends_with_line() {
  local name=$1 pattern=$2 code=$3
  [[ $code == 2 ]] || fail "$name: exit code $code, expected 2$([[ $code == running ]] && echo ' (it waited)')"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "$name: $(wc -l <"$work/err") lines on stderr, expected 1: $(head -n 3 "$work/err")"
  grep -q "$pattern" "$work/err" || fail "$name: $(head -n 3 "$work/err")"
}

# run_bounded SECONDS COMMAND...: runs it in the background with stderr in
# $work/err and sets code to its exit code, or to "running" after killing
# it when it did not end in time.
run_bounded() {
  local seconds=$1
  shift
  "$@" 2>"$work/err" &
  local pid=$!
  await_exit "$pid" "$seconds"
}

# Standard output closed: an export to it, and the help, are errors; with
# standard error closed an export still writes its file.
"$lumora" --export-csv - >&- 2>"$work/err"
ends_with_line "--export-csv - >&-" 'standardowe wyjście: nie jest otwarte do zapisu\.$' $?
"$lumora" --help >&- 2>"$work/err"
ends_with_line "--help >&-" 'standardowe wyjście: nie jest otwarte do zapisu\.$' $?
"$lumora" --export-png "$work/closed.png" 2>&- <&-
code=$?
[[ $code -eq 0 && $(head -c 4 "$work/closed.png" | od -An -c | tr -d ' ') == 211PNG ]] ||
  fail "an export with standard error and input closed: exit code $code, $(ls -l "$work/closed.png" 2>&1)"

# A pipe whose reader has gone (as `| true` once true has ended): EPIPE,
# one line and 2, where the signal would end the program without a word.
# The FIFO is opened for both ends at once so that no open waits, then its
# reading end is closed.
mkfifo "$work/pipe"
exec {both}<>"$work/pipe" {writer}>"$work/pipe" {both}<&-
"$lumora" --export-png - >&"$writer" 2>"$work/err"
ends_with_line "--export-png - into a pipe with no reader" 'standardowe wyjście: odbiorca zamknął potok\.$' $?
exec {writer}>&-

# A FIFO nobody reads as the target: the program waits a few seconds for a
# reader, then says so. One that comes while it waits gets every byte.
mkfifo "$work/fifo"
run_bounded 30 "$lumora" --export-csv "$work/fifo"
ends_with_line "a FIFO with no reader" '„.*/fifo”: przez 5 s nikt nie zaczął czytać z tego potoku\.$' "$code"
"$lumora" --export-csv "$work/expected.csv"
"$lumora" --export-csv "$work/fifo" 2>"$work/err" &
writer_pid=$!
pids+=("$writer_pid")
# The program asks for a reader again and again in between short pauses.
asking() { [[ $(cat "/proc/$1/wchan" 2>/dev/null) == *nanosleep* ]]; }
if wait_for 20 "the program to wait for a reader" asking "$writer_pid"; then
  cat "$work/fifo" >"$work/got.csv"
fi
await_exit "$writer_pid" 20
[[ $code == 0 ]] || fail "a reader that came late: exit code $code; $(cat "$work/err")"
cmp -s "$work/got.csv" "$work/expected.csv" || fail "a reader that came late did not get the CSV"

start_xvfb 1024x768x24 "$work" || fail "Xvfb did not start"
pids+=("$xvfb_pid")
display=$xvfb_display

# Every run under a limit is made by a user of its own where the test runs
# as root, and keeps its caches in the work folder: fontconfig short of
# memory may find its cache unreadable and write a new one without the
# fonts it could not read, and root may write the system's cache.
user=$work/user
uid=43117
install -d -m 700 "$user" "$user/runtime"
[[ $(id -u) -eq 0 ]] && chown -R "$uid:$uid" "$user"
# limited 'SHELL LIMITS' COMMAND...: runs it within run_bounded, as that user.
limited() {
  local limits=$1
  shift
  local as=()
  [[ $(id -u) -eq 0 ]] && as=(setpriv --reuid="$uid" --regid="$uid" --clear-groups)
  run_bounded 20 "${as[@]}" env HOME="$user" XDG_CACHE_HOME="$user/cache" XDG_CONFIG_HOME="$user" \
    XDG_RUNTIME_DIR="$user/runtime" DISPLAY="$display" bash -c "$limits && exec \"\$@\"" -- "$@"
}

# An export draws without a widget and needs no thread: where none can be
# had it still writes the picture, whole and as it always is; should it
# need one, it says the one line and writes nothing.
export_without_threads() {  # name file
  local name=$1 file=$2
  if [[ $code == 0 ]]; then
    [[ ! -s $work/err ]] || fail "$name: $(head -n 3 "$work/err")"
    cmp -s "$file" "$work/unlimited.png" || fail "$name: the picture is not the export's"
  else
    ends_with_line "$name" "$thread_line" "$code"
    [[ ! -e $file ]] || fail "$name: a picture was written"
  fi
}
"$lumora" --export-png "$work/unlimited.png" 2>/dev/null || fail "an export without limits failed"

# No thread for the user: a fresh user limited to one process, which the
# program itself is, exports and opens its window.
if [[ $(id -u) -eq 0 ]]; then
  limited 'ulimit -u 1' "$lumora" --export-png "$user/a.png"
  export_without_threads "ulimit -u 1: lumora --export-png" "$user/a.png"
  limited 'ulimit -u 1' "$lumora"
  ends_with_line "ulimit -u 1: lumora" "$thread_line" "$code"
else
  echo "skipped ulimit -u: a user of its own needs root"
fi

if [[ $sanitized == 1 ]]; then
  echo "skipped ulimit -v: the sanitizers' shadow memory needs more address space than any limit leaves"
else
  # No memory for a thread's stack: every thread asks for RLIMIT_STACK, far
  # more than the address space left.
  limited 'ulimit -s 4000000 && ulimit -v 3000000' "$lumora" --export-png "$user/b.png"
  export_without_threads "ulimit -v with large thread stacks: lumora --export-png" "$user/b.png"
  limited 'ulimit -s 4000000 && ulimit -v 3000000' "$lumora"
  ends_with_line "ulimit -v with large thread stacks: lumora" "$thread_line" "$code"

  # Less and less address space, the threads' stacks small: from the least
  # an export needs, found by halving, down 6 MiB in steps of 256 KiB. Each
  # run writes a whole picture or says one line, ours, and writes nothing.
  # Below some limit the libraries themselves fail (the loader, the font
  # configuration, GLib abort or crash where an allocation fails inside
  # them); those runs are counted, not judged.
  export_under() {  # KiB: sets code
    rm -f "$user/v.png"
    limited "ulimit -s 256 && ulimit -v $1" "$lumora" --export-png "$user/v.png"
  }
  low=16384 high=1048576
  while ((high - low > 256)); do
    middle=$(((low + high) / 2))
    export_under "$middle"
    if [[ $code == 0 ]]; then high=$middle; else low=$middle; fi
  done
  memory=0 others=()
  for ((limit = high; limit > high - 6144; limit -= 256)); do
    export_under "$limit"
    case $code in
      0)
        [[ $(identify -format '%wx%h' "$user/v.png" 2>/dev/null) == 632x434 ]] ||
          fail "ulimit -v $limit: exit code 0 but no whole picture: $(ls -l "$user/v.png" 2>&1)"
        ;;
      2)
        # The libraries may have complained first (a glyph, a plugin they
        # could not load); the program's own line comes last, once: memory,
        # a thread, or the platform that could not be loaded.
        if [[ $(grep -cE "^lumora: " "$work/err") -ne 1 ]] || ! tail -n 1 "$work/err" | grep -q "^lumora: "; then
          fail "ulimit -v $limit: $(tail -n 3 "$work/err")"
        fi
        grep -qE "$memory_line" "$work/err" && memory=$((memory + 1))
        [[ ! -e $user/v.png ]] || fail "ulimit -v $limit: exit code 2, yet a file was written"
        ;;
      running) fail "ulimit -v $limit: the export waited for ever" ;;
      *) others+=("$limit:$code") ;;
    esac
  done
  ((memory > 0)) || fail "no address-space limit from $high KiB down gave the line for memory"
  echo "ulimit -v: an export needs $high KiB here; $memory limits below gave the line for memory;" \
    "the libraries failed at ${others[*]:-none}"
fi

# Standard error closed on a display: Qt's connection to the X server must
# not become descriptor 2, which Qt's warnings would write into; the window
# comes and closes as usual.
unset XDG_RUNTIME_DIR  # so that Qt has a warning to write
DISPLAY=$display QT_QPA_PLATFORM=xcb "$lumora" 2>&- &
pid=$!
pids+=("$pid")
window=$(DISPLAY=$display wait_for 20 "the window with standard error closed" visible_window '^Lumora \(dwie szczeliny\)$' "$pid")
if [[ -n $window ]]; then
  DISPLAY=$display "$xclose" "$window"
  await_exit "$pid" 20
  [[ $code == 0 ]] || fail "the window with standard error closed ended with $code"
else
  fail "no window with standard error closed"
fi

((failures == 0)) && echo "closed streams, pipes, FIFOs and limits: one line and exit code 2 each, or the work done"
((failures == 0))
