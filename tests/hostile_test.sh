#!/usr/bin/env bash
# Runs the real program where the surroundings are against it, each case in
# a virtual X server of its own, and looks at it from outside: its windows,
# their pictures, its exit codes and what it writes to stderr. The program
# must work there, or say why and end; it never crashes (nor, in the
# sanitizer build, makes a sanitizer report).
# Usage: hostile_test.sh CASE LUMORA XCLOSE PICTURE_CHECK XHANDLED
#   no-fonts        a font configuration that lists no fonts at all
#   locale NAME     LC_ALL=NAME with the locale generated on the spot
#   scale           QT_SCALE_FACTOR 1, 1.25, 1.5 and 2
#   small-screen WxH  a screen of that size, with no window manager and
#                   under one
#   two-instances   two programs at once
#   help-open       the main window closed while a Help window is open
set -uo pipefail

what=$1
case $what in
  locale | small-screen) arg=$2; shift 2 ;;
  *) arg=; shift ;;
esac
lumora=$1 xclose=$2 picture_check=$3 xhandled=$4

screen=1024x768
[[ $what == scale ]] && screen=2560x1600  # the window at 2 fits on it
[[ $what == small-screen ]] && screen=$arg
if [[ -z "${LUMORA_IN_XVFB:-}" ]]; then
  export LUMORA_IN_XVFB=1
  exec "$(dirname "$0")/support/xvfb_run.sh" "$screen" "$0" "$what" ${arg:+"$arg"} "$@"
fi

