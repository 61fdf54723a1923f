#!/usr/bin/env bash
# Practises with real keys in the running program under Xvfb: Ctrl+R opens
# the practice window, Return starts, a wrong answer, the missed card asked
# again and answered right, and then the program is killed with SIGKILL.
# Checks that progress.sqlite holds both answers, whole.
#   check-practice-keys.sh PATH-TO-QUELVORA
# Needs xvfb-run, xdotool and sqlite3.
set -euo pipefail

program=$(readlink -f "${1:?usage: check-practice-keys.sh PATH-TO-QUELVORA}")
# shellcheck source=desktop-check-lib.sh
. "$(dirname "$(readlink -f "$0")")/desktop-check-lib.sh" check-practice-keys "$0" "$program"

printf 'tener\r\n0\r\n20\r\nhave\r\nhas\r\nhad\r\nhad\r\nhaving\r\n\r\n0\r\n4\r\n' >lexidata.dat
# One card: tener, present, yo.
mkdir -p "$XDG_CONFIG_HOME/Quelvora"
cat >"$XDG_CONFIG_HOME/Quelvora/Quelvora.conf" <<'CONF'
[Practice]
verbs=0
tenses=cbTensePresent
persons=cbPersonYo
recognise=false
lenient=false
CONF

start_program
key ctrl+r
practice=$(timeout 30 xdotool search --sync --onlyvisible --name '^Practice' | head -n 1) ||
  fail "Ctrl+R opened no practice window"
xdotool windowfocus --sync "$practice"
sleep 1
key Return
type_text tengp
key Return
# The missed card comes back at once: nothing else is left to ask.
key Return
type_text tengo
key Return
sleep 1

kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=

[ -f progress.sqlite ] || fail "no progress.sqlite beside lexidata.dat"
integrity=$(sqlite3 progress.sqlite 'PRAGMA integrity_check;') || fail "sqlite3 can't read progress.sqlite"
[ "$integrity" = ok ] || fail "progress.sqlite is damaged: $integrity"
ratings=$(sqlite3 progress.sqlite 'SELECT group_concat(rating) FROM (SELECT rating FROM reviews ORDER BY rowid);')
[ "$ratings" = "1,3" ] || fail "the reviews stored are '$ratings', not a miss and then a right answer"
answers=$(sqlite3 progress.sqlite 'SELECT group_concat(answer) FROM (SELECT answer FROM reviews ORDER BY rowid);')
[ "$answers" = "tengp,tengo" ] || fail "the answers stored are '$answers'"
printf 'tener\r\n0\r\n20\r\nhave\r\nhas\r\nhad\r\nhad\r\nhaving\r\n\r\n0\r\n4\r\n' >expected.dat
expect_data_file "practice changed lexidata.dat"
echo "check-practice-keys: a miss and a right answer by keys alone survived SIGKILL in progress.sqlite"
