#!/usr/bin/env bash
# Whole-program figures timed by the X server's events (bench/app/xwatch), not by polling:
# start to the loading dialog mapped, dialog unmapped to the main window mapped and to its first
# paint, the sum of the program's own work besides the dialog, resident and proportional memory
# with the window shown, all of it at scale 1 and at scale 2 (QT_SCALE_FACTOR=2); key press
# (XTest) to the cell's repaint (damage), back to back and half a second apart; and, once per
# build, the context switches of all its threads over 30 s idle with the clock running and with
# the game paused, and the threads still alive; then keys and idle again on a kept game full of
# pencil marks with the display choices (marks in cells, highlight) off and on. A bare Qt window
# built beside the watcher gives the floor in the same run. With a second build folder (an older version built the same way),
# its figures are taken in the same run, interleaved, as "before". With PEER=gnome-sudoku (or
# another program whose window title starts with PEER_TITLE, "Sudoku" by default; GDK_SCALE=2 for
# its scale 2) installed, its start-up, memory and idle figures join the table. The window zoomed to
# 200 % (a stored choice) is timed to its first paint beside 100 % in the same runs.
# Usage: bench/app/xevents.sh [build] [runs] [keys] [before-build]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
keys=${3:-60}
before=${4:+$(cd "$4" && pwd)}
peer=${PEER:-}
[ -z "$peer" ] || command -v "$peer" >/dev/null || { echo "no $peer here" >&2; exit 2; }
watch=$build/bench/app/xwatch
bare=$build/bench/app/bare_window
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A screen large enough for the window at scale 2.
xvfb-run -a -s '-screen 0 2048x1536x24' bash -euo pipefail -c '
  build=$1; work=$2; runs=$3; keys=$4; watch=$5; bare=$6; before=$7; peer=$8; peerTitle=$9
  declare -A values
  record() { while read -r name value; do values[$1.$name]+="$value "; done; }
  median() { printf "%s\n" $1 | sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
  game() {  # the name to record under, the build folder, and xwatch options
    local name=$1 folder=$2; shift 2
    rm -rf "$work/run"; cp -r "$folder/dist" "$work/run"
    # CHOICES: choices of the player set beforehand, with a kept game of Easy 1 full of marks.
    [ -z "${CHOICES:-}" ] || "$build/bench/app/choices_maker" "$work/run/levels.dll" $CHOICES
    record "$name" < <(cd "$work/run" &&
      "$watch" --dialog "Starting" --main "Vantrel (" "$@" -- ./vantrel 2>/dev/null)
  }
  each() {  # runs "$@" with the recorded name suffixed, for the bare window, before, after, peer
    local suffix=$1; shift
    record "bare$suffix" < <("$watch" --main "Bare" "$@" -- "$bare" 2>/dev/null)
    [ -n "$before" ] && game "before$suffix" "$before" "$@"
    game "after$suffix" "$build" "$@"
    [ -n "$peer" ] && record "peer$suffix" < <("$watch" --main "$peerTitle" "$@" -- "$peer" 2>/dev/null)
    return 0
  }
  for run in $(seq 1 "$runs"); do
    each "" ; QT_SCALE_FACTOR=2 GDK_SCALE=2 each ".x2"
    # The window zoomed to 200 % from the preferences, beside 100 % on the same kept game.
    CHOICES="Zoom=100" game after.z100 "$build"
    CHOICES="Zoom=200" game after.z200 "$build"
  done
  # Easy 1, second cell of the first row (empty, 8 is its digit): type 8, clear, again.
  keyed=(--keys "$keys" --cell 104,60 --key 8 --key space)
  for folder in ${before:+before} after; do
    [ $folder = before ] && dir=$before || dir=$build
    game "$folder" "$dir" "${keyed[@]}"
    game "$folder.paused" "$dir" "${keyed[@]}" --pause 500
    game "$folder" "$dir" --idle 30
    game "$folder.stopped" "$dir" --idle 30 --idle-key F4
  done
  # The same keys on the same kept game full of marks, with the display choices off and on.
  CHOICES="MarksInCells=0 Highlight=0" game after.off "$build" "${keyed[@]}"
  CHOICES="MarksInCells=1 Highlight=1" game after.on "$build" "${keyed[@]}"
  CHOICES="MarksInCells=0 Highlight=0" game after.off "$build" --idle 30
  CHOICES="MarksInCells=1 Highlight=1" game after.on "$build" --idle 30
  record bare < <("$watch" --main "Bare" --idle 30 -- "$bare" 2>/dev/null)
  [ -n "$peer" ] && record peer < <("$watch" --main "$peerTitle" --idle 30 -- "$peer" 2>/dev/null)
  row() { printf "%-48s %10s %10s %10s %10s\n" "$@"; }
  show() {  # label, key, and whether the bare window has the figure
    local floor="" earlier="" other=""
    [ "$3" = bare ] && floor=$(median "${values[bare${4:-}.$2]:-}")
    [ -n "$before" ] && earlier=$(median "${values[before${4:-}.$2]:-}")
    [ -n "$peer" ] && other=$(median "${values[peer${4:-}.$2]:-}")
    row "$1" "$floor" "$earlier" "$(median "${values[after${4:-}.$2]:-}")" "$other"
  }
  row "median of $runs runs (ms, kB)" "bare Qt 6" "${before:+before}" "Vantrel" "${peer:+$peerTitle}"
  show "start to the loading dialog mapped" dialog_mapped ""
  show "dialog unmapped to main window mapped" dialog_to_main_mapped ""
  show "own work to the main window mapped" own_work_to_map bare
  show "own work to the main window first paint" own_work_to_paint bare
  show "resident memory with the window shown" rss_kb bare
  show "proportional memory (PSS)" pss_kb bare
  show "scale 2: own work to the first paint" own_work_to_paint bare .x2
  show "scale 2: resident memory" rss_kb bare .x2
  show "scale 2: proportional memory (PSS)" pss_kb bare .x2
  show "zoom 100 %, kept game: own work to the first paint" own_work_to_paint "" .z100
  show "zoom 200 %, kept game: own work to the first paint" own_work_to_paint "" .z200
  z100=$(median "${values[after.z100.own_work_to_paint]:-}")
  z200=$(median "${values[after.z200.own_work_to_paint]:-}")
  row "  200 % / 100 % (budget 1.5)" "" "" "$(awk -v a="$z200" -v b="$z100" "BEGIN { if (b > 0) printf \"%.2f\", a / b }")" ""
  show "key press to the cell repainted (median)" key_to_repaint_median ""
  show "  fastest key over $keys keys" key_to_repaint_min ""
  show "  slowest key over $keys keys" key_to_repaint_max ""
  show "  the same, 500 ms between keys (median)" key_to_repaint_median "" .paused
  show "idle 30 s, clock running: switches per second" idle_switches_per_s bare
  show "  threads alive when idle" idle_threads bare
  show "idle 30 s, paused (F4): switches per second" idle_switches_per_s "" .stopped
  show "kept game full of marks, choices off: key to repaint" key_to_repaint_median "" .off
  show "  marks in cells and highlight on" key_to_repaint_median "" .on
  off=$(median "${values[after.off.key_to_repaint_median]:-}")
  on=$(median "${values[after.on.key_to_repaint_median]:-}")
  row "  on / off (budget 1.2)" "" "" "$(awk -v a="$on" -v b="$off" "BEGIN { if (b > 0) printf \"%.2f\", a / b }")" ""
  show "  idle 30 s, choices off: switches per second" idle_switches_per_s "" .off
  show "  idle 30 s, choices on: switches per second" idle_switches_per_s "" .on
' bash "$build" "$work" "$runs" "$keys" "$watch" "$bare" "$before" "$peer" "${PEER_TITLE:-Sudoku}"
