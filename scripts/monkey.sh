#!/usr/bin/env bash
# The long monkey run: builds the game with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/, plays random input over every room for many seeds in parallel processes, then
# runs the fuzz targets (libFuzzer, clang build in build-fuzz/) for a fixed time each.
#
#   ./scripts/monkey.sh                      # 100 seeds x 100000 frames, fuzzers 300 s each
#   MONKEY_SEEDS=20 MONKEY_FRAMES=50000 FUZZ_SECONDS=60 ./scripts/monkey.sh
#
# Faults are written as shrunk scripts to build-sanitize/monkey/monkey-seed-N.txt and fuzz
# crashes to build-fuzz/crashes/. Exit status 0 when nothing was found.
set -euo pipefail
cd "$(dirname "$0")/.."

SEEDS=${MONKEY_SEEDS:-100}
FIRST=${MONKEY_FIRST_SEED:-1}
FRAMES=${MONKEY_FRAMES:-100000}
JOBS=${MONKEY_JOBS:-6}
FUZZ_SECONDS=${FUZZ_SECONDS:-300}
if [ "$JOBS" -gt 6 ]; then JOBS=6; fi  # the machine is shared

# ccache speeds the rebuilds up where it is installed; without it the build goes on plain.
LAUNCHER=""
if command -v ccache >/dev/null 2>&1; then LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi

# Packages (clang and libFuzzer included) and the sanitizer build; -j4 at most, always.
LIRA_FUZZ=1 LIRA_JOBS=4 LIRA_BUILD_DIR=build-sanitize \
  LIRA_CMAKE_ARGS="-DLIRA_SANITIZE=ON -DLIRA_TESTS=OFF -DLIRA_BENCH=OFF $LAUNCHER" \
  scripts/setup.sh
cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DLIRA_FUZZ=ON -DLIRA_SANITIZE=ON \
  -DLIRA_TESTS=OFF -DLIRA_BENCH=OFF $LAUNCHER >/dev/null
cmake --build build-fuzz -j 4 --target fuzz_script fuzz_manifest >/dev/null

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
OUT=build-sanitize/monkey
rm -rf "$OUT" && mkdir -p "$OUT/logs"

echo "monkey: $SEEDS seeds from $FIRST, $FRAMES frames each, $JOBS at a time"
start=$(date +%s)
seq "$FIRST" $((FIRST + SEEDS - 1)) | xargs -P "$JOBS" -I{} sh -c \
  "build-sanitize/tools/monkey/monkey --seed {} --frames $FRAMES --every-room --out $OUT > $OUT/logs/{}.txt 2>&1 || true"
monkey_secs=$(( $(date +%s) - start ))
grep -h "^seed " "$OUT"/logs/*.txt | grep -v ": ok$" | grep -v "^  " || true
awk '/^monkey:/ { seeds += $2; frames += $4; crashes += $8; reports += $10; locks += $13; states += $15; other += $18 }
     END { printf "monkey: %d seeds, %d frames; %d crashes, %d sanitizer reports, %d soft-locks, %d bad states, %d other faults\n",
                  seeds, frames, crashes, reports, locks, states, other }' "$OUT"/logs/*.txt | tee "$OUT/summary.txt"
echo "monkey: $monkey_secs s"

# The fuzz targets, from the committed seeds plus a few generated files of the build.
mkdir -p build-fuzz/corpus/script build-fuzz/corpus/manifest build-fuzz/crashes
cp tests/fuzz/corpus/script/*.txt tests/scenarios/*.txt build-fuzz/corpus/script/
cp tests/fuzz/corpus/manifest/*.txt build-fuzz/corpus/manifest/
wav=$(ls -S build-sanitize/assets/*.wav | tail -1)
png=$(ls -S build-sanitize/assets/*.png | tail -1)
for f in tests/fuzz/corpus/manifest/*.txt; do
  b=$(basename "$f" .txt)
  { cat "$f"; printf '\0'; cat "$wav"; } > "build-fuzz/corpus/manifest/$b.wav.seed"
  { cat "$f"; printf '\0'; cat "$png"; } > "build-fuzz/corpus/manifest/$b.png.seed"
done
fuzz_status=0
for t in script manifest; do
  log=build-fuzz/fuzz_$t.log
  if ! build-fuzz/tools/monkey/fuzz_$t -max_total_time="$FUZZ_SECONDS" -max_len=65536 -rss_limit_mb=2048 \
         -artifact_prefix=build-fuzz/crashes/$t- build-fuzz/corpus/$t >"$log" 2>&1; then
    fuzz_status=1
    echo "fuzz_$t: FOUND A FAULT, see $log and build-fuzz/crashes/"
  fi
  echo "fuzz_$t: $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$log" | tail -1 || echo 'no summary')"
done

faults=$(awk '{ print $6 + $8 + $11 + $13 + $16 }' "$OUT/summary.txt")
if [ "$faults" != 0 ] || [ "$fuzz_status" != 0 ]; then exit 1; fi
