#!/bin/sh
# Arguments other than "/ih" start the program as usual: Qt's own options never
# reach Qt (a platform that does not exist used to abort the program at once).
program=$1
export QT_QPA_PLATFORM=offscreen
timeout 3 "$program" -platform no-such-platform -reverse >/dev/null 2>&1; rc=$?
[ $rc -eq 124 ] || { echo "FAIL: the program ended with $rc instead of running" >&2; exit 1; }
