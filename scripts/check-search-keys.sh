#!/usr/bin/env bash
# Finds verbs with real keys in the running program under Xvfb: Ctrl+F, a
# form typed into the search box, Return to the list, Delete, and a save
# while the search still hides a verb. Checks the bytes of lexidata.dat.
#   check-search-keys.sh PATH-TO-QUELVORA
# Needs xvfb-run and xdotool. Exits 0 when the file holds exactly the verb
# that was not deleted.
set -euo pipefail

program=$(readlink -f "${1:?usage: check-search-keys.sh PATH-TO-QUELVORA}")

if [ "${CHECK_SEARCH_KEYS_INNER:-}" != 1 ]; then
  export CHECK_SEARCH_KEYS_INNER=1
  exec xvfb-run -a --server-args="-screen 0 1024x768x24" "$0" "$program"
fi

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
suppressions=$(cd "$(dirname "$0")/../tests" && pwd)/lsan.supp
export LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

hablar='hablar\r\n0\r\n1\r\nspeak\r\nspeaks\r\nspoke\r\nspoken\r\nspeaking\r\n\r\n0\r\n1\r\n'
tener='tener\r\n0\r\n20\r\nhave\r\nhas\r\nhad\r\nhad\r\nhaving\r\n\r\n0\r\n4\r\n'
comer='comer\r\n0\r\n1\r\neat\r\neats\r\nate\r\neaten\r\neating\r\n\r\n0\r\n1\r\n'
printf "$comer$hablar$tener" >lexidata.dat

fail() {
  echo "check-search-keys: $*" >&2
  import -window root "$folder/screen.png" 2>/dev/null && cp "$folder/screen.png" /tmp/check-search-keys-screen.png &&
    echo "check-search-keys: the screen is in /tmp/check-search-keys-screen.png" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

"$program" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Quelvora$' | head -n 1) ||
  fail "the window did not appear"
sleep 2
xdotool windowfocus --sync "$window"

key() { xdotool key --delay 150 "$@"; sleep 0.5; }
type_text() { xdotool type --delay 150 "$1"; sleep 0.7; }

# A form of tener, in capitals; Return lands on its verb in the list.
key ctrl+f
type_text TUVIERON
key Return Delete
# A form without its accent; Ctrl+F selects what the box held.
key ctrl+f
type_text comio
key Return Delete
# hablar is hidden by the search while the file is saved.
key ctrl+s
sleep 1
key ctrl+q
for _ in $(seq 1 60); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "the program did not close after saving"
wait "$pid" || fail "the program ended with status $?"
pid=

printf "$hablar" >expected.dat
if ! cmp -s expected.dat lexidata.dat; then
  echo "expected:" >&2
  od -c expected.dat >&2
  echo "lexidata.dat:" >&2
  od -c lexidata.dat >&2
  fail "lexidata.dat does not hold the one verb left"
fi
echo "check-search-keys: tener and comer were found by their forms and deleted; hablar, hidden by the search, was saved"
