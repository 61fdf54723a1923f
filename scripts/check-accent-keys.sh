#!/usr/bin/env bash
# Types real key combinations into the infinitive box of the running program
# under Xvfb, saves, and checks the bytes that reach lexidata.dat.
#   check-accent-keys.sh PATH-TO-QUELVORA
# Needs xvfb-run and xdotool. Exits 0 when the file holds exactly what was typed.
set -euo pipefail

program=$(readlink -f "${1:?usage: check-accent-keys.sh PATH-TO-QUELVORA}")

if [ "${CHECK_ACCENT_KEYS_INNER:-}" != 1 ]; then
  export CHECK_ACCENT_KEYS_INNER=1
  exec xvfb-run -a --server-args="-screen 0 1024x768x24" "$0" "$program"
fi

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Qt's X11 platform leaves a libdbus allocation at exit; the shared suppressions cover it.
suppressions=$(cd "$(dirname "$0")/../tests" && pwd)/lsan.supp
export LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

# One regular verb to start from.
printf 'hablar\r\n0\r\n1\r\nspeak\r\nspeaks\r\nspoke\r\nspoken\r\nspeaking\r\n\r\n0\r\n1\r\n' >lexidata.dat

fail() {
  echo "check-accent-keys: $*" >&2
  import -window root "$folder/screen.png" 2>/dev/null && cp "$folder/screen.png" /tmp/check-accent-keys-screen.png &&
    echo "check-accent-keys: the screen is in /tmp/check-accent-keys-screen.png" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

"$program" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Quelvora$' | head -n 1) ||
  fail "the window did not appear"
sleep 2
xdotool windowfocus --sync "$window"

# Places of the buttons in the window (left + half width, top + half height).
click() { xdotool mousemove --sync --window "$window" "$1" "$2" click 1; sleep 1; }
new_verb() { click 59 456; }
save_changes() { click 530 456; }
exit_program() { click 698 456; }
key() { xdotool key --delay 150 "$@"; sleep 0.5; }
type_text() { xdotool type --delay 150 "$1"; sleep 0.5; }

# New puts the focus into the infinitive box.
new_verb
type_text arg
key ctrl+shift+u # ü
type_text ir

# Ctrl+A must give á, not select the text typed before it; Shift changes
# nothing but for U.
new_verb
key ctrl+n ctrl+a ctrl+shift+e ctrl+i ctrl+o ctrl+u
type_text ar

save_changes
exit_program
for _ in $(seq 1 60); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "the program did not close after saving"
wait "$pid" || fail "the program ended with status $?"
pid=

# Sorted as the file is: argüir, hablar, ñáéíóúar. A new verb has rule 0
# when its ending offers a special rule (-üir), else 1; its difficulty is
# the one suggested from its conjugation (argüir has a few irregular forms).
{
  printf 'arg\xfcir\r\n0\r\n0\r\n\r\n\r\n\r\n\r\n\r\n\r\n0\r\n3\r\n'
  printf 'hablar\r\n0\r\n1\r\nspeak\r\nspeaks\r\nspoke\r\nspoken\r\nspeaking\r\n\r\n0\r\n1\r\n'
  printf '\xf1\xe1\xe9\xed\xf3\xfaar\r\n0\r\n1\r\n\r\n\r\n\r\n\r\n\r\n\r\n0\r\n1\r\n'
} >expected.dat
if ! cmp -s expected.dat lexidata.dat; then
  echo "expected:" >&2
  od -c expected.dat >&2
  echo "lexidata.dat:" >&2
  od -c lexidata.dat >&2
  fail "lexidata.dat does not hold what was typed"
fi
echo "check-accent-keys: lexidata.dat holds arg\\xfcir and \\xf1\\xe1\\xe9\\xed\\xf3\\xfaar as typed"
