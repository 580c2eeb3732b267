#!/usr/bin/env bash
# A game in progress survives a kill: the built game in a real X window under Xvfb, in a copy of
# the distribution folder. Enter a digit, wait past the keeping interval, enter another, and kill
# the game as a power cut would a second later: the next start continues with the first digit
# (the last seconds may be lost, never more). That start plays on for more than 30 seconds
# without a change and is killed too: the time played up to the last half minute survives, so
# the third start, which ends normally, keeps that game and its clock in levels.dll.
# Usage: kept_game_end_to_end.sh DIST_FOLDER DBCHECK
set -euo pipefail
dist=$1
dbcheck=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../dist_copy.sh" kept_game_end_to_end "$dist"
fail() { echo "kept_game_end_to_end: $*" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
export X_WINDOWS=$here/../x_windows.sh
"$here/../with_xvfb.sh" bash -euo pipefail -c '
  fail() { echo "kept_game_end_to_end: $*" >&2; exit 1; }
  source "$X_WINDOWS"

  start_game
  click_cell 1 0
  xdotool type 8
  sleep 6.5  # past the five seconds within which a change is kept
  click_cell 2 0
  xdotool type 2
  sleep 1
  kill -KILL $game
  wait $game || true
  [ -e "&/levels.db" ] || fail "a kill should leave the work folder"

  start_game  # continues at about five seconds played
  sleep 31    # no change: only the running clock has anything to keep
  kill -KILL $game
  wait $game || true

  start_game
  kill -TERM $game
  wait $game
'
[ ! -e "$work/&" ] || fail "the work folder is still there"
report=$("$dbcheck" "$work/levels.dll")
echo "$report"
kept=$(sed -n "s/^kept //p" <<<"$report")
[ -n "$kept" ] || fail "no game kept for Easy 1"
[ "${kept:0:3}" = 680 ] || fail "the digit entered before the kill is gone: $kept"
played=$(sed -n "s/^played //p" <<<"$report")
# About 5 s before the second start and 31 s in it: at most the last 30 s may be lost.
[ "${played:-0}" -ge 25000 ] || fail "the clock lost more than half a minute: ${played:-none} ms kept"
echo "kept_game_end_to_end: passed"
