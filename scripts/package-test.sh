#!/usr/bin/env bash
# Builds the Debian package from a built tree (default: build), checks its contents the way
# Debian's package checker would (owners, modes, stripped programs without a run path,
# compressed manual pages and changelog, the copyright file), installs it on this machine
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
# no_time FILE: the four bytes of a gzip file's time stamp are zero, so that the same sources
# give the same package.
no_time() { [ "$(od -An -tx1 -j4 -N4 "$1" | tr -d ' ')" = 00000000 ]; }
[ "$(id -u)" -eq 0 ] || fail "needs root"

work=$(mktemp -d)
trap 'dpkg -r "$package" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

rm -rf "$build/packages"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/packages" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(echo "$build"/packages/${package}_*.deb)
[ -f "$deb" ] || fail "cpack made no package"
echo "package test: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

# Every entry belongs to root, none is writable by others, and nothing lies outside the root
# and /usr.
listing=$(dpkg-deb -c "$deb")
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' <<<"$listing" ||
    fail "entries not owned by root"
awk '$1 ~ /^[^l]....w/ || $1 ~ /^[^l].......w/ { print; bad = 1 } END { exit bad }' \
    <<<"$listing" || fail "entries writable by group or others"
awk '$6 !~ /^\.\/(opt\/tolvabasic|usr)\// && $6 != "./" && $6 != "./opt/" && $6 != "./usr/" \
    { print; bad = 1 } END { exit bad }' <<<"$listing" || fail "entries outside the root and /usr"
dpkg-deb -I "$deb" md5sums >/dev/null || fail "no md5sums"

dpkg -s "$package" >/dev/null 2>&1 && dpkg -r "$package" >/dev/null
export DEBIAN_FRONTEND=noninteractive
dpkg -i "$deb" >/dev/null 2>&1 || apt-get install -f -y --no-install-recommends >/dev/null
dpkg -s "$package" | grep -q '^Status: install ok installed' || fail "not installed"
dpkg --verify "$package" || fail "installed files differ from the package's md5sums"

# The programs are stripped and find their libraries without a run path of their own.
for program in "$root/bin/tsg" "$root/bin/tsg_mint" "$root/TolvaEditor"; do
    [[ $(file -b "$program") == *", stripped"* ]] || fail "$program is not stripped"
    [[ $(readelf -d "$program") != *"(RPATH)"* && $(readelf -d "$program") != *"(RUNPATH)"* ]] ||
        fail "$program has a run path"
done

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
    command -v php >/dev/null || fail "php is not installed"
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

# The documentation folder: the copyright as it stands, the changelog and the guides
# compressed, the guides whole; gzip files without a stored name or time.
doc=/usr/share/doc/$package
[ -f "$doc/copyright" ] && [ ! -L "$doc/copyright" ] || fail "$doc/copyright"
[ "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Source)" = tolvabasic ] &&
    [ "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)" = \
        "$(dpkg-query -W -f '${Version}' "$package")" ] || fail "$doc/changelog.gz"
for guide in language library editor; do
    cmp -s <(zcat "$doc/$guide.md.gz") "docs/$guide.md" || fail "$doc/$guide.md.gz"
done
# The manual pages: compressed, formatted without a warning, and every guide they name is
# installed.
for page in tsg TolvaEditor; do
    [ "$(man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] || fail "man -w $page"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$warnings"; fail "man $page warns"; }
    named=$(MANWIDTH=200 man "$page" 2>/dev/null | grep -o "$doc/[^ ;,]*" | sort -u)
    [ -n "$named" ] || fail "man $page names no guide"
    for guide in $named; do [ -f "$guide" ] || fail "man $page names $guide"; done
done
for compressed in "$doc"/*.gz /usr/share/man/man1/{tsg,TolvaEditor}.1.gz; do
    no_time "$compressed" || fail "$compressed holds a time stamp"
done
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
