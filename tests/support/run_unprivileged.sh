#!/usr/bin/env bash
# Runs a test program of a small installation (<root>/bin/<program> beside the data it reads)
# as an unprivileged user when started as root, where permission bits stop nothing and a test
# of them would prove nothing; as anyone else it runs the program as it is. The user gets a
# copy of the installation in a fresh folder, because the build tree may lie below a folder
# closed to others (as /root is). Without a way to drop root the run fails.
# Usage: run_unprivileged.sh <program> [arguments...]; TOLVA_TEST_USER names the user (nobody).
set -euo pipefail
program=$1
shift
[ "$(id -u)" -ne 0 ] && exec "$program" "$@"

user=${TOLVA_TEST_USER:-nobody}
installation=$(dirname "$(dirname "$program")")
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir "$copy/bin"
cp "$program" "$copy/bin/"
find "$installation" -mindepth 1 -maxdepth 1 ! -name bin -exec cp -R {} "$copy/" \;
chmod -R a+rX "$copy"
cd "$copy"
setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups -- \
    "$copy/bin/$(basename "$program")" "$@"