unset QT_QPA_PLATFORM QT_SCALE_FACTOR LANG LANGUAGE LC_NUMERIC
export LC_ALL=C.UTF-8
work=$(mktemp -d)
cleanup() {
  local p
  for p in $(jobs -p); do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
. "$(dirname "$0")/support/process.sh"
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
title='^Lumora \(dwie szczeliny\)$'

# After input: waits until the program has handled it and painted what it
# left to paint.
caught_up() {  # name window
  "$xhandled" "$2" || fail "$1: the program did not catch up with its input"
}

# start NAME [VAR=value...]: the program with these additions to its
# environment and its stderr in $work/NAME.log; sets pid and wid, and
# returns 1 when no main window appears.
start() {
  local name=$1
  shift
  env "$@" "$lumora" 2>"$work/$name.log" &
  pid=$!
  if ! wid=$(wait_for 60 "$name: the main window" visible_window "$title" "$pid"); then
    failures=$((failures + 1))
    sed 's/^/  /' "$work/$name.log" | head -n 20
    xdpyinfo >/dev/null 2>&1 || echo "  (nor does the X server on $DISPLAY answer)"
    kill "$pid" 2>/dev/null
    return 1
  fi
  caught_up "$name" "$wid"  # the first paint
}

# Waits up to 30 s for the program to end; sets code to its exit code (or
# "running"), and fails on a sanitizer's report in its stderr.
finish() {  # name pid
  await_exit "$2" 30
  check_no_sanitizer_report "$1" "$work/$1.log"
}

# Where a window's client stands on the screen, and its size.
geometry_of() {  # window -> x y width height
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# A click at a point of the main window's client area (the drawings' and
# controls' coordinates, under the menu bar) at screen scale 1.
click_client() {  # window x y
  local x y w h
  read -r x y w h < <(geometry_of "$1")
  xdotool mousemove $((x + $2)) $((y + h - 434 + $3)) click 1
}

# "Koniec", the first command on the menu bar.
click_koniec() {  # window
  local x y w h
  read -r x y w h < <(geometry_of "$1")
  xdotool mousemove $((x + 20)) $((y + (h - 434) / 2)) click 1
}

grab() { import -window "$1" "$work/$2.png"; }

drawings() { grep -c '^lumora.drawing: ' "$work/$1.log"; }

# The pictures each case compares with are drawn by picture_check.
expect() {  # name positions... [texts...]
  local name=$1
  shift
  "$picture_check" draw "$work/$name.png" "$@" >"$work/$name.cells" || fail "picture_check draw $name"
}
cell() { sed -n "s/^readout$2 //p" "$work/$1.cells"; }  # name index -> X,Y,W,H

compare_pictures() {  # what grab expected scale regions...
  local what=$1
  shift
  local out
  out=$("$picture_check" compare "$work/$1.png" "$work/$2.png" "${@:3}")
  local status=$?
  if ((status != 0)); then
    fail "$what"
    sed 's/^/  /' <<<"$out"
  fi
  return $status
}

case $what in

no-fonts)
  # With no fonts the program falls back to the face it carries, which is the
  # face it uses everywhere else: the whole client area must be what a
  # normal run shows, text included (the axis labels, "d" and "L" in the
  # figure, the read-outs, the captions), except the two λ labels, drawn in
  # the serif face the program does not carry.
  fonts_conf=$(realpath "$(dirname "$0")/support/no_fonts.conf")
  listed=$(FONTCONFIG_FILE=$fonts_conf fc-list | wc -l)
  [[ $listed -eq 0 ]] || fail "the empty font configuration still lists $listed fonts"

  start normal || exit 1
  grab "$wid" normal
  read -r _ _ w1 h1 < <(geometry_of "$wid")
  "$xclose" "$wid"
  finish normal "$pid"
  [[ $code == 0 ]] || fail "closing the window with fonts ended the program with $code"

  start bare FONTCONFIG_FILE="$fonts_conf" || exit 1
  grab "$wid" bare
  read -r _ _ w2 h2 < <(geometry_of "$wid")
  [[ "$w2 $h2" == "$w1 $h1" ]] ||
    fail "window ${w2}x${h2} without fonts, ${w1}x${h1} with them: the menu bar's font differs"
  compare_pictures "client area without fonts against a normal run" bare normal 1 client \
    --ignore 518,202,19,15 --ignore 502,70,17,17
  # The λ labels show a letter, not nothing.
  colours=$(convert "$work/bare.png" -crop 19x15+518+$((h2 - 434 + 202)) +repage -format %k info:)
  ((colours > 2)) || fail "the λ label beside the wavelength shows only $colours colours"
  "$xclose" "$wid"
  finish bare "$pid"
  [[ $code == 0 ]] || fail "closing the window without fonts ended the program with $code"
  ;;

locale)
  # The read-outs after moving every bar, so that they hold all ten digits:
  # 758 nm, 0.039 mm, 1.62 m, 4000 nm. Only the separator is the locale's.
  declare -A separator=([C]=. [pl_PL]=',' [de_CH]=. [ar_EG]=٫ [fa_IR]=٫ [hi_IN]=. [th_TH]=.)
  sep=${separator[$arg]:-}
  [[ -n $sep ]] || { echo "FAIL: no expected separator for locale $arg"; exit 1; }
  locale_name=C
  locales=$work/locales
  mkdir -p "$locales"
  if [[ $arg != C ]]; then
    locale_name=$arg.UTF-8
    localedef -i "$arg" -f UTF-8 "$locales/$locale_name" >/dev/null 2>&1 ||
      { echo "FAIL: localedef could not generate $locale_name"; exit 1; }
  fi
  # The C library sets it too (its separators need not be the program's:
  # for ar_EG and fa_IR it has '.').
  complaint=$(LOCPATH=$locales LC_ALL=$locale_name locale 2>&1 >/dev/null)
  [[ -z $complaint ]] || fail "the C library cannot set $locale_name: $complaint"

  start "$arg" LOCPATH="$locales" LC_ALL="$locale_name" || exit 1
  click_client "$wid" 464 189  # each thumb, at its left end, takes the focus
  xdotool key End Left Left
  click_client "$wid" 464 234
  xdotool key End Left
  click_client "$wid" 464 279
  xdotool key Right Right Right Right Right Right Right Right Right Right Right Right
  click_client "$wid" 464 324
  xdotool key Next Next Next
  caught_up "$arg" "$wid"
  grab "$wid" shown
  expect expected 379 39 182 40 "758 [nm]" "0${sep}039 [mm]" "1${sep}62 [m]" "4000 [nm]  "
  # The λ label, a widget over the client image, covers column 536, the
  # first of the wavelength's read-out.
  IFS=, read -r x y w h <<<"$(cell expected 1)"
  compare_pictures "$arg: read-outs and drawings" shown expected 1 strip chart figure \
    "$((x + 1)),$y,$((w - 1)),$h" "$(cell expected 2)" "$(cell expected 3)" "$(cell expected 4)"
  # The comparison tells the separators apart.
  other=.
  [[ $sep == . ]] && other=,
  expect other 379 39 182 40 "758 [nm]" "0${other}039 [mm]" "1${other}62 [m]" "4000 [nm]  "
  "$picture_check" compare "$work/shown.png" "$work/other.png" 1 "$(cell expected 2)" "$(cell expected 3)" \
    >/dev/null
  [[ $? -eq 1 ]] || fail "$arg: the read-outs match '$other' as the separator as well"
  "$xclose" "$wid"
  finish "$arg" "$pid"
  [[ $code == 0 ]] || fail "$arg: closing the window ended the program with $code"
  ;;

