#!/usr/bin/env bash
# Runs a command under an Xvfb server of its own. The server picks a free display itself
# (-displayfd), so runs side by side never race for one as xvfb-run -a can. It never resets
# when its last client leaves (-noreset), as a desktop with its other clients never does: a game
# started just after one was killed would meet the reset.
# Usage: with_xvfb.sh COMMAND ARGS...
set -euo pipefail
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$number" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$number"' EXIT
for _ in $(seq 1 100); do
  [ -s "$number" ] && break
  kill -0 "$server" 2>/dev/null || { echo "with_xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$number" ] || { echo "with_xvfb: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(tr -d '\n' <"$number")"
"$@"
