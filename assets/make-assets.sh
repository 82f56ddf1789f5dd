#!/usr/bin/env bash
# Makes the window's pictures from their scripts; the results are committed, so this
# runs only when a picture is to change. Needs python3 and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

# The icon: 32 x 32, a palette of 16 colours (4 bits a pixel), magenta keyed out.
python3 make-icon.py | convert ppm:- -transparent '#ff00ff' \
    -define png:bit-depth=4 -define png:color-type=3 PNG8:kvizor-icon.png
