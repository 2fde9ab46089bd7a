#!/usr/bin/env bash
# The mutation run: every row of scripts/mutations.tsv puts one small fault into a scratch copy
# of the tree (build-mutate/tree, built in build-mutate/build), builds it incrementally, runs the
# whole test suite and undoes the fault. A row whose fault no test notices is NOT CAUGHT.
#
#   ./scripts/mutate.sh              # every row
#   ./scripts/mutate.sh slot         # only the rows matching an extended regex (any column, any case)
#   ./scripts/mutate.sh --check      # only check that every row applies, without building
#   ./scripts/mutate.sh --no-baseline slot   # skip the run of the untouched suite first
#
# A row is four TAB-separated columns: file, find, replace, behaviour. `find` is literal text
# that occurs exactly once in the file; `replace` is put in its place. Lines starting with # are
# comments. A row that does not apply once, or whose fault does not build, is a BROKEN ROW.
#
# Exit status: 0 when every row was caught, 1 on any NOT CAUGHT or broken row, 2 when the run
# itself could not be made (the untouched tree does not build or its tests fail).
#
# MUTATE_TABLE (another table), MUTATE_JOBS (build jobs, default 6: the machine is shared),
# MUTATE_TEST_JOBS (ctest jobs, default the core count), MUTATE_TIMEOUT (seconds a test may
# take, default 180) and MUTATE_DIR (default build-mutate) change how it runs.
#
# Another judge than the test suite: MUTATE_CMD is a shell command run in the build folder for
# each row instead of ctest (and for the baseline); a row is caught when it exits non-zero. It
# gets MUTATE_ROW (the row's line in the table), MUTATE_LOG (a folder for that row's files) and
# MUTATE_ROOT (this tree).
# MUTATE_CMAKE_ARGS (default -DLIRA_BENCH=OFF) configures the build and MUTATE_TARGETS builds only
# those targets. The undone-mend monkey, for the rows matching ignore_held:
#   MUTATE_DIR=build-mutate-monkey MUTATE_JOBS=4 MUTATE_TARGETS=monkey \
#   MUTATE_CMAKE_ARGS="-DLIRA_SANITIZE=ON -DLIRA_TESTS=OFF -DLIRA_BENCH=OFF" \
#   MUTATE_CMD='"$MUTATE_ROOT"/scripts/monkey-seeds.sh .' \
#   ./scripts/mutate.sh --no-baseline ignore_held
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
TABLE=${MUTATE_TABLE:-scripts/mutations.tsv}
WORK=$(realpath -m "${MUTATE_DIR:-build-mutate}")
TREE=$WORK/tree
BUILD=$WORK/build
LOGS=$WORK/logs
BUILD_JOBS=${MUTATE_JOBS:-6}
TEST_JOBS=${MUTATE_TEST_JOBS:-$(nproc)}
TIMEOUT=${MUTATE_TIMEOUT:-180}
JUDGE=${MUTATE_CMD:-}
CMAKE_ARGS=${MUTATE_CMAKE_ARGS:--DLIRA_BENCH=OFF}
TARGETS=${MUTATE_TARGETS:-}

check_only=0
baseline=1
pattern=""
for a in "$@"; do
  case "$a" in
    --check) check_only=1 ;;
    --no-baseline) baseline=0 ;;
    -h|--help) sed -n '2,/^[^#]/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "mutate: unknown option $a (see --help)" >&2; exit 2 ;;
    *) pattern=$a ;;
  esac
done

start=$(date +%s)
elapsed() { echo $(( $(date +%s) - start )); }

# --- the table ---------------------------------------------------------------------------------

rows_line=() rows_file=() rows_find=() rows_repl=() rows_what=()
broken=0
report_broken() {  # line, reason
  echo "BROKEN ROW ($TABLE:$1): $2"
  broken=$((broken + 1))
}

