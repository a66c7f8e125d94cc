#!/usr/bin/env bash
# Writes every golden file of tests/fixtures again from a build's chart
# dumper, exactly as the golden test (tests/core/test_chartgoldens.cpp)
# compares them: for each draw file tests/fixtures/draws/NAME.txt, the dump
# with colours of every registered tool into tests/fixtures/charts/NAME/, or,
# where the draw file is kept as digests (tests/fixtures/charts/NAME.sha256),
# one "SHA-256  WINDOW" line per tool, in the order the file had, new tools at
# its end; and each tool's design after its load on cases.txt into
# tests/fixtures/designs/. The tools with an input box are kept after their
# enquiries too, the same way in tests/fixtures/enquiries/ (charts/ and
# designs/, files named WINDOW.ENQUIRY): enquiries/inputs.txt, written by
# hand, names each such tool's enquiries and what each types into the input
# box before pressing the enquiry button. Files of tools that are no longer
# registered go, and of enquiries no longer named.
#
# Then it says which tools now show something else than their goldens did:
# for each, the draw files whose dump changed and how many cells differ, and
# the lines of its design that differ, after which enquiry if after one. A
# history kept as digests has no old dump to compare with: give the dumper
# from before the change with --before (a build of the branch's base) and
# its cells are counted too; without it the tool and the history are named.
#
# For an intended change of what tools show, never to make a failing test
# pass unread: run it, read its report, then `git diff tests/fixtures` line
# by line before committing. On an unchanged build it changes nothing.
# Usage: devtools/chartdump/goldens.sh [--before OLD_CHART] [--fixtures DIR] CORVESSA_CHART
# (--fixtures: another copy of tests/fixtures to write, as the script's test does)
set -euo pipefail
before="" fixtures="$(dirname "$0")/../../tests/fixtures"
while [ $# -gt 1 ]; do
  case "$1" in
    --before) before=$(realpath "$2"); shift 2 ;;
    --fixtures) fixtures=$2; shift 2 ;;
    *) break ;;
  esac
