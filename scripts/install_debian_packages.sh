#!/bin/sh
# Installs what a fresh Debian machine needs to build, run and test the suite.
set -e
packages="build-essential cmake g++ clang libclang-rt-14-dev googletest libgtest-dev libgmock-dev \
libbenchmark-dev freeglut3-dev libglew-dev libx11-dev zlib1g-dev console-setup-linux \
xvfb xdotool x11-apps imagemagick libgl1-mesa-dri bc \
time python3"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
