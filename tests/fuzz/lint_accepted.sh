#!/usr/bin/env bash
# The fuzz oracle that needs PHP: every site that translation_fuzz kept for an accepted input
# (TOLVA_FUZZ_KEEP_ACCEPTED: a folder per input holding "input" and the site "out") must pass
# php -l (tests/support/lint_php.sh). Each input with a file that php -l rejects is copied
# into the findings folder as translation-lint-<SHA-1 of the input> and named with PHP's
# message; then the script fails.
# Usage: lint_accepted.sh <kept folder> <findings folder>
set -euo pipefail
kept=$1
findings=$2
here=$(cd "$(dirname "$0")" && pwd)

files=$(find "$kept" -path '*/out/*' -name '*.php' -type f | sort)
inputs=$(find "$kept" -mindepth 1 -maxdepth 1 -type d | wc -l)
rejections=$("$here/../support/lint_php.sh" <<<"$files")

rejected=0
while IFS=$'\t' read -r file message; do
    [ -n "$file" ] || continue
    input=${file%%/out/*}/input
    finding=$findings/translation-lint-$(sha1sum <"$input" | cut -c 1-40)
    cp "$input" "$finding"
    echo "lint oracle: php -l rejects ${file#"${input%input}"} of accepted input $finding:"
    echo "    $message"
    rejected=$((rejected + 1))
done <<<"$rejections"
echo "lint oracle: $inputs accepted inputs, $(grep -c . <<<"$files") PHP files," \
    "$rejected rejected by php -l"
[ "$rejected" -eq 0 ]
