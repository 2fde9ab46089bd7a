#!/usr/bin/env bash
# Install what is missing, build into build/, and run every test (headless: no display needed).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cd build
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --output-on-failure -j "$(nproc)"
