#!/usr/bin/env bash
# Runs a test program in a home of its own, made fresh under HOMES for this
# run and removed after it: HOME and the XDG folders point into it, so what
# the test or a library it loads writes there (Qt's file dialog history,
# font caches) never reaches the home of whoever runs the tests, and no test
# sees what another left. The program's exit status is the launcher's.
# Usage: tests/support/home/freshhome.sh HOMES PROGRAM [ARGUMENT...]
set -euo pipefail
mkdir -p "$1"
home=$(mktemp -d "$(realpath "$1")/home.XXXXXX")
shift
trap 'rm -rf "$home"' EXIT
export HOME=$home
export XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_CACHE_HOME=$home/.cache XDG_STATE_HOME=$home/.local/state
# Qt wants a runtime folder that only its user may enter.
export XDG_RUNTIME_DIR=$home/.runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$@"
