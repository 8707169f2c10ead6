#!/bin/sh
# What a desktop installation holds, checked where it lands: `prefix` installs
# the build into a temporary prefix, `deb` builds the Debian package and
# unpacks it. Either way: exactly the expected files, programs that run from
# there and agree with the build tree, a valid menu entry, the icons at their
# sizes, and manual pages that match the programs' own help.
# Arguments: MODE BUILD_DIR VERSION CMAKE_OR_CPACK
mode=$1
build=$2
version=$3
tool=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

case $mode in
prefix)
  "$tool" --install "$build" --prefix "$tmp/root" >"$tmp/log" 2>&1 || fail "install: $(cat "$tmp/log")"
  root=$tmp/root
  ;;
deb)
  "$tool" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/log" 2>&1 || fail "cpack: $(cat "$tmp/log")"
  deb=$(echo "$tmp/out/gascalc_${version}_"*.deb)
  [ -f "$deb" ] || fail "no gascalc_${version}_ARCH.deb: $(ls "$tmp/out")"
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = gascalc ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
  [ "$(field Section)" = science ] || fail "Section: $(field Section)"
  field Maintainer | grep -q '<.*@.*>' || fail "Maintainer: $(field Maintainer)"
  field Description | grep -q 'GOST 8.563.2-97' || fail "Description: $(field Description)"
  # Found by dpkg-shlibdeps, and the run-time loads it cannot see.
  for d in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 qt6-qpa-plugins fonts-dejavu-core; do
    field Depends | tr ',' '\n' | grep -q "^ *$d\b" || fail "Depends lacks $d: $(field Depends)"
  done
  dpkg-deb -x "$deb" "$tmp/root" || fail "cannot unpack $deb"
  root=$tmp/root/usr
  # The packaged program is the built one, stripped: the one the display test drives, resources and all.
  strip -o "$tmp/gascalc" "$build/bin/gascalc" && cmp -s "$tmp/gascalc" "$root/bin/gascalc" ||
    fail "the package's gascalc is not the built one, stripped"
  ;;
*) fail "mode is prefix or deb, not '$mode'" ;;
esac

expected="bin/gascalc
bin/gascalc-cli
share/applications/gascalc.desktop
share/doc/gascalc/copyright
share/icons/hicolor/128x128/apps/gascalc.png
share/icons/hicolor/16x16/apps/gascalc.png
share/icons/hicolor/256x256/apps/gascalc.png
share/icons/hicolor/32x32/apps/gascalc.png
share/icons/hicolor/48x48/apps/gascalc.png
share/icons/hicolor/64x64/apps/gascalc.png
share/man/man1/gascalc-cli.1
share/man/man1/gascalc.1"
installed=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files:
$installed"

# The programs, run from elsewhere so nothing of the build tree helps.
cd "$tmp"
cli=$root/bin/gascalc-cli
for args in "gost" "gerg91 --t 10 --json" "nx19 --pgauge 3.5 --details"; do
  # shellcheck disable=SC2086
  [ "$("$cli" $args)" = "$("$build/bin/gascalc-cli" $args)" ] || fail "gascalc-cli $args differs from the build's"
done
[ "$("$cli" --version)" = "gascalc-cli $version" ] || fail "gascalc-cli --version: $("$cli" --version)"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$root/bin/gascalc" --version 2>&1) ||
  fail "gascalc --version without a display: $out"
[ "$out" = "gascalc $version" ] || fail "gascalc --version: $out"
# Started on a display, the program keeps its window open until stopped.
QT_QPA_PLATFORM=offscreen timeout 3 "$root/bin/gascalc" >"$tmp/log" 2>&1
rc=$?
[ $rc -eq 124 ] || fail "gascalc on a display ended with $rc: $(cat "$tmp/log")"

desktop=$root/share/applications/gascalc.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the menu entry"
for line in "Exec=gascalc" "Icon=gascalc" "Terminal=false" "Categories=Science;Engineering;"; do
  grep -qx "$line" "$desktop" || fail "menu entry lacks $line"
done
for key in "Name" "Name\[ru\]" "Comment" "Comment\[ru\]"; do
  grep -q "^$key=." "$desktop" || fail "menu entry lacks $key"
done

for size in 16 32 48 64 128 256; do
  icon=$root/share/icons/hicolor/${size}x$size/apps/gascalc.png
  file "$icon" | grep -q "PNG image data, $size x $size," || fail "$(file "$icon")"
done

# A page in plain text: one paragraph to a line, runs of spaces as one. It is
# checked as a terminal shows it, in UTF-8 (gascalc-cli.1 names units in Russian).
render() {
  warnings=$(groff -man -Tutf8 -ww -z "$1" 2>&1)
  [ -z "$warnings" ] || fail "$1: $warnings"
  groff -man -Tascii -rLL=1000n -P-cbou "$1" | sed 's/^ *//; s/  */ /g'
}
options() { grep -o -- '--[a-z][a-z0-9-]*' | LC_ALL=C sort -u; }
for program in gascalc gascalc-cli; do
  page=$root/share/man/man1/$program.1
  head -n1 "$page" | grep -q "\"gascalc $version\"" || fail "$program.1 names no version $version"
  text=$(render "$page") || exit 1
  help=$("$root/bin/$program" --help)
  [ "$(echo "$help" | options)" = "$(echo "$text" | options)" ] ||
    fail "$program.1 options differ from --help: $(echo "$text" | options | tr '\n' ' ')"
done
# The units and the output as --help states them, word for word, for every
# method of the tool's list.
cli_page=$(render "$root/share/man/man1/gascalc-cli.1") || exit 1
methods=$("$cli" --methods | sed -n 's/^{"name":"\([^"]*\)","title".*/\1/p' | paste -sd '|')
[ -n "$methods" ] || fail "gascalc-cli --methods names no method"
"$cli" --help | sed -En "s/^  ($methods) /\1 /p; s/^Output: //p" | sed 's/  */ /g' |
  while IFS= read -r line; do
    echo "$cli_page" | grep -qF "$line" || fail "gascalc-cli.1 lacks: $line"
  done || exit 1
echo "installed tree ($mode) is complete"
