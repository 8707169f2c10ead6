#!/bin/sh
# The shipped gascalc-cli with values in units and `all`: the worked example
# of the three methods on one gas state, units that change nothing of the
# result, and the exit statuses a script relies on.
cli=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$cli" all --density 0.6799kg/m3 --n2 "0.8858 %" --co2 0.0668% --pabs "2.001 MPa" --t 270K 2>"$err"); rc=$?
[ $rc -eq 0 ] || fail "worked example answered $rc: $(cat "$err")"
[ "$out" = "gost K=0.9538
gerg91 z=0.9503 K=0.9521
nx19 z=0.9502 K=0.952" ] || fail "worked example printed: $out"

same() {
  a=$("$cli" $1 --json --details) || fail "$1 failed"
  b=$("$cli" $2 --json --details) || fail "$2 failed"
  [ "$a" = "$b" ] || fail "$1 gave $a, $2 gave $b"
}
same "gerg91 --pgauge 1200kPa" "gerg91 --pgauge 1.2"
same "nx19 --t 288.15K" "nx19 --t 15"
same "gost --co2 0.04% --pgauge 0.2MPa" "gost --co2 0.0004 --pgauge 2.03943242595586"

"$cli" gerg91 --pgauge 5psi >/dev/null 2>"$err"; rc=$?
[ $rc -eq 2 ] || fail "an unknown unit answered $rc"
grep -q "^gascalc-cli: --pgauge takes Pa, kPa, MPa, bar, mbar, atm, kgf/cm2, mmHg, not 'psi'$" "$err" ||
  fail "an unknown unit said: $(cat "$err")"

out=$("$cli" all --pbar 0.1005MPa --pgauge 15MPa --t 2 --density 0.68 --co2 0.2% --n2 1% 2>"$err"); rc=$?
[ $rc -eq 1 ] || fail "a failing method answered $rc"
[ "$out" = "gost K=0.6557
nx19 z=0.7502 K=0.7516" ] || fail "with gerg91 failing, all printed: $out"
[ -s "$err" ] || fail "with gerg91 failing, stderr was empty"
# gerg91's messages, and both methods' warnings: the pressure lies beyond the
# ranges of GOST 30319.2-96, and nx19's reduced pressure beyond those of F.
grep -v -e "^gerg91: String-Debug: " -e "^gerg91: warning: GERG-91 mod: " -e "^nx19: warning: NX-19 mod: " "$err" |
  grep -q . &&
  fail "with gerg91 failing, stderr had: $(cat "$err")"

out=$(printf 'pabs[MPa],t[K],density,co2[%%],n2[%%]\n2.001,270,0.6799,0.0668,0.8858\n' | "$cli" all --batch) ||
  fail "all --batch failed"
[ "$out" = "pabs[MPa],t[K],density,co2[%],n2[%],gost_K,gerg91_z,gerg91_K,nx19_z,nx19_K,gost_error,gerg91_error,nx19_error,gost_warning,gerg91_warning,nx19_warning
2.001,270,0.6799,0.0668,0.8858,0.9538,0.9503,0.9521,0.9502,0.952,,,,,," ] || fail "all --batch printed: $out"
exit 0
