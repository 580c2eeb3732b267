#!/bin/bash
# The help viewer's figures: openings in fresh processes (the first opening of a run loads the
# PDF library), then openings, page changes, memory and zoom-3 scrolling.
# Run from the build folder: bash ../bench/ui/help/help_viewer.sh
set -euo pipefail
bench=./bench/ui/bench_help_viewer
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for i in 1 2 3 4 5; do "$bench" open 1 | sed 's/^/fresh process /'; done
"$bench" open 15
"$bench" pages
for i in 1 2 3; do "$bench" memory; done
"$bench" scroll
