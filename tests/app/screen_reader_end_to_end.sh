#!/usr/bin/env bash
# The game as a screen reader meets it: under Xvfb, on a session bus of its own with the
# accessibility bus running, an AT-SPI client (screen_reader.py) walks the running game's tree.
# It finds the board table of 81 cells, hears the focus move with the current cell, reads a
# cell before and after an entry and with pencil marks, reads the panel's mark buttons, hears
# the pause and its end announced and the focus end on the cell after Escape, finds every
# button and check box named in English and in German (switched by key), and sees the restart
# question announced as an alert. What Orca itself says is orca_end_to_end.sh's part.
# Usage: screen_reader_end_to_end.sh DIST_FOLDER
set -euo pipefail
dist=$1
here=$(cd "$(dirname "$0")" && pwd)
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' ||
  { echo "screen_reader: the AT-SPI bindings for python3 are missing" >&2; exit 1; }
source "$here/../dist_copy.sh" screen_reader "$dist" Xvfb xdotool dbus-run-session \
  /usr/libexec/at-spi-bus-launcher

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export X_WINDOWS=$here/../x_windows.sh CLIENT=$here/screen_reader.py
dbus-run-session -- "$here/../with_xvfb.sh" bash -euo pipefail -c '
  fail() { echo "screen_reader: $*" >&2; kill $game 2>/dev/null || true; exit 1; }
  source "$X_WINDOWS"
  reader() { /usr/bin/python3 "$CLIENT" "$@"; }
  expect() {  # expect WHAT GOT WANTED
    [ "$2" = "$3" ] || fail "$1: read \"$2\", expected \"$3\""
  }
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
  launcher=$!
  trap "kill $launcher 2>/dev/null || true" EXIT
  for _ in $(seq 1 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  ./vantrel 2>/dev/null &
  game=$!
  window=$(wait_for "^Vantrel \(" 40) || fail "no main window"
  xdotool windowfocus --sync "$window"
  sleep 0.5

  # Easy 1 on a first start; its first row is 6 _ _ 9 5 _ 4 _ 1 and its solution 682953471.
  expect "cell 1 1" "$(reader cell 1 1)" "row 1, column 1: 6, given"
  expect "cell 1 3" "$(reader cell 1 3)" "row 1, column 3: empty"

  reader watch-focus 4 >focus.txt &
  watcher=$!
  for _ in $(seq 1 50); do grep -q listening focus.txt 2>/dev/null && break; sleep 0.1; done
  xdotool key Right Right
  wait $watcher
  grep -qx "row 1, column 2: empty" focus.txt || fail "no focus event for row 1, column 2"
  grep -qx "row 1, column 3: empty" focus.txt || fail "no focus event for row 1, column 3"

  xdotool key 2
  sleep 0.3
  expect "cell 1 3 after the entry" "$(reader cell 1 3)" "row 1, column 3: 2"
  # Marks are the description: hints on, the panel of row 1, column 2 opened, 3 and 7 marked.
  xdotool key Left F2 Return ctrl+3 ctrl+7 F2
  sleep 0.3
  expect "cell 1 2 with marks" "$(reader cell 1 2)" "row 1, column 2: empty
marks: 3 7"

  # The open panel'"'"'s buttons say their digit and state.
  reader buttons >buttons.txt
  grep -qxF "push button	mark 3, on" buttons.txt || fail "no \"mark 3, on\" in the panel"
  grep -qxF "push button	mark 4, off" buttons.txt || fail "no \"mark 4, off\" in the panel"

  # Heard without a focus move: the pause and its end; Escape from a button ends on the cell.
  reader watch 6 >heard.txt &
  watcher=$!
  for _ in $(seq 1 50); do grep -q listening heard.txt 2>/dev/null && break; sleep 0.1; done
  for key in F4 F4 Tab Escape; do xdotool key $key; sleep 0.6; done
  wait $watcher
  grep -qxF "shown	game paused" heard.txt || fail "the pause was not announced"
  grep -qxF "shown	game resumed" heard.txt || fail "going on was not announced"
  expect "the focus after Escape" "$(grep "^focus" heard.txt | tail -1)" \
    "focus	table cell	row 1, column 2: empty"

  check_buttons() {  # check_buttons LANGUAGE NAME-THAT-MUST-BE-THERE
    reader buttons >buttons.txt
    [ "$(wc -l <buttons.txt)" -ge 27 ] || fail "$1: only $(wc -l <buttons.txt) buttons"
    if cut -f2 buttons.txt | grep -qx ""; then fail "$1: a button without a name"; fi
    grep -qxF "$2" buttons.txt || fail "$1: no \"$2\" among the buttons"
  }
  check_buttons English "push button	restart the puzzle"
  xdotool key alt+d
  sleep 0.5
  check_buttons German "push button	starten Sie das Rätsel neu"
  expect "cell 1 3 in German" "$(reader cell 1 3)" "Zeile 1, Spalte 3: 2"

  xdotool key F3
  sleep 1
  reader windows | grep -qx "alert	FRAGE" || fail "the restart question is not an alert"
  xdotool key Escape
  sleep 0.5
  if reader windows | grep -q "^alert"; then fail "the question stayed open"; fi
  kill -TERM $game
  wait $game
'
echo "screen_reader: passed"
