#!/usr/bin/env bash
# Runs every test through ctest with no display and with HOME, the XDG
# folders and XDG_RUNTIME_DIR in a temporary folder, so that no test touches
# the real user's files.
set -euo pipefail
build_dir=${1:-build}
source "$(dirname "$0")/isolated-env.sh"
export LANG=${LANG:-C.UTF-8}
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" ${CTEST_ARGS:-}
