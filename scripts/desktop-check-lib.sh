# Shared by the checks that type into the running program under Xvfb.
#   . desktop-check-lib.sh NAME SCRIPT PROGRAM
# Re-runs SCRIPT under xvfb-run (with PROGRAM as its argument), then makes a
# temporary folder the current one, with settings of its own, so that no
# check sees or leaves what a real run of the program remembers. Defines
# fail, start_program, key, type_text, click and wait_for_exit.
# shellcheck shell=bash

check_name=$1
check_script=$2
program=$3
check_inner_variable="DESKTOP_CHECK_INNER_${check_name//-/_}"

if [ "${!check_inner_variable:-}" != 1 ]; then
  export "$check_inner_variable=1"
  exec xvfb-run -a --server-args="-screen 0 1024x768x24" "$check_script" "$program"
fi

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Qt's X11 platform leaves a libdbus allocation at exit; the shared suppressions cover it.
suppressions=$(cd "$(dirname "$check_script")/../tests" && pwd)/lsan.supp
export LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_CONFIG_HOME=$folder/config
cd "$folder"
pid=
window=

fail() {
  echo "$check_name: $*" >&2
  import -window root "$folder/screen.png" 2>/dev/null && cp "$folder/screen.png" "/tmp/$check_name-screen.png" &&
    echo "$check_name: the screen is in /tmp/$check_name-screen.png" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

start_program() {
  "$program" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Quelvora$' | head -n 1) ||
    fail "the window did not appear"
  sleep 2
  xdotool windowfocus --sync "$window"
}

# A place in the window (left + half width, top + half height).
click() { xdotool mousemove --sync --window "$window" "$1" "$2" click 1; sleep 1; }
# A place in the row of buttons, given as on the 742x473 form: the row keeps
# to the bottom edge, under the menu bar whatever its height, and its right
# half (File to Exit) to the right edge, should the window open wider.
click_in_button_row() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local x=$1
  [ "$x" -gt 400 ] && x=$((WIDTH - 742 + x))
  click "$x" $((HEIGHT - 473 + $2))
}
key() { xdotool key --delay 150 "$@"; sleep 0.5; }
type_text() { xdotool type --delay 150 "$1"; sleep 0.7; }

wait_for_exit() {
  for _ in $(seq 1 60); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not close after saving"
  wait "$pid" || fail "the program ended with status $?"
  pid=
}

# Fails unless lexidata.dat holds exactly the bytes of expected.dat.
expect_data_file() {
  if ! cmp -s expected.dat lexidata.dat; then
    echo "expected:" >&2
    od -c expected.dat >&2
    echo "lexidata.dat:" >&2
    od -c lexidata.dat >&2
    fail "$1"
  fi
}
