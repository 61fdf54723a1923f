#!/usr/bin/env bash
# Types real key combinations into the infinitive box of the running program
# under Xvfb, saves, and checks the bytes that reach lexidata.dat.
#   check-accent-keys.sh PATH-TO-QUELVORA
# Needs xvfb-run and xdotool. Exits 0 when the file holds exactly what was typed.
set -euo pipefail

program=$(readlink -f "${1:?usage: check-accent-keys.sh PATH-TO-QUELVORA}")
# shellcheck source=desktop-check-lib.sh
. "$(dirname "$(readlink -f "$0")")/desktop-check-lib.sh" check-accent-keys "$0" "$program"

# One regular verb to start from.
printf 'hablar\r\n0\r\n1\r\nspeak\r\nspeaks\r\nspoke\r\nspoken\r\nspeaking\r\n\r\n0\r\n1\r\n' >lexidata.dat

start_program

# Places of the buttons in the window.
new_verb() { click_in_button_row 59 456; }
save_changes() { click_in_button_row 530 456; }
exit_program() { click_in_button_row 698 456; }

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
wait_for_exit

# Sorted as the file is: argüir, hablar, ñáéíóúar. A new verb has rule 0
# when its ending offers a special rule (-üir), else 1; its difficulty is
# the one suggested from its conjugation (argüir has a few irregular forms).
{
  printf 'arg\xfcir\r\n0\r\n0\r\n\r\n\r\n\r\n\r\n\r\n\r\n0\r\n3\r\n'
  printf 'hablar\r\n0\r\n1\r\nspeak\r\nspeaks\r\nspoke\r\nspoken\r\nspeaking\r\n\r\n0\r\n1\r\n'
  printf '\xf1\xe1\xe9\xed\xf3\xfaar\r\n0\r\n1\r\n\r\n\r\n\r\n\r\n\r\n\r\n0\r\n1\r\n'
} >expected.dat
expect_data_file "lexidata.dat does not hold what was typed"
echo "check-accent-keys: lexidata.dat holds arg\\xfcir and \\xf1\\xe1\\xe9\\xed\\xf3\\xfaar as typed"
