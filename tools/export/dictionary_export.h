// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A dictionary as a UTF-8 CSV file with an "english,slovak" header, one entry a
// record in the order of the file, each entry's text split as the quiz splits it.
// The file is read with the program's own reader; the findings say, by line, where
// the quiz does what the CSV does not show: repeated numbers that it joins, numbers it
// draws that no entry has, entries it never draws or cannot split.

#include "dictionary/file_access.h"
#include "tools/shared/diagnostic.h"

#include <string>
#include <vector>

namespace kvizor::exporting {

struct DictionaryExport {
    std::string csv;  // empty after a failed read
    std::uint64_t entries = 0;
    std::vector<check::Diagnostic> findings;  // by line; a failed read last, as an error
};

// The file is read through `access`, twice when the findings need their places.
DictionaryExport exportDictionary(const std::string& path, FileAccess& access = posixFileAccess());

}  // namespace kvizor::exporting
