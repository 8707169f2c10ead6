#!/bin/sh
# The validation report on small grids: every check in it passes against the
# built tools, it writes the report and its three pictures, and a second run
# writes the same files byte for byte.
set -e
source=$1 cli=$2 reference=$3 out=$4
"$source/scripts/install-deps.sh" validation
rm -rf "$out" "$out-first"
report() {
    SOURCE_DATE_EPOCH=0 "$source/scripts/validation-report.py" --cli "$cli" --reference "$reference" --out "$out" --quick
}
report
for f in k-against-pressure.svg nx19-minus-gerg91.svg nx19-f-ranges.svg; do
    grep -q '</svg>' "$out/$f" || { echo "FAIL: $f is not a whole SVG picture"; exit 1; }
done
grep -q '^- Дата / date: 1970-01-01$' "$out/index.md" || { echo "FAIL: no date line"; exit 1; }
mv "$out" "$out-first"
report
diff -r "$out-first" "$out" || { echo "FAIL: two runs differ"; exit 1; }