scale)
  # At 1 the drawings are the render library's; at 2 the client area is an
  # exact 2x enlargement of the one at 1; at 1.25 and 1.5 every device pixel
  # shows one of the logical pixels next to where it falls, so no part is
  # black, empty or stale. End on the focused wavelength bar (380 -> 760 nm)
  # must redraw them at every factor.
  expect start 1 20 170 10
  expect end 381 20 170 10
  h1=0
  for factor in 1 2 1.25 1.5; do
    start "x$factor" QT_SCALE_FACTOR="$factor" || continue
    read -r _ _ w h < <(geometry_of "$wid")
    [[ $w -eq $(awk -v f="$factor" 'BEGIN {printf "%d", 632 * f + 0.5}') ]] ||
      fail "at $factor the window is $w wide"
    grab "$wid" "x$factor"
    if [[ $factor == 1 ]]; then
      h1=$h
      compare_pictures "at 1, first paint" "x$factor" start 1 strip chart figure
    elif [[ $factor == 2 ]]; then
      [[ $h -eq $((2 * h1)) ]] || fail "at 2 the window is $h high, at 1 $h1"
      compare_pictures "at 2, first paint against the picture at 1" "x$factor" x1 2 strip chart figure
    else
      compare_pictures "at $factor, first paint" "x$factor" start "$factor" strip chart figure
    fi
    xdotool key End
    caught_up "x$factor" "$wid"
    grab "$wid" "x$factor-end"
    compare_pictures "at $factor, after End" "x$factor-end" end "$factor" strip chart figure
    "$xclose" "$wid"
    finish "x$factor" "$pid"
    [[ $code == 0 ]] || fail "at $factor closing the window ended the program with $code"
  done
  ;;

small-screen)
  # The window's top-left corner stays on the screen: centred where it fits,
  # at the corner where it does not. Without a window manager the client is
  # the frame; under one the frame with its title bar must stay on screen.
  sw=${arg%x*} sh=${arg#*x}
  start bare || exit 1
  read -r x y w h < <(geometry_of "$wid")
  ex=$(((sw - w) / 2)) ey=$(((sh - h) / 2))
  ((ex < 0)) && ex=0
  ((ey < 0)) && ey=0
  [[ "$x $y" == "$ex $ey" ]] || fail "window ${w}x${h} at $x,$y on $arg, expected at $ex,$ey"
  if ((x >= 0 && y >= 0)); then
    click_koniec "$wid"  # the menu bar is within reach
    finish bare "$pid"
    [[ $code == 1 ]] || fail "Koniec ended the program with $code, expected 1"
  else
    kill "$pid"
  fi

  start_window_manager || exit 1
  start managed || exit 1
  # The program moves the frame once it knows it; the frame stands where it
  # must, or the last place it was seen at is reported.
  frame_placed() {
    local x y w h l r t b extents
    read -r x y w h < <(geometry_of "$wid")
    extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS)
    [[ $extents == *=* ]] || extents="= 0, 0, 0, 0"  # not framed yet
    read -r l r t b < <(sed 's/.*= //; s/,//g' <<<"$extents")
    fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
    ex=$(((sw - fw) / 2)) ey=$(((sh - fh) / 2))
    ((ex < 0)) && ex=0
    ((ey < 0)) && ey=0
    echo "$fx $fy $fw $fh $ex $ey"
    [[ "$fx $fy" == "$ex $ey" ]]
  }
  if ! placed=$(wait_for 10 "the frame to stand centred, or at the corner" frame_placed); then
    placed=$(frame_placed)
  fi
  read -r fx fy fw fh ex ey <<<"$placed"
  [[ "$fx $fy" == "$ex $ey" ]] || fail "frame ${fw}x${fh} at $fx,$fy on $arg, expected at $ex,$ey"
  "$xclose" "$wid"
  finish managed "$pid"
  [[ $code == 0 ]] || fail "under a window manager closing ended the program with $code"
  echo "on $arg: frame ${fw}x${fh} at $fx,$fy"
  ;;

