#!/usr/bin/env bash
# Pathological program shapes, each translated at n and at 10n: a translation that is linear
# in the grown dimension takes about 10 times as long at 10n, a quadratic one about 100
# times. Prints the CPU seconds (user and system: what a busy machine changes least) and peak
# memory at both sizes and the ratio of the CPU seconds per shape; a run that takes longer
# than LIMIT seconds (300) is stopped and shown as "timeout".
#   bench/shapes.sh [build folder] [n]      (defaults: build 10000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
n=${2:-10000}
limit=${LIMIT:-300}

source bench/stage.sh
stage_translator "$build" generate_shape

# Prints "cpu_seconds peak_MB" of one translation, "timeout -", or "failed -" when it ended in
# a report.
measure() {
    local main=$1 status=0
    rm -rf "$work/out" && mkdir "$work/out"
    timeout "$limit" /usr/bin/time -f "%U %S %M" -o "$work/time" "$tsg" -s "$main" \
        -o "$work/out" >"$work/report" || status=$?
    [ "$status" -eq 124 ] && { echo "timeout -"; return; }
    grep -q '^Done!' "$work/report" || { echo "failed -"; return; }
    awk '{ printf "%.2f %.1f\n", $1 + $2, $3 / 1024 }' "$work/time"
}

printf '%-15s %10s %8s %10s %8s %8s\n' shape "n=$n cpu" MB "n=$((10 * n)) cpu" MB ratio
for shape in $("$build"/bench/generate_shape --list); do
    read -r small small_mb < <(measure "$("$build"/bench/generate_shape "$shape" "$n" "$work/small")")
    read -r large large_mb < <(measure "$("$build"/bench/generate_shape "$shape" $((10 * n)) "$work/large")")
    ratio=$(awk -v a="$large" -v b="$small" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.1f", a / b; else print "-" }')
    printf '%-15s %10s %8s %10s %8s %8s\n' "$shape" "$small" "$small_mb" "$large" "$large_mb" "$ratio"
    rm -rf "$work/small" "$work/large"
done
