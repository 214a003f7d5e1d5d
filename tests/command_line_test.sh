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
work=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$work"' EXIT
# A session's own runtime folder, as a desktop has one; without it Qt adds a
# line of its own to standard error.
export XDG_RUNTIME_DIR=$work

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
  [[ $outLines -lt 0 || $(wc -l <"$out") -eq $outLines ]] || fail "$what: $(wc -l <"$out") lines on stdout, expected $outLines"
  [[ $(wc -l <"$err") -eq $errLines ]] || fail "$what: $(wc -l <"$err") lines on stderr, expected $errLines: $(cat "$err")"
}

run 0 -1 0 "$lumora" --help
grep -q '^Użycie: lumora \[opcje\] \[DOŚWIADCZENIE.lumora\]$' "$out" || fail "--help: no Polish usage line"
run 0 1 0 "$lumora" --version
grep -qx 'lumora [0-9]*\.[0-9]*\.[0-9]*' "$out" || fail "--version printed $(cat "$out")"

for args in "--bogus" "-x" "one.lumora two.lumora" "--help --bogus"; do
  # shellcheck disable=SC2086
  run 2 0 2 "$lumora" $args
  grep -q '^lumora: ' "$err" || fail "$args: the error line does not name the program"
  grep -q 'lumora --help' "$err" || fail "$args: no hint at --help"
done

# The one argument that is no option is an experiment file: one that cannot
# be read is one line naming it and why, exit code 2, no window, no export.
run 2 0 1 "$lumora" "$work/brak.lumora" --export-png "$work/brak.png"
grep -qx "lumora: nie można otworzyć doświadczenia „$work/brak.lumora”: nie ma takiego pliku." "$err" ||
  fail "a missing experiment file: $(cat "$err")"
[[ ! -e $work/brak.png ]] || fail "a missing experiment file exported"

# The zoom: a level from 1 to 4 or the same one line and hint; the window's
# options want a display like the window itself; exports stay 1:1.
for args in "--zoom 5" "--zoom 0" "--zoom=1.5" "--zoom" "--zoom 2 --zoom 2" "--full-screen=1"; do
  # shellcheck disable=SC2086
  run 2 0 2 "$lumora" $args
  grep -q '^lumora: opcja „--\(zoom\|full-screen\)”' "$err" || fail "$args: $(head -n 1 "$err")"
done
run 2 0 1 "$lumora" --zoom 3 --full-screen
grep -q 'DISPLAY' "$err" || fail "--zoom 3 --full-screen without a display: $(cat "$err")"
run 0 0 0 "$lumora" --zoom 4 --full-screen --export-png "$work/zoomed.png"
[[ $(identify -format '%wx%h' "$work/zoomed.png" 2>/dev/null) == 632x434 ]] ||
  fail "an export asked at zoom 4 is $(identify -format '%wx%h' "$work/zoomed.png" 2>/dev/null), not 632x434"
rm -f "$work/zoomed.png"

# No display: one line, exit code 2, no abort.
run 2 0 1 "$lumora"
grep -q 'DISPLAY' "$err" || fail "no display: the line does not say what is missing"
# A display that refuses the connection.
run 2 0 1 DISPLAY=:97 "$lumora"
grep -q ':97' "$err" || fail "refused display: the line does not name the display"

# Exports need no display and no window, and say why in one line when a
# file cannot be written; an old file stays as it was.
run 0 0 0 "$lumora" --wavelength 500 --spacing 0,030 --export-png "$work/a.png" --export-csv "$work/a.csv"
[[ -s "$work/a.png" && -s "$work/a.csv" ]] || fail "the exports wrote no files"
[[ $(head -c 8 "$work/a.png" | od -An -c | tr -d ' ') == '211PNG\r\n032\n' ]] || fail "a.png is no PNG file"
[[ $(wc -l <"$work/a.csv") -eq 362 ]] || fail "a.csv has $(wc -l <"$work/a.csv") lines, expected a header and 361 rows"
cp "$work/a.png" "$work/old.png"
run 2 0 2 "$lumora" --wavelength 2000 --export-png "$work/old.png"
cmp -s "$work/a.png" "$work/old.png" || fail "a refused call changed the old file"
run 2 0 1 "$lumora" --export-png "$work/missing/folder/x.png"
grep -q 'missing/folder/x.png' "$err" || fail "the write error does not name the file"
[[ ! -e "$work/missing" ]] || fail "a failed export left something behind"
# A full disk: the file may grow no larger than 1 KiB.
(trap '' XFSZ; ulimit -f 1; "$lumora" --export-png "$work/old.png" >"$out" 2>"$err"; echo $? >"$work/code")
[[ $(cat "$work/code") -eq 2 ]] || fail "a full disk ended the export with $(cat "$work/code"), expected 2"
[[ $(wc -l <"$err") -eq 1 ]] || fail "a full disk gave $(wc -l <"$err") lines: $(cat "$err")"
cmp -s "$work/a.png" "$work/old.png" || fail "a failed export changed the old file"
[[ $(ls -A "$work" | wc -l) -eq 4 ]] || fail "a failed export left a file behind: $(ls "$work")"

