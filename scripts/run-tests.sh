#!/usr/bin/env bash
# Builds everything (the windowed program too when Qt 6 is available) with
# warnings as errors (the CMake preset "dev") and runs all tests.
# BUILD_DIR chooses the build folder (default: build); JOBS the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh
# Qt is optional: without it the windowed program and its tests are skipped.
gui=OFF
if bash scripts/install-packages.sh --gui; then
    gui=ON
else
    echo "Qt 6 is not available: building without the windowed program." >&2
fi

build="${BUILD_DIR:-build}"
jobs="${JOBS:-$(nproc)}"
cmake --preset dev -B "$build" -DVESKA_BUILD_GUI="$gui"
cmake --build "$build" -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs"
