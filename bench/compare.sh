#!/usr/bin/env bash
# The translator beside PHP's own parser on generated projects: for each size, the time of
# `tsg` translating the project, of `php -l` linting every PHP file that run wrote, and of
# `cat` reading the sources (the floor), run in alternation and the best of the rounds
# taken. php -l runs once per file, so its start-up time (linting an empty file) is taken
# off for each file; that estimate swings on a busy machine, so every file is also compiled
# without being run in one PHP process (bench/lint_all.php, one start-up in all). Then the
# ratios of tsg to both, peak memory, and from valgrind the machine instructions and heap
# allocations per source line (counts a busy machine does not change).
#   bench/compare.sh [build folder] [sizes...]      (defaults: build 20000 200000 1000000)
# Environment: ROUNDS (3), COUNT_UP_TO (200000: largest size counted under valgrind).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(20000 200000 1000000)
rounds=${ROUNDS:-3}
count_up_to=${COUNT_UP_TO:-200000}

source bench/stage.sh
stage_translator "$build" generate_program
printf '<?php\n' >"$work/empty.php"

seconds() {
    local TIMEFORMAT=%R
    { time "$@" >/dev/null 2>&1; } 2>&1
}
best() { printf '%s\n' "$@" | sort -g | head -n 1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf (b > 0 ? "%.2f" : "-"), a / b }'; }

translate() { rm -rf "$work/out"; mkdir "$work/out"; "$tsg" -s "$1" -o "$work/out"; }
lint_all() { find "$work/out" -name '*.php' -print0 | xargs -0 -n 1 php -l >/dev/null; }
lint_in_one() {
    php -d opcache.enable_cli=1 -d opcache.memory_consumption=1024 bench/lint_all.php "$work/out"
}
read_sources() { find "$(dirname "$1")" -name '*.tol' -print0 | xargs -0 cat >/dev/null; }

instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$tsg" -s "$1" \
        -o "$work/out" >/dev/null 2>"$work/callgrind.log"
    grep -o 'Collected : [0-9]*' "$work/callgrind.log" | grep -o '[0-9]*$'
}
allocations() {
    valgrind --tool=memcheck "$tsg" -s "$1" -o "$work/out" >/dev/null 2>"$work/memcheck.log"
    grep -o 'total heap usage: [0-9,]* allocs' "$work/memcheck.log" | tr -dc '0-9'
}

printf '%-9s %8s %8s %8s %8s %9s %9s %9s %8s %11s %11s\n' lines tsg_s php_l_s php_1_s cat_s \
    tsg/php tsg/php_1 cat/tsg peak_MB instr/line allocs/line
for size in "${sizes[@]}"; do
    main=$("$build"/bench/generate_program "$size" "$work/project$size")
    lines=$(find "$work/project$size" -name '*.tol' -print0 | xargs -0 cat | wc -l)
    t=() p=() o=() c=() s=()
    for _ in $(seq "$rounds"); do
        t+=("$(seconds translate "$main")")
        lint_in_one || { echo "PHP did not compile the output of $size lines" >&2; exit 1; }
        p+=("$(seconds lint_all)")
        o+=("$(seconds lint_in_one)")
        c+=("$(seconds read_sources "$main")")
        s+=("$(seconds php -l "$work/empty.php")")
    done
    files=$(find "$work/out" -name '*.php' | wc -l)
    peak=$(/usr/bin/time -f "%M" "$tsg" -s "$main" -o "$work/out" 2>&1 >/dev/null | tail -n 1)
    per_line_instr=- per_line_allocs=-
    if [ "$size" -le "$count_up_to" ]; then
        per_line_instr=$(ratio "$(instructions "$main")" "$lines")
        per_line_allocs=$(ratio "$(allocations "$main")" "$lines")
    fi
    tb=$(best "${t[@]}") cb=$(best "${c[@]}") ob=$(best "${o[@]}")
    pb=$(awk -v all="$(best "${p[@]}")" -v each="$(best "${s[@]}")" -v n="$files" \
        'BEGIN { printf "%.3f", all - n * each }')
    printf '%-9s %8s %8s %8s %8s %9s %9s %9s %8s %11s %11s\n' "$lines" "$tb" "$pb" "$ob" "$cb" \
        "$(ratio "$tb" "$pb")" "$(ratio "$tb" "$ob")" "$(ratio "$cb" "$tb")" \
        "$(awk -v k="$peak" 'BEGIN { printf "%.1f", k / 1024 }')" "$per_line_instr" "$per_line_allocs"
    rm -rf "$work/project$size"
done
