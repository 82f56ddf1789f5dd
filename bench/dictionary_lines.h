// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>

namespace kvizor::bench {

// Writes a dictionary of `entries` realistic lines ("123 ice cream zmrzlina", code
// page 1250 letters, about 25 bytes each), numbered from 1 and zero-padded to `width`
// digits (0: not padded), each ended by `lineEnd`; a file whose lines end otherwise
// than by CR LF gets a last line feed. Throws std::runtime_error when it cannot.
void writeLines(const std::filesystem::path& path, std::int64_t entries, const char* lineEnd, int width = 0);

}  // namespace kvizor::bench
