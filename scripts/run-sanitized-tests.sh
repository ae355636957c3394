#!/usr/bin/env bash
# Runs test programs built with sanitizers (`make asan`, `make tsan-tests`)
# in the same isolated folders as run-tests.sh. Every sanitizer report goes
# to a log file of its own under <build dir>/sanitizer-logs, and the run
# fails on a test failure or crash, on any AddressSanitizer or
# UndefinedBehaviorSanitizer report, and on any ThreadSanitizer report with
# a frame in the program's own sources. Qt is not instrumented, so
# ThreadSanitizer misses the hand-overs inside it (thread pool, futures,
# shared data counts) and reports them as races: reports without a frame in
# src/ are counted, not printed, and stay in the logs.
#
#   run-sanitized-tests.sh <build dir> <test program>...
set -euo pipefail
build_dir=$(cd "$1" && pwd)
shift
source_dir=$(cd "$(dirname "$0")/.." && pwd)
source "$source_dir/scripts/isolated-env.sh"
logs="$build_dir/sanitizer-logs"
rm -rf "$logs"
mkdir -p "$logs"
# Leaks are left out: Qt keeps caches alive to the end on purpose.
export ASAN_OPTIONS="detect_leaks=0 log_path=$logs/asan"
export UBSAN_OPTIONS="print_stacktrace=1 log_path=$logs/ubsan"
# die_after_fork=0: after the tests have started child processes while
# threads ran, ThreadSanitizer otherwise ends the program at its next new
# thread ("starting new threads after multi-threaded fork"), with the exit
# code below: the rest of its tests would silently not run.
export TSAN_OPTIONS="halt_on_error=0 exitcode=0 second_deadlock_stack=1 die_after_fork=0 log_path=$logs/tsan"
failed=()
for program in "$@"; do
  echo "== $program"
  # A program a sanitizer ends early exits without Google Test's summary.
  if ! "$build_dir/tests/$program" --gtest_brief=1 2>&1 | tee "$logs/$program.out" \
      || ! grep -q '^\[==========\] .* ran\.' "$logs/$program.out"; then
    failed+=("$program")
  fi
done
# A report may land in any of the sanitizers' logs or, before they are
# opened, on the program's own output.
asan=$(cat "$logs"/asan.* "$logs"/ubsan.* "$logs"/*.out 2>/dev/null | grep -c 'ERROR: AddressSanitizer' || true)
ubsan=$(cat "$logs"/ubsan.* "$logs"/asan.* "$logs"/*.out 2>/dev/null | grep -c 'runtime error:' || true)
tsan=$(cat "$logs"/tsan.* 2>/dev/null | grep -c 'WARNING: ThreadSanitizer' || true)
# A race report of the program's own code names a file under src/ in one of
# the two accesses (not only where the memory or a thread was made). The
# build names its sources relative to the build folder ("../src/").
ours=$(cat "$logs"/tsan.* 2>/dev/null | awk -v src="$source_dir/src/" 'BEGIN { RS = "==================\n" }
  { accesses = $0; cut = match(accesses, /\n  (Location is|Thread T|Mutex M)/); if (cut) accesses = substr(accesses, 1, cut) }
  index($0, "WARNING: ThreadSanitizer") && (index(accesses, src) || index(accesses, " ../src/")) { print; print "=================="; found++ }
  END { print found + 0 > "/dev/stderr" }' 2>"$logs/ours-count" > "$logs/ours" ; cat "$logs/ours-count")
# The first of them; all are in the file.
head -n 300 "$logs/ours"
echo "AddressSanitizer: ${asan:-0}, UndefinedBehaviorSanitizer: ${ubsan:-0}, ThreadSanitizer: ${tsan:-0} (${ours:-0} in src/); logs in $logs"
[ "${#failed[@]}" = 0 ] || echo "failed: ${failed[*]}"
[ "${#failed[@]}" = 0 ] && [ "${asan:-0}" = 0 ] && [ "${ubsan:-0}" = 0 ] && [ "${ours:-0}" = 0 ]
