#!/usr/bin/env bash
# Runs one benchmark program for the bench check of `make test` (see
# bench_smoke.h): a single small round of each of its benchmarks, in HOME,
# XDG and temporary folders of its own, so that programs run side by side
# (also by two checkouts' `make test` at once) never share a store file or a
# cached library.
#
#   smoke_run.sh <benchmark program>
set -euo pipefail
source "$(dirname "$0")/../scripts/isolated-env.sh"
mkdir -p "$scratch/tmp"
export TMPDIR="$scratch/tmp"
export GLIMORA_BENCH_SMOKE=1
"$1" --benchmark_min_time=0.001 --benchmark_color=false
