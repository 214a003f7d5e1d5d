#!/usr/bin/env bash
# Builds the .deb as `make package` does and checks it: the path printed last,
# the files (the same as a staged install), the control fields, the
# dependencies a fresh Debian needs to open the window, and lintian.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR VERSION
set -uo pipefail

build=$1 source=$2 version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$source/scripts/make-deb" "$build" "$out" >"$out/make-deb.log" 2>&1
status=$?
deb=$(tail -n 1 "$out/make-deb.log")
if (( status != 0 )) || [[ $deb != "$out"/*.deb || ! -f $deb ]]; then
  cat "$out/make-deb.log"
  echo "FAIL: make-deb exited with $status and printed '$deb' last"
  exit 1
fi

diff -u <(sort "$source/tests/install_files.txt") \
        <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\.||' | sort) \
  || fail "packaged files differ from tests/install_files.txt (- expected, + packaged)"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == lumora ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', the project is $version"
for name in Section Maintainer Homepage Description; do
  [[ -n $(field "$name") ]] || fail "no $name field"
done
# The long description, not only the synopsis.
(( $(field Description | wc -l) > 2 )) || fail "Description has no long text"

depends=$(field Depends)
echo "Depends: $depends"
# Qt's xcb platform plugin opens the window on X11. It is loaded at run time,
# so no library links it: its package must be among the dependencies anyway.
xcb_package=$(dpkg -S '*/qt6/plugins/platforms/libqxcb.so' | head -n 1 | cut -d: -f1)
for package in libqt6widgets6 libjpeg62-turbo "$xcb_package" fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done

lintian_out=$(lintian --info "$deb" 2>&1)
lintian_status=$?
echo "$lintian_out"
grep -q '^E: ' <<<"$lintian_out" && fail "lintian reported errors"
(( lintian_status == 0 )) || fail "lintian exited with $lintian_status"

if (( failures > 0 )); then
  exit 1
fi
echo "package: $(basename "$deb") ok"
