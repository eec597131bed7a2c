#!/usr/bin/env bash
# The fuzz oracle that needs PHP: every site that translation_fuzz kept for an accepted input
# (TOLVA_FUZZ_KEEP_ACCEPTED: a folder per input holding "input" and the site "out") must pass
# php -l. The files are compiled in one PHP process first (lint_files.php); php -l, one
# process per file, then judges each file that process named. Each input with a file that
# php -l rejects is copied into the findings folder as translation-lint-<SHA-1 of the input>
# and named with PHP's message; then the script fails.
# Usage: lint_accepted.sh <kept folder> <findings folder>
set -euo pipefail
kept=$1
findings=$2
here=$(cd "$(dirname "$0")" && pwd)
command -v php >/dev/null || { echo "lint oracle: php is not installed"; exit 1; }

files=$(find "$kept" -path '*/out/*' -name '*.php' -type f | sort)
inputs=$(find "$kept" -mindepth 1 -maxdepth 1 -type d | wc -l)
# A compiler that died on the way leaves every file to php -l.
suspects=$(php -d opcache.enable_cli=1 "$here/lint_files.php" <<<"$files" 2>/dev/null) || true
if [ "$(tail -n 1 <<<"$suspects")" = done ]; then
    suspects=$(sed '$d' <<<"$suspects")
else
    suspects=$files
fi

rejected=0
while IFS= read -r file; do
    [ -n "$file" ] || continue
    message=$(php -l "$file" 2>&1 >/dev/null) && continue
    input=${file%%/out/*}/input
    finding=$findings/translation-lint-$(sha1sum <"$input" | cut -c 1-40)
    cp "$input" "$finding"
    echo "lint oracle: php -l rejects ${file#"${input%input}"} of accepted input $finding:"
    echo "    $(head -n 1 <<<"$message")"
    rejected=$((rejected + 1))
done <<<"$suspects"
echo "lint oracle: $inputs accepted inputs, $(grep -c . <<<"$files") PHP files," \
    "$rejected rejected by php -l"
[ "$rejected" -eq 0 ]
