#!/usr/bin/env bash
# Checks the build in ./build as an installation (scripts/test.sh builds it):
# - cmake --install into a staging prefix puts there exactly the program, its
#   help pages, the desktop entry, the icons and the metainfo, and the
#   manual page names the help pages under that prefix;
# - desktop-file-validate and appstreamcli (pedantic) accept the desktop
#   entry and the metainfo, its releases included;
# - cpack makes the Debian package of the same files, its library
#   dependencies computed, and lintian finds no error and no warning in it
#   (nor the hardening it looks for missing); its changelog, the metainfo's
#   newest release and the package are one version;
# - the package is reproducible: a second copy of the tree, in a folder of
#   another length, built in a folder outside it and deeper than ./build,
#   as a distribution builds it (BUILD_TESTING off, so the program alone,
#   and neither GoogleTest nor Qt's Test module looked for), makes the same
#   package byte for byte;
# - the hardening flags go only where the flags given do not set them:
#   the README's build gets them all, and Debian's own flags with
#   -D_FORTIFY_SOURCE=3 keep that value, with no flag given twice and no
#   warning that one is defined again;
# - the installed program's first start, by a user other than root with a
#   fresh HOME and the prefix read-only to it, on the offscreen platform:
#   "Start" opens the main window without a message (the driver
#   tests/support/firststart, loaded with LD_PRELOAD, presses it and looks),
#   the help page comes from the prefix, the user's files appear in that
#   HOME's data location in folders of mode 0700, and nothing under the
#   prefix changes.
# Runs as root (it makes that user with useradd when missing). Builds the
# second copy in JOBS parallel jobs (-j JOBS or CORVESSA_JOBS; every core by
# default).
# Usage: scripts/install-check.sh [-j JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
read_jobs "$@"
shift $((OPTIND - 1))
user=corvessa-check
id="org.corvessa.Corvessa"
began=$(date +%s%N)

if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/install-check.sh runs as root: it starts the program as another user" >&2
  exit 1
fi

# Under /tmp, whatever TMPDIR says: the other user reaches the prefix and the
# driver through this folder.
scratch=$(mktemp -d /tmp/corvessa-install.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
prefix=$scratch/prefix
cmake --build build --target corvessa corvessa_docs corvessa_firststart >/dev/null
cmake --install build --prefix "$prefix" >/dev/null

# Exactly these files, and the help pages as the source has them.
expected=$( {
  echo bin/corvessa
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  echo share/man/man1/corvessa.1.gz
  echo share/doc/corvessa/copyright
  echo share/doc/corvessa/changelog.gz
  echo "share/icons/hicolor/scalable/apps/$id.svg"
  for size in 16 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
  (cd help && find . -type f | sed 's|^\./|share/help/C/corvessa/|')
} | sort)
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
if [ "$installed" != "$expected" ]; then
  echo "install: the staging prefix does not hold exactly the installed files:" >&2
  diff <(echo "$expected") <(echo "$installed") >&2 || true
  exit 1
fi
# The manual page names the help pages where this prefix has them, spelt as
# roff spells a path.
helpDir=$(echo "$prefix/share/help/C/corvessa/" | sed 's/-/\\-/g')
if ! zcat "$prefix/share/man/man1/corvessa.1.gz" | grep -qxF ".I $helpDir"; then
  echo "install: the manual page does not name the help pages in $prefix:" >&2
  zcat "$prefix/share/man/man1/corvessa.1.gz" | grep -n "help/" >&2 || true
  exit 1
fi
desktop-file-validate "$prefix/share/applications/$id.desktop"
# Pedantic: the one remark left is the capitals of the desktop id, which
# the desktop entry's file name, the windows and the users' menus share.
appstream=$(appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) || {
  echo "$appstream" >&2; exit 1; }
remarks=$(echo "$appstream" | grep -E '^[EWIP]: ' | grep -v 'cid-contains-uppercase-letter' || true)
if [ -n "$remarks" ]; then
  echo "appstream: the metainfo has remarks:" >&2
  echo "$appstream" >&2
  exit 1
fi

# The package: its name, the same files under /usr, the libraries it needs.
rm -f build/corvessa_*.deb
(cd build && cpack -G DEB >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log" >&2; exit 1; }
deb=$(echo build/corvessa_*.deb)
version=$(dpkg-deb -f "$deb" Version)
if [ "$deb" != "build/corvessa_${version}_$(dpkg --print-architecture).deb" ]; then
  echo "package: unexpected file name $deb" >&2
  exit 1
fi
# Each line: mode, owner, size, date, time, then the name, which may hold blanks.
packaged=$(dpkg-deb -c "$deb" | grep -v '^d' | sed -E 's/^([^ ]+ +){5}//; s|^\./usr/||' | sort)
if [ "$packaged" != "$expected" ]; then
  echo "package: $deb does not hold the installed files under /usr:" >&2
  diff <(echo "$expected") <(echo "$packaged") >&2 || true
  exit 1
fi
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
  *libqt6widgets6*) ;;
  *) echo "package: Depends lacks the Qt libraries: $depends" >&2; exit 1 ;;
