#!/usr/bin/env bash
# What scripts/run.sh builds brings the build folder's manual page, which
# the README sends its reader to (man -l build/packaging/corvessa.1), and
# the help pages in the folder that page names. run.sh runs from a copy of
# scripts/ with cmake, dpkg-query and the program as stand-ins that write
# down how they were called; the targets it asks for are then looked up in
# this build's graph (ninja -t commands), so nothing is built.
# Usage: tests/scripts/run-manpage.sh SOURCE_DIR BUILD_DIR NINJA
set -euo pipefail
source_dir=$1 build_dir=$2 ninja=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin" "$scratch/source/build/src"
cp -R "$source_dir/scripts" "$scratch/source/scripts"
printf '#!/bin/sh\necho "cmake $*" >> "%s/calls"\n' "$scratch" > "$scratch/bin/cmake"
printf '#!/bin/sh\necho "install ok installed"\n' > "$scratch/bin/dpkg-query"
printf '#!/bin/sh\necho "corvessa $*" >> "%s/calls"\n' "$scratch" > "$scratch/source/build/src/corvessa"
chmod +x "$scratch/bin"/* "$scratch/source/build/src/corvessa"
fail() { echo "FAIL: $*" >&2; exit 1; }

PATH="$scratch/bin:$PATH" "$scratch/source/scripts/run.sh" >/dev/null || fail "run.sh failed"
build=$(grep '^cmake --build' "$scratch/calls") || fail "run.sh built nothing"
grep -q '^corvessa' "$scratch/calls" || fail "run.sh did not start the program"
# cmake --build build --parallel N --target TARGET...; none builds everything.
targets=$(sed -n 's/.* --target //p' <<<"$build")
targets=${targets:-all}
# shellcheck disable=SC2086
commands=$("$ninja" -C "$build_dir" -t commands $targets)
page=$(grep -F -- "-DCORVESSA_PAGE_OUTPUT=$build_dir/packaging/corvessa.1 " <<<"$commands") ||
  fail "what run.sh builds ($targets) does not write $build_dir/packaging/corvessa.1"
help=$(grep -oE -- '-DCORVESSA_PAGE_HELPDIR=[^ ]+' <<<"$page" | cut -d= -f2-)
grep -qF -- "-E copy_directory $source_dir/help $help" <<<"$commands" ||
  fail "the manual page names $help, where what run.sh builds ($targets) copies no help pages"
echo "run.sh builds the manual page and the help pages it names"
