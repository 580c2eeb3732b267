#!/usr/bin/env bash
# The update of the whole program in a real X window, against a server on 127.0.0.1.
#  1. A release 1.0.0.438 with a new mylogo.png and a new program, made by updatepack. The game
#     starts, asks in German, Yes downloads, checks and installs it, Yes restarts: the new process
#     is the new program, still runnable with the mode the old one had, and carries
#     "-pid <old pid>"; the new logo is in place byte for byte, levels.dll keeps its progress.
#  2. The same with one byte of the package changed: a clear message, nothing replaced, the game
#     goes on to its window.
# Usage: update_end_to_end.sh DIST GAME PROGRESS_MAKER DBCHECK UPDATEPACK SERVER KEYFILE
set -euo pipefail
dist=$1 game=$2 progress=$3 dbcheck=$4 updatepack=$5 server=$6 key=$7
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool python3 cmp; do
  command -v "$tool" >/dev/null || { echo "update_end_to_end: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
server_pids=()
cleanup() { for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null; done; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "update_end_to_end: $*" >&2; exit 1; }

# A copy of the distribution folder with the test game as its program and some progress.
prepare() {
  rm -rf "$1"; mkdir -p "$1"; cp -r "$dist"/. "$1"/; rm -rf "$1/&"
  cp "$game" "$1/vantrel"
  chmod 0750 "$1/vantrel"
  "$progress" "$1/levels.dll"
}
check_progress() {
  local report
  report=$("$dbcheck" "$1/levels.dll")
  for line in "solved 2" "index 57" "level Medium"; do
    grep -qx "$line" <<<"$report" || fail "levels.dll lost its progress: no \"$line\" in: $report"
  done
}

mkdir -p "$work/new"
head -c 60000 /dev/urandom > "$work/new/mylogo.png"
# The new program: the same code with bytes of its own at the end, so it can be told apart.
cp "$game" "$work/new/vantrel"
head -c 4096 /dev/urandom >> "$work/new/vantrel"
chmod 0755 "$work/new/vantrel"
# Two servers: one with the release, one with the same release with one byte changed.
serve() {
  "$updatepack" --key "$key" --version 1.0.0.438 --out "$work/$1" "$work/new/mylogo.png" \
    "$work/new/vantrel" >/dev/null
  grep -qx "Executable=vantrel" "$work/$1/wuVantrel/Vantrel.INF" || fail "the program is not marked"
  python3 "$server" "$work/$1" > "$work/$1.port" &
  server_pids+=($!)
  for _ in $(seq 1 100); do [ -s "$work/$1.port" ] && break; sleep 0.1; done
  [ -s "$work/$1.port" ] || fail "the test server did not start"
}
serve srv
serve srv2
python3 - "$work/srv2/wuVantrel/vantrel-1.0.0.438.cab" <<'PY'
import sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
data[len(data) // 2] ^= 0x01
open(path, "wb").write(bytes(data))
PY
export QT_QPA_PLATFORM=xcb
export X_WINDOWS=$here/../x_windows.sh

prepare "$work/good"
cp "$work/good/mylogo.png" "$work/old-logo.png"
cp "$work/good/vantrel" "$work/old-program"
cmp -s "$work/old-logo.png" "$work/new/mylogo.png" && fail "the logos should differ"
prepare "$work/bad"

"$here/../with_xvfb.sh" bash -euo pipefail -c '
  work=$1
  fail() { echo "update_end_to_end: $*" >&2; exit 1; }
  source "$X_WINDOWS"
  answer() { xdotool windowfocus --sync "$1" 2>/dev/null; sleep 0.2; xdotool key --clearmodifiers "$2"; }
  gone() { ! kill -0 "$1" 2>/dev/null; }

  # 1. The good release.
  cd "$work/good"
  VANTREL_TEST_UPDATE_HOST=127.0.0.1:$(head -1 "$work/srv.port") ./vantrel & old=$!
  box=$(wait_for "^FRAGE$" 40) || fail "no update question at start"
  answer "$box" alt+y
  for _ in $(seq 1 200); do grep -q "\.cab " "$work/srv/.requests" 2>/dev/null && break; sleep 0.1; done
  # The restarted game must find nothing newer: the control file goes.
  rm "$work/srv/wuVantrel/Vantrel.INF"
  for _ in $(seq 1 100); do
    gone $old && break
    box=$(xdotool search --onlyvisible --name "^Program update$" 2>/dev/null | head -1 || true)
    [ -n "$box" ] && answer "$box" alt+y
    sleep 0.3
  done
  gone $old || fail "the old game did not end after the restart was accepted"
  window=$(wait_for "^Vantrel \(" 40) || fail "the restarted game shows no window"
  new=$(xdotool getwindowpid "$window")
  tr "\0" " " < /proc/$new/cmdline | grep -q -- "-pid $old " || fail "the restart lacks -pid $old"
  [ "$(readlink /proc/$new/cwd)" = "$work/good" ] || fail "the restart runs in another folder"
  cmp "$work/good/mylogo.png" "$work/new/mylogo.png" || fail "mylogo.png is not the new one"
  cmp "$work/good/vantrel" "$work/new/vantrel" || fail "vantrel is not the new one"
  [ "$(stat -c %a "$work/good/vantrel")" = 750 ] || fail "vantrel lost its mode"
  [ "$(readlink /proc/$new/exe)" = "$work/good/vantrel" ] || fail "the restart runs another program"
  kill -TERM $new
  for _ in $(seq 1 100); do gone $new && break; sleep 0.1; done
  gone $new || fail "the restarted game did not end"

  # 2. A changed byte: nothing replaced, a clear message, the game goes on.
  cd "$work/bad"
  VANTREL_TEST_UPDATE_HOST=127.0.0.1:$(head -1 "$work/srv2.port") ./vantrel & game=$!
  box=$(wait_for "^FRAGE$" 40) || fail "no update question at start (changed package)"
  answer "$box" alt+y
  # The refusal comes once the whole package is in; the progress window has a title of its own.
  box=$(wait_for "^Program update$" 20) || fail "no message about the changed package"
  grep -q "^/wuVantrel/vantrel-1.0.0.438.cab " "$work/srv2/.requests" || fail "no package fetched"
  answer "$box" Return
  wait_for "^Vantrel \(" 40 >/dev/null || fail "the game did not go on after the refusal"
  kill -TERM $game
  wait $game
' bash "$work"

check_progress "$work/good"
check_progress "$work/bad"
cmp -s "$work/bad/mylogo.png" "$work/old-logo.png" || fail "the changed package replaced mylogo.png"
cmp -s "$work/bad/vantrel" "$work/old-program" || fail "the changed package replaced vantrel"
leftovers=$(find "$work/good" "$work/bad" -maxdepth 1 -name ".vantrel-update-*")
[ -z "$leftovers" ] || fail "staging folders left behind: $leftovers"
echo "update_end_to_end: passed"