esac
recommends=$(dpkg-deb -f "$deb" Recommends)
case "$recommends" in
  *xdg-utils*) ;;
  *) echo "package: Recommends lacks xdg-utils, which opens the pages: $recommends" >&2; exit 1 ;;
esac
suggests=$(dpkg-deb -f "$deb" Suggests)
case "$suggests" in
  *qt6-wayland*) ;;
  *) echo "package: Suggests lacks qt6-wayland, the toolkit's Wayland plugin: $suggests" >&2; exit 1 ;;
esac
# One version in the package, its changelog and the metainfo's newest release.
mkdir "$scratch/unpacked"
dpkg-deb -x "$deb" "$scratch/unpacked"
changelogVersion=$(zcat "$scratch/unpacked/usr/share/doc/corvessa/changelog.gz" | sed -nE '1s/^corvessa \(([^)]*)\).*/\1/p')
releaseVersion=$(grep -m1 -oE '<release version="[^"]*"' "$scratch/unpacked/usr/share/metainfo/$id.metainfo.xml" | cut -d'"' -f2)
if [ "$changelogVersion" != "$version" ] || [ "$releaseVersion" != "$version" ]; then
  echo "package: version $version, changelog $changelogVersion, metainfo release $releaseVersion" >&2
  exit 1
fi
# No error and no warning; of the informational tags, none for hardening
# that the build left out. What stays is said in the summary.
lintian --display-info "$deb" >"$scratch/lintian.log" 2>&1 || { cat "$scratch/lintian.log" >&2; exit 1; }
if grep -E '^[EW]: |^I: [^ ]+ hardening-' "$scratch/lintian.log" >&2; then
  echo "package: lintian finds the above in $deb" >&2
  exit 1
fi
lintianInfo=$({ grep -E '^I: ' "$scratch/lintian.log" || true; } | awk '{print $3}' | sort | uniq -c | awk '{printf "%s%s x%s", sep, $2, $1; sep=", "}')
if ! zcat "$scratch/unpacked/usr/share/man/man1/corvessa.1.gz" | grep -qxF '.I /usr/share/help/C/corvessa/'; then
  echo "package: the manual page does not name the help pages in /usr/share/help/C/corvessa/" >&2
  exit 1
fi

# A second copy of the tree (its files as git knows them, new ones too), in
# a folder whose path is of another length than this one's, configured as
# ./build is but with the tests off, the way a distribution builds it, and
# in a build folder beside the copy, one level deeper than ./build: no path
# from the build folder to the sources may reach the program.
copy=$scratch/second-copy-of-the-source-tree
copyBuild=$scratch/beside/release
mkdir "$copy"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
    done | tar --null -T - -cf - | tar -xf - -C "$copy"
else
  tar --exclude='./build*' -cf - . | tar -xf - -C "$copy"
fi
cached() { sed -n "s/^$1:[A-Z]*=//p" build/CMakeCache.txt; }
cmake -S "$copy" -B "$copyBuild" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" \
  -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)" -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(cached CMAKE_EXE_LINKER_FLAGS)" -DCORVESSA_HARDENING="$(cached CORVESSA_HARDENING)" \
  >"$scratch/copy.log" 2>&1 || { cat "$scratch/copy.log" >&2; exit 1; }
looked=$(grep -iE '^(GTest|GTEST|Qt6Test)[A-Z_]*:' "$copyBuild/CMakeCache.txt" || true)
if [ -n "$looked" ]; then
  echo "package: with BUILD_TESTING off the build still looks for the tests' libraries:" >&2
  echo "$looked" >&2
  exit 1
fi
cmake --build "$copyBuild" --parallel "$jobs" >"$scratch/copy.log" 2>&1 || { cat "$scratch/copy.log" >&2; exit 1; }
if [ -e "$copyBuild/tests" ] || [ -e "$copyBuild/devtools/chartdump/corvessa-chart" ]; then
  echo "package: with BUILD_TESTING off the build made more than the program" >&2
  exit 1
