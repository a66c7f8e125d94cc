#!/usr/bin/env bash
# The home of whoever runs the tests, before and after them. Every test runs
# in a home of its own (freshhome.sh), so nothing that the suite's programs
# or Qt write in a home may change in this one: `snapshot FILE` writes down
# its state, `compare FILE` fails naming each path made, changed or removed
# since, and says that a second run tells a test's change from another
# program's. The rest of the home is the user's, and other programs write it
# while the tests run (a browser's cache, ~/.xsession-errors, the desktop's
# recently-used.xbel): it is never looked at.
# What is watched, each with everything below it:
#  - at any depth of the home and of the XDG folders, what only Qt and
#    Corvessa write: QtProject.conf (the file dialog's history), a program
#    folder's Varnel3 and shujuwenjian.ini, and a save's lock and temporary
#    files (NAME.txt..lock, NAME.txt.~abcde);
#  - in the configuration, data, state and cache folders, where the XDG
#    variables put them and by default in the home, every entry named after
#    the program or a program of the suite (corvessa, corvessa_gui_tests...):
#    an installed Corvessa's files, and where Qt keeps an application's
#    settings and caches (qmlcache, shader caches).
# Left alone: fontconfig's and Mesa's caches, which every program on the
# desktop writes, the folder QtProject (Qt Creator's settings), and the
# FOLDERs given (the source and build folders, in which the tests write by
# design).
# Usage: tests/support/home/realhome.sh snapshot|compare FILE [FOLDER...]
set -euo pipefail
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
home=$(realpath -m "$home")
mode=${1:-}
file=${2:-}
skipped=()
for folder in "${@:3}"; do
  skipped+=("$(realpath -m "$folder")")
done

# The configuration, data, state and cache folders: where the XDG variables
# put them (a relative one counts for nothing, as the XDG rules say), and
# their defaults in the home.
xdg_folders() {
  local folder
  for folder in "${XDG_CONFIG_HOME:-}" "${XDG_DATA_HOME:-}" "${XDG_STATE_HOME:-}" "${XDG_CACHE_HOME:-}"; do
    case $folder in /*) realpath -m "$folder" ;; esac
  done
  for folder in .config .local/share .local/state .cache; do
    realpath -m "$home/$folder"
  done
}

# A path as find's -path takes it: its wildcard characters taken as they are.
literal() { printf '%s' "$1" | sed 's/[][*?\\]/\\&/g'; }

# The watched entries, each once, separated by NUL.
watched() {
  local prune=(-false) folder roots=("$home")
  for folder in "${skipped[@]}"; do
    prune+=(-o -path "$(literal "$folder")")
  done
  while IFS= read -r folder; do
    case $folder in "$home" | "$home"/*) ;; *) [ -d "$folder" ] && roots+=("$folder") ;; esac
  done < <(xdg_folders | sort -u)
  local temporary='*.txt.~[[:alnum:]][[:alnum:]][[:alnum:]][[:alnum:]][[:alnum:]]'
  find "${roots[@]}" \( "${prune[@]}" \) -prune -o \
    \( -name QtProject.conf -o -name Varnel3 -o -name shujuwenjian.ini \
       -o -iname '*.txt..lock' -o -iname "$temporary" \) -print0 2>/dev/null || true
  while IFS= read -r folder; do
    if [ -d "$folder" ]; then
      find "$folder" -mindepth 1 -maxdepth 1 -iname 'corvessa*' -print0 2>/dev/null || true
    fi
  done < <(xdg_folders | sort -u)
}

# One line per path: its type, then a file's size and modification time,
# then the path. A folder's own time changes with what is in it, which its
# lines show.
state() {
  local entry
  watched | sort -zu | while IFS= read -r -d '' entry; do
    find "$entry" \( -type d -printf 'd - - %p\n' -o -printf '%y %s %T@ %p\n' \) 2>/dev/null || true
  done
}

case "$mode" in
  snapshot)
    state | sort -u -k4 > "$file"
    ;;
  compare)
    if [ ! -f "$file" ]; then
      echo "FAIL: no snapshot of $home was taken before the tests ($file)" >&2
      exit 1
    fi
    changes=$(state | sort -u -k4 | awk '
      { path = $0; sub(/^[^ ]* [^ ]* [^ ]* /, "", path); what = $1 " " $2 " " $3 }
      FILENAME != "-" { before[path] = what; next }
      !(path in before) { print "  made:    " path; next }
      before[path] != what { print "  changed: " path }
      { delete before[path] }
      END { for (path in before) print "  removed: " path }' "$file" - | sort -k2)
    if [ -n "$changes" ]; then
      echo "FAIL: what Qt and Corvessa write in $home changed while the tests ran (a test that reached it, or" \
           "a Corvessa or a Qt program's file dialog of yours used meanwhile):" >&2
      echo "$changes" >&2
      echo "Run the tests again to tell which: a change that comes back is a test's, one that does not was" \
           "a program of yours." >&2
      exit 1
    fi
    echo "What Qt and Corvessa write in $home is as it was before the tests"
    ;;
  *)
    echo "usage: $0 snapshot|compare FILE [FOLDER...]" >&2
    exit 2
    ;;
esac
