#!/usr/bin/env bash
# A short monkey run from a build folder: a few seeds, four at a time, under whatever the folder
# was built with (the sanitizers for build-sanitize). Meant as the judge of ./scripts/mutate.sh
# with a mend undone (see MUTATE_CMD there); the long run is scripts/monkey.sh.
#
#   scripts/monkey-seeds.sh BUILD_DIR [OUT_DIR]
#   MONKEY_SEEDS="1 2 3 4" MONKEY_FRAMES=50000 scripts/monkey-seeds.sh build-sanitize
#
# Prints each seed's result line; exit status 1 when any seed met a fault of the game (a room
# left unvisited is not one here), 0 otherwise.
set -uo pipefail
BUILD=$(realpath "${1:?usage: monkey-seeds.sh BUILD_DIR [OUT_DIR]}")
OUT=$(realpath -m "${2:-${MUTATE_LOG:-$BUILD/monkey-seeds}}")
SEEDS=${MONKEY_SEEDS:-"1 2 3 4"}
FRAMES=${MONKEY_FRAMES:-40000}
mkdir -p "$OUT"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
printf '%s\n' $SEEDS | xargs -P 4 -I{} sh -c \
  "'$BUILD/tools/monkey/monkey' --seed {} --frames $FRAMES --every-room --shrink-seconds 90 --shrink-tries 150 --out '$OUT' > '$OUT/log-{}.txt' 2>&1"
cat "$OUT"/log-*.txt | grep -E "^seed |^  written"
if cat "$OUT"/log-*.txt | grep -E "^seed [0-9]+: " | grep -vE ": ok$|rooms never entered" | grep -q .; then exit 1; fi
exit 0
