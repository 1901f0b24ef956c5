#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds
# into the given folder (default: build).
# Usage: tools/setup.sh [--tests] [build-folder] [extra cmake arguments...]
#   without --tests: the game's packages; builds the game and its generated
#                    game folder (a new build folder without the tests)
#   --tests:         also the test packages; builds everything
set -euo pipefail
cd "$(dirname "$0")/.."

tests=0
if [ "${1:-}" = "--tests" ]; then
  tests=1
  shift
fi

packages=(
  build-essential cmake pkg-config
  zlib1g-dev libminizip-dev libpng-dev libjpeg-dev libogg-dev libvorbis-dev
  libfreetype-dev libxml2-dev libsdl2-dev
  fonts-dejavu-core   # the tests' font
  fonts-dejavu-extra  # the generated game folder's font (DejaVu Sans Condensed)
)
if ((tests)); then
  packages+=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    locales  # the text and locale tests build German locales from their source
    xvfb     # the test of full screen on an X server without a window manager
    libx11-dev  # the probe that reads the window's protocols
  )
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

build=${1:-build}
shift || true
options=()
if ((tests)); then
  options+=(-DGLIMMER_TESTS=ON)
elif [ ! -f "$build/CMakeCache.txt" ]; then
  options+=(-DGLIMMER_TESTS=OFF)
fi
# cmake's own report is shown only when configuring fails.
log="$build/configure.log"
mkdir -p "$build"
if ! cmake -S . -B "$build" "${options[@]}" "$@" >"$log" 2>&1; then
  cat "$log" >&2
  echo "Configuring failed (the report above is in $log)." >&2
  exit 1
fi
if ((tests)); then
  cmake --build "$build" -j "$(nproc)"
else
  cmake --build "$build" -j "$(nproc)" --target glimmerhold game_data
fi
