#!/bin/sh
# The shipped desktop program on a real display server (Xvfb), used as an
# engineer on a Russian desktop uses it: with keys typed, pasted and pressed
# through xdotool, each way of entering the same thing must leave the window
# showing the same pixels as the plain way.
#   input_on_display.sh PROGRAM CLI EXPECTED_TOOL PICTURES
# CLI is gascalc-cli, EXPECTED_TOOL gascalc_expected_pictures.
# - An emptied box's "0" is selected: Ctrl+A, Backspace, "25" computes 25 °C
#   as typing "25" over the selected text does (and not 250).
# - A decimal comma, from the keypad of a Russian layout or pasted as
#   "15,5", computes 15.5 as "15.5" does.
# - Enter in a box and on the focused "Расчитать" computes as the click does.
# - The stepper shows its focus; Ctrl+Tab and Ctrl+Shift+Tab choose the next
#   and the previous method as a click on its tab does; Esc closes both help
#   windows.
# - A long result (GERG-91 mod at -273.15 °C) shows its leading digits also
#   when the user left the box's caret at its end.
# - A calculation whose state draws a warning tints the result boxes pale
#   amber, and their tooltip shows gascalc-cli's warnings for the same inputs
#   (the text as the program renders it offscreen); the next calculation
#   that draws none gives the boxes their blue back and no tooltip but K's
#   δK.
# - A dark desktop palette (KDE's, read by Qt from kdeglobals) leaves the
#   window and its tooltips as they are on a light one.
# Every picture taken is kept in PICTURES.
program=$1
cli=$2
tool=$3
pictures=$4
. "$(dirname "$0")/display_server.sh"
for file in "$program" "$cli" "$tool"; do [ -x "$file" ] || fail "no program at $file"; done
needs Xvfb xdotool import compare setxkbmap xclip
mkdir -p "$pictures" || fail "cannot make $pictures"
rm -f "$pictures"/*.png

# Where the scheme puts things, in pixels of the main window's picture: its
# client area lies below the 20 px menu bar. Crops are WxH+X+Y.
temperature="184 95"  # the temperature box of the GOST and of the GERG-91 mod panel
calculate="182 167"   # the "Расчитать" on view
results=348x70+9+180  # the result panel
panels=369x200+0+50   # both panels and the button, below the tab row
stepper=40x20+309+125
nx19_co2="134 135"    # boxes of the NX-19 mod panel
nx19_temperature="159 95"
coefficient="129 206" # the result boxes of the GERG-91 mod and NX-19 mod panels
factor="308 206"
coefficient_end=10x8+155+202  # their right ends, clear of the texts
factor_end=10x8+334+202
tab1="210 30"
tab2="310 30"
about="55 9"
licence="200 9"

picture() { import -window "$main" "png:$1" 2>/dev/null && { [ -z "$2" ] || mogrify -crop "$2" +repage "$1"; }; }
# A part $3 of the picture $1, as $pictures/$2.png.
part() { convert "$pictures/$1.png" -crop "$3" +repage "$pictures/$2.png" || fail "cannot crop $1.png"; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
# Remembers what the window (or the part $1) shows before the last step.
before() { picture "$tmp/before.png" "$1" || fail "cannot take a picture of the window"; }
# What the window (or the part $2) shows once the last step has changed it
# and it holds still: $pictures/$1.png.
after() {
  name=$pictures/$1.png crop=$2
  within_10s 'picture "$tmp/now.png" "$crop" && ! same "$tmp/now.png" "$tmp/before.png" &&
              sleep 0.1 && picture "$name" "$crop" && same "$name" "$tmp/now.png"' ||
    { still_running; fail "$1: the window does not change, or does not hold still"; }
}
expect_same() { same "$pictures/$1.png" "$pictures/$2.png" || fail "$1.png and $2.png differ (see $pictures)"; }
expect_other() { ! same "$pictures/$1.png" "$pictures/$2.png" || fail "$1.png and $2.png are alike (see $pictures)"; }

# Moves the mouse off the window. (Not with --sync: that waits for a move,
# and the mouse may lie there already.)
mouse_off() { xdotool mousemove 0 0 || fail "cannot move the mouse"; }
click() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$main" --sync $1 click 1 || fail "cannot click at $1"
}
# A fresh program, the mouse off its window, once its window holds still.
fresh() {
  [ -n "$program_pid" ] && stop_program
  start_program "$program"
  mouse_off
  within_10s 'picture "$tmp/now.png" && sleep 0.1 && picture "$tmp/started.png" && same "$tmp/now.png" "$tmp/started.png"' ||
    fail "the window does not hold still after start"
}
# Clicks a tab, then waits for the panels to change.
choose() {
  before "$panels"
  click "$1"
  mouse_off
  after "$2" "$panels"
}
# Types into the box at $1 (the temperature box of the GOST and of the
# GERG-91 mod panel for retype) after selecting its text (with Ctrl+A, as the
# user does; a layout without Latin letters needs End, Shift+Home).
select_all=ctrl+a
retype_at() {
  click "$1"
  shift
  # shellcheck disable=SC2086
  xdotool key $select_all || fail "cannot press keys"
  "$@" || fail "cannot type $*"
}
retype() { retype_at "$temperature" "$@"; }
calculate() {
  before "$2"
  click "$calculate"
  mouse_off
  after "$1" "$2"
}
# The ground of the result boxes in picture $1 is colour $2 (srgb(R,G,B))
# from edge to edge of their right ends.
expect_ground() {
  for end in $coefficient_end $factor_end; do
    [ "$(convert "$pictures/$1.png" -crop "$end" +repage -format '%k %[pixel:p{0,0}]' info:)" = "1 $2" ] ||
      fail "the result boxes of $1.png are not all $2"
  done
}
# Rests the mouse on the box at $1: its tooltip, once it holds still, as
# $pictures/$2.png. The tooltip goes when the mouse leaves.
tooltip() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$main" $1 || fail "cannot move the mouse"
  within_10s 'tip=$(new_window "$main"); [ -n "$tip" ]' || fail "$2: no tooltip"
  name=$pictures/$2.png
  within_10s 'import -window "$tip" "png:$tmp/now.png" 2>/dev/null && sleep 0.1 &&
              import -window "$tip" "png:$name" 2>/dev/null && same "$name" "$tmp/now.png"' ||
    fail "$2: the tooltip does not hold still"
  mouse_off
  within_10s '[ -z "$(new_window "$main")" ]' || fail "$2: the tooltip stays when the mouse leaves"
}
# Rests the mouse on the box at $1 for longer than a tooltip takes to show.
no_tooltip() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$main" $1 || fail "cannot move the mouse"
  sleep 2
  [ -z "$(new_window "$main")" ] || fail "a tooltip shows on the box at $1"
  mouse_off
}
# NX-19 mod with a CO2 content below 0 and outside F's ranges: picture $1.
calculate_warned() {
  retype_at "$nx19_co2" xdotool type -- -0.5
  retype_at "$nx19_temperature" xdotool type 150
  calculate "$1"
}

start_display
setxkbmap -layout us || fail "cannot set the keyboard layout"

fresh
cp "$tmp/started.png" "$pictures/start.png"
retype xdotool type 25
calculate typed-over
fresh
retype xdotool key BackSpace 2 5
calculate emptied-then-typed
expect_same typed-over emptied-then-typed
fresh
retype xdotool type 250
calculate typed-250
expect_other typed-over typed-250

# Enter in the box, then on the button reached with Tab (through the stepper).
part typed-over clicked-results "$results"
part start stepper-unfocused "$stepper"
fresh
retype xdotool type 25
before "$results"
xdotool key Return
after enter-in-box "$results"
expect_same clicked-results enter-in-box
fresh
retype xdotool type 25
before "$stepper"
xdotool key Tab Tab Tab Tab
after stepper-focused "$stepper"
before "$stepper"
xdotool key Tab
after stepper-left "$stepper"
expect_same stepper-unfocused stepper-left
before "$results"
xdotool key Return
after enter-on-button "$results"
expect_same clicked-results enter-on-button

# A pasted comma, and the keypad's of a Russian layout.
fresh
retype xdotool type 15.5
calculate typed-point
printf '15,5' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
clipboard_pid=$!
within_10s '[ "$(xclip -o -selection clipboard 2>/dev/null)" = 15,5 ]' || fail "xclip holds no clipboard"
fresh
retype xdotool key ctrl+v
calculate pasted-comma
kill "$clipboard_pid" 2>/dev/null
expect_same typed-point pasted-comma
setxkbmap -layout ru || fail "cannot set the Russian layout"
xdotool key Num_Lock || fail "cannot press Num Lock"
select_all="End shift+Home"
fresh
retype xdotool key KP_1 KP_5 KP_Separator KP_5
calculate keypad-comma
select_all=ctrl+a
xdotool key Num_Lock || fail "cannot press Num Lock"
setxkbmap -layout us || fail "cannot set the keyboard layout"
expect_same typed-point keypad-comma

# Ctrl+Tab from a box; Ctrl+Shift+Tab round to the last method.
fresh
choose "$tab1" tab1-clicked
fresh
click "$temperature"
before "$panels"
xdotool key ctrl+Tab
after ctrl-tab "$panels"
expect_same tab1-clicked ctrl-tab
fresh
choose "$tab2" tab2-clicked
fresh
click "$temperature"
before "$panels"
xdotool key ctrl+shift+Tab
after ctrl-shift-tab "$panels"
expect_same tab2-clicked ctrl-shift-tab

# A long result stays at its start when the user left the caret at its end.
fresh
choose "$tab1" gerg91
retype xdotool type -- -273.15
calculate long-result "$results"
before "$results"
xdotool key Tab
after long-result-focused "$results"
calculate long-result-again "$results"
expect_same long-result long-result-again

# A warned result, and one that is not after it; K's tooltip gives its δK
# where GOST 30319.2-96 establishes it (at 10 °C, not at the 20 °C NX-19 mod
# starts with).
warnings=$("$cli" nx19 --co2 -0.5 --t 150 2>&1 >/dev/null | sed -n 's/^warning: //p')
[ "$(printf '%s\n' "$warnings" | wc -l)" = 3 ] || fail "gascalc-cli gives other warnings: $warnings"
printf '%s' "$warnings" | QT_QPA_PLATFORM=offscreen "$tool" --tooltip "$pictures/warned-tooltip-expected.png" ||
  fail "cannot render the tooltip"
dK=$("$cli" nx19 --t 10 --uncertainty 2>&1 | sed -n 's/^dK=//p')
[ -n "$dK" ] && [ "$dK" != none ] || fail "gascalc-cli gives no dK at 10 °C"
printf 'δK = %s by GOST 30319.2-96, without the inputs'"'"' measurement uncertainties' "$dK" |
  QT_QPA_PLATFORM=offscreen "$tool" --tooltip "$pictures/uncertainty-tooltip-expected.png" ||
  fail "cannot render the tooltip"
fresh
choose "$tab2" nx19
retype_at "$nx19_temperature" xdotool type 10
calculate nx19-computed
expect_ground nx19-computed 'srgb(166,202,240)'
calculate_warned warned
expect_ground warned 'srgb(255,217,140)'
tooltip "$coefficient" warned-tooltip
expect_same warned-tooltip-expected warned-tooltip
tooltip "$factor" warned-tooltip-factor
expect_same warned-tooltip warned-tooltip-factor
retype_at "$nx19_co2" xdotool type 0.05
retype_at "$nx19_temperature" xdotool type 10
calculate warned-then-clean
part nx19-computed computed-results "$results"
part warned-then-clean clean-results "$results"
expect_same computed-results clean-results
tooltip "$coefficient" uncertainty-tooltip
expect_same uncertainty-tooltip-expected uncertainty-tooltip
no_tooltip "$factor"

# Esc closes each help window.
for item in about licence; do
  eval "at=\$$item"
  click "$at"
  within_10s 'help=$(new_window "$main"); [ -n "$help" ]' || fail "no $item window"
  xdotool key Escape
  within_10s '[ -z "$(new_window "$main")" ]' || fail "Esc leaves the $item window open"
done

# A dark desktop palette: KDE's theme, built into Qt, reads it from kdeglobals.
stop_program
mkdir -p "$tmp/config"
for group in Button:49,54,59 Selection:61,174,233 Tooltip:49,54,59 View:35,38,41 Window:49,54,59; do
  printf '[Colors:%s]\nBackgroundNormal=%s\nForegroundNormal=239,240,241\n' "${group%%:*}" "${group#*:}"
done >"$tmp/config/kdeglobals"
export XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORMTHEME=kde KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
fresh
cp "$tmp/started.png" "$pictures/dark-start.png"
expect_same start dark-start
# And the tooltip of a warned result.
choose "$tab2" dark-nx19
calculate_warned dark-warned
expect_same warned dark-warned
tooltip "$coefficient" dark-tooltip
expect_same warned-tooltip dark-tooltip

still_running
echo "typing, pasting and pressing keys give what clicks give"
