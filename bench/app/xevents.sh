#!/usr/bin/env bash
# Whole-program figures timed by the X server's events (bench/app/xwatch), not by polling:
# start to the loading dialog mapped, dialog unmapped to the main window mapped and to its first
# paint, the sum of the program's own work besides the dialog, resident memory with the window
# shown, and key press (XTest) to the cell's repaint (damage). A bare Qt window built beside the
# watcher gives the floor in the same run.
# Usage: bench/app/xevents.sh [build] [runs] [keys]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
keys=${3:-60}
watch=$build/bench/app/xwatch
bare=$build/bench/app/bare_window
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

xvfb-run -a -s '-screen 0 1280x800x24' bash -euo pipefail -c '
  build=$1; work=$2; runs=$3; keys=$4; watch=$5; bare=$6
  declare -A values
  record() { while read -r name value; do values[$1.$name]+="$value "; done; }
  median() { printf "%s\n" $1 | sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
  for run in $(seq 1 "$runs"); do
    record bare < <("$watch" --main "Bare" -- "$bare" 2>/dev/null)
    rm -rf "$work/run"; cp -r "$build/dist" "$work/run"
    record game < <(cd "$work/run" &&
      "$watch" --dialog "Starting" --main "Vantrel (" -- ./vantrel 2>/dev/null)
  done
  rm -rf "$work/run"; cp -r "$build/dist" "$work/run"
  # Easy 1, second cell of the first row (empty, 8 is its digit): type 8, clear, again.
  record keys < <(cd "$work/run" && "$watch" --dialog "Starting" --main "Vantrel (" \
      --keys "$keys" --cell 104,60 --key 8 --key space -- ./vantrel 2>/dev/null)
  row() { printf "%-44s %12s %12s\n" "$1" "$2" "$3"; }
  row "median of $runs runs (ms, kB)" "bare Qt 6" "Vantrel"
  row "start to the loading dialog mapped" "" "$(median "${values[game.dialog_mapped]}")"
  row "dialog unmapped to main window mapped" "" "$(median "${values[game.dialog_to_main_mapped]}")"
  row "own work to the main window mapped" "$(median "${values[bare.own_work_to_map]}")" \
    "$(median "${values[game.own_work_to_map]}")"
  row "own work to the main window first paint" "$(median "${values[bare.own_work_to_paint]}")" \
    "$(median "${values[game.own_work_to_paint]}")"
  row "resident memory with the window shown" "$(median "${values[bare.rss_kb]}")" \
    "$(median "${values[game.rss_kb]}")"
  row "key press to the cell repainted (median)" "" "${values[keys.key_to_repaint_median]}"
  row "  min / max over $keys keys" "" "${values[keys.key_to_repaint_min]}/ ${values[keys.key_to_repaint_max]}"
' bash "$build" "$work" "$runs" "$keys" "$watch" "$bare"
