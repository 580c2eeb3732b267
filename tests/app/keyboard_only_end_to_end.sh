#!/usr/bin/env bash
# The game played with the keyboard alone in a real X window under Xvfb: no mouse event is sent.
#  1. A digit entered (a game with no move is not kept), hints on (F2), the current cell's panel
#     opened (Enter) and digit 4 marked (Ctrl+4), hints off; then Alt+1, whose level is the one
#     played, on a cell whose answer is 1. The kept game holds the mark and not that 1 once the
#     game has ended by SIGTERM.
#  2. Start again: Easy 1 solved by arrows and digits, the congratulation closed by Enter, help
#     opened (F1) and closed (Escape), the about box opened (Alt+A) and closed (Enter), Medium
#     (Alt+2), German (Alt+D), puzzle 5 (Alt+N, 5, Enter); what the game stored at its end says
#     each of them happened. The update check (Alt+U) would ask the real server: the widget
#     tests check its key.
# Usage: keyboard_only_end_to_end.sh DIST_FOLDER DBCHECK
set -euo pipefail
dist=$1
dbcheck=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../dist_copy.sh" keyboard_only "$dist" Xvfb xdotool
fail() { echo "keyboard_only: $*" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
export X_WINDOWS=$here/../x_windows.sh
run() {
  "$here/../with_xvfb.sh" bash -euo pipefail -c '
    fail() { echo "keyboard_only: $*" >&2; kill $game 2>/dev/null || true; exit 1; }
    source "$X_WINDOWS"
    ./vantrel 2>/dev/null &
    game=$!
    window=$(wait_for "^Vantrel \(" 40) || fail "no main window"
    xdotool windowfocus --sync "$window"
    sleep 0.3
    keys() { xdotool key --delay 15 "$@"; }
    # gone TITLE: waits until no window has that title, then gives the keyboard back to the
    # main window, as a window manager does when a dialog closes (Xvfb runs none).
    gone() {
      for _ in $(seq 1 50); do
        if ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
          xdotool windowfocus --sync "$window"
          return 0
        fi
        sleep 0.1
      done
      return 1
    }
    '"$1"'
    kill -TERM $game
    wait $game
  '
}

# Easy 1: 6 _ _ 9 5 _ 4 _ 1 on its first row, solved 6 8 2 9 5 3 4 7 1.
run '
  keys ctrl+Home Right Right 2 Left F2 Return ctrl+4 F2
  keys Down Right Right Right alt+1
  sleep 6  # the game in play is kept within five seconds
'
report=$("$dbcheck" "$work/levels.dll")
marks=$(sed -n "s/^marks //p" <<<"$report")
# Mark 4 of the cell at row 0, column 1 stands at ((0 * 9 + 1) * 9 + 3) in the marks text.
[ "${marks:12:1}" = 1 ] || fail "Ctrl+4 left no mark: $marks"
[ "$(tr -cd 1 <<<"$marks" | wc -c)" -eq 1 ] || fail "more than one mark: $marks"
kept=$(sed -n "s/^kept //p" <<<"$report")
# Row 1, column 4: empty in the puzzle, 1 in its answer; Alt+1 is a command's key, not a digit.
[ "${kept:13:1}" = 0 ] || fail "Alt+1 typed into the board: $kept"

run '
  puzzle=600950401054000823030000050000007002000398610016000000048032007009071504000500000
  solution=682953471954716823731284956895167342427398615316425789548632197269871534173549268
  moves=(ctrl+Home)
  for row in $(seq 0 8); do
    for col in $(seq 0 8); do
      i=$((row * 9 + col))
      [ "${puzzle:$i:1}" = 0 ] && moves+=("${solution:$i:1}")
      [ "$col" -lt 8 ] && moves+=(Right)
    done
    moves+=(Down Home)
  done
  keys "${moves[@]}"
  wait_for "^Vantrel$" 20 >/dev/null || fail "no congratulation"
  keys Return
  gone "^Vantrel$" || fail "Enter did not close the congratulation"

  keys F1
  wait_for "^Help for Vantrel" 20 >/dev/null || fail "F1 opened no help"
  keys Escape
  gone "^Help for Vantrel" || fail "Escape did not close the help"

  keys alt+a
  wait_for "^About \.\.\.$" 20 >/dev/null || fail "Alt+A opened no about box"
  keys Return
  gone "^About \.\.\.$" || fail "Enter did not close the about box"

  keys alt+2 alt+d
  wait_for "^Vantrel \(Ausf" 10 >/dev/null || fail "Alt+D did not switch to German"
  keys alt+n 5 Return
  sleep 0.5
'
report=$("$dbcheck" "$work/levels.dll")
echo "$report" | grep -v "^marks"
for line in "solved 1" "level Medium" "index 5" "lang 1"; do
  grep -qx "$line" <<<"$report" || fail "levels.dll lacks \"$line\""
done
echo "keyboard_only: passed"
