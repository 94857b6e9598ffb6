#!/usr/bin/env bash
# The bash completion of veska offers its commands, their options and the
# graph names `veska plot --help` lists.
# usage: completion_test.sh VESKA COMPLETION_FILE
set -euo pipefail
veska="$1"
source "$2"

complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _veska
    echo "${COMPREPLY[*]}"
}

failures=0
expect() {
    if [[ "$1" != "$2" ]]; then
        echo "expected '$2', got '$1'" >&2
        failures=$((failures + 1))
    fi
}

expect "$(complete_words veska '')" "run batch export plot verify --help"
expect "$(complete_words veska export p.vkd --j)" "--json"
expect "$(complete_words veska batch --j)" "--jobs"
expect "$(complete_words veska verify --m)" "--markdown"
cases_folder=$(mktemp -d)
trap 'rm -rf "$cases_folder"' EXIT
touch "$cases_folder/das-12-4.case" "$cases_folder/das-12-3.case" "$cases_folder/das-12-3.vkd"
expect "$(complete_words veska verify --cases "$cases_folder" das-12-)" "das-12-3 das-12-4"
listed=$("$veska" plot --help | sed -n 's/^      \([a-z][a-z-]*\) .*/\1/p' | sort | tr '\n' ' ')
offered=$(complete_words veska plot p.vkd --graph '' | tr ' ' '\n' | sort | tr '\n' ' ')
expect "$offered" "$listed"
[[ -n "$listed" ]] || { echo "plot --help lists no graphs" >&2; failures=$((failures + 1)); }

if [[ $failures -ne 0 ]]; then
    exit 1
fi
echo "completion offers $(echo "$listed" | wc -w) graph names"
