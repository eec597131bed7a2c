#!/usr/bin/env bash
# Installs the packages that building and testing the toolchain need, when any is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache
    clang-14 libclang-rt-14-dev clang-format-14
    libgtest-dev libgmock-dev libbenchmark-dev
    php-cli
    libgtkmm-3.0-dev libgtksourceview-3.0-dev
    xvfb xauth imagemagick
    dpkg-dev file man-db desktop-file-utils appstream shared-mime-info xdg-utils
    libglib2.0-bin librsvg2-bin
)

missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
