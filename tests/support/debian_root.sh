# Sourced by the tests that install the .deb into a pristine Debian 12 root
# of their own: make_deb_and_root BUILD_DIR SOURCE_DIR OUT sets $deb (the
# package made from the build) and $root (a fresh copy of the root with the
# package installed by dpkg).
#
# The root is a debootstrap of Debian 12 (minbase) with the package's
# dependencies and the desktop's file-type tools (shared-mime-info,
# xdg-utils, gio, desktop-file-utils), made once for that list and kept in
# ${XDG_CACHE_HOME:-~/.cache}/lumora/debian12-amd64-<key> (about 700 MB; it
# needs the network, and root, the first time).
make_deb_and_root() {
  local build=$1 source=$2 out=$3
  "$source/scripts/make-deb" "$build" "$out/deb" >"$out/make-deb.log" 2>&1 ||
    { cat "$out/make-deb.log"; echo "FAIL: make-deb"; return 1; }
  deb=$(tail -n 1 "$out/make-deb.log")
  # The dependencies without their versions, the first of each choice.
  local depends
  depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/|.*//; s/(.*)//; s/ //g' | grep . | sort -u)
  depends="$depends shared-mime-info xdg-utils libglib2.0-bin desktop-file-utils"
  local cache=${XDG_CACHE_HOME:-$HOME/.cache}/lumora
  local key
  # shellcheck disable=SC2086
  key=$(printf '%s\n' bookworm $depends | sha256sum | cut -c 1-12)
  local base=$cache/debian12-amd64-$key
  mkdir -p "$cache"
  (
    flock 9
    [[ -f $base/.complete ]] && exit 0
    echo "making the root $base (once)"
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian >"$out/debootstrap.log" 2>&1 ||
      { tail -n 20 "$out/debootstrap.log"; exit 1; }
    cp /etc/resolv.conf "$base/etc/resolv.conf"
    export DEBIAN_FRONTEND=noninteractive
    # shellcheck disable=SC2086
    chroot "$base" apt-get update -q >"$out/apt.log" 2>&1 &&
      chroot "$base" apt-get install -y -q --no-install-recommends $depends >>"$out/apt.log" 2>&1 &&
      chroot "$base" apt-get clean ||
      { tail -n 20 "$out/apt.log"; exit 1; }
    touch "$base/.complete"
  ) 9>"$base.lock" || { echo "FAIL: cannot make the root (the network?)"; return 1; }
  root=$out/root
  cp -a "$base" "$root"
  cp "$deb" "$root/tmp/lumora.deb"
  chroot "$root" dpkg -i /tmp/lumora.deb >"$out/dpkg.log" 2>&1 || { cat "$out/dpkg.log"; echo "FAIL: dpkg -i"; return 1; }
}
