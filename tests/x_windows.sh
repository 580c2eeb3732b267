# Sourced by the tests that drive the game in a real X window (under tests/with_xvfb.sh).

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
