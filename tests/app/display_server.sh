# What the tests of the shipped desktop program on a display server of their
# own share; sourced, it sets up a scratch directory $tmp and the clean-up of
# everything they start. Every wait is bounded.

fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
program_pid=
xvfb_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

# Fails unless every tool named is installed.
needs() {
  for tool_needed in "$@"; do
    command -v "$tool_needed" >/dev/null || fail "$tool_needed is missing: run scripts/install-deps.sh"
  done
}

# Polls a condition, 20 times a second, for at most ten seconds.
within_10s() {
  deadline=$(($(date +%s) + 10))
  until eval "$1"; do
    [ "$(date +%s)" -lt $deadline ] || return 1
    sleep 0.05
  done
}

# A display of our own: Xvfb writes its number once it accepts clients. It
# must not reset when its last client leaves (a program ended, a picture
# taken): a client that connects while it resets is cut off at once.
start_display() {
  Xvfb -displayfd 3 -noreset -screen 0 2048x1536x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xvfb_pid=$!
  within_10s '[ -s "$tmp/display" ]' || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
  DISPLAY=:$(cat "$tmp/display")
  export DISPLAY
  unset WAYLAND_DISPLAY
}

# The program's windows on view.
windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null; }
# The window that is on view now and was not before ($1: those that were).
new_window() { windows | grep -vxF "$1" | head -n 1; }

# Starts PROGRAM on the display and waits for its main window: $main.
start_program() {
  QT_QPA_PLATFORM=xcb "$1" >"$tmp/program.log" 2>&1 &
  program_pid=$!
  within_10s 'main=$(windows | head -n 1); [ -n "$main" ]' ||
    fail "no main window: $(cat "$tmp/program.log"); the display server $(kill -0 "$xvfb_pid" 2>/dev/null &&
      echo "is up on $DISPLAY" || echo "has ended: $(cat "$tmp/xvfb.log")")"
}

# Ends the program started last.
stop_program() {
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=
}

# Fails unless the program started last is still running.
still_running() {
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$tmp/program.log")"
}
