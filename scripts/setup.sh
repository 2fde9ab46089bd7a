#!/usr/bin/env bash
# Shared by run.sh and test.sh: install the Debian packages the build needs (only those that
# are missing), then configure and build into build/ (LIRA_BUILD_DIR, LIRA_CMAKE_ARGS and
# LIRA_JOBS change the folder, the configuration and the parallel jobs; LIRA_TARGETS builds only
# those targets).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  zlib1g-dev libvorbis-dev libogg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
)
# The long monkey run (scripts/monkey.sh) also builds the fuzz targets with clang and libFuzzer.
if [ "${LIRA_FUZZ:-0}" = 1 ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

BUILD_DIR=${LIRA_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" ${LIRA_CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD_DIR" -j "${LIRA_JOBS:-$(nproc)}" ${LIRA_TARGETS:+--target $LIRA_TARGETS}
