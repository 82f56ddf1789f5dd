// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A word list opened from the desktop, made into the dictionary of its folder by
// the import that kvizor-import runs, in this process: its counts and left-out
// pairs come as they are, not read back from messages. The list is only read. The
// import is written whole or not at all (the import's output file) under a name of
// its own in the folder, and becomes the folder's slovnik.txt only when the quiz
// starts on it: a failed or cancelled import leaves the old dictionary as it was,
// and the list's next opening imports it again.

#include "tools/word_import/import_report.h"

#include <QString>

namespace kvizor {

struct ListImport {
    int status = 0;  // kvizor-import's: 0 clean, 1 changed or left out, 2 nothing to quiz
    import::ImportReport report;
};

// Imports `list` into the folder's pending dictionary; the findings also go to
// stderr as kvizor-import prints them, for the session's log.
ListImport importListInto(const QString& list, const QString& folder);

// The pending dictionary made the folder's slovnik.txt (one rename, so a quiz
// never meets half of one); the reason when it cannot be.
QString adoptImport(const QString& folder);

// The pending dictionary removed: the import was cancelled.
void dropImport(const QString& folder);

}  // namespace kvizor
