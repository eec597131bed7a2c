#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz and runs each target for the given number of seconds (default 25) on the seed
# corpus in tests/fuzz/corpus; translation_fuzz also starts from every golden and example
# source, and takes inputs of up to 64 KiB. New inputs go to build-fuzz/corpus, never into the
# seeds; findings (crash-*, timeout-*, oom-*) land in build-fuzz/findings and fail the script.
# Then every input of translation_fuzz's corpus that the translator accepts is replayed and
# its site linted with php -l (tests/fuzz/lint_accepted.sh): a site PHP rejects is a finding.
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
# Absolute paths throughout: the targets move into their installation's bin folder.
here=$PWD
seconds=${1:-25}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(lexer_fuzz expression_fuzz translation_fuzz)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja --log-level=WARNING \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVA_FUZZ=ON "${launcher[@]}" \
    -DCMAKE_UNITY_BUILD=ON \
    -DTOLVA_BUILD_TESTS=OFF -DTOLVA_BUILD_BENCH=OFF -DTOLVA_BUILD_EDITOR=OFF
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

findings=$here/build-fuzz/findings
mkdir -p "$findings"

# The golden and example sources, one seed each, named after their paths.
seeds=$here/build-fuzz/seeds/translation
rm -rf "$seeds"
mkdir -p "$seeds"
while IFS= read -r source; do
    cp "$source" "$seeds/$(tr / _ <<<"${source%.tol}")"
done < <(find tests/golden examples -name '*.tol' -not -path '*/expected/*')

# corpora NAME: the folders a target of that name reads its inputs from.
corpora() {
    echo "$here/build-fuzz/corpus/$1" "$here/tests/fuzz/corpus/$1"
    [ "$1" != translation ] || echo "$seeds"
}
max_len() { if [ "$1" = translation ]; then echo 65536; else echo 8192; fi; }

for target in "${targets[@]}"; do
    name=${target%_fuzz}
    mkdir -p "build-fuzz/corpus/$name"
    dictionary=()
    [ -f "tests/fuzz/$name.dict" ] && dictionary=(-dict="$here/tests/fuzz/$name.dict")
    echo "== $target for ${seconds}s"
    # shellcheck disable=SC2046
    "build-fuzz/tests/fuzz/root/bin/$target" $(corpora "$name") "${dictionary[@]}" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$name")" \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" 2>&1 |
        grep -E '^(#[0-9]+[[:space:]]+DONE|stat::|==[0-9]+==|SUMMARY|fuzz oracle)' || true
    if compgen -G "$findings/$name-*" >/dev/null; then
        echo "findings of $target:" "$findings/$name"-*
        exit 1
    fi
done

[[ " ${targets[*]} " == *" translation_fuzz "* ]] || exit 0
echo "== the sites of the accepted translation inputs, through php -l"
kept=$here/build-fuzz/accepted
rm -rf "$kept"
# shellcheck disable=SC2046
TOLVA_FUZZ_KEEP_ACCEPTED=$kept build-fuzz/tests/fuzz/root/bin/translation_fuzz -runs=0 \
    -max_len="$(max_len translation)" -artifact_prefix="$findings/translation-" \
    $(corpora translation) >"$here/build-fuzz/replay.log" 2>&1 ||
    { tail -n 20 build-fuzz/replay.log; echo "the replay of translation_fuzz failed"; exit 1; }
tests/fuzz/lint_accepted.sh "$kept" "$findings"
