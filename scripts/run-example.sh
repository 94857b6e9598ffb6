#!/usr/bin/env bash
# Builds VESKA, analyses a bundled example project with the command-line runner
# and shows the report.
#   run-example.sh [PROJECT.vkd]    (default: examples/clay_over_sand_en.vkd)
# BUILD_DIR chooses the build folder (default: build). A folder not yet
# configured gets the "release" preset without the windowed program; one
# already configured (by scripts/run-tests.sh, say) keeps its settings.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh
build="${BUILD_DIR:-build}"
project="${1:-examples/clay_over_sand_en.vkd}"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake --preset release -B "$build" -DVESKA_BUILD_GUI=OFF >/dev/null
fi
cmake --build "$build" --target veska

status=0
"$build/cli/veska" run "$project" >/dev/null || status=$?
report="${project%.*}.vko"
if [[ -z "${CI:-}" && -t 1 ]] && command -v less >/dev/null; then
    less "$report"
else
    cat "$report"
fi
echo
echo "Report: $report   plot data: ${project%.*}.vkp   run notes: ${project%.*}.vkr   status: $status"
exit "$status"