# The same with the signal at its default, and for the CSV, as a shell
# that set no trap meets it: the old file stays whole.
"$lumora" --export-png "$work/a.png" --export-csv "$work/a.csv"
cp "$work/a.csv" "$work/old.csv"
(ulimit -f 4; "$lumora" --wavelength 600 --export-csv "$work/old.csv" >"$out" 2>"$err"; echo $? >"$work/code")
[[ $(cat "$work/code") -eq 2 ]] || fail "a full disk under SIGXFSZ ended the export with $(cat "$work/code"), expected 2"
grep -q 'plik byłby za duży' "$err" || fail "a full disk gave: $(cat "$err")"
cmp -s "$work/a.csv" "$work/old.csv" || fail "a failed CSV export changed the old file"
rm -f "$work/old.csv" "$work/code"

# An experiment file in place of the options: the same bytes as the
# options give, with the options beside it changing its values.
mkdir "$work/lesson"
printf 'lumora experiment 1\nwavelength = 589 nm\nspacing = 0,025\ndistance = 1.75 m\nnarrow-slits = yes\n' \
  >"$work/lesson/sód.lumora"
run 0 0 0 "$lumora" "$work/lesson/sód.lumora" --export-png "$work/lesson/a.png" --export-csv "$work/lesson/a.csv"
run 0 0 0 "$lumora" --wavelength 589 --spacing 0.025 --distance 1.75 --narrow-slits \
  --export-png "$work/lesson/b.png" --export-csv "$work/lesson/b.csv"
cmp -s "$work/lesson/a.png" "$work/lesson/b.png" && cmp -s "$work/lesson/a.csv" "$work/lesson/b.csv" ||
  fail "the exports from a file differ from those from the same values as options"
run 0 0 0 "$lumora" "$work/lesson/sód.lumora" --wavelength 600 --export-csv "$work/lesson/c.csv"
run 0 0 0 "$lumora" --wavelength 600 --spacing 0.025 --distance 1.75 --narrow-slits --export-csv "$work/lesson/d.csv"
cmp -s "$work/lesson/c.csv" "$work/lesson/d.csv" || fail "an option beside the file did not change its value"
# Hostile files: each one line naming the file and why, exit code 2,
# nothing written, nothing waited on.
mkfifo "$work/lesson/fifo.lumora"
truncate -s 100M "$work/lesson/huge.lumora"
head -c 4096 /dev/urandom >"$work/lesson/binary.lumora"
printf 'lumora experiment 7\n' >"$work/lesson/version.lumora"
hostile=(fifo huge binary version)
if [[ $(id -u) -eq 0 ]]; then
  mknod "$work/lesson/device.lumora" c 1 5
  hostile+=(device)
fi
for name in "${hostile[@]}"; do
  run 2 0 1 "$lumora" "$work/lesson/$name.lumora" --export-csv "$work/lesson/$name.csv"
  grep -q "^lumora: nie można otworzyć doświadczenia „$work/lesson/$name.lumora”: " "$err" ||
    fail "$name.lumora: $(cat "$err")"
  [[ ! -e $work/lesson/$name.csv ]] || fail "$name.lumora: an export was written"
done
for key in "wavelength = 381.5 nm" "spacing = 0.05 mm" "distance = 3 m" "slit-width = 50 nm" "narrow-slits = maybe" \
  "orders = 2" "readings = none" "cursor = 200 mm" "zoom = 9" "wavelength"; do
  printf 'lumora experiment 1\n%s\n' "$key" >"$work/lesson/key.lumora"
  run 2 0 1 "$lumora" "$work/lesson/key.lumora" --export-csv "$work/lesson/key.csv"
  grep -q "„$work/lesson/key.lumora”: wiersz 2: " "$err" || fail "'$key': $(cat "$err")"
  [[ ! -e $work/lesson/key.csv ]] || fail "'$key': an export was written"
done
# A key of a later version: named once, the rest taken.
printf 'lumora experiment 1\nwavelength = 589 nm\nhologram = on\n' >"$work/lesson/later.lumora"
run 0 0 1 "$lumora" "$work/lesson/later.lumora" --export-csv "$work/lesson/later.csv"
grep -qx "lumora: pominięte nieznane klucze pliku „$work/lesson/later.lumora”: hologram." "$err" ||
  fail "a later version's key: $(cat "$err")"
rm -rf "$work/lesson"

# Every argument is ours: Qt's option names are values here, and file names
# are the bytes given.
mkdir "$work/names"
cd "$work/names" || exit 1
run 0 0 0 "$lumora" --export-png -reverse --export-csv -platform
cmp -s -- -reverse "$work/a.png" || fail "--export-png -reverse did not write the ordinary picture to -reverse"
cmp -s -- -platform "$work/a.csv" || fail "--export-csv -platform did not write the data to -platform"
run 0 0 0 "$lumora" --export-png -style --export-csv windows
[[ -s -style && -s windows ]] || fail "-style and windows were not written"
run 0 0 0 "$lumora" --export-csv $'bad\xff.csv'
[[ -f $'bad\xff.csv' ]] || fail "the file name's bytes were changed: $(ls -b)"
rm -f -- -reverse -platform -style windows $'bad\xff.csv'
[[ -z $(ls -A) ]] || fail "unexpected files: $(ls -b)"

