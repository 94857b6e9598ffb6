#!/usr/bin/env bash
# The randomised test of the windowed program, longer than the short form in
# the test suite: opens every example and a damaged copy of each and sends
# random keys, text, clicks, menu commands, pastes and undos to the windows
# (offscreen, message boxes and file dialogs answered by the test). Fails when
# the program crashes, hangs or writes a project file the user did not save.
#
#   scripts/monkey-test.sh [SEED [EVENTS]]     (default: a seed from the clock, 20000)
#
# BUILD_DIR chooses the build folder (default: build); it is configured with
# the program and its tests when it is not yet. TRACE=1 prints every event
# as it is sent (the last events are printed on a failure in any case).
set -euo pipefail
cd "$(dirname "$0")/.."

seed="${1:-$(date +%s)}"
events="${2:-20000}"
if ! [[ "$seed" =~ ^[0-9]+$ && "$events" =~ ^[0-9]+$ ]]; then
    echo "usage: scripts/monkey-test.sh [SEED [EVENTS]]  (whole numbers)" >&2
    exit 64
fi

build="${BUILD_DIR:-build}"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    bash scripts/install-packages.sh --gui
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESKA_WERROR=ON \
        -DVESKA_BUILD_GUI=ON -DVESKA_BUILD_TESTS=ON
fi
cmake --build "$build" --target veska_gui_tests veskacalc

echo "Randomised test of the program: seed $seed, $events events" >&2
export QT_QPA_PLATFORM=offscreen VESKA_MONKEY_SEED="$seed" VESKA_MONKEY_EVENTS="$events"
if [[ "${TRACE:-0}" == 1 ]]; then
    export VESKA_MONKEY_TRACE=1
fi
status=0
"$build/tests/gui/veska_gui_tests" --gtest_filter='ProgramMonkeyTest.*' || status=$?
if [[ $status -ne 0 ]]; then
    echo "The randomised test failed (status $status); it repeats with the same events:" \
        "TRACE=1 scripts/monkey-test.sh $seed $events" >&2
fi
exit "$status"
