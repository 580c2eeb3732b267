#!/usr/bin/env bash
# Start-up and exit figures (bench/app/startup_exit.sh) while the update check gets no answer:
# the shipped program with its default host, a host that drops every packet, a server on
# 127.0.0.1 that takes the request and never answers, and for comparison no host at all. All but
# the first run the update test build (tests/app), whose host comes from VANTREL_TEST_UPDATE_HOST.
# Usage: bench/app/startup_update.sh [build] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
build=$(cd "$build" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill $server; rm -rf "$work"' EXIT

echo "== shipped program, default host"
"$here/startup_exit.sh" "$build/dist" "$runs"

cp -r "$build/dist" "$work/dist"
rm -rf "$work/dist/&"
cp "$build/tests/app/vantrel_update_e2e" "$work/dist/vantrel"

echo "== no update host (no request at all), for comparison"
VANTREL_TEST_UPDATE_HOST= "$here/startup_exit.sh" "$work/dist" "$runs"

echo "== host unreachable (10.255.255.1: every packet dropped)"
VANTREL_TEST_UPDATE_HOST=10.255.255.1 "$here/startup_exit.sh" "$work/dist" "$runs"

mkdir -p "$work/srv"
echo stall > "$work/srv/.mode"
python3 "$root/tests/update/update_server.py" "$work/srv" > "$work/port" &
server=$!
for _ in $(seq 1 100); do [ -s "$work/port" ] && break; sleep 0.1; done
echo "== server that never answers (127.0.0.1:$(head -1 "$work/port"))"
VANTREL_TEST_UPDATE_HOST=127.0.0.1:$(head -1 "$work/port") "$here/startup_exit.sh" "$work/dist" "$runs"
echo "requests the stalled server took: $(wc -l < "$work/srv/.requests")"
