// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A word list opened from the desktop, made into the dictionary of its folder by
// the import that kvizor-import runs, in this process: its counts and left-out
// pairs come as they are, not read back from messages. The list is only read; the
// dictionary is written whole or not at all (the import's output file), so a
// failed import leaves the folder's old dictionary as it was.

#include "tools/import/import_report.h"

#include <QString>

namespace kvizor {

struct ListImport {
    int status = 0;  // kvizor-import's: 0 clean, 1 changed or left out, 2 nothing to quiz
    import::ImportReport report;
};

// Imports `list` into slovnik.txt in `folder`; the findings also go to stderr as
// kvizor-import prints them, for the session's log.
ListImport importListInto(const QString& list, const QString& folder);

}  // namespace kvizor
