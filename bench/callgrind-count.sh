#!/usr/bin/env bash
# Prints the number of instructions (callgrind's I refs) of one run of the
# command-line runner on examples/large_profile_en.vkd, the figure the speed
# of the analysis is followed by from change to change.
#
#   bash bench/callgrind-count.sh [VESKA]
#
# VESKA is the runner to measure (default: build/cli/veska; a Release or
# RelWithDebInfo build). The run takes place in a temporary folder, so the
# example's folder gets no result files.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
veska=$(realpath "${1:-build/cli/veska}")
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/examples/large_profile_en.vkd" "$work/"
cd "$work"
valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
    "$veska" run large_profile_en.vkd >/dev/null 2>"$work/valgrind.txt"
sed -n 's/.*I[[:space:]]*refs:[[:space:]]*\([0-9,]*\).*/\1/p' "$work/valgrind.txt" | tr -d ,
