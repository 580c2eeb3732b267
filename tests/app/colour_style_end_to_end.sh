#!/usr/bin/env bash
# The desktop's colour preference on the real window, under Xvfb: a session bus of the test's
# own (a private dbus-daemon) with a settings portal of its own (fake_portal.py) says light, then
# dark. In each, the game shows Easy 1 with an entry, and contrast.py measures every text and
# digit on a screenshot (at least 4.5:1, givens and entries told apart). Then the portal turns
# the preference over while the game runs: the board follows live.
# Usage: colour_style_end_to_end.sh DIST_FOLDER [SHOT_FOLDER]
set -euo pipefail
dist=$1
shots=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../dist_copy.sh" colour_style_end_to_end "$dist" Xvfb xdotool import dbus-daemon
fail() { echo "colour_style_end_to_end: $*" >&2; exit 1; }
[ -z "$shots" ] || shots=$(readlink -f "$shots")

export QT_QPA_PLATFORM=xcb HERE=$here SHOTS=$shots X_WINDOWS=$here/../x_windows.sh
"$here/../with_xvfb.sh" bash -euo pipefail -c '
  fail() { echo "colour_style_end_to_end: $*" >&2; exit 1; }
  source "$X_WINDOWS"
  bus=$(mktemp -d)
  daemon= portal=
  trap "kill \$portal \$daemon 2>/dev/null; rm -rf $bus" EXIT
  dbus-daemon --session --nofork --address="unix:path=$bus/socket" 2>/dev/null &
  daemon=$!
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$bus/socket"
  for _ in $(seq 1 100); do [ -S "$bus/socket" ] && break; sleep 0.05; done

  # The board pixel at the middle of an empty cell of a light box (column 3, row 3).
  board_pixel() {
    import -window root "$bus/now.png"
    convert "$bus/now.png" -crop 1x1+262+276 txt:- | sed -n "2s/.*#\([0-9A-F]\{6\}\).*/\1/p"
  }

  for style in light dark; do
    scheme=2; [ $style = dark ] && scheme=1
    /usr/bin/python3 "$HERE/fake_portal.py" $scheme > "$bus/portal" &
    portal=$!
    for _ in $(seq 1 100); do grep -q ready "$bus/portal" && break; sleep 0.05; done
    start_game
    click_cell 1 0
    xdotool type 8  # the entry stays selected: the weakest ground an entry stands on
    sleep 0.5
    import -window root "$bus/$style.png"
    [ -z "$SHOTS" ] || cp "$bus/$style.png" "$SHOTS/39-$style-en.png"
    echo "== $style"
    python3 "$HERE/contrast.py" "$bus/$style.png" 100 100 || fail "contrast under 4.5:1 in $style"

    # Live: the desktop turns to the other style while the game runs.
    expected=F5F5F5; [ $style = light ] && expected=26262A
    kill -USR1 $portal
    after=
    for _ in $(seq 1 50); do
      sleep 0.1
      after=$(board_pixel)
      [ "$after" = $expected ] && break
    done
    [ "$after" = $expected ] || fail "after the desktop turned from $style the board shows #$after"
    kill -TERM $game
    wait $game
    kill $portal
    wait $portal || true
  done
'
echo "colour_style_end_to_end: passed"
