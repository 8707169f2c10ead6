#!/bin/sh
# Starts the desktop program, or says clearly why it cannot be shown.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ -z "$QT_QPA_PLATFORM" ]; then
  echo "gascalc: no display here (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "Run it on a desktop, or see it in pictures with: make screenshot (docs/)" >&2
  exit 1
fi
exec "$@"
