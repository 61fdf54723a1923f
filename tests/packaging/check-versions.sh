#!/usr/bin/env bash
# Both programs print the version of project() in the top CMakeLists, and the
# window program answers --version and --help on a terminal with no display.
#   check-versions.sh VERSION CONJUGATE-TOOL [WINDOW-PROGRAM]
set -euo pipefail
usage="usage: check-versions.sh VERSION CONJUGATE-TOOL [WINDOW-PROGRAM]"
version=${1:?$usage}
conjugate=${2:?$usage}
program=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# Runs a command with no display of any kind; its output in $work/out and
# $work/err, its status in $status.
without_display() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$work/out" 2>"$work/err" || status=$?
}

without_display "$conjugate" --version
[ "$status" -eq 0 ] || fail "quelvora-conjugate --version exited with $status"
[ "$(cat "$work/out")" = "quelvora-conjugate $version" ] ||
  fail "quelvora-conjugate --version printed \"$(cat "$work/out")\", not the version $version"

if [ -n "$program" ]; then
  for option in --version -v; do
    without_display "$program" "$option"
    [ "$status" -eq 0 ] || fail "quelvora $option without a display exited with $status: $(cat "$work/err")"
    [ "$(cat "$work/out")" = "Quelvora $version" ] ||
      fail "quelvora $option printed \"$(cat "$work/out")\", not the version $version"
    [ ! -s "$work/err" ] || fail "quelvora $option wrote to standard error: $(cat "$work/err")"
  done
  for option in --help -h; do
    without_display "$program" "$option"
    [ "$status" -eq 0 ] || fail "quelvora $option without a display exited with $status: $(cat "$work/err")"
    grep -q -- '--version' "$work/out" || fail "quelvora $option does not mention --version"
    [ ! -s "$work/err" ] || fail "quelvora $option wrote to standard error: $(cat "$work/err")"
  done
  # Anything else still needs the display, and says so.
  without_display "$program"
  [ "$status" -eq 1 ] || fail "quelvora without a display exited with $status"
  grep -q 'graphical display' "$work/err" || fail "quelvora without a display said: $(cat "$work/err")"
fi

[ "$failed" -eq 0 ] || exit 1
echo "both programs are version $version"
