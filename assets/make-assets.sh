#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the window's pictures from their scripts; the results are committed, so this
# runs only when a picture is to change. Needs python3 and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

# The icon: 32 x 32, a palette of 16 colours (4 bits a pixel), magenta keyed out.
python3 make-icon.py | convert ppm:- -transparent '#ff00ff' \
    -define png:bit-depth=4 -define png:color-type=3 -strip PNG8:kvizor-icon.png

# The background: 850 x 567, 24 bits a pixel, a soft cloudy gradient from blue at the
# left through violet and magenta to red at the right. The clouds are seeded plasma,
# blurred hard and laid softly over the gradient, so no edge or figure shows.
convert \
    \( xc:'#1e3cd2' xc:'#5a32d2' xc:'#8c28c8' xc:'#c828b4' xc:'#e61e50' +append \
       -filter triangle -resize '850x567!' \) \
    \( -size 850x567 -seed 1250 plasma:grey50-grey50 -colorspace gray -blur 0x24 \
       -auto-level -level 20%,80% \) \
    -compose soft-light -composite -blur 0x3 \
    -define png:color-type=2 -define png:bit-depth=8 -strip background.png

# The icon as the window hands it to the desktop, decoded ahead: four bytes a pixel,
# blue, green, red and alpha, a 32-bit 0xAARRGGBB word on a little-endian machine
# (QImage::Format_ARGB32). kvizor-icon.png stays the source and the installed icon.
convert kvizor-icon.png -depth 8 BGRA:kvizor-icon.bgra

# What the window shows of the background, decoded ahead so that the program draws it
# without decoding: columns 64 to 504 and rows 128 to 336 (441 x 209), four bytes a
# pixel, blue, green, red and an opaque 255, which is a 32-bit 0xffRRGGBB word on a
# little-endian machine (QImage::Format_RGB32). background.png stays the source.
convert background.png -crop 441x209+64+128 +repage -alpha opaque -depth 8 BGRA:background-shown.bgrx

# The icon of the Windows program (its file, its window and its shortcut), from the
# same picture: one 32 x 32 image, its transparency kept.
convert kvizor-icon.png kvizor-icon.ico
