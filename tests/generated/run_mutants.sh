#!/usr/bin/env bash
# Mutation run over the golden and example sources: each source that translates cleanly is
# mutated with seeded edits (a line deleted, duplicated or swapped with the next, a token
# deleted, an operator or token inserted, a block keyword swapped for another), each mutant
# is translated with the installed translator, and every PHP file of an accepted mutant is
# linted. The summary counts mutants, reports, accepted ones and accepted ones that fail
# php -l, grouped by the first lint message, with an example mutant for each.
# InlinePHP blocks are never mutated: they hold PHP that the user wrote.
# Usage: run_mutants.sh <build folder> [mutants per source (10)] [work folder]
#   STRICT=1 ends with status 1 when an accepted mutant fails php -l or a run crashes.
set -uo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 <build folder> [mutants per source] [work folder]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
per_source=${2:-10}
root=$(cd "$(dirname "$0")/../.." && pwd)
limit=${TIMEOUT:-10}
# shellcheck source=stage_run.sh
source "$(dirname "$0")/stage_run.sh"
stage_run "$build" "${3:-$build/mutants}"

# One seeded edit of a source file, on standard output.
mutate() {
    awk -v seed="$2" '
        BEGIN { srand(seed); split("EndIf Wend Next Until Forever EndSelect EndFunction EndMethod EndType Else Case Default Exit Continue", kw, " ");
                split("+ - * / & && || == = ( ) [ ] , ; \\ : ~~ \" 1 x Local", ins, " ") }
        { line[NR] = $0 }
        END {
            n = NR
            # InlinePHP blocks, markers included, hold PHP written by hand, copied as it stands.
            for (i = 1; i <= n; i++) { split(tolower(line[i]), first, /[ \t\r]+/); word1 = first[1] == "" ? first[2] : first[1]
                if (word1 == "inlinephp") inside = 1; copied[i] = inside; if (word1 == "endinlinephp") inside = 0 }
            at = int(rand() * n) + 1; kind = int(rand() * 6)
            for (tries = 0; (copied[at] || (kind == 2 && copied[at + 1])) && tries < 100; tries++) at = int(rand() * n) + 1
            for (i = 1; i <= n; i++) {
                text = line[i]
                if (i == at) {
                    if (kind == 0) continue
                    if (kind == 1) print text
                    if (kind == 2 && i < n) { print line[i + 1]; line[i + 1] = text; continue }
                    count = split(text, word, " ")
                    if (kind == 3 && count > 0) { pick = int(rand() * count) + 1; word[pick] = ""; text = join(word, count) }
                    if (kind == 4) { pick = int(rand() * (count + 1)); text = ""; for (j = 1; j <= count; j++) { if (j - 1 == pick) text = text ins[int(rand() * 21) + 1] " "; text = text word[j] " " } if (pick == count) text = text ins[int(rand() * 21) + 1] }
                    if (kind == 5 && count > 0) { word[1] = kw[int(rand() * 14) + 1]; text = join(word, count) }
                }
                print text
            }
        }
        function join(w, c,   s, j) { s = ""; for (j = 1; j <= c; j++) if (w[j] != "") s = s w[j] " "; return s }
    ' "$1"
}

# Copies the source's folder, so that its includes are there, and mutates the one file.
run_mutant() {
    local source=$1 seed=$2 folder=$work/m$2
    mkdir -p "$folder/out"
    cp -r "$(dirname "$source")" "$folder/src"
    local name
    name=$(basename "$source")
    mutate "$source" "$seed" >"$folder/src/$name"
    (cd "$folder" && timeout "$limit" "$translator" -s "src/$name" -o out >translation.txt 2>&1)
    if grep -q '^Error: ' "$folder/translation.txt"; then
        echo -e "$seed\treported\t$source"
        rm -rf "$folder"
        return
    fi
    grep -qF 'Done! \o/' "$folder/translation.txt" || { echo -e "$seed\tcrash\t$source"; return; }
    echo -e "$seed\taccepted\t$source"
}

# The sites of all accepted mutants are linted together, in one PHP process but for the files
# it names. A mutant with a file that php -l rejects becomes "lint" with PHP's first message,
# its path and line number left out; the folders of the others are removed.
lint_accepted() {
    local rejected=$work/rejected.tsv
    find "$work" -path "$work/m*/out/*" -name '*.php' | sort |
        "$root/tests/support/lint_php.sh" >"$rejected" || exit 1
    awk -F '\t' -v prefix="$work/m" '
        FILENAME == ARGV[1] {
            seed = substr($1, length(prefix) + 1)
            sub(/\/.*/, "", seed)
            message = $2
            sub(/^PHP /, "", message)
            gsub(/ in \/[^ ]* on line [0-9]+/, "", message)
            gsub(/ on line [0-9]+/, "", message)
            gsub(/[ \t]+/, " ", message)
            if (!(seed in first)) first[seed] = message
            next
        }
        $2 == "accepted" && ($1 in first) { print $1 "\tlint\t" $3 "\t" first[$1]; next }
        { print }
    ' "$rejected" "$results" >"$results.linted"
    mv "$results.linted" "$results"
    awk -F '\t' '$2 == "accepted" { print $1 }' "$results" |
        while IFS= read -r seed; do rm -rf "${work:?}/m$seed"; done
}

# Sources that translate without a report in their own folder; golden cases that expect a
# report are no starting point for mutants.
sources=()
while IFS= read -r source; do
    probe=$work/probe
    rm -rf "$probe" && mkdir -p "$probe"
    report=$(cd "$(dirname "$source")" &&
        timeout "$limit" "$translator" -s "$(basename "$source")" -o "$probe" 2>&1)
    grep -q '^Error: ' <<<"$report" || sources+=("$source")
done < <(find "$root/tests/golden" "$root/examples" -name '*.tol' -path '*' | grep -v '/expected/' | sort)
rm -rf "$work/probe"

seed=0
for source in "${sources[@]}"; do
    for ((i = 0; i < per_source; i++)); do
        seed=$((seed + 1))
        run_mutant "$source" "$seed" >>"$results"
    done
done
lint_accepted

echo "sources: ${#sources[@]}, mutants: $seed"
for class in reported accepted lint crash; do
    echo "$class: $(awk -F '\t' -v c="$class" '$2 == c' "$results" | wc -l)"
done
accepted=$(awk -F '\t' '$2 == "accepted" || $2 == "lint"' "$results" | wc -l)
failing=$(awk -F '\t' '$2 == "lint"' "$results" | wc -l)
if [ "$accepted" -gt 0 ]; then
    percent=$((100 * failing / accepted))
    echo "accepted mutants failing php -l: $failing of $accepted, $percent%"
fi
awk -F '\t' '$2 == "lint"' "$results" | sort -t $'\t' -k 4,4 |
    awk -F '\t' '{ count[$4]++; if (!($4 in example)) example[$4] = "m" $1 " (" $3 ")" }
        END { for (m in count) printf "  %4d x %s\n        e.g. %s\n", count[m], m, example[m] }'
crashes=$(awk -F '\t' '$2 == "crash"' "$results" | wc -l)
if [ "${STRICT:-0}" = 1 ] && { [ "$failing" -gt 0 ] || [ "$crashes" -gt 0 ]; }; then
    exit 1
fi
