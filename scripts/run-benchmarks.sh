#!/usr/bin/env bash
# Runs every benchmark of bench/ in turn (they print their own figure lines).
set -euo pipefail
build_dir=${1:-build}
cmake --build "$build_dir" --target benchmarks
export QT_QPA_PLATFORM=offscreen
for bench in "$build_dir"/bench/*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  # Plain output, so the figure lines start at the beginning of their line.
  "$bench" --benchmark_color=false ${BENCH_ARGS:-}
done
