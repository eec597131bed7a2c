#!/usr/bin/env bash
# Builds the Debian package from a built tree (default: build), installs it on this machine
# with dpkg as a user would, uses what it installed from outside the source tree, and
# removes it again. Needs root, and changes the machine: CI runs it on a fresh one.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
build=${1:-build}
package=tolvabasic
root=/opt/tolvabasic
app=org.tolvabasic.TolvaEditor

fail() { echo "package test: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "needs root"

work=$(mktemp -d)
trap 'dpkg -r "$package" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

rm -rf "$build/packages"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/packages" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(echo "$build"/packages/${package}_*.deb)
[ -f "$deb" ] || fail "cpack made no package"
echo "package test: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

dpkg -s "$package" >/dev/null 2>&1 && dpkg -r "$package" >/dev/null
export DEBIAN_FRONTEND=noninteractive
dpkg -i "$deb" >/dev/null 2>&1 || apt-get install -f -y --no-install-recommends >/dev/null
dpkg -s "$package" | grep -q '^Status: install ok installed' || fail "not installed"

# The links on the PATH, and the translator finding its data through its link.
[ "$(readlink -f /usr/bin/tsg)" = "$root/bin/tsg" ] || fail "/usr/bin/tsg"
[ "$(readlink -f /usr/bin/TolvaEditor)" = "$root/TolvaEditor" ] || fail "/usr/bin/TolvaEditor"
[ "$(cd / && tsg --version)" = "Tolva Script Generator v1.3" ] || fail "tsg --version"

# translate FOLDER ARGUMENTS...: runs tsg in FOLDER; fails on an error report.
translate() {
    local folder=$1 status=0
    shift
    (cd "$folder" && /usr/bin/tsg "$@") >"$work/report" || status=$?
    if [ "$status" -ne 0 ] || grep -q '^Error: ' "$work/report"; then
        cat "$work/report"
        fail "tsg $* in $folder"
    fi
}
# lint FOLDER: every PHP file passes PHP's syntax check.
lint() {
    command -v php >/dev/null || return 0
    find "$1" -name '*.php' -print0 | xargs -0 -n1 php -l >/dev/null || fail "PHP lint in $1"
}
cp -R examples/site "$work/site"
mkdir "$work/out" "$work/site/out"
translate "$work" -s site/site.tol -o out -httphead
translate "$work/site" -s site.tol -o out -httphead
for out in "$work/out" "$work/site/out"; do
    [ -f "$out/index.php" ] && [ -f "$out/site.php" ] && [ -f "$out/pages/home.php" ] ||
        fail "site files missing in $out"
    lint "$out"
done

man -w tsg | grep -q '^/usr/share/man/man1/tsg\.1' || fail "man tsg"
man -w TolvaEditor | grep -q '^/usr/share/man/man1/TolvaEditor\.1' || fail "man TolvaEditor"
desktop-file-validate "/usr/share/applications/$app.desktop" || fail "desktop file"
appstreamcli validate --no-net "/usr/share/metainfo/$app.metainfo.xml" >/dev/null ||
    fail "AppStream data"
[ "$(xdg-mime query default application/x-tolvabasic-project)" = "$app.desktop" ] ||
    fail "xdg-mime names no editor for projects"
printf 'GENERAL\n' >"$work/example.tpr"
type=$(gio info -a standard::content-type "$work/example.tpr" |
    sed -n 's/^ *standard::content-type: //p')
[ "$type" = application/x-tolvabasic-project ] || fail "a .tpr file is of type $type"

# The editor started through its link from another folder stays up and finds its icons and
# words: every file it misses is reported on standard error as a "Tolva Warning".
(cd / && xvfb-run -a sh -c '
    TolvaEditor 2>"$1" & editor=$!
    sleep 3
    kill -0 $editor || exit 1
    kill $editor' sh "$work/editor.err") || fail "TolvaEditor did not stay up"
if grep -q 'Tolva Warning' "$work/editor.err"; then
    cat "$work/editor.err"
    fail "TolvaEditor misses its data"
fi

dpkg -r "$package" >/dev/null 2>&1
[ ! -e "$root" ] || { find "$root"; fail "$root is left after removal"; }
[ ! -e /usr/bin/tsg ] && [ ! -e /usr/bin/TolvaEditor ] || fail "links left after removal"
echo "package test: built, installed, used and removed in $((SECONDS - started)) s"
