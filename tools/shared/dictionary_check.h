// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dictionary check: reads a dictionary file with the program's own reader and
// finds everything that would make the program fail or quiz wrongly. It only reads
// the file.

#include "dictionary/file_access.h"
#include "tools/shared/diagnostic.h"

#include <string>
#include <vector>

namespace kvizor::check {

// The findings about the file at `path`, in the order of their places in the file;
// then those about the file as a whole (a failed read, no entries); and last the
// count the program draws from, when it draws at all. `path` is also the name that
// the suggested commands use. The file is read through `access`, once or more.
std::vector<Diagnostic> checkDictionary(const std::string& path, FileAccess& access = systemFileAccess());

// The same findings in the same order, each handed to `report` as it is found rather
// than kept: the memory the check takes does not grow with the findings' number.
void checkDictionary(const std::string& path, FileAccess& access, const Report& report);

}  // namespace kvizor::check
