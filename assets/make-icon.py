#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the application icon, 32 x 32 pixels in 16 colours, as a PPM on standard output.

A rounded tile in the colours of the window's background (blue through violet to red)
with a white "K" for Kvizor and a lime tick, the colour of a right answer. Drawn pixel by
pixel so that it comes out the same on every machine, whatever fonts are installed;
make-assets.sh turns it into kvizor-icon.png.
"""
import sys

SIZE = 32
TRANSPARENT = (255, 0, 255)  # keyed out to transparency by make-assets.sh
# Four steps of the tile's gradient, left to right, and its darker rim.
TILE = [(40, 70, 200), (110, 50, 200), (180, 40, 170), (220, 40, 80)]
RIM = (25, 20, 70)
WHITE = (255, 255, 255)
SHADE = (200, 200, 225)
LIME = (0, 255, 0)
DARK_LIME = (0, 120, 0)

# The letter K, 1 = white, on a grid that starts at (6, 6).
GLYPH = [
    "11110000001111",
    "11110000011110",
    "11110000111100",
    "11110001111000",
    "11110011110000",
    "11110111100000",
    "11111111000000",
    "11111110000000",
    "11111111000000",
    "11110111100000",
    "11110011110000",
    "11110001111000",
    "11110000111100",
    "11110000011110",
    "11110000001111",
    "11110000000111",
]
# The tick in the lower right corner, 1 = lime, 2 = its dark edge.
TICK = [
    "0000000022",
    "0000000221",
    "0000002212",
    "2200022120",
    "1220221200",
    "0122212000",
    "0012120000",
    "0001200000",
]


def inside_rounded(x, y, radius=5):
    cx = min(max(x, radius), SIZE - 1 - radius)
    cy = min(max(y, radius), SIZE - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + 1


def on_rim(x, y):
    return inside_rounded(x, y) and not all(
        inside_rounded(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))


def pixel(x, y):
    if not inside_rounded(x, y):
        return TRANSPARENT
    if on_rim(x, y):
        return RIM
    gx, gy = x - 6, y - 6
    if 0 <= gy < len(GLYPH) and 0 <= gx < len(GLYPH[0]) and GLYPH[gy][gx] == "1":
        return WHITE
    # The glyph's shadow, one pixel down and right.
    sx, sy = gx - 1, gy - 1
    if 0 <= sy < len(GLYPH) and 0 <= sx < len(GLYPH[0]) and GLYPH[sy][sx] == "1":
        return SHADE
    tx, ty = x - 19, y - 20
    if 0 <= ty < len(TICK) and 0 <= tx < len(TICK[0]) and TICK[ty][tx] != "0":
        return LIME if TICK[ty][tx] == "1" else DARK_LIME
    return TILE[min(x * len(TILE) // SIZE, len(TILE) - 1)]


def main():
    out = sys.stdout.buffer
    out.write(b"P6\n%d %d\n255\n" % (SIZE, SIZE))
    for y in range(SIZE):
        for x in range(SIZE):
            out.write(bytes(pixel(x, y)))


if __name__ == "__main__":
    main()
