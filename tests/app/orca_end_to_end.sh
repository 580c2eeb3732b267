#!/usr/bin/env bash
# The game as Orca reads it: under Xvfb, on a session bus of its own with the accessibility bus
# running, Debian's orca runs without a voice and writes what it would say to its debug file
# ("SPEECH OUTPUT: '...'"; a customization in its own preferences folder makes the file line
# buffered, so it can be read while orca runs). After each key the utterances are checked: a cell
# move says the cell, the pause, the resume, an undo and a redo are announced, nothing is said
# of a move while paused, Escape back to the board ends on the current cell without the board's
# long hint, and the three presses of Ctrl+H say the step's headline, its reasoning and the play. What Up and Down read is kept in orca_rows.txt when ORCA_LOG_DIR is set.
# Exit status 77 (skipped) when orca is missing or does not start.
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
  printf "%s\n" "import orca.debug" "orca.debug.debugLevel = orca.debug.LEVEL_INFO" \
    "orca.debug.debugFile = open(\"$PWD/orca.out\", \"w\", buffering=1)" \
    >prefs/orca-customizations.py
  HOME=$PWD XDG_CONFIG_HOME=$PWD/config orca --replace -u "$PWD/prefs" -d speech -d braille \
    >orca.log 2>&1 &
  orca=$!
  for _ in $(seq 1 200); do
    grep -q "ORCA: Starting ATSPI registry" orca.out 2>/dev/null && break
    kill -0 $orca 2>/dev/null || { echo "orca: it did not start, skipped"; exit 77; }
    sleep 0.1
  done
  grep -q "ORCA: Starting ATSPI registry" orca.out 2>/dev/null ||
    { kill $orca; echo "orca: it did not start in time, skipped"; exit 77; }
  start_game
  sleep 1.5

  # said KEY: presses the key and prints each utterance Orca made for it, one a line, without
  # the keys it echoes.
  said() {
    local from
    from=$(wc -l <orca.out)
    xdotool key "$1"
    sleep 1.5
    tail -n +"$((from + 1))" orca.out | grep "SPEECH OUTPUT: " |
      sed -e "s/^.*SPEECH OUTPUT: .//" -e "s/.{.established.*\$//" -e "s/\\.\$//" |
      grep -v " \$" || true
  }
  expect_said() {  # expect_said WHAT LINE-IT-MUST-HOLD SPOKEN
    grep -qxF "$2" <<<"$3" || fail "$1: Orca said \"$(tr "\n" "|" <<<"$3")\", not \"$2\""
  }

  # Easy 1 on a first start: row 1 is 6 _ _ 9 5 _ 4 _ 1, row 2 begins _ 5 4.
  expect_said "Right" "row 1, column 2: empty" "$(said Right)"
  spoken=$(said Down)
  expect_said "Down" "row 2, column 2: 5, given" "$spoken"
  { echo "Down:"; echo "$spoken"; } >rows.txt
  spoken=$(said Up)
  { echo "Up:"; echo "$spoken"; } >>rows.txt
  xdotool key 8
  sleep 0.5
  expect_said "Ctrl+Z" "notification undone: row 1, column 2: empty" "$(said ctrl+z)"
  expect_said "Ctrl+Y" "notification redone: row 1, column 2: 8" "$(said ctrl+y)"
  expect_said "F4" "notification game paused" "$(said F4)"
  spoken=$(said Right)
  [ -z "$spoken" ] || fail "Right while paused: Orca said \"$(tr "\n" "|" <<<"$spoken")\""
  expect_said "F4 again" "notification game resumed" "$(said F4)"
  expect_said "Tab" "pause the game push button" "$(said Tab)"
  spoken=$(said Escape)
  expect_said "Escape" "row 1, column 2: 8" "$spoken"
  if grep -qF "Tab goes to the buttons" <<<"$spoken"; then fail "Escape read the board hint"; fi
  focus=$(grep "ORCA: Changing locusOfFocus" orca.out | tail -1 | sed "s/.* to //" || true)
  [[ "$focus" == "[table cell | row 1, column 2: 8]."* ]] ||
    fail "Escape: the focus ended on $focus"
  # The step explained: each press says what the box on the board shows; the third moves to the
  # cell played, which Orca reads, and says it played.
  expect_said "Ctrl+H" "notification Naked single in row 1, column 6" "$(said ctrl+h)"
  expect_said "Ctrl+H again" "notification Row 1, column 6 sees every digit but 3, so 3 goes there" \
    "$(said ctrl+h)"
  expect_said "Ctrl+H a third time" "notification step played: row 1, column 6: 3" "$(said ctrl+h)"
  if [ -n "$LOG_DIR" ]; then cp rows.txt orca.out "$LOG_DIR"/; fi
  kill -TERM $game
  wait $game
  kill $orca 2>/dev/null || true
'
status=$?
set -e
[ $status -eq 0 ] && echo "orca: passed"
exit $status
