#!/usr/bin/env bash
# Draws the editor's application icon as SVG (a page of code on a blue tile) and renders
# the PNG sizes of the desktop's icon theme from it with rsvg-convert, into icons/ beside
# this script. The drawing uses no text, so the result does not depend on installed fonts.
# Run it again after changing the drawing, and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")"

name=org.tolvabasic.TolvaEditor
sizes=(16 24 32 48 64 128 256)
mkdir -p icons

cat >"icons/$name.svg" <<'SVG'
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="12" y="12" width="232" height="232" rx="44" fill="#2f5fcf"/>
  <rect x="12" y="150" width="232" height="94" rx="44" fill="#1c3470" opacity="0.35"/>
  <path d="M60 36 H160 L200 76 V220 H60 Z" fill="#ffffff" stroke="#1c3470" stroke-width="6"
        stroke-linejoin="round"/>
  <path d="M160 36 V76 H200" fill="#d8e2f8" stroke="#1c3470" stroke-width="6"
        stroke-linejoin="round"/>
  <g stroke-linecap="round" stroke-width="10" fill="none">
    <path d="M82 98 H140" stroke="#8090a0"/>
    <path d="M82 124 H176" stroke="#8090a0"/>
    <path d="M98 150 H160" stroke="#2e9e3e"/>
    <path d="M82 176 H128" stroke="#8090a0"/>
  </g>
  <g fill="none" stroke="#e8b84a" stroke-width="14" stroke-linecap="round"
     stroke-linejoin="round">
    <path d="M118 188 L96 208 L118 228"/>
    <path d="M170 188 L192 208 L170 228"/>
  </g>
</svg>
SVG

for size in "${sizes[@]}"; do
    mkdir -p "icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --output "icons/${size}x${size}/$name.png" \
        "icons/$name.svg"
done
