#!/bin/sh
# Tries a built gascalc .deb as on a fresh Debian machine: apt resolves its
# dependencies as if nothing were installed and downloads them (about 80 MB),
# all of it is unpacked into a scratch root, and both programs run there.
# Needs root (chroot) and the Debian mirror. Usage: scripts/try-deb.sh FILE.deb
set -e
deb=$(realpath "$1")
[ -f "$deb" ] || { echo "usage: $0 gascalc_VERSION_ARCH.deb" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

: >"$work/status"
mkdir -p "$work/archives/partial" "$work/root"
apt-get -o Dir::State::status="$work/status" -o Dir::Cache::archives="$work/archives" \
  --no-install-recommends --download-only -y -qq install "$deb" >"$work/apt.log" 2>&1 ||
  fail "apt cannot resolve the dependencies: $(cat "$work/apt.log")"
echo "dependencies: $(ls "$work"/archives/*.deb | wc -l) packages"
for d in "$work"/archives/*.deb "$deb"; do dpkg-deb -x "$d" "$work/root"; done
ldconfig -r "$work/root"
mkdir -p "$work/root/dev" "$work/root/tmp"
mknod -m 666 "$work/root/dev/null" c 1 3

in_root() { env -u DISPLAY -u WAYLAND_DISPLAY chroot "$work/root" "$@"; }
out=$(in_root /usr/bin/gascalc-cli gost) || fail "gascalc-cli gost: $out"
echo "gascalc-cli gost: $out"
out=$(in_root /usr/bin/gascalc --version) || fail "gascalc --version: $out"
echo "gascalc --version: $out"
rc=0
QT_QPA_PLATFORM=offscreen timeout 5 env -u DISPLAY -u WAYLAND_DISPLAY chroot "$work/root" /usr/bin/gascalc \
  >"$work/gui.log" 2>&1 || rc=$?
[ $rc -eq 124 ] || fail "gascalc ended with $rc: $(cat "$work/gui.log")"
echo "gascalc keeps its window open: the package works in a root of its own"
