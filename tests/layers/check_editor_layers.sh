#!/usr/bin/env bash
# Fails when a file of the editor includes a part of the editor it must not use. The parts,
# each a folder below editor/, from the bottom: support; project and documents on support;
# build and dialogs on the project; the window on all of these; app on top. A part is named
# by the first folder of the include.
# Usage: check_editor_layers.sh <source root>
set -u
root=${1:?source root}

# The parts each part may include, its own among them.
allowed_for() {
    case $1 in
        support) echo "support" ;;
        project) echo "support project" ;;
        documents) echo "support documents" ;;
        build) echo "support project build" ;;
        dialogs) echo "support project dialogs" ;;
        window) echo "support project documents build dialogs window" ;;
        app) echo "support dialogs window app" ;;
        *) echo "" ;;
    esac
}

failures=0
while IFS= read -r file; do
    relative=${file#"$root"/editor/}
    own=${relative%%/*}
    if [ "$own" = "$relative" ]; then
        echo "editor/$relative: every file of the editor belongs to the folder of its part"
        failures=$((failures + 1))
        continue
    fi
    allowed=" $(allowed_for "$own") "
    while IFS= read -r line; do
        part=${line%%/*}
        if [ "$part" = "$line" ] || [[ $allowed != *" $part "* ]]; then
            echo "editor/$relative: the $own part includes \"$line\""
            failures=$((failures + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$root/editor" -name '*.cpp' -o -name '*.h')

if [ "$failures" -ne 0 ]; then
    echo "$failures include(s) against the editor's layering"
    exit 1
fi
