#!/bin/sh
# Installs the Debian packages the build, the tests, the offscreen GUI, the
# display server the program is driven on and the Debian package build need,
# only when one of them is missing.
# `install-deps.sh fuzz` adds the compiler and runtime of the fuzz targets,
# which only `make fuzz` needs; `install-deps.sh validation` the plotting tool
# and the Python of the validation report; `install-deps.sh windows` the cross
# compiler of the Windows programs, wine and its fonts to run their tests,
# and wixl for the installer.
set -e
PACKAGES="cmake ninja-build g++ make libgtest-dev libbenchmark-dev libmuparser-dev
qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
dpkg-dev file desktop-file-utils groff-base parallel time
xvfb xdotool x11-utils imagemagick"
[ "$1" = fuzz ] && PACKAGES="$PACKAGES clang libclang-rt-14-dev"
[ "$1" = validation ] && PACKAGES="$PACKAGES gnuplot-nox python3"
[ "$1" = windows ] && PACKAGES="$PACKAGES g++-mingw-w64-x86-64-posix wine64 fonts-wine wixl"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
