// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the raw bytes of a file say before any entry is read: a UTF-16 byte-order mark
// (the program reads such a file as one invalid number) and line ends that are a
// carriage return alone (the program ends no line there, so the whole file is one
// line). The entry reader drops such carriage returns, so only the bytes show them.

#include "dictionary/file_access.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kvizor::check {

struct ByteSurvey {
    // "UTF-16LE" or "UTF-16BE" when the file begins with that byte-order mark.
    std::string_view utf16;
    std::uint64_t lineFeeds = 0;
    // Carriage returns with a byte after them that is no line feed (one that ends the
    // file ends nothing either way), and where the first stands.
    std::uint64_t loneCarriageReturns = 0;
    std::uint64_t firstLoneLine = 0;
    std::uint64_t firstLoneColumn = 0;
};

// Reads the file at `path` from its start to its end; throws InOutError when it fails.
ByteSurvey surveyBytes(const std::string& path, FileAccess& access);

}  // namespace kvizor::check
