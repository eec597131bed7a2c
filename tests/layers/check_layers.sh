#!/usr/bin/env bash
# Fails when a source file includes a layer it must not use. The translator's layers, from the
# bottom: base; the platform layer and the lexer above it; the engine above both; the driver
# on top. The editor uses none of them. A layer is named by the first folder of the include.
# Usage: check_layers.sh <source root>
set -u
root=${1:?source root}

# Sets layer to the layer of a file or include path (relative to translator/), empty for
# anything else. No subshell: it runs once per include line.
layer_of() {
    case $1 in
        base/*) layer=base ;;
        platform/*) layer=platform ;;
        lexer/*) layer=lexer ;;
        engine/*) layer=engine ;;
        driver/*) layer=driver ;;
        *) layer="" ;;
    esac
}

# The layers each layer may include, its own among them.
allowed_for() {
    case $1 in
        base) echo "base" ;;
        platform) echo "base platform" ;;
        lexer) echo "base lexer" ;;
        engine) echo "base platform lexer engine" ;;
        driver) echo "base platform lexer engine driver" ;;
        editor) echo "" ;;
    esac
}

failures=0
check_file() {  # file, its layer
    local file=$1 own=$2 allowed line layer
    allowed=" $(allowed_for "$own") "
    while IFS= read -r line; do
        layer_of "$line"
        [ -z "$layer" ] && continue
        if [[ $allowed != *" $layer "* ]]; then
            echo "${file#"$root"/}: the $own layer includes \"$line\" ($layer layer)"
            failures=$((failures + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
}

while IFS= read -r file; do
    layer_of "${file#"$root"/translator/}"
    check_file "$file" "$layer"
done < <(find "$root/translator" -name '*.cpp' -o -name '*.h')
while IFS= read -r file; do
    check_file "$file" editor
done < <(find "$root/editor" -name '*.cpp' -o -name '*.h')

if [ "$failures" -ne 0 ]; then
    echo "$failures include(s) against the layering"
    exit 1
fi
