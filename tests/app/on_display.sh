#!/bin/sh
# The shipped desktop program on a real display server (Xvfb), driven from
# outside as a user drives it: the mouse clicks each method's tab and its
# "Расчитать", the keyboard moves on with Tab, Tab, Shift+Tab, then the mouse
# clicks both items of the menu bar. After each step the window
# on the display must show, pixel for pixel, what gascalc_expected_pictures
# renders offscreen for the same clicks: the menu pictures, each method's
# result (the tool says which texts the pictures show), the help texts. The
# window also carries the program's icon.
#   on_display.sh EXPECTED_TOOL PICTURES PROGRAM
#   on_display.sh EXPECTED_TOOL PICTURES --installed BUILD_DIR CMAKE
# The second form first installs the build into a scratch prefix and drives
# the program installed there. PICTURES receives what the display showed
# (start, gost, gerg91, nx19, keys, about, licence .png), and NAME-expected.png
# beside a picture that differs.
tool=$1
pictures=$2
shift 2
. "$(dirname "$0")/display_server.sh"

if [ "$1" = --installed ]; then
  "$3" --install "$2" --prefix "$tmp/root" >"$tmp/install.log" 2>&1 || fail "install: $(cat "$tmp/install.log")"
  program=$tmp/root/bin/gascalc
else
  program=$1
fi
[ -x "$program" ] || fail "no program at $program"
needs Xvfb xdotool import compare xprop
mkdir -p "$pictures" "$tmp/expected" || fail "cannot make $pictures"
rm -f "$pictures"/*-expected.png

QT_QPA_PLATFORM=offscreen "$tool" "$tmp/expected" >"$tmp/results" 2>"$tmp/tool.log" ||
  fail "expected pictures: $(cat "$tmp/tool.log")"
# The results those pictures show, left to right: each method's for the inputs it starts with.
[ "$(cat "$tmp/results")" = "gost: 0.9961
gerg91: 0.9719; 0.97
nx19: 0.9998; 0.9978" ] || fail "the pictures show other results: $(cat "$tmp/results")"
point() { sed -n "s/^$1 //p" "$tmp/expected/points"; }

start_display
start_program "$program"

# Whether window $1 shows the expected picture $2 (kept in PICTURES).
matches() {
  import -window "$1" "png:$pictures/$2.png" 2>/dev/null &&
    [ "$(compare -metric AE "$pictures/$2.png" "$tmp/expected/$2.png" null: 2>&1)" = 0 ]
}
shows() {
  window=$1 name=$2
  within_10s 'matches "$window" "$name"' && return 0
  still_running
  cp "$tmp/expected/$name.png" "$pictures/$name-expected.png"
  fail "the window does not show $name.png as rendered offscreen (see $pictures)"
}
click() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$main" --sync $(point "$1") click 1 || fail "cannot click $1"
}

shows "$main" start
xprop -id "$main" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the main window has no 32x32 icon"
for method in gost gerg91 nx19; do
  case $method in gost) tab=tab0 ;; gerg91) tab=tab1 ;; nx19) tab=tab2 ;; esac
  click $tab
  click $method
  # The picture is of the window, not of the mouse over it.
  xdotool mousemove --sync 0 0
  shows "$main" $method
done
xdotool key Tab Tab shift+Tab || fail "cannot press keys"
shows "$main" keys

click about
within_10s 'about=$(new_window "$main"); [ -n "$about" ]' || fail "no About window"
shows "$about" about
# The About window covers the menu bar; bring the main window forward again.
xdotool windowraise "$main"
click licence
within_10s 'licence=$(new_window "$main
$about"); [ -n "$licence" ]' || fail "no licence window"
shows "$licence" licence

still_running
sed 's/^/result /' "$tmp/results"
echo "the program on a display shows what it should"
