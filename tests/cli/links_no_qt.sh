#!/bin/sh
# gascalc-cli runs the schemes with no window system: no Qt library may be
# loaded with it, directly or through another library.
program=$1
libraries=$(ldd "$program") || { echo "FAIL: ldd could not list $program"; exit 1; }
echo "$libraries"
# A real listing names the C++ runtime; anything else is no evidence.
echo "$libraries" | grep -q 'libstdc++' || { echo "FAIL: no libstdc++ in the listing"; exit 1; }
if echo "$libraries" | grep -qi 'qt'; then
    echo "FAIL: gascalc-cli loads Qt"
    exit 1
fi
