#!/usr/bin/env bash
# The build installed into a staging directory (DESTDIR) answers "nocturo sky" from the data
# it was installed with, by its own location, with the checkout out of reach:
#  - the checkout and the build tree are covered by empty file systems in a mount namespace
#    of our own (and the run has a network namespace with no network), where the kernel lets
#    an unprivileged user make them;
#  - whether or not it does, the same run with the staged year file taken away must fail
#    although the checkout still has that file, so the answer came from the staged folder;
#  - the staged prefix moved elsewhere still answers: nothing points back at the build.
# Usage: staged_install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd -P)"
source="$(cd "$2" && pwd -P)"
stage="$(mktemp -d "${TMPDIR:-/tmp}/nocturo-stage.XXXXXX")"
trap 'rm -rf "$stage"' EXIT
cd "$stage"

fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr > "$stage/install.log"
prefix="$stage/root/usr"
for f in bin/nocturo bin/nocturo-ephemgen share/nocturo/datafile/loc_2025.csv \
         share/applications/nocturo.desktop share/metainfo/org.nocturo.Nocturo.metainfo.xml \
         share/icons/hicolor/scalable/apps/nocturo.svg share/icons/hicolor/16x16/apps/nocturo.png \
         share/icons/hicolor/256x256/apps/nocturo.png share/man/man1/nocturo.1.gz \
         share/man/man1/nocturo-ephemgen.1.gz share/bash-completion/completions/nocturo \
         share/doc/nocturo/copyright; do
  [ -e "$prefix/$f" ] || fail "the installation lacks $f"
done
# The menu entry starts an installed program with an installed icon; the metadata names it.
desktop="$prefix/share/applications/nocturo.desktop"
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "the menu entry starts $exec_line, which is not installed"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
[ -e "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the menu entry's icon $icon is not installed"
grep -q '<launchable type="desktop-id">nocturo.desktop</launchable>' "$prefix/share/metainfo/"*.metainfo.xml ||
  fail "the AppStream metadata does not name the menu entry"
[ "$(find "$prefix/share/nocturo/datafile" -name 'loc_*.csv' | wc -l)" -eq \
  "$(find "$source/data/datafile" -name 'loc_*.csv' | wc -l)" ] || fail "not every coefficient file is installed"

sky=(sky --json --lat 48.85 --lon 2.35 --at 2025-10-07T01:00:00Z --zisa 7200)
# No configuration of the user's, no NOCTURO_* variable: the default data-server URL decides.
mkdir -p "$stage/home"
clean_env=(env -i PATH=/usr/bin:/bin HOME="$stage/home" XDG_CONFIG_HOME="$stage/home/config"
           XDG_STATE_HOME="$stage/home/state" ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}")

hide=()
mkdir "$stage/probe"
if unshare --user --map-root-user --mount --net sh -c 'mount -t tmpfs tmpfs "$1"' probe "$stage/probe" 2> /dev/null; then
  hide=(unshare --user --map-root-user --mount --net)
else
  echo "note: no unprivileged namespaces here; the checkout stays reachable, the missing-file run decides" >&2
fi

# Runs PROGRAM with the sky arguments and DATA_DIR, the checkout hidden where that is possible.
run_hidden() {
  local program="$1" data="$2"
  if [ ${#hide[@]} -gt 0 ]; then
    "${clean_env[@]}" "${hide[@]}" sh -c '
      src="$1"; bld="$2"; shift 2
      mount -t tmpfs tmpfs "$bld" 2> /dev/null  # a build tree inside the checkout is covered below
      mount -t tmpfs tmpfs "$src" || exit 98
      [ ! -e "$src/data/datafile" ] || { echo "the checkout is still reachable" >&2; exit 99; }
      exec "$@"' hidden "$source" "$build" "$program" "${sky[@]}" --data-dir "$data"
  else
    "${clean_env[@]}" "$program" "${sky[@]}" --data-dir "$data"
  fi
}

expected="$("${clean_env[@]}" "$build/apps/nocturo" "${sky[@]}" --data-dir "$stage/build-tree-data")"
[[ "$expected" == *'"ready":true'* ]] || fail "the build tree's program did not answer: $expected"

set +e
staged="$(run_hidden "$prefix/bin/nocturo" "$stage/data1")"; code=$?
set -e
[ $code -eq 0 ] || fail "the staged program exited with $code: $staged"
[ "$staged" = "$expected" ] || fail "the staged program answered otherwise:
$staged
the build tree's:
$expected"

# The staged year file gone, the checkout's still there: the staged program must miss it.
mv "$prefix/share/nocturo/datafile/loc_2025.csv" "$stage/loc_2025.csv"
set +e
missing="$("${clean_env[@]}" "$prefix/bin/nocturo" "${sky[@]}" --data-dir "$stage/data2")"; code=$?
set -e
[ $code -eq 1 ] && [[ "$missing" == *'"ready":false'* ]] ||
  fail "without its staged year file the program still answered (exit $code): $missing"
mv "$stage/loc_2025.csv" "$prefix/share/nocturo/datafile/loc_2025.csv"

# The whole prefix moved: it reads the data beside it, wherever that is.
mv "$stage/root" "$stage/moved"
set +e
moved="$(run_hidden "$stage/moved/usr/bin/nocturo" "$stage/data3")"; code=$?
set -e
[ $code -eq 0 ] && [ "$moved" = "$expected" ] || fail "the moved prefix answered otherwise (exit $code): $moved"
echo "staged install answers from its own data${hide:+ with the checkout hidden}"
