#!/bin/sh
# Runs the fuzz targets of a fuzz build for a while each, starting from the
# committed seeds. New inputs stay in BUILD/corpus, findings go to
# BUILD/findings; the run fails when any target finds something.
# usage: scripts/fuzz.sh BUILD SECONDS [TARGET...]   (TARGET: formula, edit, ...)
set -u
build=$1
seconds=$2
shift 2
targets=${*:-$(cd "$build/bin" && ls fuzz_* | sed 's/^fuzz_//')}
mkdir -p "$build/findings"
status=0
for t in $targets; do
  mkdir -p "$build/corpus/$t" "fuzz/corpus/$t"
  case $t in
    formula) extra="-max_len=33000 -dict=fuzz/formula.dict" ;;  # a formula holds up to 32 766 characters
    *) extra="-max_len=4096" ;;
  esac
  echo "== fuzz_$t, ${seconds} s"
  # shellcheck disable=SC2086
  "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 $extra \
    -artifact_prefix="$build/findings/$t-" "$build/corpus/$t" "fuzz/corpus/$t" 2>"$build/fuzz_$t.log" \
    || { status=1; tail -n 40 "$build/fuzz_$t.log"; }
  grep -E "^stat::number_of_executed_units|^Done" "$build/fuzz_$t.log" || true
done
exit $status
