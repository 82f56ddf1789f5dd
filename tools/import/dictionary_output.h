// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dictionary that --append adds to.

#include "tools/shared/diagnostic.h"

#include <cstdint>
#include <functional>
#include <string>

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

}  // namespace kvizor::import
