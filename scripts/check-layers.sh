#!/usr/bin/env bash
# Fails when an include points up the layers: in calc/ the stages include only
# from below (format <- input <- capacity <- settlement <- entry), in gui/ the
# areas only from below (platform <- units <- tables <- project <- graphs <-
# document <- views, dialogs, results <- main). Views, dialogs and results
# stand side by side and include none of each other. report/ (the report's
# capacity tables, which cli/ and gui/ both read) sits below both and includes
# nothing of the tree but itself; the library (calc/) does not read reports
# and includes none of it.
set -euo pipefail
cd "$(dirname "$0")/.."

# calc/include holds the public header, which includes no stage at all.
declare -A calc_rank=([include]=-1 [format]=0 [input]=1 [capacity]=2 [settlement]=3 [entry]=4)
declare -A gui_rank=([platform]=0 [units]=1 [tables]=2 [project]=3 [graphs]=4 [document]=5
                     [views]=6 [dialogs]=6 [results]=6 [main]=7)

faults=0
check_tree() {
    local tree=$1
    local -n rank=$2
    local file area target line
    while IFS= read -r file; do
        area=${file#"$tree"/}
        area=${area%%/*}
        [[ -n ${rank[$area]+x} ]] || { echo "$file: folder '$area' has no place in the layers"; faults=$((faults + 1)); continue; }
        while IFS= read -r line; do
            target=$(sed -E 's/^#include "([^/"]+)\/.*/\1/' <<<"$line")
            [[ -n ${rank[$target]+x} ]] || continue
            if [[ $target != "$area" && ${rank[$target]} -ge ${rank[$area]} ]]; then
                echo "$file includes $target (${line#\#include }), which is not below $area"
                faults=$((faults + 1))
            fi
        done < <(grep -E '^#include "[^/"]+/' "$file" || true)
    done < <(find "$tree" -name '*.h' -o -name '*.cpp' | sort)
}
check_tree calc calc_rank
while IFS= read -r line; do
    file=${line%%:*}
    echo "$file includes ${line#*:#include }, but report/ includes only its own headers"
    faults=$((faults + 1))
done < <(grep -HE '^#include "' report/*.h report/*.cpp | grep -vE ':#include "report/' || true)
while IFS= read -r line; do
    echo "${line%%:*} includes ${line#*:#include }, but the library includes nothing of report/"
    faults=$((faults + 1))
done < <(grep -rHE '^#include "report/' calc || true)
[[ -d gui ]] && check_tree gui gui_rank
if ((faults > 0)); then
    echo "$faults include(s) point up the layers." >&2
    exit 1
fi
echo "Every include points down the layers."