n=0
while IFS= read -r line || [ -n "$line" ]; do
  n=$((n + 1))
  line=${line%$'\r'}
  [[ -z "${line//[[:space:]]/}" || "$line" == \#* ]] && continue
  if [ -n "$pattern" ] && ! grep -qiE -- "$pattern" <<<"$line"; then continue; fi
  tabs=${line//[^$'\t']/}
  if [ ${#tabs} -ne 3 ]; then
    report_broken "$n" "${#tabs} TABs where a row has 3 (file, find, replace, behaviour)"
    continue
  fi
  rest=$line
  f=${rest%%$'\t'*}; rest=${rest#*$'\t'}
  find_text=${rest%%$'\t'*}; rest=${rest#*$'\t'}
  repl=${rest%%$'\t'*}; what=${rest#*$'\t'}
  if [ -z "$f" ] || [ -z "$find_text" ] || [ -z "$what" ]; then
    report_broken "$n" "an empty file, find or behaviour column"
    continue
  fi
  if [ "$find_text" = "$repl" ]; then
    report_broken "$n" "the replacement is the find text itself"
    continue
  fi
  rows_line+=("$n") rows_file+=("$f") rows_find+=("$find_text") rows_repl+=("$repl") rows_what+=("$what")
done <"$TABLE"
parsed_broken=$broken

# How many times the literal text occurs in the file.
occurrences() {  # file, text
  FIND=$2 perl -0777 -ne '$n = () = /\Q$ENV{FIND}\E/g; print $n' "$1"
}
# Puts the replacement in place of the one occurrence (a new file, so a new modification time).
apply() {  # file, find, replace
  FIND=$2 REPL=$3 perl -0777 -i -pe 's/\Q$ENV{FIND}\E/$ENV{REPL}/' "$1"
}
# Empty when the row applies to the file under `base`, otherwise why not.
why_not() {  # base, i
  local path=$1/${rows_file[$2]}
  if [ ! -f "$path" ]; then echo "no file ${rows_file[$2]}"; return; fi
  local c
  c=$(occurrences "$path" "${rows_find[$2]}")
  if [ "$c" -eq 0 ]; then echo "the find text is not in ${rows_file[$2]}"
  elif [ "$c" -gt 1 ]; then echo "the find text occurs $c times in ${rows_file[$2]}"
  fi
}

total=${#rows_line[@]}
if [ "$check_only" = 1 ]; then
  for i in "${!rows_line[@]}"; do
    r=$(why_not "$ROOT" "$i")
    if [ -n "$r" ]; then report_broken "${rows_line[$i]}" "$r"; fi
  done
  echo "mutate: $((total + parsed_broken)) rows checked, $broken broken"
  [ "$broken" -eq 0 ] && exit 0 || exit 1
fi
if [ "$total" -eq 0 ] && [ "$broken" -eq 0 ]; then
  echo "mutate: no row matches '${pattern}'" >&2
  exit 2
fi

mkdir -p "$WORK" "$LOGS"
exec 9>"$WORK/lock"
if ! flock -n 9; then
  echo "mutate: another run holds $WORK" >&2
  exit 2
fi

# --- undoing, whatever happens -----------------------------------------------------------------

current=""  # the file of the tree that holds a fault right now
restore() {
  if [ -n "$current" ]; then
    # Copied back, not moved: the file gets a new time, so the next build compiles it again.
    cp "$WORK/original" "$TREE/$current"
    current=""
  fi
}
on_signal() {
  restore
  echo
  echo "mutate: interrupted; the tree is restored (its build is redone by the next run)" >&2
  exit 130
}
trap restore EXIT
trap on_signal INT TERM HUP

# --- the scratch tree --------------------------------------------------------------------------

# Every file git knows or would add, copied only when its content differs so that an untouched
# file keeps its time and the build stays incremental; a copied file gets a new time, so a file
# a killed run left faulty is rebuilt. Files gone from the working tree go from the copy too.
sync_tree() {
  mkdir -p "$TREE"
  declare -A keep=()
  local rel
  while IFS= read -r -d '' rel; do
    [ -f "$rel" ] || continue
    keep["$rel"]=1
    if ! cmp -s "$rel" "$TREE/$rel"; then
      mkdir -p "$TREE/$(dirname "$rel")"
      rm -f "$TREE/$rel"
      cp "$rel" "$TREE/$rel"
    fi
  done < <(git ls-files -z --cached --others --exclude-standard)
  while IFS= read -r -d '' rel; do
    rel=${rel#"$TREE"/}
    [ -n "${keep[$rel]:-}" ] || rm -f "$TREE/$rel"
  done < <(find "$TREE" -type f -print0)
}

build() {  # log
  cmake --build "$BUILD" -j "$BUILD_JOBS" ${TARGETS:+--target $TARGETS} >"$1" 2>&1
}

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failed_list=$BUILD/Testing/Temporary/LastTestsFailed.log
# Runs the whole suite (or MUTATE_CMD); sets `failed` to the names of the tests that failed.
# Status of ctest (or of the command).
run_tests() {  # log
  if [ -n "$JUDGE" ]; then
    local dir=${1%.log}
    mkdir -p "$dir"
    (cd "$BUILD" && MUTATE_ROW=${ln:-0} MUTATE_LOG=$dir MUTATE_ROOT=$ROOT bash -c "$JUDGE") >"$1" 2>&1
    local rc=$?
    failed=()
    if [ "$rc" -ne 0 ]; then failed=("MUTATE_CMD (exit $rc, log: $1)"); fi
    return $rc
  fi
  rm -f "$BUILD"/Testing/Temporary/LastTestsFailed*.log
  ctest --test-dir "$BUILD" -j "$TEST_JOBS" --timeout "$TIMEOUT" --no-tests=error >"$1" 2>&1
  local rc=$?
  failed=()
  if [ -f "$failed_list" ]; then
    mapfile -t failed < <(sed -e 's/^[0-9]*://' -e 's/ *# GetParam().*//' "$failed_list")
  fi
  return $rc
}

# One name a line, indented.
list() {
  printf '          %s\n' "$@"
}

echo "mutate: $total rows from $TABLE${pattern:+ matching '$pattern'}; tree $TREE, $BUILD_JOBS build jobs, $TEST_JOBS test jobs"
sync_tree
if ! LIRA_BUILD_DIR=$BUILD LIRA_JOBS=$BUILD_JOBS LIRA_CMAKE_ARGS="$CMAKE_ARGS" LIRA_TARGETS=$TARGETS \
    "$TREE/scripts/setup.sh" >"$LOGS/setup.log" 2>&1; then
  tail -n 30 "$LOGS/setup.log" >&2
  echo "mutate: the untouched tree does not build (log: $LOGS/setup.log)" >&2
  exit 2
fi
echo "mutate: built ($(elapsed) s)"
if [ "$baseline" = 1 ]; then
  if ! run_tests "$LOGS/baseline.log"; then
    echo "mutate: the untouched suite fails, so no row could be judged:" >&2
    list "${failed[@]:-see $LOGS/baseline.log}" >&2
    exit 2
  fi
  echo "mutate: the untouched suite passes ($(elapsed) s)"
fi

# --- the rows ----------------------------------------------------------------------------------

caught=0 missed=0
for i in "${!rows_line[@]}"; do
  f=${rows_file[$i]}
  ln=${rows_line[$i]}
  echo "[$((i + 1))/$total] ${rows_what[$i]}"
  echo "        $f: ${rows_find[$i]}  ->  ${rows_repl[$i]}"
  r=$(why_not "$TREE" "$i")
  if [ -n "$r" ]; then
    report_broken "$ln" "$r"
    continue
  fi
  cp "$TREE/$f" "$WORK/original"
  current=$f
  apply "$TREE/$f" "${rows_find[$i]}" "${rows_repl[$i]}"
  log=$LOGS/row-$ln
  if ! build "$log-build.log"; then
    restore
    report_broken "$ln" "the fault does not build (log: $log-build.log)"
    grep -m 3 -E "error" "$log-build.log" | cut -c1-200 | sed 's/^/        /'
    continue
  fi
  run_tests "$log-ctest.log"
  rc=$?
  restore
  if [ "$rc" -eq 0 ]; then
    echo "        NOT CAUGHT"
    missed=$((missed + 1))
  elif [ ${#failed[@]} -eq 0 ]; then
    report_broken "$ln" "ctest failed without naming a failed test (log: $log-ctest.log)"
  else
    echo "        caught by ${#failed[@]}:"
    list "${failed[@]}"
    caught=$((caught + 1))
  fi
done

# The last fault's build undone as well, so that build-mutate/build is the tree's again.
if [ "$total" -gt 0 ] && ! build "$LOGS/restore-build.log"; then
  echo "mutate: the restored tree does not build (log: $LOGS/restore-build.log)" >&2
fi

secs=$(elapsed)
echo "mutate: $caught caught, $missed NOT CAUGHT, $broken broken rows; $((secs / 60)) min $((secs % 60)) s"
[ "$missed" -eq 0 ] && [ "$broken" -eq 0 ]
