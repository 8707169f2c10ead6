#!/bin/sh
# The shipped gascalc-cli fed as a log grows (tail -f meter.log | gascalc-cli
# … --batch): each row comes out once it is done and no more input is ready,
# while the input stays open, at any --jobs; and the default number of jobs
# is the number of processors the process may run on.
program=$1
dir=$(mktemp -d) || exit 1
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# lines_within FILE N: whether FILE holds N lines within ten seconds.
lines_within() {
    tries=0
    while [ "$(wc -l < "$1")" -lt "$2" ]; do
        tries=$((tries + 1))
        [ $tries -gt 200 ] && return 1
        sleep 0.05
    done
}

# ended_within PID: whether it ends within ten seconds (killed if not); ended
# is gone, or a zombie the shell has yet to reap.
ended_within() {
    tries=0
    while kill -0 "$1" 2>/dev/null && [ "$(cut -d ' ' -f 3 "/proc/$1/stat" 2>/dev/null)" != Z ]; do
        tries=$((tries + 1))
        [ $tries -gt 200 ] && { kill -9 "$1"; return 1; }
        sleep 0.05
    done
}

# threads PID: how many the process runs.
threads() { ls "/proc/$1/task" | wc -l; }

printf 'pgauge,t\n1.2,2\n3,10\n' | "$program" gerg91 --batch > "$dir/expected.csv"

# live JOBS [LAUNCHER...]: a batch on a FIFO held open, rows fed one by one;
# leaves in $seen how many threads it ran once the first row was out.
live() {
    jobs=$1
    shift
    seen=
    rm -f "$dir/in"
    mkfifo "$dir/in"
    # Emptied here: the program opens it only once the FIFO has a writer, and
    # until then the last run's rows would pass for this one's.
    : > "$dir/out.csv"
    if [ "$jobs" = default ]; then
        "$@" "$program" gerg91 --batch < "$dir/in" > "$dir/out.csv" 2> "$dir/err" &
    else
        "$@" "$program" gerg91 --batch --jobs "$jobs" < "$dir/in" > "$dir/out.csv" 2> "$dir/err" &
    fi
    pid=$!
    exec 3> "$dir/in"
    printf 'pgauge,t\n1.2,2\n' >&3
    if lines_within "$dir/out.csv" 2; then
        seen=$(threads "$pid")
        printf '3,10\n' >&3
        lines_within "$dir/out.csv" 3 || fail "--jobs $jobs $*: the second row did not come"
    else
        fail "--jobs $jobs $*: the first row did not come while the input stayed open"
    fi
    exec 3>&-
    ended_within "$pid" || fail "--jobs $jobs $*: did not end at the end of its input"
    wait "$pid"
    status=$?
    pid=
    [ "$status" = 0 ] || fail "--jobs $jobs $*: exit status $status: $(cat "$dir/err")"
    cmp -s "$dir/out.csv" "$dir/expected.csv" || fail "--jobs $jobs $*: wrote $(cat "$dir/out.csv")"
}

# One job computes on the reading thread; more start a worker for each run of
# rows read. (Counted against one job: a sanitizer may run threads of its own
# beside the workers.)
live 1
one=$seen
for jobs in 2 8; do
    live $jobs
    [ "$seen" -gt "$one" ] || fail "--jobs $jobs: $seen threads, as many as one job runs"
done
# On one processor one job, whatever the machine has.
live default taskset -c 0
[ "$seen" = "$one" ] || fail "on one processor: $seen threads, where one job runs $one"

[ "$failures" = 0 ] || exit 1
echo "rows out as they come, at any --jobs"
