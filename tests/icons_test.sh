#!/usr/bin/env bash
# The committed icons are what assets/make_icon.py draws: a change to the
# drawing that was not re-run, or an edited picture, shows here.
# Usage: icons_test.sh SOURCE_DIR
set -uo pipefail

source=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

python3 "$source/assets/make_icon.py" "$out" || { echo "FAIL: make_icon.py"; exit 1; }
status=0
cmp "$out/lumora.ico" "$source/assets/lumora.ico" || status=1
diff -r "$out/icons" "$source/assets/icons" || status=1
if (( status != 0 )); then
  echo "FAIL: committed icons differ from make_icon.py's output"
  exit 1
fi
echo "icons: $(ls "$out/icons" | wc -l) files and lumora.ico as drawn"
