// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dictionary that --append adds to: read once, under a lock, and judged with the
// program's own reader; added to only where the result checks as clean as it did.

#include "dictionary/file_access.h"
#include "tools/shared/diagnostic.h"
#include "tools/shared/locked_file.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kvizor::import {

struct AppendBase {
    // The bytes up to where the program stops reading, ending with a line end when
    // there are any; the new entries follow them.
    std::string bytes;
    // The Ctrl-Z where the program stops reading and the blank bytes after it, which
    // come after the new entries as they were.
    std::string end;
    std::int64_t nextNumber = 1;
    // The file read, held for the run; none when FILE did not exist.
    std::unique_ptr<tools::LockedFile> lock;
};

// Reads the dictionary at `path` through `access`, once, holding its lock. It is
// refused, its findings going to `report` and ImportError thrown, when
// - it is not a regular file (a symbolic link among them: name the file it points to),
// - kvizor-check finds errors in it,
// - its entries are not numbered 1 to N in their order: numbers added after them would
//   repeat a number or never be drawn,
// - text follows the Ctrl-Z where the program stops reading: the quiz never shows it,
//   and new entries put before it or after it would hide it or be hidden.
// A missing file is an empty dictionary.
AppendBase readAppendBase(const std::string& path, const std::function<void(const check::Diagnostic&)>& report,
                          FileAccess& access = posixFileAccess());

// Throws ImportError when `written` entries after the base would be numbered past the
// largest number.
void checkRoomFor(const AppendBase& base, std::uint64_t written);

}  // namespace kvizor::import
