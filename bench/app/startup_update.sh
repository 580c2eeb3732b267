#!/usr/bin/env bash
# Start-up and exit figures while the update check gets no answer: the shipped program with its
# default host, a host that drops every packet, a server on 127.0.0.1 that takes the request and
# never answers, and for comparison no host at all. All but the first run the update test build
# (tests/app), whose host comes from VANTREL_TEST_UPDATE_HOST. The figures come from
# bench/app/startup_exit.sh, or with "xevents" from bench/app/xevents.sh (timed by X events).
# Usage: bench/app/startup_update.sh [build] [runs] [xevents]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
mode=${3:-poll}
build=$(cd "$build" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill $server; rm -rf "$work"' EXIT

# A build folder whose distribution runs the given program.
mkdir -p "$work/build/bench"
ln -s "$build/bench/app" "$work/build/bench/app"
cp -r "$build/dist" "$work/build/dist"
rm -rf "$work/build/dist/&"
measure() {
  cp "$1" "$work/build/dist/vantrel"
  if [ "$mode" = xevents ]; then
    "$here/xevents.sh" "$work/build" "$runs" 10
  else
    "$here/startup_exit.sh" "$work/build/dist" "$runs"
  fi
}
test_game=$build/tests/app/vantrel_update_e2e

echo "== shipped program, default host"
measure "$build/dist/vantrel"
echo "== no update host (no request at all), for comparison"
VANTREL_TEST_UPDATE_HOST= measure "$test_game"
echo "== host unreachable (10.255.255.1: every packet dropped)"
VANTREL_TEST_UPDATE_HOST=10.255.255.1 measure "$test_game"

mkdir -p "$work/srv"
echo stall > "$work/srv/.mode"
python3 "$root/tests/update/update_server.py" "$work/srv" > "$work/port" &
server=$!
for _ in $(seq 1 100); do [ -s "$work/port" ] && break; sleep 0.1; done
echo "== server that never answers (127.0.0.1:$(head -1 "$work/port"))"
VANTREL_TEST_UPDATE_HOST=127.0.0.1:$(head -1 "$work/port") measure "$test_game"
echo "requests the stalled server took: $(wc -l < "$work/srv/.requests")"
