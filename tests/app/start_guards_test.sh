#!/usr/bin/env bash
# The built program's own guards at start, with no display of its own (offscreen):
#  1. An update killed between two renames (strace injects the kill) left a new logo beside the
#     old files; the next start finishes the install before anything else and removes its
#     staging folder.
#  2. Under a file-size limit smaller than the game database, writing it fails like on a full
#     disk: the game lives on to say so, instead of being killed by SIGXFSZ, and leaves nothing.
#  3. With no display to open a window on, the game says so on standard error and ends with
#     status 1, whatever its folder holds, and leaves the folder exactly as it was.
# Usage: start_guards_test.sh DIST INSTALL_DRIVER
set -euo pipefail
dist=$1 driver=$2
work=$(mktemp -d)
game=
cleanup() { [ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "start_guards: $*" >&2; exit 1; }
command -v strace >/dev/null || fail "strace is missing"
export QT_QPA_PLATFORM=offscreen

copy() { mkdir -p "$1"; cp -r "$dist"/. "$1"/; rm -rf "$1/&"; }
# Ends the game with a termination request; its exit status goes into $status.
stop() {
  status=0
  kill -TERM "$game" 2>/dev/null || true
  wait "$game" || status=$?
  game=
}

echo "-- an install killed at its second file's rename is finished by the next start"
copy "$work/game"
mkdir "$work/new"
head -c 5000 /dev/urandom >"$work/new/mylogo.png"
echo "new notes" >"$work/new/NOTES.txt"
status=0
# Renames: the journal's, mylogo.png's, then NOTES.txt's, which is never made.
strace -f -o /dev/null -e trace=rename,renameat,renameat2 \
  -e inject=rename,renameat,renameat2:signal=KILL:when=3 \
  "$driver" "$work/game" "$work/new/mylogo.png" "$work/new/NOTES.txt" 2>/dev/null || status=$?
[ "$status" -ne 0 ] || fail "the install was not killed"
cmp -s "$work/game/mylogo.png" "$work/new/mylogo.png" || fail "premise: the logo should be new"
[ ! -e "$work/game/NOTES.txt" ] || fail "premise: NOTES.txt should not be there yet"
(cd "$work/game" && exec ./vantrel) &
game=$!
for _ in $(seq 1 100); do
  [ -n "$(find "$work/game" -maxdepth 1 -name '.vantrel-update-*')" ] || break
  sleep 0.1
done
[ -z "$(find "$work/game" -maxdepth 1 -name '.vantrel-update-*')" ] || fail "staging folder left"
cmp -s "$work/game/NOTES.txt" "$work/new/NOTES.txt" || fail "the install was not finished"
cmp -s "$work/game/mylogo.png" "$work/new/mylogo.png" || fail "the new logo was undone"
stop
[ "$status" -eq 0 ] || fail "the game did not end normally after the recovery (status $status)"

echo "-- a file-size limit below the game database: a message, not a kill"
copy "$work/limited"
(cd "$work/limited" && ulimit -f 16 && exec ./vantrel) &
game=$!
sleep 2
if ! kill -0 "$game" 2>/dev/null; then
  status=0
  wait "$game" || status=$?
  game=
  fail "the game ended by itself at the limit (status $status; $((128 + 25)) is SIGXFSZ)"
fi
# The decipher met the limit in the game's own temporary file, which went again: no partial
# levels.db is left, and levels.dll is as it was.
[ ! -e "$work/limited/&/levels.db" ] || fail "a partial levels.db was left"
[ -z "$(find "$work/limited" -name '.vantrel-temp.*')" ] || fail "a temporary file was left"
cmp -s "$work/limited/levels.dll" "$dist/levels.dll" || fail "levels.dll was changed"
stop
[ "$status" -eq 1 ] || fail "the refused write was not reported as a failed start (status $status)"
echo "-- no display: a message, status 1, and the folder as it was"
# Every file's name, size, time and contents, the work folder's included.
snapshot() { (cd "$1" && find . -printf '%p %s %T@ %m\n' | sort && find . -type f -exec md5sum {} + | sort); }
# An X display number no server on this machine holds: no socket, no lock file.
free_x=99
while [ -e "/tmp/.X11-unix/X$free_x" ] || [ -e "/tmp/.X$free_x-lock" ]; do free_x=$((free_x + 1)); done
# what the folder holds | display settings in the environment | arguments | what the message names
while IFS='|' read -r holds settings arguments names; do
  folder=$work/nodisplay-$holds
  rm -rf "$folder"
  copy "$folder"
  case $holds in
    empty) find "$folder" -mindepth 1 ! -name vantrel -delete ;;
    leftover) mkdir -m 0700 "$folder/&" && echo "progress of an earlier run" >"$folder/&/levels.db" ;;
  esac
  before=$(snapshot "$folder")
  read -ra environment <<<"${settings//:free/:$free_x}"
  read -ra words <<<"${arguments//:free/:$free_x}"
  status=0
  err=$(cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    "${environment[@]}" ./vantrel "${words[@]}" 2>&1 >/dev/null) || status=$?
  what="$holds folder, ${settings:-no display set} $arguments"
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1: $err"
  grep -qF "vantrel: cannot open the game's window: ${names//:free/:$free_x}" <<<"$err" ||
    fail "$what: unclear message: $err"
  [ "$(snapshot "$folder")" = "$before" ] || fail "$what: the folder changed"
done <<'CASES'
full|||no X display is named (DISPLAY is not set)
full|DISPLAY=:free||the X display ':free' cannot be reached
empty|DISPLAY=:free||the X display ':free' cannot be reached
leftover|||no X display is named (DISPLAY is not set)
full|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=/nonexistent/wayland-0||the Wayland display '/nonexistent/wayland-0' cannot be reached
full|QT_QPA_PLATFORM=offscreen DISPLAY=:free|-platform xcb|the X display ':free' cannot be reached
full||-display :free -reverse|the X display ':free' cannot be reached
CASES
echo "start_guards: passed"