done
if [ $# -ne 1 ]; then
  echo "usage: $0 [--before OLD_CHART] [--fixtures DIR] CORVESSA_CHART" >&2
  exit 2
fi
chart=$(realpath "$1")
fixtures=$(realpath "$fixtures")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The dumper's output for these arguments, or its message and a stop.
dump_with() {
  local dumper=$1
  shift
  if ! "$dumper" "$@" 2>"$scratch/stderr"; then
    echo "goldens.sh: $(basename "$dumper") $* failed:" >&2
    cat "$scratch/stderr" >&2
    exit 1
  fi
}
dump() { dump_with "$chart" "$@"; }

# The files of a folder that name none of the keys in a file.
remove_unregistered() {
  local folder=$1 keys=$2 kept
  for kept in "$folder"/*.txt; do
    [ -e "$kept" ] || continue
    grep -qxF "$(basename "$kept" .txt)" "$keys" || { rm "$kept"; echo "removed ${kept#"$fixtures"/}"; }
  done
}

# How many cells (tab-separated fields of the dump's lines) differ between
# two dumps; a cell that only one of them has counts too. With a third
# argument "lines", how many lines differ.
count_cells() {
  local separator='\t'
  [ "${3:-}" = lines ] && separator='\n'
  awk -F"$separator" -v old="$1" '
    BEGIN { while ((getline line < old) > 0) { rows++; n[rows] = split(line, cells, FS)
                                               for (i = 1; i <= n[rows]; i++) a[rows, i] = cells[i] } }
    { m = NF > n[FNR] ? NF : n[FNR]
      for (i = 1; i <= m; i++) if (i > NF || i > n[FNR] || a[FNR, i] != $i) changed++ }
    END { for (r = FNR + 1; r <= rows; r++) changed += n[r]; print changed + 0 }' "$2"
}

# What changed for a tool, one part after another: "short: 2 cells".
declare -A changes=()
note() {
  local tool=$1 part=$2
  changes[$tool]="${changes[$tool]:+${changes[$tool]}, }$part"
}
counted() { [ "$2" = 1 ] && echo "$1: 1 $3" || echo "$1: $2 $3s"; }

# Compares a golden as it was with the one just written: cells of a dump,
# lines of a design.
compare_kept() {
  local tool=$1 what=$2 old=$3 new=$4
  if [ ! -e "$old" ]; then
    note "$tool" "$what: new"
  elif ! cmp -s "$old" "$new"; then
    if [ "$what" = design ]; then
      note "$tool" "$(counted "$what" "$(count_cells "$old" "$new" lines)" line)"
    else
      note "$tool" "$(counted "$what" "$(count_cells "$old" "$new")" cell)"
    fi
  fi
}

# A golden of an ITEMS line (see write_set): key, tool and the dumper's
# --input arguments in inputs.
read_item() {
  local -a fields
  local text
  IFS=$'\t' read -r -a fields <<< "$1"
  key=${fields[0]} tool=${fields[1]} inputs=()
  for text in "${fields[@]:2}"; do inputs+=(--input "$text"); done
}
# What of the golden read last changed: "short", or "short after numbers".
after() { [ "$key" = "$tool" ] && echo "$1" || echo "$1 after ${key#"$tool".}"; }

# Writes one set of goldens into ROOT/charts and ROOT/designs. Each line of
# ITEMS is a golden: its files' name, its tool, then the texts typed into
# the tool's input box before each press of its enquiry button, separated by
# tabs.
write_set() {
  local root=$1 items=$2 draws name digests item kept digest key tool
  local -a inputs
  cut -f1 "$items" > "$scratch/keys"
  mkdir -p "$root/charts" "$root/designs"
  rm -rf "$scratch/old"
  mkdir "$scratch/old"
  cp -R "$root/charts" "$root/designs" "$scratch/old/"
  for draws in "$fixtures"/draws/*.txt; do
    name=$(basename "$draws" .txt)
    digests="$root/charts/$name.sha256"
    if [ -f "$fixtures/charts/$name.sha256" ]; then
      [ -f "$digests" ] || : > "$digests"
      # The goldens in the file's order, then the ones it lacks.
      awk -F'\t' 'FILENAME == ARGV[1] { split($0, f, "  "); order[++n] = f[2]; next }
                  { line[$1] = $0; keys[++m] = $1 }
                  END { for (i = 1; i <= n; i++) if (order[i] in line) { print line[order[i]]; put[order[i]] = 1 }
                        for (i = 1; i <= m; i++) if (!(keys[i] in put)) print line[keys[i]] }' \
        "$digests" "$items" > "$scratch/order"
      while IFS= read -r item; do
        read_item "$item"
        dump --colors "${inputs[@]}" "$tool" "$draws" > "$scratch/dump"
        digest=$(sha256sum < "$scratch/dump" | cut -d' ' -f1)
        printf '%s  %s\n' "$digest" "$key"
        kept=$(awk -v key="$key" '$2 == key { print $1 }' "$digests")
        if [ -z "$kept" ]; then
          note "$tool" "$(after "$name"): new"
        elif [ "$kept" != "$digest" ]; then
          if [ -n "$before" ]; then
            dump_with "$before" --colors "${inputs[@]}" "$tool" "$draws" > "$scratch/before"
            note "$tool" "$(counted "$(after "$name")" "$(count_cells "$scratch/before" "$scratch/dump")" cell)"
          else
            note "$tool" "$(after "$name"): changed (--before OLD_CHART counts its cells)"
          fi
        fi
      done < "$scratch/order" > "$scratch/digests"
      mv "$scratch/digests" "$digests"
    else
      mkdir -p "$root/charts/$name"
      while IFS= read -r item; do
        read_item "$item"
        dump --colors "${inputs[@]}" "$tool" "$draws" > "$root/charts/$name/$key.txt"
        compare_kept "$tool" "$(after "$name")" "$scratch/old/charts/$name/$key.txt" "$root/charts/$name/$key.txt"
      done < "$items"
      remove_unregistered "$root/charts/$name" "$scratch/keys"
    fi
  done
  while IFS= read -r item; do
    read_item "$item"
    dump --design "${inputs[@]}" "$tool" "$fixtures/draws/cases.txt" > "$root/designs/$key.txt"
    compare_kept "$tool" "$(after design)" "$scratch/old/designs/$key.txt" "$root/designs/$key.txt"
  done < "$items"
  remove_unregistered "$root/designs" "$scratch/keys"
}

dump --list | cut -f1 > "$scratch/tools"
# The tools with an input box: the dumper refuses --input for any other.
while read -r tool; do
  if "$chart" --input "" "$tool" "$fixtures/draws/cases.txt" > /dev/null 2> "$scratch/stderr"; then
    echo "$tool"
  elif ! grep -q "has no input box" "$scratch/stderr"; then
    echo "goldens.sh: $(basename "$chart") --input \"\" $tool failed:" >&2
    cat "$scratch/stderr" >&2
    exit 1
  fi
done < "$scratch/tools" > "$scratch/enquiring"
# Their enquiries as written by hand, checked before anything is written.
inputs_file="$fixtures/enquiries/inputs.txt"
shown=${inputs_file#"$PWD"/}
{ [ -f "$inputs_file" ] && grep -v -e '^#' -e '^$' "$inputs_file" || true; } > "$scratch/inputs"
awk -F'\t' -v file="$shown" '
  NF < 3 || $2 !~ /^[A-Za-z0-9-]+$/ {
    print "goldens.sh: " file ": not a window, a name of letters, figures and -, and a text: " $0 > "/dev/stderr"
    bad = 1 }
  seen[$1 "." $2]++ == 1 { print "goldens.sh: " file " names the enquiry " $1 "." $2 " twice" > "/dev/stderr"; bad = 1 }
  END { exit bad }' "$scratch/inputs" || exit 1
problem=0
while read -r tool; do
  cut -f1 "$scratch/inputs" | grep -qxF "$tool" && continue
  echo "goldens.sh: $tool has an input box but no enquiry in $shown: add its enquiries there" >&2
  problem=1
done < "$scratch/enquiring"
while read -r tool; do
  grep -qxF "$tool" "$scratch/enquiring" && continue
  echo "goldens.sh: $shown names $tool, which is no registered tool with an input box" >&2
  problem=1
done < <(cut -f1 "$scratch/inputs" | sort -u)
[ "$problem" = 0 ] || exit 1

awk '{ print $1 "\t" $1 }' "$scratch/tools" > "$scratch/tool-items"
write_set "$fixtures" "$scratch/tool-items"
awk -F'\t' -v OFS='\t' '{ key = $1 "." $2; $2 = $1; $1 = key; print }' "$scratch/inputs" > "$scratch/enquiry-items"
write_set "$fixtures/enquiries" "$scratch/enquiry-items"

if [ ${#changes[@]} -eq 0 ]; then
  echo "no tool shows anything else than its goldens"
else
  echo "${#changes[@]} of $(wc -l < "$scratch/tools") tools show something else than their goldens:"
  while read -r tool; do
    [ -n "${changes[$tool]:-}" ] && printf '  %s  %s\n' "$tool" "${changes[$tool]}"
  done < "$scratch/tools"
fi
echo "goldens of $(wc -l < "$scratch/tools") tools and $(wc -l < "$scratch/inputs") enquiries written in ${fixtures#"$PWD"/}"
