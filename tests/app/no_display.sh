#!/bin/sh
# The desktop program where no display can be opened: a clear message and a
# failure exit, never a crash; "/ih" still gives the scheme info, on stderr;
# --version and --help answer on stdout.
program=$1
version=$2
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
err=$(mktemp)
trap 'rm -f "$err"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$program" 2>"$err"; rc=$?
[ $rc -eq 1 ] || fail "plain run answered $rc"
grep -q "no display" "$err" || fail "plain run said: $(cat "$err")"

"$program" /ih 2>"$err"; rc=$?
[ $rc -eq 0 ] || fail "/ih answered $rc"
grep -qx "Scheme Info: Сделано в редакторе схем." "$err" || fail "/ih said: $(cat "$err")"

out=$("$program" --version 2>"$err"); rc=$?
[ $rc -eq 0 ] || fail "--version answered $rc: $(cat "$err")"
[ "$out" = "gascalc $version" ] || fail "--version said: $out"
out=$("$program" --help 2>"$err"); rc=$?
[ $rc -eq 0 ] || fail "--help answered $rc: $(cat "$err")"
echo "$out" | grep -q "^Usage: gascalc" || fail "--help said: $out"
