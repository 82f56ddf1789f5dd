// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the import's dictionary goes: a file written whole or not at all, and the
// dictionary that --append adds to.

#include "tools/check/diagnostic.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kvizor::import {

// The dictionary an --append starts from: its bytes up to where the program stops
// reading, ending with a line end, and the number its next entry takes.
struct AppendBase {
    std::string bytes;
    std::int64_t nextNumber = 1;
};

// Reads `path` with the program's own reader. A file with errors (those kvizor-check
// finds) is refused: its findings go to `report` and ImportError is thrown. A missing
// file is an empty dictionary.
AppendBase readAppendBase(const std::string& path,
                          const std::function<void(const check::Diagnostic&)>& report);

// How many bytes of a dictionary the program reads: up to a Ctrl-Z that stands first,
// after a line end or among the blanks before a number.
std::size_t readLength(std::string_view bytes);

bool fileExists(const std::string& path);

// Writes `bytes` to `path` through a temporary file in the same folder that is
// renamed over `path` once complete: a failure leaves `path` as it was. Throws
// ImportError.
void writeWhole(const std::string& path, std::string_view bytes);

}  // namespace kvizor::import
