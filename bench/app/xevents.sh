#!/usr/bin/env bash
# Whole-program figures timed by the X server's events (bench/app/xwatch), not by polling:
# start to the loading dialog mapped, dialog unmapped to the main window mapped and to its first
# paint, the sum of the program's own work besides the dialog, resident memory with the window
# shown, and key press (XTest) to the cell's repaint (damage). A bare Qt window built beside the
# watcher gives the floor in the same run. With a second build folder (an older version built
# the same way), its figures are taken in the same run, interleaved, as "before".
# Usage: bench/app/xevents.sh [build] [runs] [keys] [before-build]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
keys=${3:-60}
before=${4:+$(cd "$4" && pwd)}
watch=$build/bench/app/xwatch
bare=$build/bench/app/bare_window
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

xvfb-run -a -s '-screen 0 1280x800x24' bash -euo pipefail -c '
  build=$1; work=$2; runs=$3; keys=$4; watch=$5; bare=$6; before=$7
  declare -A values
  record() { while read -r name value; do values[$1.$name]+="$value "; done; }
  median() { printf "%s\n" $1 | sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
  game() {  # the name to record under, the build folder, and xwatch options
    local name=$1 folder=$2; shift 2
    rm -rf "$work/run"; cp -r "$folder/dist" "$work/run"
    record "$name" < <(cd "$work/run" &&
      "$watch" --dialog "Starting" --main "Vantrel (" "$@" -- ./vantrel 2>/dev/null)
  }
  for run in $(seq 1 "$runs"); do
    record bare < <("$watch" --main "Bare" -- "$bare" 2>/dev/null)
    [ -n "$before" ] && game before "$before"
    game after "$build"
  done
  # Easy 1, second cell of the first row (empty, 8 is its digit): type 8, clear, again.
  keyed=(--keys "$keys" --cell 104,60 --key 8 --key space)
  [ -n "$before" ] && game before "$before" "${keyed[@]}"
  game after "$build" "${keyed[@]}"
  row() { printf "%-44s %10s %10s %10s\n" "$@"; }
  both() {
    local earlier=""
    [ -n "$before" ] && earlier=$(median "${values[before.$3]}")
    row "$1" "$2" "$earlier" "$(median "${values[after.$3]}")"
  }
  row "median of $runs runs (ms, kB)" "bare Qt 6" "${before:+before}" "Vantrel"
  both "start to the loading dialog mapped" "" dialog_mapped
  both "dialog unmapped to main window mapped" "" dialog_to_main_mapped
  both "own work to the main window mapped" "$(median "${values[bare.own_work_to_map]}")" \
    own_work_to_map
  both "own work to the main window first paint" "$(median "${values[bare.own_work_to_paint]}")" \
    own_work_to_paint
  both "resident memory with the window shown" "$(median "${values[bare.rss_kb]}")" rss_kb
  both "key press to the cell repainted (median)" "" key_to_repaint_median
  both "  fastest key over $keys keys" "" key_to_repaint_min
  both "  slowest key over $keys keys" "" key_to_repaint_max
' bash "$build" "$work" "$runs" "$keys" "$watch" "$bare" "$before"
