// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/driver/line_write.h"

#include "tools/driver/output_line.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <io.h>
#include <string>

namespace kvizor {

namespace {

// Up to this much of a line is copied into one write, so that a reader of a pipe
// gets every ordinary line whole; a longer piece is written from where it lies.
constexpr std::size_t mostCopied = 64 * 1024;

// The C run time's _write, on standard output in binary mode (binary_streams.h):
// it passes the bytes as they are and reports a failure through errno, as write(2).
void writeAll(const char* from, std::size_t size)
{
    while (size > 0) {
        const auto asked = static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX));
        const int written = ::_write(1, from, asked);
        if (written < 0) throw WriteError{errno};
        from += written;
        size -= static_cast<std::size_t>(written);
    }
}

}  // namespace

void writeLine(std::span<LinePiece> pieces)
{
    std::string copied;
    for (const LinePiece& piece : pieces) {
        if (copied.size() + piece.size > mostCopied) {
            writeAll(copied.data(), copied.size());
            copied.clear();
        }
        if (piece.size > mostCopied) {
            writeAll(piece.from, piece.size);
        } else {
            copied.append(piece.from, piece.size);
        }
    }
    writeAll(copied.data(), copied.size());
}

}  // namespace kvizor
