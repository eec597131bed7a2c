#!/usr/bin/env bash
# Fails when a C++ file of the translator, the editor, the tests or the benchmarks differs
# from what clang-format makes of it under the root .clang-format, and names those files.
# Usage: check_format.sh <clang-format program> <source root>
set -u
formatter=${1:?clang-format program}
root=${2:?source root}
cd "$root" || exit 1

# One run over all files; each place that differs is reported as "file:line:column: error".
mapfile -t files < <(find translator editor tests bench \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
report=$("$formatter" --dry-run --Werror "${files[@]}" 2>&1) && exit 0
grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u |
    sed "s|\$| is not formatted: run $formatter -i on it|"
[ -n "$report" ] && echo "$report" | tail -n 5
exit 1