# Errors stay one line and the hint, whatever the value holds.
run 2 0 2 "$lumora" --export-csv ''
grep -q '„--export-csv”' "$err" || fail "an empty file name: $(cat "$err")"
[[ -z $(ls -A) ]] || fail "an empty file name wrote $(ls -b)"
run 2 0 2 "$lumora" --wavelength $'5\n00\t\x1b[31m'
grep -qF '„5\n00\t\x1b[31m”' "$err" || fail "control characters not escaped: $(cat -v "$err")"
run 2 0 2 "$lumora" --narrow-slits=1
grep -q 'nie przyjmuje wartości' "$err" || fail "--narrow-slits=1: $(cat "$err")"

# A class set of thirty, written in one run, opened code by code in others:
# each pupil's task draws what its values draw, and the same seed gives the
# same set again.
cd "$work" || exit 1
run 0 0 0 "$lumora" --export-class-set set.csv --hide wavelength,slit-width --pupils 30 --seed 11 --spacing 0.031
run 0 0 0 "$lumora" --export-class-set again.csv --hide wavelength,slit-width --pupils 30 --seed 11 --spacing 0.031
cmp -s set.csv again.csv || fail "the same seed gave another set"
[[ $(wc -l <set.csv) -eq 31 ]] || fail "a class set of 30: $(wc -l <set.csv) lines"
opened=0
while IFS=, read -r code wavelength spacing distance width hidden tolerance; do
  [[ $code == kod ]] && continue
  [[ $hidden == "λ a" && $tolerance == 3.0 && $spacing == 0.031 ]] || fail "row $code: $hidden $tolerance $spacing"
  "$lumora" --task "$code" --export-csv task.csv 2>"$err" || fail "--task $code: $(cat "$err")"
  "$lumora" --wavelength "$wavelength" --spacing "$spacing" --distance "$distance" --slit-width "$width" \
    --export-csv values.csv 2>"$err" || fail "the values of $code: $(cat "$err")"
  cmp -s task.csv values.csv && opened=$((opened + 1)) || fail "--task $code is not $wavelength nm, $width nm"
done <set.csv
[[ $opened -eq 30 ]] || fail "$opened of 30 codes opened as their values"
# A task's picture keeps its unknowns: its read-outs and bars are not those
# of the same values shown.
code=$(sed -n 2p set.csv | cut -d, -f1)
run 0 0 0 "$lumora" --task "$code" --export-png task.png
run 0 0 0 "$lumora" --task "$code" --export-png task2.png
cmp -s task.png task2.png || fail "--task $code: two runs, two pictures"
IFS=, read -r _ wavelength spacing distance width _ <<<"$(sed -n 2p set.csv)"
run 0 0 0 "$lumora" --wavelength "$wavelength" --spacing "$spacing" --distance "$distance" --slit-width "$width" \
  --export-png values.png
! cmp -s task.png values.png || fail "--task $code: the picture shows the hidden values"
# Beside the worksheet the class set is drawn once: a pupil's page per code
# of the list, in its order, then the teacher's table of the same codes.
run 0 0 0 "$lumora" --export-class-set sheets.csv --export-worksheet sheets.pdf --hide wavelength \
  --pupils 30 --seed 11
pages=$(pdfinfo sheets.pdf | sed -n 's/^Pages: *//p')
[[ $pages -eq 31 ]] || fail "the worksheets of 30 pupils: $pages pages, expected 31"
page=0
while IFS=, read -r code _; do
  [[ $code == kod ]] && continue
  page=$((page + 1))
  pdftotext -f "$page" -l "$page" sheets.pdf - | grep -qx "Kod zadania: $code" ||
    fail "page $page of the worksheets is not the task $code's"
  pdftotext -f 31 -l 31 sheets.pdf - | grep -qx "$code" || fail "the teacher's table has no $code"
done <sheets.csv
rm -f set.csv again.csv task.csv values.csv task.png task2.png values.png sheets.csv sheets.pdf
cd - >/dev/null || exit 1

# Standard output: the exports go there for "-", and a failed write to it
# is an error, for --help and --version too.
"$lumora" --export-csv - >"$out" 2>"$err"
cmp -s "$out" "$work/a.csv" || fail "--export-csv - did not print the data"
if [[ $(id -u) -eq 0 ]]; then
  mknod "$work/full" c 1 7
  for args in "--help" "--version" "--export-csv -" "--export-png -"; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY "$lumora" $args >"$work/full" 2>"$err"
    code=$?
    [[ $code -eq 2 ]] || fail "$args to a full device: exit code $code, expected 2"
    [[ $(wc -l <"$err") -eq 1 ]] && grep -q 'standardowe wyjście' "$err" ||
      fail "$args to a full device: $(cat "$err")"
  done
  rm -f "$work/full"
else
  echo "skipped standard output on a full device: mknod needs root"
fi

(( failures == 0 )) && echo "command line: help, version, errors and missing displays as expected"
(( failures == 0 ))