fi
(cd "$copyBuild" && cpack -G DEB >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log" >&2; exit 1; }
secondDeb=$(echo "$copyBuild"/corvessa_*.deb)
if ! cmp -s "$deb" "$secondDeb"; then
  echo "package: not reproducible: $deb and the one built in $copyBuild differ:" >&2
  sha256sum "$deb" "$secondDeb" >&2
  diff <(dpkg-deb -I "$deb" md5sums 2>/dev/null; dpkg-deb -c "$deb") \
       <(dpkg-deb -I "$secondDeb" md5sums 2>/dev/null; dpkg-deb -c "$secondDeb") >&2 || true
  exit 1
fi
debSum=$(sha256sum "$deb" | cut -c1-16)

# The hardening flags: ./build's compile and link lines (the README's
# build, unless it was configured with flags) hold each once; the copy,
# configured again with Debian's flags and -D_FORTIFY_SOURCE=3, keeps that
# value and gives no flag twice, and its compiler does not warn.
lineOf() {  # build folder, pattern: the words of that command of the program's build, one a line
  ninja -C "$1" -t commands corvessa | grep -E -- "$2" | tr ' ' '\n'
}
count() { grep -cxE -- "$1" <<<"$2" || true; }
# Each flag once in the compile line of the command-line code or the
# program's link line of a build folder, and one _FORTIFY_SOURCE only.
onceEach() {  # build folder, whose build, compile flags
  local folder=$1 whose=$2 flag words
  for flag in $3 -Wl,-z,relro -Wl,-z,now; do
    case $flag in
      -Wl,*) words=$(lineOf "$folder" '-o src/corvessa( |$)') ;;
      *) words=$(lineOf "$folder" ' -c [^ ]*/src/app/commandline\.cpp') ;;
    esac
    if [ "$(count "$flag" "$words")" != 1 ] || [ "$(count '-[DU]_FORTIFY_SOURCE.*' "$words")" -gt 1 ]; then
      echo "hardening: $whose gives $flag $(count "$flag" "$words") times, and:" >&2
      grep -E -- '_FORTIFY_SOURCE' <<<"$words" >&2
      exit 1
    fi
  done
}
if [ -z "$(cached CMAKE_CXX_FLAGS)$(cached CMAKE_EXE_LINKER_FLAGS)" ] && [ "$(cached CORVESSA_HARDENING)" != OFF ]; then
  onceEach build "the README's build" "-D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security"
fi
debianCxxflags="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS) -D_FORTIFY_SOURCE=3"
debianLdflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)
cmake "$copyBuild" -DCMAKE_CXX_FLAGS="$debianCxxflags" -DCMAKE_EXE_LINKER_FLAGS="$debianLdflags" \
  >"$scratch/copy.log" 2>&1 || { cat "$scratch/copy.log" >&2; exit 1; }
onceEach "$copyBuild" "a build with Debian's flags" "-D_FORTIFY_SOURCE=3 -fstack-protector-strong -Wformat -Werror=format-security"
# Its compiler and flags on a one-line file: no warning (such as a macro
# defined again), and the value the flags give.
command=$(ninja -C "$copyBuild" -t commands corvessa | grep -E -- ' -c [^ ]*/src/app/commandline\.cpp' | sed -E 's/ -MD -MT [^ ]+ -MF [^ ]+//; s/ -o .*//')
warnings=$(cd "$copyBuild" && echo 'int corvessa;' | eval "$command -fsyntax-only -x c++ -" 2>&1)
defines=$(cd "$copyBuild" && eval "$command -dM -E -x c++ /dev/null")
if [ -n "$warnings" ] || ! grep -qx '#define _FORTIFY_SOURCE 3' <<<"$defines"; then
  echo "hardening: with Debian's flags the compiler warns, or _FORTIFY_SOURCE is not 3:" >&2
  echo "$warnings" >&2
  grep _FORTIFY_SOURCE <<<"$defines" >&2
  exit 1
fi

# The first start from the read-only prefix.
id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
home=$scratch/home runtime=$scratch/runtime
mkdir "$home" "$runtime"
chown "$user:" "$home" "$runtime"
chmod 700 "$runtime"
cp build/tests/libcorvessa_firststart.so "$scratch/"
chmod -R a-w "$prefix"
if runuser -u "$user" -- test -w "$prefix/bin"; then
  echo "first start: the prefix is writable to $user" >&2
  exit 1
fi
touch "$scratch/before"
status=0
runuser -u "$user" -- env -i HOME="$home" XDG_RUNTIME_DIR="$runtime" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
  LD_PRELOAD="$scratch/libcorvessa_firststart.so" timeout 60 "$prefix/bin/corvessa" \
  >"$scratch/out" 2>"$scratch/err" || status=$?
if [ "$status" -ne 0 ]; then
  echo "first start: the installed program ended with status $status:" >&2
  cat "$scratch/out" "$scratch/err" >&2
  exit 1
fi
grep -qx "help page: $prefix/share/help/C/corvessa/Quillaro.htm" "$scratch/out" || {
  echo "first start: the help page was not the installed one:" >&2; cat "$scratch/out" >&2; exit 1; }
files=$home/.local/share/corvessa
if [ ! -f "$files/data/Pick3.txt" ] || ! printf '"Pick3.txt"\r\n' | cmp -s - "$files/Varnel3/shujuwenjian.ini"; then
  echo "first start: the user's files are not in $files:" >&2
  (cd "$home" && find . >&2)
  exit 1
fi
# Every folder the start made in the fresh HOME is the user's alone.
open=$(cd "$home" && find .local -type d ! -perm 700)
if [ -n "$open" ]; then
  echo "first start: folders made for the user's files that others may read: $open" >&2
  exit 1
fi
changed=$(find "$prefix" -newer "$scratch/before")
if [ -n "$changed" ]; then
  echo "first start: the program wrote under its prefix: $changed" >&2
  exit 1
fi
echo "install check: $(echo "$installed" | wc -l) files installed, $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB," \
  "sha256 $debSum..., the same from a second copy built outside its tree), lintian informational tags: ${lintianInfo:-none}," \
  "first start as $user passed ($(( ($(date +%s%N) - began) / 1000000 )) ms)"
