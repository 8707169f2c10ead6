#!/bin/sh
# The manual page of gascalc-cli as a reader sees it: each example under
# EXAMPLES, run as written, prints what the page shows; and the page lists
# every unit --help lists. Usage: manual_examples.sh PROGRAM PAGE
program=$1
page=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The page in UTF-8 text, no line broken.
groff -man -Tutf8 -rLL=1000n -P-cbou "$page" > "$dir/page" 2> "$dir/groff" && [ ! -s "$dir/groff" ] ||
    { echo "FAIL: $page: $(cat "$dir/groff")"; exit 1; }

# Commands ("$ ", continued by "> ") and the output each is shown with; blank
# lines are the page's spacing.
sed -n '/^EXAMPLES$/,/^SEE ALSO$/p' "$dir/page" | sed '1d; $d; /^$/d; s/^       //' > "$dir/examples"
[ -s "$dir/examples" ] || { echo "FAIL: $page shows no examples"; exit 1; }
count=0
# run_example: runs $dir/command and compares with $dir/expected.
run_example() {
    [ -s "$dir/command" ] || return 0
    count=$((count + 1))
    PATH="$(dirname "$program"):$PATH" sh "$dir/command" > "$dir/actual" 2> "$dir/err" < /dev/null
    cmp -s "$dir/actual" "$dir/expected" ||
        fail "$(head -n 1 "$dir/command"): printed $(cat "$dir/actual" "$dir/err"), the page shows $(cat "$dir/expected")"
}
: > "$dir/command"
: > "$dir/expected"
while IFS= read -r line; do
    case $line in
    '$ '*)
        run_example
        printf '%s\n' "${line#\$ }" > "$dir/command"
        : > "$dir/expected"
        ;;
    '> '*) printf '%s\n' "${line#> }" >> "$dir/command" ;;
    *) printf '%s\n' "$line" >> "$dir/expected" ;;
    esac
done < "$dir/examples"
run_example

# Every line of --help's unit lists, in Russian too, stands in the page (the
# page separates names by commas, --help by blanks where it can).
plain() { sed 's/^ *//; s/,//g; s/  */ /g'; }
plain < "$dir/page" > "$dir/page.plain"
"$program" --help | sed -n '/^Any value may carry a unit/,/^² and ³/p' | sed '1d; /^or as Russian/d' | plain |
    while IFS= read -r line; do
        grep -qF -- "$line" "$dir/page.plain" || { echo "FAIL: $page lacks the units: $line"; exit 1; }
    done || failures=$((failures + 1))

[ "$failures" = 0 ] || exit 1
echo "$count examples print what the page shows"
