// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>

namespace kvizor {

struct LinePiece {
    const char* from;
    std::size_t size;
};

// Writes the pieces of one output line, in order, to standard output, as few writes
// as the system lets it, going on after a short write; throws WriteError
// (output_line.h). line_write_posix.cpp gathers them into one writev, whatever their
// size; line_write_windows.cpp, which has no gathering write for a console or a
// pipe, copies them into one write up to a size, and writes a longer run alone.
void writeLine(std::span<LinePiece> pieces);

}  // namespace kvizor
