#!/usr/bin/env bash
# The built game on Qt's Wayland platform under weston's headless compositor of the test's own,
# in a Wayland session with no X display, in a copy of the distribution folder whose progress
# has its window stored at 345,210. The game must start on the Wayland platform, paint its board
# (a screenshot read back through weston's screenshooter, which weston serves with --debug), and
# end normally on SIGTERM with its progress kept and the stored position untouched, since a
# Wayland compositor tells a program nothing of where its window is.
# Input cannot be driven here: the headless compositor has no input for a program from outside.
# Usage: wayland_end_to_end.sh DIST_FOLDER DBCHECK PROGRESS_MAKER [SHOT]
set -euo pipefail
dist=$1
dbcheck=$2
progress_maker=$3
keep_shot=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../dist_copy.sh" wayland_end_to_end "$dist" weston weston-screenshooter convert
fail() { echo "wayland_end_to_end: $*" >&2; exit 1; }

"$progress_maker" levels.dll 345 210

runtime=$(mktemp -d)
chmod 700 "$runtime"
compositor=
game=
stop() {
  [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
  rm -rf "$runtime" "$work"
}
trap stop EXIT

export XDG_RUNTIME_DIR=$runtime
export WAYLAND_DISPLAY=vantrel-test
weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 --no-config \
  --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug --log="$runtime/weston.log" &
compositor=$!
for _ in $(seq 1 100); do
  [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
  kill -0 "$compositor" 2>/dev/null || fail "weston did not start: $(cat "$runtime/weston.log")"
  sleep 0.05
done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || fail "weston made no socket"

# A Wayland session as a desktop gives it: the toolkit chooses its platform itself.
env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland ./vantrel &
game=$!

# The loading dialog comes first; the board shows when the main window has painted.
shots=$runtime/shots
mkdir "$shots"
found=
deadline=$((SECONDS + 60))
while [ "$SECONDS" -lt "$deadline" ]; do
  sleep 1
  kill -0 "$game" 2>/dev/null || fail "the game ended before its board showed"
  rm -f "$shots"/*.png
  (cd "$shots" && timeout 10 weston-screenshooter >/dev/null 2>&1) || continue
  shot=$(echo "$shots"/*.png)
  [ -f "$shot" ] || continue
  if found=$(python3 "$here/board_in_shot.py" "$shot" 2>/dev/null); then break; fi
done
[ -n "$found" ] || fail "no board was painted within a minute"
echo "$found"
[ -z "$keep_shot" ] || cp "$shot" "$keep_shot"

grep -q "/libqwayland" "/proc/$game/maps" || fail "the game does not run on the Wayland platform"
if grep -q "/libqxcb" "/proc/$game/maps"; then fail "the game loaded the X platform too"; fi

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || fail "a termination request ended the game with $status"
[ ! -e "$work/&" ] || fail "the work folder is still there"
report=$("$dbcheck" "$work/levels.dll")
echo "$report"
for line in "left 345" "top 210" "index 57" "level Medium" "lang 2" "solved 2"; do
  grep -qx "$line" <<<"$report" || fail "levels.dll lacks \"$line\""
done
echo "wayland_end_to_end: passed"
