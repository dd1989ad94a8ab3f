#!/usr/bin/env bash
# The menu entry and the AppStream metadata pass their validators, and the manual pages and
# the bash completion know every flag that the programs' usage texts name, per command.
# Usage: metadata_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
packaging="$2/packaging"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

desktop-file-validate "$packaging/nocturo.desktop" || fail "nocturo.desktop does not validate"
appstreamcli validate --no-net "$packaging/org.nocturo.Nocturo.metainfo.xml" ||
  fail "the AppStream metadata does not validate"

# Each PNG of the icon is of the size its name says (it goes to hicolor/NxN).
for png in "$packaging"/icons/nocturo-*.png; do
  size="${png##*-}"; size="${size%.png}"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$(basename "$png") is not $size x $size"
done

flags_of() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
help="$("$build/apps/nocturo" --help)"
sky_flags="$(sed -n '/usage: nocturo \[sky\]/,/--help | --version/p' <<< "$help" | flags_of)"
window_flags="$(sed -n '/--help | --version/,/usage: nocturo --headless/p' <<< "$help" | grep -v -- '--help |\|usage:' |
  flags_of)"
headless_flags="$(grep 'usage: nocturo --headless' <<< "$help" | flags_of)"
ephemgen_flags="$("$build/apps/nocturo-ephemgen" --help 2>&1 | flags_of || true)"
[ -n "$sky_flags" ] && [ -n "$window_flags" ] && [ -n "$headless_flags" ] && [ -n "$ephemgen_flags" ] ||
  fail "a usage text could not be read"

# Every flag of a usage text described in its manual page's OPTIONS, written as roff writes
# a minus: "\-".
check_page() {
  local page="$1" flags="$2" options
  options="$(sed -n '/^\.SH OPTIONS/,/^\.SH [^O]/p' "$page")"
  for flag in $flags; do
    grep -qF -- "$(sed 's/-/\\-/g' <<< "$flag")" <<< "$options" || fail "$(basename "$page") does not describe $flag"
  done
}
check_page "$packaging/man/nocturo.1" "$sky_flags $window_flags $headless_flags"
check_page "$packaging/man/nocturo-ephemgen.1" "$ephemgen_flags"

# What the completion offers after the words given, for a word starting with "--".
offered() {
  local script="$1"; shift
  bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"; shift
    COMP_WORDS=("$@" --); COMP_CWORD=$(($# )); COMP_LINE="$* --"; COMP_POINT=${#COMP_LINE}
    "$(complete -p "$1" | sed "s/.*-F \([^ ]*\) .*/\1/")"
    printf "%s\n" "${COMPREPLY[@]}"' offered "$script" "$@"
}
check_offered() {
  local what="$1" flags="$2" script="$3"; shift 3
  local got
  got="$(offered "$script" "$@")"
  for flag in $flags; do
    [ "$flag" = --help ] || [ "$flag" = --version ] && [ "$what" != window ] && continue
    grep -qx -- "$flag" <<< "$got" || fail "the completion of $what does not offer $flag"
  done
}
check_offered sky "$sky_flags" "$packaging/completion/nocturo" nocturo sky
check_offered window "$window_flags" "$packaging/completion/nocturo" nocturo
check_offered headless "$headless_flags" "$packaging/completion/nocturo" nocturo --headless --script s.txt
check_offered nocturo-ephemgen "$ephemgen_flags" "$packaging/completion/nocturo-ephemgen" nocturo-ephemgen 2041
# A flag a command refuses is not offered to it.
offered "$packaging/completion/nocturo" nocturo sky | grep -qx -- --window && fail "sky is offered --window"

[ $failures -eq 0 ] || exit 1
echo "menu entry, metadata, manual pages and completion agree with the programs"