two-instances)
  # Both open, both answer keys with their own drawings, and each ends with
  # its own code: the first by "Koniec" (1) while the second goes on, the
  # second by its close box (0).
  export QT_LOGGING_RULES="lumora.drawing.debug=true"
  start first || exit 1
  first=$pid first_window=$wid
  start second || exit 1
  second=$pid second_window=$wid
  [[ $first_window != "$second_window" ]] || fail "both programs report the same window"
  for run in first second; do
    window=${run}_window other=second
    [[ $run == second ]] && other=first
    other_window=${other}_window
    before_first=$(drawings first) before_second=$(drawings second)
    xdotool windowraise "${!window}" windowfocus --sync "${!window}"
    xdotool key Right
    caught_up "$run" "${!window}"
    # The windows stand one over the other; the one below is raised to be
    # seen catching up, which draws nothing.
    xdotool windowraise "${!other_window}"
    caught_up "$other" "${!other_window}"
    if [[ $run == first ]]; then
      (($(drawings first) > before_first)) || fail "the first program drew nothing on a key press"
      (($(drawings second) == before_second)) || fail "a key press for the first program made the second draw"
    else
      (($(drawings second) > before_second)) || fail "the second program drew nothing on a key press"
      (($(drawings first) == before_first)) || fail "a key press for the second program made the first draw"
    fi
  done
  xdotool windowraise "$first_window"
  click_koniec "$first_window"
  finish first "$first"
  [[ $code == 1 ]] || fail "Koniec ended the first program with $code, expected 1"
  kill -0 "$second" 2>/dev/null || fail "the second program ended with the first"
  "$xclose" "$second_window"
  finish second "$second"
  [[ $code == 0 ]] || fail "closing the second program's window ended it with $code, expected 0"
  ;;

help-open)
  # A Help window is modal: while it is open the main window's close is
  # refused, the Help window closes on its own close box, and then the main
  # window answers again and closes with 0.
  export QT_LOGGING_RULES="lumora.drawing.debug=true"
  for help in "Opis programu:Down" "O programie:Down Down"; do
    name=${help%%:*} keys=${help#*:}
    for order in main-first help-only; do
      run="${name// /-}-$order"
      start "$run" || continue
      read -r x y w h < <(geometry_of "$wid")
      read -ra down <<<"$keys"
      # Keys once the menu is open.
      xdotool mousemove $((x + 85)) $((y + (h - 434) / 2)) click 1
      caught_up "$run" "$wid"
      xdotool key "${down[@]}" Return
      if ! help_window=$(wait_for 60 "$run: the window \"$name\"" visible_window "^$name\$" "$pid"); then
        failures=$((failures + 1))
        kill "$pid"
        continue
      fi
      if [[ $order == main-first ]]; then
        "$xclose" "$wid"
        caught_up "$run" "$wid"
        kill -0 "$pid" 2>/dev/null || { fail "$run: the program ended on the main window's close"; continue; }
        visible_window "^$name\$" "$pid" >/dev/null || fail "$run: the main window's close closed \"$name\""
      fi
      "$xclose" "$help_window"
      wait_for 5 "$run: \"$name\" to close on its close box" window_closed "$help_window" ||
        failures=$((failures + 1))
      kill -0 "$pid" 2>/dev/null || { fail "$run: the program ended with \"$name\""; continue; }
      before=$(drawings "$run")
      xdotool windowfocus --sync "$wid" key Right
      caught_up "$run" "$wid"
      (($(drawings "$run") > before)) || fail "$run: the main window drew nothing on a key press after \"$name\" closed"
      "$xclose" "$wid"
      finish "$run" "$pid"
      [[ $code == 0 ]] || fail "$run: closing the main window ended the program with $code, expected 0"
    done
  done
  ;;

*)
  echo "unknown case $what"
  exit 2
  ;;
esac

if ((failures > 0)); then
  exit 1
fi
echo "$what${arg:+ $arg}: passed"
