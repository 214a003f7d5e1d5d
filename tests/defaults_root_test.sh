#!/usr/bin/env bash
# The administrator's defaults read by the program installed from the .deb,
# in a pristine Debian 12 root of this test's own, where /etc/xdg is the
# root's and nobody else's: the defaults in /etc/xdg/lumora/lumora.conf
# with no XDG_CONFIG_DIRS set, the user's own file winning over them, a
# garbled value of the user's giving way to them, XDG_CONFIG_DIRS naming
# other folders, a FIFO in their place, and the file never written. Each
# shows in the language --help speaks.
#
# The root is tests/support/debian_root.sh's, made once and kept; each run
# installs the package into a copy of it with dpkg.
# Usage: defaults_root_test.sh BUILD_DIR SOURCE_DIR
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

# --help in the root as a user starts it: the C locale, which names no
# language, so only the settings choose one. Its first line is compared
# with the build's own in the language expected.
help_line() {  # [VARIABLE=value...]
  timeout 20 chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LC_ALL=C.UTF-8 "$@" lumora --help | head -n 1
}
expected_line() {  # language
  "$build/lumora" --language "$1" --help | head -n 1
}
expect() {  # what, language, [VARIABLE=value...]
  local what=$1 language=$2 got
  shift 2
  got=$(help_line "$@")
  if [[ $got == "$(expected_line "$language")" ]]; then
    echo "ok: $what: $got"
  else
    fail "$what: '$got', expected the $language '$(expected_line "$language")'"
  fi
}
defaults=$root/etc/xdg/lumora/lumora.conf
own=$root/root/.config/lumora/lumora.conf
write() {  # file, lines
  mkdir -p "$(dirname "$1")"
  printf '[General]\n%s\n' "$2" >"$1"
}

expect "no defaults" pl
write "$defaults" "language=uk"
before=$(stat -c '%s %Y' "$defaults")
expect "the defaults in /etc/xdg, no XDG_CONFIG_DIRS" uk
write "$own" "language=en"
expect "the user's own choice wins over them" en
write "$own" "language=de"
expect "a language of the user's the program does not speak gives way to them" uk
write "$root/srv/lab/lumora/lumora.conf" "language=en"
rm -f "$own"
expect "XDG_CONFIG_DIRS naming another folder first" en XDG_CONFIG_DIRS=/srv/lab:/etc/xdg
expect "XDG_CONFIG_DIRS without /etc/xdg" pl XDG_CONFIG_DIRS=/srv/nothing
[[ $(cat "$defaults") == $'[General]\nlanguage=uk' && $(stat -c '%s %Y' "$defaults") == "$before" ]] ||
  fail "the defaults file changed"
[[ ! -e $own ]] || fail "the program wrote the user's settings"
rm "$defaults"
mkfifo "$defaults"
expect "a FIFO in their place: not opened, no hang" pl

if ((failures > 0)); then
  exit 1
fi
echo "defaults_root_test: all held in $(dpkg-deb -f "$deb" Package) $(dpkg-deb -f "$deb" Version) installed in a Debian 12 root"
