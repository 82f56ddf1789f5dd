// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A tool's output file: written whole or not at all.

#include <stdexcept>
#include <string>
#include <string_view>

namespace kvizor::tools {

// An output that could not be written; what was there is left as it was.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool fileExists(const std::string& path);

// Writes `bytes` to `path` through a temporary file in the same folder that is
// renamed over `path` once complete: a failure leaves `path` as it was. Throws
// OutputError.
void writeWhole(const std::string& path, std::string_view bytes);

}  // namespace kvizor::tools
