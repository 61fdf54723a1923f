#!/usr/bin/env bash
# Installs a build into a temporary prefix and drives the installed program
# on a real X display (Xvfb) the way a user starts it: the launcher copies
# the bundled database into a fresh data folder, the user adds a verb typed
# with an accent key, quits with Exit (which behaves as the close box does),
# answers Yes to "Do you want to save changes?", and the data file must then
# hold the bundled verbs plus the new one, in Windows-1252.
#   check-installed-program.sh BUILD-FOLDER      installs the build with cmake --install first
#   check-installed-program.sh --prefix PREFIX   checks what is installed there already
#                                                (a Debian package unpacked: ROOT/usr)
# Needs cmake, xvfb-run and xdotool. Exits 0 when everything checked out.
set -euo pipefail

usage="usage: check-installed-program.sh BUILD-FOLDER | --prefix PREFIX"
given_prefix=
if [ "${1:-}" = --prefix ]; then
  given_prefix=$(readlink -f "${2:?$usage}")
else
  build=$(readlink -f "${1:?$usage}")
fi
source_dir=$(dirname "$(dirname "$(readlink -f "$0")")")

if [ "${CHECK_INSTALLED_INNER:-}" != 1 ]; then
  export CHECK_INSTALLED_INNER=1
  exec xvfb-run -a --server-args="-screen 0 1024x768x24" "$0" "$@"
fi

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Qt's X11 platform leaves a libdbus allocation at exit; the shared suppressions cover it.
export LSAN_OPTIONS="suppressions=$source_dir/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

fail() {
  echo "check-installed-program: $*" >&2
  if import -window root "$work/screen.png" 2>/dev/null; then
    cp "$work/screen.png" /tmp/check-installed-program-screen.png
    echo "check-installed-program: the screen is in /tmp/check-installed-program-screen.png" >&2
  fi
  exit 1
}

# A fresh user: nothing in the data folder yet.
prefix=${given_prefix:-$work/prefix}
export HOME=$work/home XDG_DATA_HOME=$work/home/data
mkdir -p "$HOME"
datafile=$XDG_DATA_HOME/quelvora/lexidata.dat

if [ -z "$given_prefix" ]; then
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }
fi
for installed in bin/quelvora share/quelvora/lexidata.dat; do
  [ -e "$prefix/$installed" ] || fail "the install has no $installed"
done
cmp -s "$source_dir/data/lexidata.dat" "$prefix/share/quelvora/lexidata.dat" ||
  fail "the installed database differs from data/lexidata.dat"

# Started from an unrelated folder, as a desktop launcher would.
(cd / && exec "$prefix/bin/quelvora") >"$work/program.log" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Quelvora$' | head -n 1) ||
  { cat "$work/program.log" >&2; fail "the window did not appear"; }
[ -f "$datafile" ] || fail "the launcher did not copy the bundled database to $datafile"
sleep 2
xdotool windowfocus --sync "$window"

# Places in the window: the middle of each button (left + width/2, top + height/2).
click() { xdotool mousemove --sync --window "$window" "$1" "$2" click 1; sleep 1; }
# The row of buttons keeps to the bottom edge, under the menu bar, and its
# right half (File to Exit) to the right edge.
click_in_button_row() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local x=$1
  [ "$x" -gt 400 ] && x=$((WIDTH - 742 + x))
  click "$x" $((HEIGHT - 473 + $2))
}
new_verb() { click_in_button_row 59 456; }
exit_button() { click_in_button_row 698 456; }

# New puts the focus into the infinitive box; Ctrl+N types ñ.
new_verb
xdotool type --delay 120 pesta
xdotool key --delay 120 ctrl+n
xdotool type --delay 120 ear
sleep 1

exit_button
question=$(timeout 30 xdotool search --sync --onlyvisible --name '^Warning$' | head -n 1) ||
  fail "Exit after an edit did not ask \"Do you want to save changes?\""
xdotool windowfocus --sync "$question"
sleep 0.5
xdotool key Return # Yes is the default answer

for _ in $(seq 1 60); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after saving"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || { cat "$work/program.log" >&2; fail "the program ended with status $status"; }

# The new verb in Windows-1252 (ñ is the byte 0xF1), with CR LF line ends,
# rule 1 (no special rule for -ñear) and the difficulty suggested for a regular verb, 1.
leftovers=$(cd "$XDG_DATA_HOME/quelvora" && ls -A | grep -v '^lexidata\.dat$' || true)
[ -z "$leftovers" ] || fail "the save left files in the data folder: $leftovers"
count=$(LC_ALL=C grep -c $'^pesta\xf1ear\r$' "$datafile" || true)
[ "$count" = 1 ] || { od -c "$datafile" | head -40 >&2; fail "lexidata.dat holds pesta\\xf1ear $count times, not once"; }
# Without the new record the file is the bundled database, byte for byte.
LC_ALL=C awk -v RS='\r\n' -v ORS='\r\n' '$0 == "pesta\361ear" { skip = 11 } skip > 0 { skip--; next } { print }' \
  "$datafile" >"$work/without-new.dat"
cmp -s "$work/without-new.dat" "$source_dir/data/lexidata.dat" ||
  fail "saving changed or lost records of the bundled database"
record=$(LC_ALL=C awk -v RS='\r\n' '$0 == "pesta\361ear" { n = 11 } n > 0 { printf "%s|", $0; n-- }' "$datafile")
[ "$record" = $'pesta\xf1ear|0|1|||||||0|1|' ] ||
  fail "the new record reads \"$record\", not pesta\\xf1ear, stem 0, rule 1, empty English, difficulty 1"
printf '%s\n' "check-installed-program: the installed program saved pesta\\xf1ear beside the bundled verbs"
