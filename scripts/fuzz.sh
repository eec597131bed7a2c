#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz and runs each target for the given number of seconds (default 25) on the seed
# corpus in tests/fuzz/corpus. New inputs go to build-fuzz/corpus, never into the seeds;
# findings (crash-*, timeout-*, oom-*) land in build-fuzz/findings and fail the script.
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
# Absolute paths throughout: the targets move into their installation's bin folder.
here=$PWD
seconds=${1:-25}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(lexer_fuzz expression_fuzz translation_fuzz)

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja --log-level=WARNING \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVA_FUZZ=ON \
    -DTOLVA_BUILD_TESTS=OFF -DTOLVA_BUILD_BENCH=OFF -DTOLVA_BUILD_EDITOR=OFF
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

findings=$here/build-fuzz/findings
mkdir -p "$findings"
for target in "${targets[@]}"; do
    name=${target%_fuzz}
    mkdir -p "build-fuzz/corpus/$name"
    dictionary=()
    [ -f "tests/fuzz/$name.dict" ] && dictionary=(-dict="$here/tests/fuzz/$name.dict")
    echo "== $target for ${seconds}s"
    "build-fuzz/tests/fuzz/root/bin/$target" "$here/build-fuzz/corpus/$name" \
        "$here/tests/fuzz/corpus/$name" "${dictionary[@]}" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" 2>&1 |
        grep -E '^(#[0-9]+[[:space:]]+DONE|stat::|==[0-9]+==|SUMMARY|fuzz oracle)' || true
    if compgen -G "$findings/$name-*" >/dev/null; then
        echo "findings of $target:" "$findings/$name"-*
        exit 1
    fi
done
