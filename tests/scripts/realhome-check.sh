#!/usr/bin/env bash
# The check of the home of whoever runs the tests (tests/support/home/
# realhome.sh), in a throwaway home laid out as a desktop's: what other
# programs write there while the tests run passes, and so does what the
# tests write in the source and build folders; anything that Qt or Corvessa
# writes in the home, at any depth, fails, named, and the failure says how
# to tell a test's write from another program's.
# Usage: tests/scripts/realhome-check.sh SOURCE_DIR
set -euo pipefail
script=$1/tests/support/home/realhome.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home=$scratch/home
fail() { echo -e "FAIL: $*" >&2; exit 1; }

# A user's files, other programs' settings and caches, an installed
# Corvessa's files, and the checkout the tests run from, with another beside it.
make_home() {
  rm -rf "$home" "$scratch/elsewhere"
  mkdir -p "$home"/{.config/otherprogram,.cache/fontconfig,.local/share/corvessa/{Varnel3,data},projects/notes} \
           "$home"/src/{corvessa/build/src,old/corvessa} "$scratch/elsewhere/corvessa/data"
  for file in .config/otherprogram/settings.conf .local/share/recently-used.xbel .xsession-errors \
              .local/share/corvessa/Varnel3/shujuwenjian.ini .local/share/corvessa/data/Pick3.txt \
              projects/notes/todo.txt src/corvessa/README.md src/old/corvessa/README.md; do
    echo before > "$home/$file"
  done
}

# The check as the suite runs it: the source and build folders given.
realhome() {
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CACHE_HOME HOME="$home" "${xdg[@]}" \
    bash "$script" "$@" "$home/src/corvessa" "$home/src/corvessa/build"
}

# What a failure says last.
again="Run the tests again to tell which: a change that comes back is a test's, one that does not was"
again+=" a program of yours."

# A case: what is done in the home between the snapshot and the compare (a
# command run in the home), and what the compare says: "passes", or the line
# that names what changed. Then the XDG variables set, if any.
check() {
  local what=$1 doing=$2 expected=$3 said
  xdg=("${@:4}")
  make_home
  realhome snapshot "$scratch/before" || fail "$what: the snapshot failed"
  (cd "$home" && eval "$doing")
  if realhome compare "$scratch/before" >"$scratch/said" 2>&1; then
    said=passes
  else
    said=$(cat "$scratch/said")
  fi
  if [ "$expected" = passes ]; then
    [ "$said" = passes ] || fail "$what: the check failed:\n$said"
  else
    [ "$said" != passes ] || fail "$what: the check passed"
    grep -qxF "  $expected" "$scratch/said" || fail "$what: the check did not say \"$expected\":\n$said"
    # Both a test and a program of the user's may have made the change:
    # only a second run tells which.
    grep -qF "$again" "$scratch/said" || fail "$what: the check did not say \"$again\":\n$said"
  fi
}

# Other programs meanwhile, and the user.
check "a browser's cache" "mkdir -p .cache/otherbrowser/Cache && echo x > .cache/otherbrowser/Cache/data_1" passes
check "the session's errors" "echo x >> .xsession-errors" passes
check "the desktop's recent files" "echo x >> .local/share/recently-used.xbel" passes
check "another program's settings" "echo x >> .config/otherprogram/settings.conf; rm .config/otherprogram/settings.conf" passes
check "fontconfig's cache" "echo x > .cache/fontconfig/abc-le64.cache-8" passes
check "a user's file at depth" "echo x >> projects/notes/todo.txt" passes
check "an editor's numbered backup" "echo x > projects/notes/todo.txt.~1234~" passes
check "another checkout of Corvessa" "echo x >> src/old/corvessa/README.md" passes
check "a cache outside the home" "mkdir -p ../elsewhere/otherbrowser && echo x > ../elsewhere/otherbrowser/data" \
      passes XDG_CACHE_HOME="$scratch/elsewhere"
# The tests in their source and build folders, where fresh homes lie.
check "a test's fresh home in the build folder" \
      "mkdir -p src/corvessa/build/tests/homes/home.x/.config && echo x > src/corvessa/build/tests/homes/home.x/.config/QtProject.conf" \
      passes
check "the build folder's program folder" "mkdir src/corvessa/build/src/Varnel3" passes

# Qt and Corvessa in the home.
check "Qt's file dialog history" "echo x > .config/QtProject.conf" "made:    $home/.config/QtProject.conf"
check "Qt's file dialog history elsewhere" "mkdir -p cfg && echo x > cfg/QtProject.conf" "made:    $home/cfg/QtProject.conf" \
      XDG_CONFIG_HOME="$home/cfg"
check "an installed Corvessa's settings" "echo x >> .local/share/corvessa/Varnel3/shujuwenjian.ini" \
      "changed: $home/.local/share/corvessa/Varnel3/shujuwenjian.ini"
check "an installed Corvessa's lottery removed" "rm .local/share/corvessa/data/Pick3.txt" \
      "removed: $home/.local/share/corvessa/data/Pick3.txt"
check "an installed Corvessa's lottery elsewhere" "echo x > ../elsewhere/corvessa/data/NY.txt" \
      "made:    $scratch/elsewhere/corvessa/data/NY.txt" XDG_DATA_HOME="$scratch/elsewhere"
check "Qt's cache of a test program" \
      "mkdir -p .cache/corvessa_gui_tests/qmlcache && echo x > .cache/corvessa_gui_tests/qmlcache/a.qmlc" \
      "made:    $home/.cache/corvessa_gui_tests/qmlcache/a.qmlc"
check "a program folder at depth" "mkdir -p projects/lotteries/Varnel3 && echo x > projects/lotteries/Varnel3/shujuwenjian.ini" \
      "made:    $home/projects/lotteries/Varnel3/shujuwenjian.ini"
check "a save's lock at depth" "echo x > projects/notes/NY.txt..lock" "made:    $home/projects/notes/NY.txt..lock"
check "a save's temporary file at depth" "echo x > projects/notes/NY.txt.~a1B2c" \
      "made:    $home/projects/notes/NY.txt.~a1B2c"
echo "the home check passes other programs' writes and fails on those of Qt and Corvessa"
