#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks that it holds what a
# desktop application needs, and starts the installed program under Xvfb.
#
#   install_test.sh <build folder> <smoke_test.sh>
set -euo pipefail

build=$(realpath "$1")
smoke=$(realpath "$2")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$prefix.install.log" 2>&1 \
    || { cat "$prefix.install.log" >&2; rm -f "$prefix.install.log"; fail "cmake --install failed"; }
rm -f "$prefix.install.log"

# The helper must sit beside the program: that is where the program looks.
for program in glimora glimora-pdf-helper; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or not executable"
done

desktop="$prefix/share/applications/com.tessoma.GlimoraPro.desktop"
[ -f "$desktop" ] || fail "the desktop entry is missing"
grep -qx 'Exec=glimora' "$desktop" || fail "the desktop entry does not start glimora"
icon=$(sed -n 's/^Icon=//p' "$desktop")

# PNG width and height from the IHDR chunk, as "W H".
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 16 24 32 48 64 128 256 512; do
    file="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$file" ] || fail "icon ${size}x${size} is missing"
    [ "$(png_size "$file")" = "$size $size" ] || fail "icon ${size}x${size} is $(png_size "$file")"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the scalable icon is missing"

for language in en es zh_Hans ko ja de fr pt_BR it; do
    [ -s "$prefix/share/glimora/translations/glimora_$language.qm" ] || fail "translation $language is missing"
done

# Nothing from the build folder leaks into the prefix (tests, tools).
unexpected=$(find "$prefix/bin" -type f ! -name glimora ! -name glimora-pdf-helper)
[ -z "$unexpected" ] || fail "unexpected programs installed: $unexpected"

echo "install layout complete under $prefix"
bash "$smoke" "$prefix/bin/glimora"
