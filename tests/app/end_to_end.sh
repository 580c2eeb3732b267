#!/usr/bin/env bash
# The built game in a real X window under Xvfb, in a copy of the distribution folder.
#  1. Start, wait through the loading dialog, solve Easy 1 with mouse and keys, close the
#     congratulation, then kill the game as a crash would.
#  2. Start again: the leftover database keeps the solution. Choose puzzle 5, end the game with
#     SIGTERM, and check that levels.dll holds the new settings and the solution, and "&" is gone.
# Usage: end_to_end.sh DIST_FOLDER DBCHECK
set -euo pipefail
dist=$1
dbcheck=$2
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "end_to_end: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$dist"/. "$work"/
rm -rf "$work/&"
cd "$work"
fail() { echo "end_to_end: $*" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
xvfb-run -a -s '-screen 0 1280x800x24' bash -euo pipefail -c '
  fail() { echo "end_to_end: $*" >&2; exit 1; }
  # Prints the id of a visible window whose title matches, waiting up to $2 seconds.
  wait_for() {
    for _ in $(seq 1 $(( $2 * 10 ))); do
      local id
      id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
      [ -n "$id" ] && { echo "$id"; return 0; }
      sleep 0.1
    done
    return 1
  }
  # Starts the game and waits for its main window; the game runs on as $game.
  start() {
    ./vantrel &
    game=$!
    window=$(wait_for "^Vantrel \(" 40) || { kill $game; fail "no main window"; }
    xdotool windowfocus --sync "$window"
    sleep 0.3
  }
  # The window opens at 100,100 on a first start; cells are 58 pixels from (117,131).
  cell() { xdotool mousemove $((146 + 58 * $1)) $((160 + 58 * $2)) click 1; }

  start
  puzzle=600950401054000823030000050000007002000398610016000000048032007009071504000500000
  solution=682953471954716823731284956895167342427398615316425789548632197269871534173549268
  for i in $(seq 0 80); do
    [ "${puzzle:$i:1}" = 0 ] || continue
    cell $((i % 9)) $((i / 9))
    xdotool type "${solution:$i:1}"
  done
  box=$(wait_for "^Vantrel$" 20) || { kill $game; fail "no congratulation"; }
  xdotool windowfocus --sync "$box" key Return
  # The solution is recorded once the box has closed.
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "^Vantrel$" >/dev/null 2>&1 || break
    sleep 0.1
  done
  sleep 1
  kill -KILL $game
  wait $game || true
  [ -e "&/levels.db" ] || fail "a crash should leave the work folder"

  start
  xdotool mousemove 810 268 click --repeat 3 1
  xdotool type 5
  sleep 1
  kill -TERM $game
  wait $game
'
[ ! -e "$work/&" ] || fail "the work folder is still there"
report=$("$dbcheck" "$work/levels.dll")
echo "$report"
for line in "index 5" "level Easy" "left 100" "top 100" "lang 2" "solved 1"; do
  grep -qx "$line" <<<"$report" || fail "levels.dll lacks \"$line\""
done
echo "end_to_end: passed"
