#!/usr/bin/env bash
# Runs every test through ctest with no display and with HOME, the XDG
# folders and XDG_RUNTIME_DIR in a temporary folder, so that no test touches
# the real user's files.
set -euo pipefail
build_dir=${1:-build}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home/.config" "$scratch/home/.local/share" "$scratch/home/.cache" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_CACHE_HOME="$scratch/home/.cache"
export XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=offscreen
export LANG=${LANG:-C.UTF-8}
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" ${CTEST_ARGS:-}
