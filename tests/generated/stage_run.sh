# Sourced by the run scripts: installs <build> into <build>/stage-random, sets `translator`
# to its translator, and lays out an empty work folder with an empty results.tsv.
# Usage: stage_run <build folder> <work folder>
stage_run() {
    local stage=$1/stage-random
    cmake --install "$1" --prefix "$stage" >/dev/null || exit 1
    translator=$(ls "$stage"/bin/tsg_* | head -n 1)
    rm -rf "$2"
    mkdir -p "$2"
    work=$(cd "$2" && pwd)  # the runs change folders: a relative name would no longer hold
    results=$work/results.tsv
    : >"$results"
}
