// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/driver/line_write.h"

#include "tools/driver/output_line.h"

#include <cerrno>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace kvizor {

void writeLine(std::span<LinePiece> pieces)
{
    std::vector<iovec> parts;
    parts.reserve(pieces.size());
    for (const LinePiece& piece : pieces) parts.push_back({const_cast<char*>(piece.from), piece.size});
    iovec* next = parts.data();
    auto left = static_cast<int>(parts.size());
    while (left > 0) {
        const ssize_t written = ::writev(STDOUT_FILENO, next, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw WriteError{errno};
        }
        // After a short write, on from the first byte not written.
        auto rest = static_cast<std::size_t>(written);
        for (; left > 0 && rest >= next->iov_len; --left, ++next) rest -= next->iov_len;
        if (left > 0) {
            next->iov_base = static_cast<char*>(next->iov_base) + rest;
            next->iov_len -= rest;
        }
    }
}

}  // namespace kvizor
