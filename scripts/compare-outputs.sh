#!/usr/bin/env bash
# Runs every project through two builds of the command-line runner and checks
# that they write the same files: report, plot data, run notes, the detail file
# TZDATA.DAT, the console stream and the exit status. Only the date-and-time
# line of the report may differ, so it is masked.
#
#   bash scripts/compare-outputs.sh [--ref REF | --old VESKA] [--new VESKA] [DIR...]
#
# --ref REF    the old runner is built from the git revision REF (default: main)
#              in a temporary folder;
# --old VESKA  or an old runner already built;
# --new VESKA  the new runner (default: build/cli/veska).
# The projects (*.vkd) are those of examples/, fuzz/corpus/ and
# fuzz/regressions/, and of every DIR given. A run is stopped after TIMEOUT
# seconds (default 120). Exits 1 when any output differs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

ref=main
old=""
new="$root/build/cli/veska"
dirs=(examples fuzz/corpus fuzz/regressions)
while [[ $# -gt 0 ]]; do
    case "$1" in
    --ref) ref="$2"; shift 2 ;;
    --old) old="$(realpath "$2")"; shift 2 ;;
    --new) new="$(realpath "$2")"; shift 2 ;;
    *) dirs+=("$1"); shift ;;
    esac
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ -z "$old" ]]; then
    echo "Building the runner of $ref"
    mkdir -p "$work/src"
    git archive "$ref" | tar -x -C "$work/src"
    cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVESKA_BUILD_GUI=OFF -DVESKA_BUILD_TESTS=OFF >/dev/null
    cmake --build "$work/build" -j "${JOBS:-2}" --target veska >/dev/null
    old="$work/build/cli/veska"
fi

# Runs project $2 with runner $1 in a fresh folder and keeps its outputs in $3.
# Both runners run in the same folder, so the report's folder line agrees.
run() {
    local veska="$1" project="$2" keep="$3" status=0
    rm -rf "$work/run" && mkdir -p "$work/run" "$keep"
    cp "$project" "$work/run/p.vkd"
    (cd "$work/run" && timeout "${TIMEOUT:-120}" "$veska" run p.vkd >console.txt 2>stderr.txt) ||
        status=$?
    echo "$status" >"$work/run/status.txt"
    if [[ -f "$work/run/p.vko" ]]; then
        sed -i 's/^\( *Date: \).*\(Time: \).*$/\1(masked) \2(masked)/' "$work/run/p.vko"
    fi
    # The runner's status record (p.vks) holds checksums of the results,
    # whose report carries the date: it is not compared.
    rm -f "$work/run/p.vkd" "$work/run/p.vks"
    cp -r "$work/run/." "$keep/"
}

count=0
failed=0
for dir in "${dirs[@]}"; do
    for project in "$dir"/*.vkd; do
        [[ -f "$project" ]] || continue
        count=$((count + 1))
        run "$old" "$project" "$work/old"
        run "$new" "$project" "$work/new"
        if ! diff -r "$work/old" "$work/new" >"$work/diff.txt"; then
            failed=$((failed + 1))
            echo "DIFFERS: $project"
            head -20 "$work/diff.txt"
        fi
        rm -rf "$work/old" "$work/new"
    done
done
echo "$count projects compared, $failed differ"
[[ $failed -eq 0 ]]
