#!/usr/bin/env bash
# Differential run over random programs: for each seed, generate the program, translate it with
# the installed translator, lint every PHP file of the site and run the site's index.php with
# the PHP command line, every notice and warning shown. Each seed lands in one class:
#   reported  the translator printed its three-line error report
#   clean     translated, every file lints, and the page runs to its end with nothing on stderr
#   lint      translated ("Done! \o/"), but php -l rejects a file it wrote
#   runtime   lints, but PHP prints a notice, warning or error when the page runs
#   timeout   the page (or the translator) did not end within the time limit
# and the summary groups the failures by their first message, with the seeds that show it.
# Usage: run_random_programs.sh <build folder> <first seed> <last seed> [work folder]
#   KEEP=1 keeps the folders of clean seeds too; TIMEOUT sets the seconds per run (10).
set -uo pipefail

if [ $# -lt 3 ]; then
    echo "usage: $0 <build folder> <first seed> <last seed> [work folder]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
first=$2
last=$3
work=${4:-$build/random-programs}
limit=${TIMEOUT:-10}
stage=$build/stage-random
generator=$build/tests/generated/generate_random_program

cmake --install "$build" --prefix "$stage" >/dev/null || exit 1
translator=$(ls "$stage"/bin/tsg_* | head -n 1)
rm -rf "$work"
mkdir -p "$work"
results=$work/results.tsv
: >"$results"

# Path and line number out, so that one fault gives one message whatever the program.
normalise() {
    sed -E -e 's/^PHP //' -e 's# in /[^ ]* on line [0-9]+##' -e 's# in /[^ ]*:[0-9]+##' \
        -e 's#/[^ ]*/##g' -e 's/[[:space:]]+/ /g' | head -n 1 | cut -c 1-150
}

# Every third seed keeps comments (-c), every fifth traces (-t).
flags_for() {
    local seed=$1 flags=()
    [ $((seed % 3)) -eq 1 ] && flags+=(-c)
    [ $((seed % 5)) -eq 2 ] && flags+=(-t)
    echo "${flags[@]:-}"
}

classify() {
    local seed=$1 folder=$work/$1
    mkdir -p "$folder/out"
    "$generator" "$seed" "$folder/src" || { echo -e "$seed\tgenerator\tgenerator failed"; return; }
    local flags
    flags=$(flags_for "$seed")
    # shellcheck disable=SC2086
    (cd "$folder" && timeout "$limit" "$translator" -s src/main.tol -o out $flags >translation.txt 2>&1)
    local status=$?
    if grep -q '^Error: ' "$folder/translation.txt"; then
        echo -e "$seed\treported\t$(grep -m1 '^Error: ' "$folder/translation.txt" | cut -c 8-)"
        return
    fi
    if [ $status -ne 0 ] || ! grep -qF 'Done! \o/' "$folder/translation.txt"; then
        echo -e "$seed\ttimeout\ttranslator ended with status $status and no report"
        return
    fi
    local file
    while IFS= read -r file; do
        if ! php -l "$file" >/dev/null 2>"$folder/lint.txt"; then
            echo -e "$seed\tlint\t$(normalise <"$folder/lint.txt")"
            return
        fi
    done < <(find "$folder/out" -name '*.php' | sort)
    (cd "$folder/out" && timeout "$limit" php -d display_errors=stderr -d error_reporting=-1 \
        -d log_errors=0 index.php >"$folder/page.html" 2>"$folder/page.err")
    status=$?
    if [ $status -eq 124 ]; then
        echo -e "$seed\ttimeout\tthe page did not end within ${limit}s"
    elif [ -s "$folder/page.err" ] || [ $status -ne 0 ]; then
        echo -e "$seed\truntime\t$(normalise <"$folder/page.err")"
    else
        echo -e "$seed\tclean\t"
    fi
}

for ((seed = first; seed <= last; seed++)); do
    line=$(classify "$seed")
    echo "$line" >>"$results"
    if [ "$(cut -f 2 <<<"$line")" = clean ] && [ -z "${KEEP:-}" ]; then rm -rf "${work:?}/$seed"; fi
done

total=$(wc -l <"$results")
echo "programs: $total (seeds $first to $last), folders of failing seeds in $work"
for class in clean reported lint runtime timeout generator; do
    echo "$class: $(awk -F '\t' -v c="$class" '$2 == c' "$results" | wc -l)"
done
for class in reported lint runtime timeout generator; do
    awk -F '\t' -v c="$class" '$2 == c' "$results" | sort -t $'\t' -k 3,3 -k 1,1n |
        awk -F '\t' -v c="$class" '
            { count[$3]++; if (count[$3] <= 6) seeds[$3] = seeds[$3] " " $1 }
            END { for (m in count) printf "  [%s] %4d x %s\n        seeds:%s\n", c, count[m], m, seeds[m] }'
done
