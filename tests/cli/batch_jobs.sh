#!/bin/sh
# The shipped gascalc-cli: a batch on several threads writes the bytes of a
# batch on one, read from a file or from a pipe, with the same exit status.
program=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
{
    echo "pgauge,t,density,co2,n2"
    i=0
    while [ $i -lt 3000 ]; do
        echo "$((i % 9)).$((i % 7)),$((i % 50 - 10)),0.$((68 + i % 5)),$((i % 3)).5,$((i % 4))"
        [ $((i % 500)) -eq 0 ] && echo "1,x,0.7,1,1"
        i=$((i + 1))
    done
} > "$dir/in.csv"
for method in gerg91 nx19; do
    "$program" "$method" --batch "$dir/in.csv" --jobs 1 > "$dir/one.csv"
    one=$?
    cat "$dir/in.csv" | "$program" "$method" --batch > "$dir/all.csv"
    all=$?
    "$program" "$method" --batch "$dir/in.csv" --jobs 5 > "$dir/five.csv"
    five=$?
    [ "$one" -eq 1 ] || { echo "FAIL: $method: status $one, expected 1 (some rows are malformed)"; exit 1; }
    [ "$all" -eq "$one" ] && [ "$five" -eq "$one" ] || { echo "FAIL: $method: status $one, $all, $five"; exit 1; }
    [ "$(wc -l < "$dir/one.csv")" -eq 3007 ] || { echo "FAIL: $method: $(wc -l < "$dir/one.csv") lines"; exit 1; }
    cmp "$dir/one.csv" "$dir/all.csv" && cmp "$dir/one.csv" "$dir/five.csv" || { echo "FAIL: $method: outputs differ"; exit 1; }
done
echo "same output on 1, all and 5 threads"
