#!/usr/bin/env bash
# Differential run over random programs: for each seed, generate the program, translate it with
# the installed translator, lint and run the site (classify_program.sh names the classes:
# reported, clean, lint, runtime, timeout). The summary counts the seeds of each class and
# groups the failures by their first message, with the seeds that show it.
# Usage: run_random_programs.sh <build folder> <first seed> <last seed> [work folder]
#   KEEP=1 keeps the folders of clean seeds too; TIMEOUT sets the seconds per run (10);
#   WITHOUT=form,... leaves forms out of the programs (see program_generator.h);
#   FLAGS="..." translates every seed with these options instead of the seed's own;
#   SEEDS="3 8 21" runs these seeds instead of the range (give any first and last seed);
#   STRICT=1 ends with status 1 unless every seed is clean.
set -uo pipefail

if [ $# -lt 3 ]; then
    echo "usage: $0 <build folder> <first seed> <last seed> [work folder]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
first=$2
last=$3
generator=$build/tests/generated/generate_random_program
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=stage_run.sh
source "$here/stage_run.sh"
stage_run "$build" "${4:-$build/random-programs}"

# Every third seed keeps comments (-c), every fifth traces (-t).
flags_for() {
    local seed=$1 flags=()
    if [ -n "${FLAGS+set}" ]; then
        echo "$FLAGS"
        return
    fi
    [ $((seed % 3)) -eq 1 ] && flags+=(-c)
    [ $((seed % 5)) -eq 2 ] && flags+=(-t)
    echo "${flags[@]:-}"
}

classify() {
    local seed=$1 folder=$work/$1 forms=()
    [ -n "${WITHOUT:-}" ] && forms=(--without "$WITHOUT")
    if ! "$generator" "$seed" "$folder/src" "${forms[@]}"; then
        echo -e "$seed\tgenerator\tgenerator failed"
        return
    fi
    # shellcheck disable=SC2046
    echo -e "$seed\t$("$here/classify_program.sh" "$translator" "$folder" $(flags_for "$seed"))"
}

seeds=${SEEDS:-$(seq "$first" "$last")}
for seed in $seeds; do
    line=$(classify "$seed")
    echo "$line" >>"$results"
    if [ "$(cut -f 2 <<<"$line")" = clean ] && [ -z "${KEEP:-}" ]; then rm -rf "${work:?}/$seed"; fi
done

total=$(wc -l <"$results")
echo "programs: $total, folders of failing seeds in $work"
for class in clean reported lint runtime timeout generator; do
    echo "$class: $(awk -F '\t' -v c="$class" '$2 == c' "$results" | wc -l)"
done
for class in reported lint runtime timeout generator; do
    awk -F '\t' -v c="$class" '$2 == c' "$results" | sort -t $'\t' -k 3,3 -k 1,1n |
        awk -F '\t' -v c="$class" '
            { count[$3]++; if (count[$3] <= 6) seeds[$3] = seeds[$3] " " $1 }
            END { for (m in count) printf "  [%s] %4d x %s\n        seeds:%s\n", c, count[m], m, seeds[m] }'
done

if [ -n "${STRICT:-}" ] && [ "$(awk -F '\t' '$2 != "clean"' "$results" | wc -l)" -ne 0 ]; then
    exit 1
fi
