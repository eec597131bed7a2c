#!/usr/bin/env bash
# Translates one project (<folder>/src/main.tol) into <folder>/out with the given translator,
# lints every PHP file written and runs the site's index.php with the PHP command line, every
# notice and warning shown; prints one line "class<TAB>first message", the class being
#   reported  the translator printed its three-line error report (message: the report's text)
#   clean     translated, every file lints, and the page runs to its end with nothing on stderr
#   lint      translated ("Done! \o/"), but php -l rejects a file it wrote
#   runtime   lints, but PHP prints a notice, warning or error when the page runs
#   timeout   the page (or the translator) did not end within TIMEOUT seconds (10)
# Messages lose their paths and line numbers, so that one fault gives one message.
# Usage: classify_program.sh <translator> <folder> [translator options]
set -uo pipefail
translator=$1
folder=$2
shift 2
limit=${TIMEOUT:-10}

normalise() {
    sed -E -e 's/^PHP //' -e 's# in /[^ ]* on line [0-9]+##' -e 's# in /[^ ]*:[0-9]+##' \
        -e 's/ on line [0-9]+//' -e 's#/[^ ]*/##g' -e 's/[[:space:]]+/ /g' -e 's/[0-9]+/N/g' |
        head -n 1 | cut -c 1-150
}

rm -rf "$folder/out"
mkdir -p "$folder/out"
(cd "$folder" && timeout "$limit" "$translator" -s src/main.tol -o out "$@" >translation.txt 2>&1)
status=$?
if grep -q '^Error: ' "$folder/translation.txt"; then
    echo -e "reported\t$(grep -m1 "^Error: " "$folder/translation.txt" | cut -c 8- | normalise)"
    exit 0
fi
if [ $status -ne 0 ] || ! grep -qF 'Done! \o/' "$folder/translation.txt"; then
    echo -e "timeout\ttranslator ended with status $status and no report"
    exit 0
fi
rejected=$(find "$folder/out" -name '*.php' | sort | "$(dirname "$0")/../support/lint_php.sh") ||
    rejected=$'\tthe lint did not run'
if [ -n "$rejected" ]; then
    echo -e "lint\t$(head -n 1 <<<"$rejected" | cut -f 2- | normalise)"
    exit 0
fi
(cd "$folder/out" && timeout "$limit" php -d display_errors=stderr -d error_reporting=-1 \
    -d log_errors=0 index.php >"$folder/page.html" 2>"$folder/page.err")
status=$?
if [ $status -eq 124 ]; then
    echo -e "timeout\tthe page did not end within ${limit}s"
elif [ -s "$folder/page.err" ] || [ $status -ne 0 ]; then
    echo -e "runtime\t$(normalise <"$folder/page.err")"
else
    echo -e "clean\t"
fi
