#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon data/icons/tabrix-pc.svg into the PNG sizes that are installed
# beside it. Run after changing the SVG and commit the PNGs (needs librsvg2-bin).
set -euo pipefail
icons="$(cd "$(dirname "${BASH_SOURCE[0]}")/../data/icons" && pwd)"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$icons/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$icons/tabrix-pc.svg" -o "$icons/${size}x${size}/tabrix-pc.png"
done
