#!/usr/bin/env bash
# Builds the toolchain twice, plainly and with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test in both builds; as root it also builds, installs and removes the Debian
# package; it translates hundreds of random programs, which must lint and run clean, and
# mutants of the golden and example sources, which must be reported or lint clean; then the
# cross builds, and each fuzz target briefly on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
run_build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$folder" -j "$jobs"
    ctest --test-dir "$folder" --output-on-failure -j "$jobs"
}

run_build build
STRICT=1 TIMEOUT=20 tests/generated/run_random_programs.sh build 1 300 build/random-programs
STRICT=1 tests/generated/run_mutants.sh build 4 build/mutants
# Installing the package changes the machine: done where CI runs, as root on a fresh one.
if [ "$(id -u)" -eq 0 ]; then
    scripts/package-test.sh build
else
    echo "package test: skipped (it installs the Debian package and needs root)"
fi
run_build build-sanitize -DTOLVA_SANITIZE=ON -DTOLVA_BUILD_BENCH=OFF
scripts/cross-builds.sh
scripts/fuzz.sh 25
