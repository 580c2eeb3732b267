#!/usr/bin/env bash
# The built program answers --help and --version in a terminal with no display, in an empty
# folder and with an empty home: exit 0, the expected text, and both folders still empty. A near
# miss is no answer: the program tries to start the game instead.
# Usage: terminal_options_test.sh PROGRAM "VERSION TEXT"
set -euo pipefail
program=$(readlink -f "$1")
version_text=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "terminal_options_test: $*" >&2; failures=$((failures + 1)); }
# A start that aborts for want of a display must not leave a core file behind.
ulimit -c 0

# Runs the program in a fresh empty folder with a fresh empty home and no display at all.
# Sets status, out, err, folder and home.
run() {
  folder=$(mktemp -d "$root/folder.XXXX")
  home=$(mktemp -d "$root/home.XXXX")
  status=0
  (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME \
    -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" QT_QPA_PLATFORM= \
    "$program" "$@" >"$root/out" 2>"$root/err") || status=$?
  out=$(cat "$root/out")
  err=$(cat "$root/err")
}
untouched() {
  [ -z "$(ls -A "$folder")" ] || fail "$1: the folder holds $(ls -A "$folder")"
  [ -z "$(ls -A "$home")" ] || fail "$1: the home holds $(ls -A "$home")"
}

licence="Licence: GNU General Public License, version 3 or later"
# arguments | the answer's first line | a line it holds
cases=(
  "--version|Vantrel $version_text|$licence"
  "--help|Usage: vantrel [-pid PROCESS] [Qt options]|  levels.dll    the progress: solved puzzles, best times, window settings"
  "-reverse --version|Vantrel $version_text|$licence"
  "-pid 1 --help|Usage: vantrel [-pid PROCESS] [Qt options]|~/.local/share/vantrel), and copies the data files into it on first use."
)
for c in "${cases[@]}"; do
  IFS='|' read -r arguments first line <<<"$c"
  echo "-- vantrel $arguments"
  # shellcheck disable=SC2086  # the arguments are words
  run $arguments
  [ "$status" -eq 0 ] || fail "$arguments: exit status $status"
  [ "$(head -n 1 <<<"$out")" = "$first" ] || fail "$arguments: first line $(head -n 1 <<<"$out")"
  grep -qxF -- "$line" <<<"$out" || fail "$arguments: no line '$line' in:
$out"
  [ -z "$err" ] || fail "$arguments: standard error holds: $err"
  untouched "$arguments"
done

echo "-- an answer that cannot be written fails"
folder=$(mktemp -d "$root/folder.XXXX")
status=0
err=$(cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= \
  "$program" --help 2>&1 >/dev/full) || status=$?
[ "$status" -eq 1 ] || fail "--help into a full disk: exit status $status"
grep -qF "vantrel: cannot write" <<<"$err" || fail "--help into a full disk: no message: $err"

echo "-- a near miss starts the game, which finds no display"
run --helpx
[ "$status" -ne 0 ] || fail "--helpx: the game started without a display"
[ -z "$out" ] || fail "--helpx printed: $out"

[ "$failures" -eq 0 ] || { echo "terminal_options_test: $failures failures" >&2; exit 1; }
echo "terminal_options_test: passed"
