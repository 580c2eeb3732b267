#!/usr/bin/env bash
# The game as Orca reads it: under Xvfb, on a session bus of its own with the accessibility bus
# running, Debian's orca runs without a voice and writes what it would say to its debug file
# ("SPEECH OUTPUT: '...'"). Keys go to the game; after each, the lines Orca spoke are checked:
# a cell move says the cell, Escape back to the board says the current cell, the pause, the
# resume, an undo and a redo are announced. It also writes what Up and Down read (orca_rows.txt
# in $ORCA_LOG_DIR when set). Exit status 77 (skipped) when orca is not installed or does not start.
# Usage: orca_end_to_end.sh DIST_FOLDER
set -euo pipefail
dist=$1
here=$(cd "$(dirname "$0")" && pwd)
command -v orca >/dev/null || { echo "orca: not installed, skipped"; exit 77; }
source "$here/../dist_copy.sh" orca "$dist" Xvfb xdotool dbus-run-session \
  /usr/libexec/at-spi-bus-launcher

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export X_WINDOWS=$here/../x_windows.sh LOG_DIR=${ORCA_LOG_DIR:-}
set +e
dbus-run-session -- "$here/../with_xvfb.sh" bash -euo pipefail -c '
  fail() { echo "orca: $*" >&2; kill $game $orca 2>/dev/null || true; exit 1; }
  source "$X_WINDOWS"
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
  launcher=$!
  trap "kill $launcher 2>/dev/null || true" EXIT
  for _ in $(seq 1 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  mkdir -p prefs
  export HOME=$PWD XDG_CONFIG_HOME=$PWD/config XDG_DATA_HOME=$PWD/data
  orca --replace -u "$PWD/prefs" -d speech -d braille -d main-window -d splash-window \
    --debug-file "$PWD/orca.out" >/dev/null 2>&1 &
  orca=$!
  for _ in $(seq 1 150); do
    grep -q "ORCA: Starting ATSPI registry" orca.out 2>/dev/null && break
    kill -0 $orca 2>/dev/null || { echo "orca: it did not start, skipped"; exit 77; }
    sleep 0.1
  done
  grep -q "ORCA: Starting ATSPI registry" orca.out 2>/dev/null ||
    { kill $orca; echo "orca: it did not start in time, skipped"; exit 77; }
  ./vantrel 2>/dev/null &
  game=$!
  window=$(wait_for "^Vantrel \(" 40) || fail "no main window"
  xdotool windowfocus --sync "$window"
  sleep 2

  # said KEYS...: presses the keys and prints what Orca said for them, one utterance a line.
  said() {
    local from
    from=$(wc -l <orca.out)
    xdotool key --delay 150 "$@"
    sleep 1.5
    tail -n +"$((from + 1))" orca.out | sed -n "s/^.*SPEECH OUTPUT: .\(.*\).\$/\1/p" |
      sed "s/'"'"' voice=.*//; s/'"'"'[^'"'"']*\$//" | grep -v "^\$" || true
  }
  expect_said() {  # expect_said WHAT TEXT-IT-MUST-HOLD SPOKEN
    grep -qF "$2" <<<"$3" || fail "$1: Orca said \"$(tr "\n" "|" <<<"$3")\", not \"$2\""
  }

  # Easy 1: row 1 is 6 _ _ 9 5 _ 4 _ 1, row 2 begins 9 5 4.
  spoken=$(said Right)
  expect_said "Right" "row 1, column 2: empty" "$spoken"
  spoken=$(said Down)
  { echo "Down:"; echo "$spoken"; } >rows.txt
  spoken=$(said Up)
  { echo "Up:"; echo "$spoken"; } >>rows.txt
  [ -n "$LOG_DIR" ] && cp rows.txt "$LOG_DIR/orca_rows.txt"

  spoken=$(said F4)
  expect_said "F4" "game paused" "$spoken"
  spoken=$(said Right)
  expect_said "Right while paused" "" "$spoken"
  grep -qF "column 3" <<<"$spoken" && fail "Right while paused moved to \"$spoken\""
  spoken=$(said F4)
  expect_said "F4 again" "game resumed" "$spoken"
  xdotool key 8
  sleep 0.5
  spoken=$(said ctrl+z)
  expect_said "Ctrl+Z" "undone: row 1, column 2: empty" "$spoken"
  spoken=$(said ctrl+y)
  expect_said "Ctrl+Y" "redone: row 1, column 2: 8" "$spoken"
  xdotool key Tab
  sleep 0.5
  spoken=$(said Escape)
  last=$(tail -1 <<<"$spoken")
  [ "$last" = "row 1, column 2: 8" ] ||
    fail "Escape: Orca ended on \"$last\" (said \"$(tr "\n" "|" <<<"$spoken")\")"
  grep -qF "Tab goes to the buttons" <<<"$spoken" && fail "Escape read the board hint"
  [ -n "$LOG_DIR" ] && cp orca.out "$LOG_DIR/orca.out"
  kill -TERM $game
  wait $game
  kill $orca 2>/dev/null || true
'
status=$?
set -e
[ $status -eq 0 ] && echo "orca: passed"
exit $status
