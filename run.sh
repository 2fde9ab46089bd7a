#!/usr/bin/env bash
# Install what is missing, build into build/, and play. Every argument goes to the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
exec ./build/src/app/lira "$@"
