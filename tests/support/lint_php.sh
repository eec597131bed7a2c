#!/usr/bin/env bash
# Lints the PHP files named on standard input, one a line, and prints "<file><TAB><message>"
# for each file that php -l rejects, in the order given, the message being the first line
# PHP printed. The files are first compiled without being run in one PHP process
# (lint_files.php), which is what php -l does with one process a file; php -l then judges
# each file that process named, so a missing cache or a compiler that died on the way costs
# time, never a verdict.
# Usage: find ... -name '*.php' | lint_php.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v php >/dev/null || { echo "lint: php is not installed" >&2; exit 1; }

files=$(cat)
[ -n "$files" ] || exit 0
suspects=$(php -d opcache.enable_cli=1 "$here/lint_files.php" <<<"$files" 2>/dev/null) || true
if [ "$(tail -n 1 <<<"$suspects")" = done ]; then
    suspects=$(sed '$d' <<<"$suspects")
else
    suspects=$files
fi
while IFS= read -r file; do
    [ -n "$file" ] || continue
    message=$(php -l "$file" 2>&1 >/dev/null) && continue
    printf '%s\t%s\n' "$file" "$(head -n 1 <<<"${message:-php -l rejects the file}")"
done <<<"$suspects"
