#!/usr/bin/env bash
# Line-deletion reducer for a failing generated program: removes runs of lines (8, 4, 2, then
# single lines) from every source file of <folder>/src as long as classify_program.sh still
# gives the same class and first message, and repeats until nothing more can go. The folder
# keeps the reduced sources; the originals are saved beside them as src.orig.
# Not for the class timeout: cutting lines out of a bounded loop makes other endless loops.
# Usage: reduce_program.sh <build folder> <project folder> [translator options]
set -uo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 <build folder> <project folder> [translator options]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
folder=$(cd "$2" && pwd)
shift 2
here=$(cd "$(dirname "$0")" && pwd)
stage=$build/stage-random
[ -x "$(ls "$stage"/bin/tsg_* 2>/dev/null | head -n 1)" ] ||
    cmake --install "$build" --prefix "$stage" >/dev/null || exit 1
translator=$(ls "$stage"/bin/tsg_* | head -n 1)

signature() { "$here/classify_program.sh" "$translator" "$folder" "$@"; }

wanted=$(signature "$@")
echo "keeping: $wanted"
case $wanted in timeout*|clean*) echo "nothing to reduce: $wanted" >&2; exit 1 ;; esac
[ -d "$folder/src.orig" ] || cp -r "$folder/src" "$folder/src.orig"

# Tries to drop lines first..first+count-1 of a file; puts them back unless the class stays.
try_cut() {
    local file=$1 first=$2 count=$3
    cp "$file" "$file.keep"
    sed -i "${first},$((first + count - 1))d" "$file"
    if [ "$(signature "${options[@]}")" = "$wanted" ]; then
        rm "$file.keep"
        return 0
    fi
    mv "$file.keep" "$file"
    return 1
}

options=("$@")
changed=1
while [ $changed -eq 1 ]; do
    changed=0
    while IFS= read -r file; do
        for size in 8 4 2 1; do
            line=$(wc -l <"$file")
            while [ "$line" -ge 1 ]; do
                first=$((line - size + 1))
                [ $first -lt 1 ] && first=1
                try_cut "$file" "$first" $((line - first + 1)) && changed=1
                line=$((first - 1))
            done
        done
    done < <(find "$folder/src" -name '*.tol' | sort)
done
for file in $(find "$folder/src" -name '*.tol' | sort); do
    echo "== ${file#"$folder"/}"
    cat "$file"
done
