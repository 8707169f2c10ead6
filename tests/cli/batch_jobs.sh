#!/bin/sh
# The shipped gascalc-cli: a batch on several threads writes the bytes of a
# batch on one, read from a file or from a pipe, with the same exit status;
# for one method and for all.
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
# Records a worker must read just as the reading thread would: quoted fields
# over several lines (the line numbers after them), CRLF and lone CR ends,
# fields over 4 KiB (read on the reading thread) and over the 64 KiB limit,
# and a quote left open at the end.
long=$(printf '%5000s' | tr ' ' 7)
huge=$(printf '%70000s' | tr ' ' 8)
quotes=$(printf '%2000s' | sed 's/ /x""/g')  # a doubled quote at every place around 4 KiB
{
    printf 'pgauge,t,density,co2,n2\r\n'
    i=0
    while [ $i -lt 2000 ]; do
        case $((i % 11)) in
        0) printf '"1\n2",3,0.7,1,1\n' ;;
        1) printf '1,%s,0.7,1,1\n' "$long" ;;
        2) printf '2,5,0.7,1,1\r\n' ;;
        3) printf '2,5,0.7,1,1\r' ;;
        4) printf '"2,5",0.7,1,1\n' ;;
        5) printf '"%.*s%s",1,0.7,1,1\n' $((i % 3)) yy "$quotes" ;;
        *) printf '%d.5,%d,0.7%d,1.5,2\n' $((i % 9)) $((i % 40 - 5)) $((i % 5)) ;;
        esac
        [ $((i % 997)) -eq 0 ] && printf '1,%s,0.7,1,1\n' "$huge"
        i=$((i + 1))
    done
    printf '"open,1,0.7,1,1\n3,4,0.7,1,1\n'
} > "$dir/odd.csv"
# all takes the whole gas state, its pressures and contents with units.
sed '1s/^pgauge,/pabs[MPa],/; 1s/co2,n2/co2[%],n2[%]/' "$dir/odd.csv" > "$dir/odd-all.csv"
sed '1s/^pgauge,/pabs[MPa],/; 1s/co2,n2/co2[%],n2[%]/' "$dir/in.csv" > "$dir/in-all.csv"
input() { if [ "$1" = all ]; then echo "$dir/$2-all.csv"; else echo "$dir/$2.csv"; fi; }
for method in gerg91 nx19 all; do
    "$program" "$method" --batch "$(input "$method" odd)" --jobs 1 > "$dir/one.csv" 2> "$dir/one.err"
    one=$?
    cat "$(input "$method" odd)" | "$program" "$method" --batch --jobs 3 > "$dir/three.csv" 2> "$dir/three.err"
    three=$?
    [ "$one" -eq 1 ] && [ "$three" -eq 1 ] || { echo "FAIL: $method: status $one, $three on awkward records"; exit 1; }
    grep -q 'lines 2187–2188: unterminated quoted field' "$dir/one.csv" || { echo "FAIL: $method: no open quote at the end"; exit 1; }
    cmp "$dir/one.csv" "$dir/three.csv" && cmp "$dir/one.err" "$dir/three.err" ||
        { echo "FAIL: $method: awkward records differ on 1 and 3 threads"; exit 1; }
done
for method in gerg91 nx19 all; do
    "$program" "$method" --batch "$(input "$method" in)" --jobs 1 > "$dir/one.csv"
    one=$?
    cat "$(input "$method" in)" | "$program" "$method" --batch > "$dir/all.csv"
    all=$?
    "$program" "$method" --batch "$(input "$method" in)" --jobs 5 > "$dir/five.csv"
    five=$?
    [ "$one" -eq 1 ] || { echo "FAIL: $method: status $one, expected 1 (some rows are malformed)"; exit 1; }
    [ "$all" -eq "$one" ] && [ "$five" -eq "$one" ] || { echo "FAIL: $method: status $one, $all, $five"; exit 1; }
    [ "$(wc -l < "$dir/one.csv")" -eq 3007 ] || { echo "FAIL: $method: $(wc -l < "$dir/one.csv") lines"; exit 1; }
    cmp "$dir/one.csv" "$dir/all.csv" && cmp "$dir/one.csv" "$dir/five.csv" || { echo "FAIL: $method: outputs differ"; exit 1; }
done
echo "same output on 1, all and 5 threads"
