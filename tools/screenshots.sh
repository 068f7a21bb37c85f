#!/usr/bin/env bash
# Takes screenshots of the game under a virtual display: the menu, a hand during bidding, a trick on
# the table and the final score, in the small and the large window. Usage: tools/screenshots.sh [folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots}
cmake --build build --target corvane-screenshots -j"$(nproc)" >/dev/null
xvfb-run -a -s "-screen 0 1920x1200x24" build/tools/screenshots/corvane-screenshots "$out"
