# Sourced by the tests that drive the game in a real X window (under tests/with_xvfb.sh). They
# define fail().

# Prints the id of a visible window whose title matches $1, waiting up to $2 seconds.
wait_for() {
  for _ in $(seq 1 $(( $2 * 10 ))); do
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Starts the game (with the given arguments) and waits for its main window, focused; it runs as
# $game, its window is $window.
start_game() {
  bash -c "exec ./vantrel $*" &
  game=$!
  window=$(wait_for "^Vantrel \(" 40) || { kill $game; fail "no main window"; }
  xdotool windowfocus --sync "$window"
  sleep 0.3
}

# Clicks the cell at column $1, row $2: the window opens at 100,100 on a first start, and cells
# are 58 pixels from (117,131).
click_cell() { xdotool mousemove $((146 + 58 * $1)) $((160 + 58 * $2)) click 1; }
