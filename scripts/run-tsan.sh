#!/usr/bin/env bash
# Runs the library scanner's tests built with ThreadSanitizer (`make tsan`),
# in the same isolated folders as run-tests.sh. Qt is not instrumented, so
# its own hand-overs (thread pool, futures) show up as races too; those are
# counted and left alone. The run fails on any report about the header
# threads' job queue (the deque the walk appends to while they read), which
# is printed in full.
set -euo pipefail
build_dir=${1:-build}
source "$(dirname "$0")/isolated-env.sh"
export TSAN_OPTIONS="halt_on_error=0 exitcode=0 log_path=$scratch/tsan"
"$build_dir/tests/test_scanner_tsan" --gtest_filter='LibraryScannerTest.*:PersistedHeaderCacheTest.*'
cat "$scratch"/tsan.* > "$scratch/reports" 2>/dev/null || true
total=$(grep -c 'WARNING: ThreadSanitizer' "$scratch/reports" || true)
awk 'BEGIN { RS = "==================\n" } /stl_deque\.h/ && /library_scanner\.cpp/ { print; found++ }
     END { exit found > 0 }' "$scratch/reports" && queue=0 || queue=1
echo "ThreadSanitizer: ${total:-0} reports in all; header job queue races: $([ "$queue" = 0 ] && echo none || echo found)"
[ "$queue" = 0 ]
