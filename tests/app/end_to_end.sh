#!/usr/bin/env bash
# The built game in a real X window under Xvfb, in a copy of the distribution folder: wait
# through the loading dialog, play a few moves, choose another puzzle, end the game with
# SIGTERM, then check that levels.dll holds the new settings and that "&" is gone.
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

export QT_QPA_PLATFORM=xcb
xvfb-run -a -s '-screen 0 1280x800x24' bash -euo pipefail -c '
  ./vantrel &
  game=$!
  window=""
  for _ in $(seq 1 80); do
    window=$(xdotool search --name "^Vantrel \(" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.25
  done
  if [ -z "$window" ]; then echo "end_to_end: no main window" >&2; kill $game; exit 1; fi
  xdotool windowfocus --sync "$window"
  sleep 0.5
  # The window opens at 100,100 on a first start; cells are 58 pixels from (17,31) in it.
  xdotool mousemove 204 160 click 1 type 8
  xdotool mousemove 262 160 click 1 type 2
  # The puzzle-number box: choose puzzle 5 of the same level.
  xdotool mousemove 810 268 click --repeat 3 1
  xdotool type 5
  sleep 0.5
  xdotool mousemove 400 400
  kill -TERM $game
  wait $game
'
[ ! -e "$work/&" ] || { echo "end_to_end: the work folder is still there" >&2; exit 1; }
report=$("$dbcheck" "$work/levels.dll")
echo "$report"
grep -qx "index 5" <<<"$report" || { echo "end_to_end: puzzle 5 was not stored" >&2; exit 1; }
grep -qx "level Easy" <<<"$report"
grep -qx "left 100" <<<"$report"
grep -qx "lang 2" <<<"$report"
echo "end_to_end: passed"
