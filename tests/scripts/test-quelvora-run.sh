#!/usr/bin/env bash
# quelvora-run with a stand-in program that records the folder it was started
# in and its arguments: without a data file it opens the data folder's
# lexidata.dat (copied from the bundled one the first time); with one, it
# passes that file on as an absolute path and copies nothing; --help and
# --version go to the program unchanged.
#   test-quelvora-run.sh PATH-TO-quelvora-run
set -euo pipefail
run=$(readlink -f "${1:?usage: test-quelvora-run.sh PATH-TO-quelvora-run}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$work/program" <<'PROGRAM'
#!/bin/sh
{ pwd; for argument in "$@"; do echo "$argument"; done; } >"$RECORD"
PROGRAM
chmod +x "$work/program"
printf 'bundled\r\n' >"$work/bundled.dat"
mkdir -p "$work/home" "$work/class"
export HOME=$work/home XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=offscreen RECORD=$work/record
datadir=$work/data/quelvora

# No data file: the data folder, its lexidata.dat copied from the bundled one.
(cd "$work/class" && "$run" "$work/program" "$work/bundled.dat" >/dev/null)
[ "$(cat "$RECORD")" = "$datadir" ] || fail "without a file: $(cat "$RECORD")"
cmp -s "$datadir/lexidata.dat" "$work/bundled.dat" || fail "the bundled database was not copied"

# A file named from the folder the user is in reaches the program whole.
rm "$datadir/lexidata.dat"
(cd "$work/class" && "$run" "$work/program" "$work/bundled.dat" "spring term.dat")
expected=$(printf '%s\n%s' "$datadir" "$work/class/spring term.dat")
[ "$(cat "$RECORD")" = "$expected" ] || fail "with a file: $(cat "$RECORD")"
[ ! -e "$datadir/lexidata.dat" ] || fail "the bundled database was copied although a file was given"

# An absolute path goes on unchanged; a fourth argument is refused.
"$run" "$work/program" "$work/bundled.dat" "$work/class/other.dat"
[ "$(sed -n 2p "$RECORD")" = "$work/class/other.dat" ] || fail "absolute path: $(cat "$RECORD")"
if "$run" "$work/program" "$work/bundled.dat" a b 2>/dev/null; then
  fail "two data files were accepted"
fi
# --help and --version reach the program as they are, even without a display,
# and the data folder is neither made nor used.
rm -rf "$work/data"
for option in --help --version; do
  (cd "$work/class" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$run" "$work/program" "$work/bundled.dat" "$option")
  expected=$(printf '%s\n%s' "$work/class" "$option")
  [ "$(cat "$RECORD")" = "$expected" ] || fail "$option: $(cat "$RECORD")"
done
[ ! -e "$work/data" ] || fail "--help or --version made the data folder"

# Without HOME and XDG_DATA_HOME, or with a data folder that cannot be made,
# the launcher says which variable and which folder, and stops.
if env -u HOME -u XDG_DATA_HOME "$run" "$work/program" "$work/bundled.dat" 2>"$work/err"; then
  fail "started without HOME"
fi
grep -qF "neither HOME nor XDG_DATA_HOME is set" "$work/err" || fail "without HOME: $(cat "$work/err")"
! grep -q "unbound" "$work/err" || fail "without HOME, the shell's own error: $(cat "$work/err")"
# A HOME that is no folder is reported, not made (root could make it).
if env -u XDG_DATA_HOME HOME="$work/no-home" "$run" "$work/program" "$work/bundled.dat" \
  2>"$work/err"; then
  fail "started with a missing HOME"
fi
grep -qF "HOME ($work/no-home) is not a folder" "$work/err" || fail "missing HOME: $(cat "$work/err")"
[ ! -e "$work/no-home" ] || fail "the missing HOME was made"
# An XDG_DATA_HOME under a plain file cannot be made.
touch "$work/plain-file"
if XDG_DATA_HOME="$work/plain-file/none" "$run" "$work/program" "$work/bundled.dat" \
  2>"$work/err"; then
  fail "started with XDG_DATA_HOME under a file"
fi
for said in "cannot make or write its data folder $work/plain-file/none/quelvora" \
  "from XDG_DATA_HOME ($work/plain-file/none)"; do
  grep -qF "$said" "$work/err" || fail "XDG_DATA_HOME under a file: $(cat "$work/err")"
done
# XDG_DATA_HOME alone is enough.
rm -rf "$work/data"
env -u HOME "$run" "$work/program" "$work/bundled.dat" >/dev/null
[ "$(cat "$RECORD")" = "$datadir" ] || fail "without HOME: $(cat "$RECORD")"
echo "quelvora-run passes the data file on"
