#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR, prefix /usr), as a
# package would, and checks what landed there.
# Usage: install_test.sh files|desktop|appstream BUILD_DIR SOURCE_DIR VERSION
#   files      exactly the files in tests/install_files.txt; icons of the size
#              their folder names; one version in metainfo, changelog, man page
#   desktop    desktop-file-validate: no error, no warning; Exec and Icon resolve
#   appstream  appstreamcli validate-tree, offline (no host behind our URLs)
set -uo pipefail

check=$1 build=$2 source=$3 version=$4
id=example.lumora.Lumora
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage.log" 2>&1; then
  cat "$stage.log"; rm -f "$stage.log"
  echo "FAIL: cmake --install"
  exit 1
fi
rm -f "$stage.log"
usr=$stage/usr

case $check in
files)
  diff -u <(sort "$source/tests/install_files.txt") \
          <(cd "$stage" && find . ! -type d | sed 's|^\.||' | sort) \
    || fail "installed files differ from tests/install_files.txt (- expected, + installed)"
  [[ -x $usr/bin/lumora ]] || fail "/usr/bin/lumora is not executable"
  for png in "$usr"/share/icons/hicolor/*x*/apps/$id.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    got=$(identify -format '%wx%h' "$png") || { fail "$png unreadable"; continue; }
    [[ $got == "$folder" ]] || fail "icon in $folder is $got"
  done
  release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$usr/share/metainfo/$id.metainfo.xml" | head -n 1)
  [[ $release == "$version" ]] || fail "newest metainfo release is '$release', the project is $version"
  entry=$(zcat "$usr/share/doc/lumora/changelog.gz" | sed -n '1s/^lumora (\([^)]*\)).*/\1/p')
  [[ $entry == "$version" ]] || fail "newest changelog entry is '$entry', the project is $version"
  for page in "$usr"/share/man/man1/lumora.1.gz "$usr"/share/man/*/man1/lumora.1.gz; do
    zcat "$page" | grep -q "^\.TH LUMORA 1 .* \"Lumora $version\"" || fail "$page names no version $version"
  done
  ;;
desktop)
  file=$usr/share/applications/$id.desktop
  out=$(desktop-file-validate "$file" 2>&1); status=$?
  [[ -n $out ]] && echo "$out"
  (( status == 0 )) || fail "desktop-file-validate exited with $status"
  grep -E ': (error|warning): ' <<<"$out" >/dev/null && fail "desktop-file-validate reported errors or warnings"
  # The entry's and its actions' (full screen): the installed program, with
  # options it takes (with --help beside them it prints its help).
  while read -r exec_line; do
    read -ra words <<<"$exec_line"
    [[ -x $usr/bin/${words[0]} ]] || fail "Exec=$exec_line names no installed program"
    "$usr/bin/${words[0]}" "${words[@]:1}" --help >/dev/null 2>&1 || fail "Exec=$exec_line: options not understood"
  done < <(sed -n 's/^Exec=//p' "$file")
  grep -qx 'Exec=lumora --full-screen' "$file" || fail "no action starting full screen"
  icon=$(sed -n 's/^Icon=//p' "$file")
  [[ -f $usr/share/icons/hicolor/scalable/apps/$icon.svg && -f $usr/share/icons/hicolor/48x48/apps/$icon.png ]] \
    || fail "Icon=$icon has no installed hicolor icon"
  ;;
appstream)
  out=$(appstreamcli validate-tree --no-net --explain "$usr" 2>&1); status=$?
  echo "$out"
  (( status == 0 )) || fail "appstreamcli validate-tree exited with $status"
  grep -E '^[EW]: ' <<<"$out" >/dev/null && fail "appstreamcli reported errors or warnings"
  ;;
*)
  echo "unknown check '$check'"; exit 2 ;;
esac

if (( failures > 0 )); then
  exit 1
fi
echo "install $check: ok"
