#!/usr/bin/env bash
# Runs every benchmark of bench/ in turn (they print their own figure lines).
# A benchmark that fails or crashes does not stop the others: the run names
# every one that failed at the end and then fails itself.
set -euo pipefail
build_dir=${1:-build}
cmake --build "$build_dir" --target benchmarks
export QT_QPA_PLATFORM=offscreen
failed=()
for bench in "$build_dir"/bench/*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  # The load before each program says how quiet the machine was for it.
  echo "== $(basename "$bench") (load $(cut -d' ' -f1-3 /proc/loadavg))"
  # Plain output, so the figure lines start at the beginning of their line.
  status=0
  "$bench" --benchmark_color=false ${BENCH_ARGS:-} || status=$?
  if [ "$status" != 0 ]; then
    echo "== $(basename "$bench") FAILED (exit status $status)"
    failed+=("$(basename "$bench")")
  fi
done
if [ "${#failed[@]}" != 0 ]; then
  echo "== ${#failed[@]} benchmark(s) failed: ${failed[*]}" >&2
  exit 1
fi
