#!/bin/sh
# gascalc-cli as users run it, where output fails and input is hostile:
# results that cannot be written exit 3 with the system's reason, and no input
# makes memory grow. Usage: hostile_io.sh PROGRAM MAX_RSS_KB (0: not measured,
# as under the sanitizers, whose own memory says nothing of the program's).
program=$1
max_rss=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect_write_failure NAME REASON: the status and stderr left in $dir.
expect_write_failure() {
    status=$(cat "$dir/status")
    [ "$status" = 3 ] || fail "$1: exit status $status, not 3"
    grep -qxF "gascalc-cli: cannot write the results: $2" "$dir/err" || fail "$1: stderr: $(cat "$dir/err")"
}

printf 't\n15\n16\n' > "$dir/rows.csv"
"$program" gost >/dev/full 2>"$dir/err"; echo $? > "$dir/status"
expect_write_failure "single run to a full disk" "No space left on device"
"$program" --help >/dev/full 2>"$dir/err"; echo $? > "$dir/status"
[ "$(cat "$dir/status")" = 3 ] && grep -qx "gascalc-cli: cannot write the help: No space left on device" "$dir/err" ||
    fail "--help to a full disk: status $(cat "$dir/status"): $(cat "$dir/err")"
"$program" gost --batch "$dir/rows.csv" >/dev/full 2>"$dir/err"; echo $? > "$dir/status"
expect_write_failure "batch to a full disk" "No space left on device (no row was written whole)"
"$program" gost >&- 2>"$dir/err"; echo $? > "$dir/status"
expect_write_failure "closed standard output" "Bad file descriptor"
# With SIGPIPE ignored (inherited from this shell), a reader that has gone is a failure too.
(
    trap '' PIPE
    { sleep 1; "$program" gost --batch "$dir/rows.csv" 2>"$dir/err"; echo $? > "$dir/status"; } | true
)
expect_write_failure "pipe whose reader has gone" "Broken pipe (no row was written whole)"

# A file that fills up part-way (here at the 1 KiB a file may grow to): the
# message names the last row written whole, and it is the file's last whole line.
{ echo t; yes 15 | head -n 500; } > "$dir/many.csv"
for jobs in 1 3; do
    (
        ulimit -f 2  # 512-byte blocks
        trap '' XFSZ
        "$program" gost --batch "$dir/many.csv" --jobs $jobs >"$dir/out.csv" 2>"$dir/err"
        echo $? > "$dir/status"
    )
    lines=$(tr -cd '\n' < "$dir/out.csv" | wc -c)
    [ -n "$(tail -c 1 "$dir/out.csv")" ] || fail "a file that fills up, --jobs $jobs: no row was cut"
    expect_write_failure "a file that fills up, --jobs $jobs" "File too large (rows up to line $lines were written)"
done

# An input that fails to read (/proc/self/mem at offset 0 gives EIO) is not taken for an empty one.
"$program" gost --batch /proc/self/mem >/dev/null 2>"$dir/err"
status=$?
[ "$status" = 2 ] || fail "read error: exit status $status, not 2"
grep -qx "gascalc-cli: cannot read the batch input: Input/output error" "$dir/err" || fail "read error: $(cat "$dir/err")"

# run_measured NAME STATUS COMMAND...: stdin from the caller, output thrown away.
run_measured() {
    name=$1
    expected=$2
    shift 2
    if [ "$max_rss" -gt 0 ]; then
        /usr/bin/time -f %M -o "$dir/rss" "$@" >/dev/null 2>"$dir/err"
    else
        "$@" >/dev/null 2>"$dir/err"
    fi
    status=$?
    [ "$status" = "$expected" ] || fail "$name: exit status $status, not $expected: $(head -c 300 "$dir/err")"
    if [ "$max_rss" -gt 0 ]; then
        rss=$(tail -n 1 "$dir/rss")
        echo "$name: peak RSS $rss KB"
        [ "$rss" -le "$max_rss" ] || fail "$name: peak RSS $rss KB over $max_rss KB"
    fi
}

# Inputs hundreds of times the 1 MiB record limit, made on the fly.
big=16000000
run_measured "NUL bytes without end" 2 "$program" gerg91 --batch /dev/zero
head -c $big /dev/zero | tr '\0' ',' | run_measured "a header of commas" 2 "$program" gerg91 --batch
head -c $big /dev/zero | tr '\0' '\r' | run_measured "carriage returns only" 2 "$program" gost --batch
{ echo t; head -c $big /dev/zero | tr '\0' 1; printf '\n15\n'; } |
    run_measured "one long field" 1 "$program" gost --batch
{ printf 't\r'; head -c 100000 /dev/zero | tr '\0' '\r'; } | run_measured "blank CR lines" 0 "$program" gost --batch
# Rows each within the limits but long: the rows in flight to the workers
# stay a few megabytes however many jobs take them.
long_rows() { echo t; yes "$(head -c 60000 /dev/zero | tr '\0' 1)" | head -n 270; }
long_rows | run_measured "long rows, a job a core" 1 "$program" gost --batch
long_rows | run_measured "long rows, eight jobs" 1 "$program" gost --batch --jobs 8
# all: a scheme for each method on each thread, the same bounds on the rows in flight.
long_states() { echo pabs,t,density,co2,n2; yes "2MPa,2,0.68$(head -c 60000 /dev/zero | tr '\0' 0),1%,1%" | head -n 270; }
long_states | run_measured "long rows of all, eight jobs" 0 "$program" all --batch --jobs 8

[ "$failures" = 0 ] || exit 1
echo "all passed"
