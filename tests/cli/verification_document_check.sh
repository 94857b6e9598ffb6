#!/usr/bin/env bash
# The committed VERIFICATION.md equals what `veska verify --markdown` prints.
# usage: verification_document_check.sh VESKA VERIFICATION.md
set -uo pipefail
veska="$1"
document="$2"
printed=$(mktemp)
trap 'rm -f "$printed"' EXIT
"$veska" verify --markdown >"$printed"
status=$?
if ! diff -u "$document" "$printed"; then
    echo "$document differs from what 'veska verify --markdown' prints; write it again with" >&2
    echo "  veska verify --markdown > VERIFICATION.md" >&2
    exit 1
fi
if [[ $status -ne 0 ]]; then
    echo "veska verify exits with $status: a quantity fails" >&2
    exit 1
fi
echo "VERIFICATION.md is what veska verify prints"
