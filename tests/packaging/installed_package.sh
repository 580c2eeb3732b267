#!/usr/bin/env bash
# Installs the Debian package on this machine with apt, asks the installed game for --version and
# --help without a display, plays it from its launcher in a real X window for two players with
# temporary homes, and removes the package again.
# Changes the system: CI runs it (.ci/run) on a throwaway machine, as root.
# Usage: installed_package.sh PACKAGE.deb DBCHECK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(readlink -f "$1")
dbcheck=$(readlink -f "$2")
for tool in Xvfb xdotool apt-get; do
  command -v "$tool" >/dev/null || { echo "installed_package: $tool is missing" >&2; exit 1; }
done
fail() { echo "installed_package: $*" >&2; exit 1; }

DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb"
for file in /usr/games/vantrel /usr/lib/vantrel/vantrel /usr/share/vantrel/levels.dll; do
  [ -f "$file" ] || fail "$file was not installed"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/one" "$work/two"

# From a terminal with no display: the answer, exit 0, and no game folder or other file made.
# The version line is the package's upstream version as the caption writes it.
upstream=$(dpkg-query -W -f='${Version}' vantrel | sed -E 's/-[^-]*$//')
version_line="Vantrel $(sed -E 's/^([0-9]+\.[0-9]+\.[0-9]+)\.([0-9]+)$/\1, build \2/' <<<"$upstream")"
mkdir "$work/terminal" "$work/terminal-home"
for option in --version --help; do
  answer=$(cd "$work/terminal" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME \
    HOME="$work/terminal-home" QT_QPA_PLATFORM= /usr/games/vantrel "$option") ||
    fail "vantrel $option failed"
  echo "$answer"
  made=$(find "$work/terminal" "$work/terminal-home" -mindepth 1)
  [ -z "$made" ] || fail "vantrel $option made files: $made"
  [ "$option" = --version ] || continue
  [ "$(head -n 1 <<<"$answer")" = "$version_line" ] || fail "not '$version_line': $answer"
  grep -qx "Licence: GNU General Public License, version 3 or later" <<<"$answer" ||
    fail "no licence line: $answer"
done

export QT_QPA_PLATFORM=xcb
export X_WINDOWS=$here/../x_windows.sh
"$here/../with_xvfb.sh" bash -euo pipefail -c '
  work=$1
  fail() { echo "installed_package: $*" >&2; exit 1; }
  source "$X_WINDOWS"
  # Starts the installed launcher as a player with home $1 and waits for the main window; the
  # launcher hands its process over to the game, which runs on as $game.
  start() {
    env -u XDG_DATA_HOME HOME="$1" /usr/games/vantrel &
    game=$!
    window=$(wait_for "^Vantrel \(" 40) || { kill $game; fail "no main window for $1"; }
    [ -d "$1/.local/share/vantrel/&" ] || { kill $game; fail "the game does not run in its game folder"; }
    xdotool windowfocus --sync "$window"
    sleep 0.3
  }
  # A normal exit: the game stores its settings and protects the database.
  stop() {
    kill -TERM $game
    wait $game
  }
  start "$work/one"
  # Puzzle 5: three clicks on the spin box, then the number typed.
  xdotool mousemove 810 268 click --repeat 3 1
  xdotool type 5
  sleep 1
  stop
  cp "$work/one/.local/share/vantrel/levels.dll" "$work/after-first.dll"
  start "$work/one"
  stop
  start "$work/two"
  stop
' bash "$work"

settings() {
  cp "$1" "$work/check.dll"
  "$dbcheck" "$work/check.dll" | grep -x "index [0-9]*"
}
one=$work/one/.local/share/vantrel
two=$work/two/.local/share/vantrel
for game in "$one" "$two"; do
  [ -f "$game/levels.dll" ] || fail "no levels.dll in $game"
  [ ! -e "$game/&" ] || fail "the work folder is left in $game"
  [ "$(stat -c %a "$game")" = 700 ] || fail "$game is not private"
done
[ "$(settings "$work/after-first.dll")" = "index 5" ] || fail "the first exit did not keep puzzle 5"
# The second start stored what it had loaded: the kept progress, not a fresh copy.
[ "$(settings "$one/levels.dll")" = "index 5" ] || fail "the second start lost the progress"
[ "$(settings "$two/levels.dll")" = "$(settings /usr/share/vantrel/levels.dll)" ] ||
  fail "the second player did not start afresh"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -q vantrel
for path in /usr/games/vantrel /usr/lib/vantrel /usr/share/vantrel; do
  [ ! -e "$path" ] || fail "$path is still there after removal"
done
[ -f "$one/levels.dll" ] || fail "removal took the player's progress"
echo "installed_package: passed"
