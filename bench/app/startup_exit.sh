#!/usr/bin/env bash
# Whole-program figures under Xvfb, over several runs in a copy of the distribution folder:
#  - start-up work: from the process start to the loading dialog on screen (deciphering, lock,
#    database), plus from the dialog's end to the main window on screen (window, first puzzle);
#  - exit: from SIGTERM to the end of the process (settings stored, database protected, work
#    folder deleted);
#  - peak resident memory with the main window shown (VmHWM).
# Budgets: 150 ms, 100 ms, 50 MB. Usage: bench/app/startup_exit.sh [build/dist] [runs]
set -euo pipefail
dist=${1:-build/dist}
runs=${2:-5}
dist=$(cd "$dist" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

xvfb-run -a -s '-screen 0 1280x800x24' bash -euo pipefail -c '
  dist=$1; work=$2; runs=$3
  now() { date +%s%N; }
  starts=(); exits=(); peaks=()
  for run in $(seq 1 "$runs"); do
    rm -rf "$work/run"; cp -r "$dist" "$work/run"; cd "$work/run"
    t0=$(now)
    ./vantrel & game=$!
    until xdotool search --onlyvisible --name "^Starting" >/dev/null 2>&1; do sleep 0.002; done
    ta=$(now)
    while xdotool search --onlyvisible --name "^Starting" >/dev/null 2>&1; do sleep 0.002; done
    tb=$(now)
    until xdotool search --onlyvisible --name "^Vantrel \\(" >/dev/null 2>&1; do sleep 0.002; done
    t1=$(now)
    sleep 1
    peaks+=($(awk "/VmHWM/ {print \$2}" /proc/$game/status))
    t2=$(now)
    kill -TERM $game; wait $game
    t3=$(now)
    starts+=($(( (ta - t0 + t1 - tb) / 1000000 )))
    exits+=($(( (t3 - t2) / 1000000 )))
    cd "$work"
  done
  median() { printf "%s\n" "$@" | sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
  echo "start-up work (ms, the loading dialog left out): ${starts[*]}  median $(median "${starts[@]}")"
  echo "exit (ms): ${exits[*]}  median $(median "${exits[@]}")"
  echo "peak resident memory (kB): ${peaks[*]}  median $(median "${peaks[@]}")"
' bash "$dist" "$work" "$runs"
