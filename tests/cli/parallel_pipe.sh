#!/bin/sh
# The README's recipe for spreading a batch over processes with GNU parallel
# gives the bytes of one gascalc-cli run, and reports the failed rows' blocks
# in its exit status.
program=$1
command -v parallel > /dev/null || { echo "FAIL: GNU parallel is not installed (scripts/install-deps.sh installs it)"; exit 1; }
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
export HOME="$dir"  # parallel keeps its notes in $HOME/.parallel
{
    echo "pgauge,t,density,co2,n2"
    i=0
    while [ $i -lt 3000 ]; do
        echo "$((i % 9)).$((i % 7)),$((i % 50 - 10)),0.$((68 + i % 5)),$((i % 3)).5,$((i % 4))"
        i=$((i + 1))
    done
    echo "15,2,0.7,0.2,1"
} > "$dir/meters.csv"

parallel --will-cite --pipe --keep-order --header : --block 20k "$program" gerg91 --batch --jobs 1 \
    < "$dir/meters.csv" > "$dir/blocks.csv"
spread=$?
awk 'NR == 1 { header = $0; print; next } $0 != header' "$dir/blocks.csv" > "$dir/results.csv"
"$program" gerg91 --batch "$dir/meters.csv" --jobs 1 > "$dir/one.csv"
one=$?
[ "$one" -eq 1 ] || { echo "FAIL: one run: status $one, expected 1"; exit 1; }
[ "$spread" -eq 1 ] || { echo "FAIL: parallel: status $spread, expected 1 (one block with a failed row)"; exit 1; }
cmp "$dir/one.csv" "$dir/results.csv" || { echo "FAIL: the spread run differs from one run"; exit 1; }
echo "$(wc -l < "$dir/results.csv") lines as from one run"
