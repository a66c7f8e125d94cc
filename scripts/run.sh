#!/usr/bin/env bash
# Installs what is missing, builds the program (only it, with its help pages
# and the build folder's manual page: scripts/test.sh builds the tests and
# the rest; in CORVESSA_JOBS parallel jobs, every core by default), and
# starts Corvessa with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh corvessa
exec build/src/corvessa "$@"
