#!/bin/sh
# The validation report on small grids: every check in it passes against the
# built tools, it writes the report and its five pictures, and a second run
# writes the same files byte for byte.
set -e
source=$1 cli=$2 reference=$3 out=$4
"$source/scripts/install-deps.sh" validation
rm -rf "$out" "$out-first"
report() {
    SOURCE_DATE_EPOCH=0 "$source/tests/validation/report.py" --cli "$cli" --reference "$reference" --out "$out" --quick
}
report
for f in k-against-pressure.svg nx19-minus-gerg91.svg nx19-f-ranges.svg uncertainty-gerg91.svg uncertainty-nx19.svg; do
    grep -q '</svg>' "$out/$f" || { echo "FAIL: $f is not a whole SVG picture"; exit 1; }
done
grep -q '^- Дата / date: 1970-01-01$' "$out/index.md" || { echo "FAIL: no date line"; exit 1; }
# The worked example goes to the program as one gas state with units; the row
# shows what the program typed into NX-19 mod's boxes and the command it ran.
grep -qF '| 2.001 | 270 | 1.03322745279989 | 19.3712939688885 | -3.15 | 0.9520 | 0.952 | 0.9520293553 | ✓ | `gascalc-cli all --pabs 2.001MPa --t 270K --density 0.6799kg/m3 --co2 0.0668% --n2 0.8858% --precision 4 --json` |' "$out/index.md" ||
    { echo "FAIL: the worked example does not show the program's own conversion"; exit 1; }
# Appendix Д's figures, both methods, from the program's own --uncertainty.
for method in "GERG-91 mod | 2.001 | 270 | 1.00, 0.35, 0.25, 2.00, 2.00 | 0.9521 | 0.9521 | 0.09 % | 0.09%" \
              "NX-19 mod | 2.001 | 270 | 1.00, 0.35, 0.25, 2.00, 2.00 | 0.9520 | 0.952 | 0.07 % | 0.07%"; do
  grep -qF "| $method |" "$out/index.md" || { echo "FAIL: no Appendix Д row: $method"; exit 1; }
done
mv "$out" "$out-first"
report
diff -r "$out-first" "$out" || { echo "FAIL: two runs differ"; exit 1; }
