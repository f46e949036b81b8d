#!/bin/sh
# Installs what building, running and testing Quorvane needs on Debian 12,
# from Debian's own packages, and generates the Japanese locale that gives
# Wine code page 932. Installs only what is missing. Where the kernel runs
# 32-bit programs, also the 32-bit Wine that runs the shipped programs.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

packages="cmake ninja-build ccache g++ clang libclang-rt-14-dev file
g++-mingw-w64-x86-64 g++-mingw-w64-i686 mingw-w64-tools binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
wine wine64 fonts-wine xvfb xauth x11-apps imagemagick xdotool locales python3
fonts-ipafont-gothic fonts-ipafont-mincho googletest libstb-dev vorbis-tools zip unzip"

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# install <package...>: those not yet installed.
install() {
  missing=""
  for p in "$@"; do
    installed "$p" || missing="$missing $p"
  done
  [ -n "$missing" ] || return 0
  echo "Installing:$missing"
  as_root apt-get update -qq
  # shellcheck disable=SC2086
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# shellcheck disable=SC2086
install $packages

# The shipped programs are 32-bit: Debian's wine32, of the i386 architecture,
# runs them beside wine64. Only where the kernel runs 32-bit programs: its
# packages' own scripts run some, so elsewhere not even their installation
# would succeed.
if "$here/runs_32bit.sh"; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture for wine32"
    as_root dpkg --add-architecture i386
  fi
  # With the X and OpenGL libraries Wine opens at run time (display modes,
  # fonts, input, Direct3D through Mesa): recommended, not required, by
  # wine32, and here for wine64 through the other packages.
  install wine32:i386 libgl1:i386 libgl1-mesa-dri:i386 libxcomposite1:i386 libxcursor1:i386 libxfixes3:i386 \
    libxi6:i386 libxinerama1:i386 libxrandr2:i386 libxrender1:i386 libxxf86vm1:i386
else
  echo "setup.sh: this kernel runs no 32-bit programs, so no 32-bit Wine can run here: wine32 is not" \
    "installed, and the tests that start the shipped 32-bit programs are skipped" >&2
fi

if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  echo "Generating the ja_JP.UTF-8 locale"
  as_root sed -i 's/^# *\(ja_JP\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi
