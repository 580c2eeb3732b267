#!/usr/bin/env bash
# The built game in a real X window under Xvfb, in a copy of the distribution folder.
#  0. A termination request while start-up waits for a `pid` process ends it at once, normally.
#     Without a display the game cannot start; it leaves no work folder behind, and what a work
#     folder already held stays.
#  1. Start, wait through the loading dialog, solve Easy 1 with mouse and keys, and kill the game
#     as a crash would while the congratulation is still open.
#  2. Start again, naming the game's own process with `pid` (no wait): the leftover database keeps
#     the solution. Choose puzzle 5, end the game with SIGTERM, and check that levels.dll holds
#     the new settings and the solution, and "&" is gone.
# Usage: end_to_end.sh DIST_FOLDER DBCHECK
set -euo pipefail
dist=$1
dbcheck=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../dist_copy.sh" end_to_end "$dist" Xvfb xdotool
fail() { echo "end_to_end: $*" >&2; exit 1; }

sleep 60 &
sleeper=$!
QT_QPA_PLATFORM=offscreen ./vantrel -pid "$sleeper" &
early=$!
sleep 0.3
kill -TERM "$early"
status=0
wait "$early" || status=$?
kill "$sleeper"
[ "$status" -eq 0 ] || fail "a termination request during the pid wait ended with $status"
[ ! -e "&" ] || fail "a start ended during the pid wait made the work folder"

before=$(sha256sum levels.dll)
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ./vantrel >/dev/null 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "a start without a display ended with 0"
[ ! -e "&" ] || fail "a start without a display left the work folder"
[ "$(sha256sum levels.dll)" = "$before" ] || fail "a start without a display changed levels.dll"
mkdir -m 700 "&"
echo "not a database yet" > "&/players.txt"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ./vantrel >/dev/null 2>&1 || true
[ -f "&/players.txt" ] || fail "a start without a display removed what was in the work folder"
rm -rf "&"

export QT_QPA_PLATFORM=xcb
export X_WINDOWS=$here/../x_windows.sh
"$here/../with_xvfb.sh" bash -euo pipefail -c '
  fail() { echo "end_to_end: $*" >&2; exit 1; }
  source "$X_WINDOWS"

  start_game
  puzzle=600950401054000823030000050000007002000398610016000000048032007009071504000500000
  solution=682953471954716823731284956895167342427398615316425789548632197269871534173549268
  for i in $(seq 0 80); do
    [ "${puzzle:$i:1}" = 0 ] || continue
    click_cell $((i % 9)) $((i / 9))
    xdotool type "${solution:$i:1}"
  done
  wait_for "^Vantrel$" 20 >/dev/null || { kill $game; fail "no congratulation"; }
  # The solution is recorded before the box opens: a crash now must not lose it.
  kill -KILL $game
  wait $game || true
  [ -e "&/levels.db" ] || fail "a crash should leave the work folder"

  start_game "-pid \$\$"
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
