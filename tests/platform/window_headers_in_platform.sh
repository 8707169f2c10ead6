#!/bin/sh
# Only the window layers (platform/qt, platform/win32) know a window system:
# nothing in runtime/, formula/, methods/ or app/ includes a Qt header,
# windows.h or another Win32 header. (The programs' entries in app/ include
# their window layer's own headers, which keep the window system out.)
#   window_headers_in_platform.sh SOURCE_DIR
src=$1
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]*|Qt[A-Za-z]*/[A-Za-z]*|windows|win[a-z0-9_]*|commctrl|shellapi|shlobj|uxtheme|objbase|ole2)(\.h)?[>"]'
# The pattern finds what it looks for: each window layer includes its system.
for layer in qt win32; do
  grep -rqE "$pattern" "$src/platform/$layer" || { echo "FAIL: the pattern finds no include in platform/$layer"; exit 1; }
done
found=$(grep -rnE "$pattern" "$src/runtime" "$src/formula" "$src/methods" "$src/app")
if [ -n "$found" ]; then
  echo "FAIL: a window system's header outside platform/:"
  echo "$found"
  exit 1
fi
echo "no window system's header in runtime/, formula/, methods/ or app/"
