#!/usr/bin/env bash
# Finds verbs with real keys in the running program under Xvfb: Ctrl+F, a
# form typed into the search box, Return to the list, Delete, and a save
# while the search still hides a verb. Checks the bytes of lexidata.dat.
#   check-search-keys.sh PATH-TO-QUELVORA
# Needs xvfb-run and xdotool. Exits 0 when the file holds exactly the verb
# that was not deleted.
set -euo pipefail

program=$(readlink -f "${1:?usage: check-search-keys.sh PATH-TO-QUELVORA}")
# shellcheck source=desktop-check-lib.sh
. "$(dirname "$(readlink -f "$0")")/desktop-check-lib.sh" check-search-keys "$0" "$program"

hablar='hablar\r\n0\r\n1\r\nspeak\r\nspeaks\r\nspoke\r\nspoken\r\nspeaking\r\n\r\n0\r\n1\r\n'
tener='tener\r\n0\r\n20\r\nhave\r\nhas\r\nhad\r\nhad\r\nhaving\r\n\r\n0\r\n4\r\n'
comer='comer\r\n0\r\n1\r\neat\r\neats\r\nate\r\neaten\r\neating\r\n\r\n0\r\n1\r\n'
printf "$comer$hablar$tener" >lexidata.dat

start_program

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
wait_for_exit

printf "$hablar" >expected.dat
expect_data_file "lexidata.dat does not hold the one verb left"
echo "check-search-keys: tener and comer were found by their forms and deleted; hablar, hidden by the search, was saved"
