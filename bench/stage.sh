# Sourced by the bench scripts: builds the given targets of build folder $1 and installs it
# into a temporary folder, removed on exit. Sets `work` (the temporary folder) and `tsg`
# (the installed translator).
stage_translator() {
    local build=$1
    shift
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cmake --build "$build" --target tsg "$@" >/dev/null
    cmake --install "$build" --prefix "$work/stage" >/dev/null
    tsg=$(ls "$work"/stage/bin/tsg_* | head -n 1)
}
