#!/usr/bin/env bash
# Times `veska batch` with one job against two over the bundled examples and
# 40 copies of the large example (made in a temporary folder, removed at the
# end). Each is run ROUNDS times (default 3), alternately; the medians and
# their ratio are printed. Exits 1 when two jobs are not clearly faster (a
# ratio below MIN_SPEEDUP, default 1.25) on a computer with two cores or more.
#   bash bench/batch_speed.sh [path/to/veska]
#   cmake --build build --target batch_benchmark
set -euo pipefail
cd "$(dirname "$0")/.."
veska="${1:-build/cli/veska}"
rounds="${ROUNDS:-3}"
min_speedup="${MIN_SPEEDUP:-1.25}"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp examples/*.vkd "$folder/"
for i in $(seq -w 1 40); do
    cp examples/large_profile_en.vkd "$folder/large_copy_$i.vkd"
done
projects=$(ls "$folder"/*.vkd | wc -l)

# Seconds one batch takes; every project must run without error.
time_batch() {
    local start end
    start=$(date +%s.%N)
    "$veska" batch -j "$1" "$folder" >/dev/null 2>"$folder/progress.txt" || {
        cat "$folder/progress.txt" >&2
        echo "batch -j $1 failed" >&2
        exit 2
    }
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

one=()
two=()
time_batch 2 >/dev/null # warm the caches
for _ in $(seq "$rounds"); do
    one+=("$(time_batch 1)")
    two+=("$(time_batch 2)")
done
t1=$(printf '%s\n' "${one[@]}" | median)
t2=$(printf '%s\n' "${two[@]}" | median)
speedup=$(echo "$t1 / $t2" | bc -l)
printf 'veska batch over %d projects (%d cores), median of %d rounds:\n' \
    "$projects" "$(nproc)" "$rounds"
printf '  -j 1  %6.2f s\n  -j 2  %6.2f s\n  two jobs are %.2f times as fast\n' \
    "$t1" "$t2" "$speedup"
if [[ $(nproc) -ge 2 ]] && (($(echo "$speedup < $min_speedup" | bc -l))); then
    echo "two jobs are not clearly faster than one (below ${min_speedup} times)" >&2
    exit 1
fi
