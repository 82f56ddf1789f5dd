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
    std::vector<check::Diagnostic> findings;  // kept only by the first form below
};

// The file is read through `access`, again when the findings need their places.
// The findings in the order of their places, and one about the file as a whole first;
// after a failed read, those of the entries read before it, and last the failure, as
// an error.
DictionaryExport exportDictionary(const std::string& path, FileAccess& access = posixFileAccess());

// The same findings in the same order, each handed to `report` as it is found rather
// than kept, so that the memory the export takes does not grow with their number: the
// findings about the entries' texts and the order of their numbers come from a last
// reading of the file. A file that is seen to have changed only at that reading is
// said to have changed last, after what came before.
DictionaryExport exportDictionary(const std::string& path, FileAccess& access, const check::Report& report);

}  // namespace kvizor::exporting
