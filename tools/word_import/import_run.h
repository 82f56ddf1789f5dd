// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One run of kvizor-import: read every list, clean its pairs, write the dictionary,
// report each change and the summary.

#include "dictionary/file_access.h"
#include "tools/word_import/import_options.h"
#include "tools/word_import/import_report.h"

#include <iosfwd>
#include <string>

namespace kvizor::import {

// Runs the import; the dictionary goes to `out` unless the options name a file, the
// findings and the summary to `err`. Returns the exit status: 0 nothing changed or
// left out, 1 with warnings, 2 on error (nothing is written then). `userFolder` is
// the folder --my-folder writes to; the dictionary that --append adds to is read
// through `appendAccess`. A `report`, when given, is filled in as well.
int runImport(const ImportOptions& options, std::ostream& out, std::ostream& err,
              const std::string& userFolder = {}, FileAccess& appendAccess = posixFileAccess(),
              ImportReport* report = nullptr);

}  // namespace kvizor::import
