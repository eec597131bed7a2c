#!/usr/bin/env bash
# Builds the toolchain twice, plainly and with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test in both builds, except that the checks of the sources alone (label
# "sources": format, include layers, guide, library PHP, desktop data) run in the plain build
# only; as root it also builds, installs and removes the Debian package; it translates
# hundreds of random programs, which must lint and run clean, and mutants of the golden and
# example sources, which must be reported or lint clean; then the cross builds, compared with
# the plain build's translator, and each fuzz target briefly on its seed corpus, with the
# sites of the accepted translation inputs linted. At the end (also after a failure) it prints
# the wall and CPU seconds of each phase.
set -euo pipefail
cd "$(dirname "$0")/.."

# The phases' figures, "name: wall seconds, CPU seconds", the CPU time being that of the
# finished child processes (read without a subshell, whose count starts at zero).
figures=()
running=""
times_file=$(mktemp)
children_cpu() {
    times >"$times_file"
    cpu=$(tail -n 1 "$times_file" | tr ms '  ' | awk '{ printf "%.1f", $1 * 60 + $2 + $3 * 60 + $4 }')
}
phase() {
    running=$1
    shift
    local wall=$SECONDS cpu
    children_cpu
    local cpu_before=$cpu
    "$@"
    children_cpu
    figures+=("$(printf '%-20s %6d s wall %8.1f s CPU' "$running:" $((SECONDS - wall)) \
        "$(awk -v a="$cpu" -v b="$cpu_before" 'BEGIN { print a - b }')")")
    running=""
}
print_figures() {
    echo "== phases"
    printf '%s\n' "${figures[@]}"
    [ -z "$running" ] || echo "$running: failed"
    children_cpu
    echo "total: $((SECONDS - started)) s wall, $cpu s CPU"
    rm -f "$times_file"
}
started=$SECONDS
trap print_figures EXIT
phase setup scripts/setup.sh

jobs=$(nproc)
# Line tables are all a failure's backtrace needs, and cost far less to compile than full
# debug information.
plain_flags="-O2 -g1 -DNDEBUG"
# -O1 is the sanitizers' own advice: reports as good as at -O2, half the compile time. The
# tests' own code is built at -O0 in both builds (tests/CMakeLists.txt).
sanitize_flags="-O1 -g1 -DNDEBUG"
# A compiler cache shares the compilations of one file between builds and later runs. It
# takes a file's dependencies from the compiler's own list instead of preprocessing the file
# a second time: on a new machine, where every compilation is new, that second pass would be
# the cache's whole cost (more than half a second for each file that reads the GTK headers).
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_DEPEND=1

# build FOLDER CMAKE-ARGUMENTS...
build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
    cmake --build "$folder" -j "$jobs"
}
# run_build FOLDER CTEST-ARGUMENTS... -- CMAKE-ARGUMENTS...
run_build() {
    local folder=$1 ctest_arguments=()
    shift
    while [ "$1" != -- ]; do ctest_arguments+=("$1"); shift; done
    shift
    phase "$folder" build "$folder" "$@"
    phase "$folder tests" ctest --test-dir "$folder" --output-on-failure -j "$jobs" \
        "${ctest_arguments[@]}"
}

run_build build -- -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$plain_flags"
# Seeds 1-12 ran as the plain build's test random_programs.
phase random env STRICT=1 TIMEOUT=20 \
    tests/generated/run_random_programs.sh build 13 300 build/random-programs
phase mutants env STRICT=1 tests/generated/run_mutants.sh build 4 build/mutants
# Installing the package changes the machine: done where CI runs, as root on a fresh one.
if [ "$(id -u)" -eq 0 ]; then
    phase package scripts/package-test.sh build
else
    echo "package test: skipped (it installs the Debian package and needs root)"
fi
# The builds after the plain one compile the files of each library and program in batches,
# each batch as one file, which reads the headers they share once per batch; the plain build
# compiles the translator's and the editor's files one by one, so that a file missing an
# include fails there. (The test programs are always compiled in batches.)
run_build build-sanitize -LE '^sources$' -- -DTOLVA_SANITIZE=ON -DTOLVA_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitize_flags" -DCMAKE_UNITY_BUILD=ON
phase cross scripts/cross-builds.sh build
phase fuzz scripts/fuzz.sh 25
