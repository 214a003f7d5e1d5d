#!/usr/bin/env bash
# The experiment files' type, as the package installs it, in a pristine
# Debian 12 root of this test's own: the desktop knows a .lumora file as
# application/x-lumora, by its name and by its first line, names Lumora as
# what opens it, and `gio open` starts the program with the file (which the
# program says, naming the file, when the file is not one it can read:
# there is no display in the root, and the file is read first).
# Usage: file_type_root_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail

build=$1 source=$2
(($(id -u) == 0)) || { echo "SKIPPED: debootstrap and chroot need root"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# shellcheck source=tests/support/debian_root.sh
source "$source/tests/support/debian_root.sh"
make_deb_and_root "$build" "$source" "$out" || exit 1

in_root() {
  timeout 30 chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LC_ALL=C.UTF-8 XDG_DATA_DIRS=/usr/share "$@"
}
printf 'lumora experiment 1\nwavelength = 589 nm\n' >"$root/tmp/sód.lumora"
printf 'lumora experiment 1\nwavelength = 5 nm\n' >"$root/tmp/zły.lumora"
printf 'lumora experiment 1\n' >"$root/tmp/no-extension"

# As on a GNOME desktop, where xdg-mime asks gio, which reads the
# shared-mime-info database the package's type went into.
for file in /tmp/sód.lumora /tmp/no-extension; do
  got=$(in_root XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$file")
  [[ $got == application/x-lumora* ]] && echo "ok: $file is $got" || fail "xdg-mime says $file is '$got'"
done
got=$(in_root xdg-mime query default application/x-lumora)
[[ $got == example.lumora.Lumora.desktop ]] && echo "ok: opened by $got" || fail "xdg-mime's default: '$got'"

in_root gio open /tmp/zły.lumora >"$out/gio.out" 2>"$out/gio.err"
expected="lumora: nie można otworzyć doświadczenia „/tmp/zły.lumora”: wiersz 2: niedozwolona wartość „5 nm” klucza „wavelength”; dozwolone od 380 do 760 nm, co 1 nm."
# The program runs apart from gio: its line comes once it has read the file.
for _ in $(seq 100); do
  grep -qxF "$expected" "$out/gio.err" && break
  timeout 0.1 tail -f /dev/null
done
grep -qxF "$expected" "$out/gio.err" && echo "ok: gio open started lumora with the file" ||
  fail "gio open: $(cat "$out/gio.err")"

if ((failures > 0)); then
  exit 1
fi
echo "file_type_root_test: all held in $(dpkg-deb -f "$deb" Package) $(dpkg-deb -f "$deb" Version) installed in a Debian 12 root"
