#!/usr/bin/env bash
# The home of whoever runs the tests, before and after them. Every test runs
# in a home of its own (freshhome.sh), so nothing of this one may change:
# `snapshot FILE` writes down its state, `compare FILE` fails naming each
# path made, changed or removed since. Its state: the entries of its top
# level (a file's size and modification time with it), and everything under
# the configuration, data, state and cache folders, where the XDG variables
# put them or by default in the home.
# Usage: tests/support/home/realhome.sh snapshot|compare FILE
set -euo pipefail
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}

# One line per path: its type, then a file's size and modification time,
# then the path. A folder's own time changes with what is in it, which its
# lines show.
state() {
  find "$home" -mindepth 1 -maxdepth 1 \( -type d -printf 'd - - %p\n' -o -printf '%y %s %T@ %p\n' \) 2>/dev/null || true
  local folder
  for folder in "${XDG_CONFIG_HOME:-$home/.config}" "${XDG_DATA_HOME:-$home/.local/share}" \
                "${XDG_STATE_HOME:-$home/.local/state}" "${XDG_CACHE_HOME:-$home/.cache}"; do
    [ -d "$folder" ] || continue
    find "$folder" -mindepth 1 \( -type d -printf 'd - - %p\n' -o -printf '%y %s %T@ %p\n' \) 2>/dev/null || true
  done
}

case "${1:-}" in
  snapshot)
    state | sort -u -k4 > "$2"
    ;;
  compare)
    if [ ! -f "$2" ]; then
      echo "FAIL: no snapshot of $home was taken before the tests ($2)" >&2
      exit 1
    fi
    changes=$(state | sort -u -k4 | awk '
      { path = $0; sub(/^[^ ]* [^ ]* [^ ]* /, "", path); what = $1 " " $2 " " $3 }
      FILENAME != "-" { before[path] = what; next }
      !(path in before) { print "  made:    " path; next }
      before[path] != what { print "  changed: " path }
      { delete before[path] }
      END { for (path in before) print "  removed: " path }' "$2" - | sort -k2)
    if [ -n "$changes" ]; then
      echo "FAIL: $home changed while the tests ran (a test that reached it, or another program run meanwhile):" >&2
      echo "$changes" >&2
      exit 1
    fi
    echo "$home is as it was before the tests"
    ;;
  *)
    echo "usage: $0 snapshot|compare FILE" >&2
    exit 2
    ;;
esac
