// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The yardstick the passes are measured against in the same process. It shares
// nothing with the reader (not its buffer, not its file access), so that a fault of
// the reader's cannot hide in it too.

#include <cstddef>
#include <cstdint>

namespace kvizor::bench {

// The read floor's buffer: of its own, but as large as the reader's, which the
// benchmark holds it to.
inline constexpr std::size_t floorBufferSize = 256 * 1024;

// The read floor: read(2) of the whole file into a page-aligned buffer of its own,
// doing nothing with the bytes. Returns how many it read; throws when it cannot.
std::uint64_t readFloor(const char* path);

}  // namespace kvizor::bench
