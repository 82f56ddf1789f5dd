// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A word list opened from the desktop, made into a dictionary by the import that
// kvizor-import runs, in this process: its counts and left-out pairs come as they
// are, not read back from messages. The list is only read. The import is written
// whole or not at all (the import's output file) in a folder of the launcher's own
// (staging_folder.h), and becomes the list's folder's slovnik.txt only when the quiz
// starts on it: a failed or cancelled import leaves the old dictionary as it was.

#include "tools/launcher/list_choices.h"
#include "tools/word_import/import_report.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace kvizor {

struct ListImport {
    int status = 0;  // kvizor-import's: 0 clean, 1 changed or left out, 2 nothing to quiz
    import::ImportReport report;
};

// Imports `list` (its name's bytes) into the file `dictionary`; the findings also go
// to stderr as kvizor-import prints them, for the session's log, naming the
// dictionary `shownAs`, the folder's slovnik.txt that it becomes. Running out of
// memory is a finding too. The list is read as `choices` say.
ListImport importListInto(const QByteArray& list, const QString& dictionary, const QString& shownAs,
                          const ListChoices& choices = {});

// The name the import is given for `list`: the import reads "-" as its standard
// input, and a list of that name is a file.
std::string importInputName(const QByteArray& list);

// The imported dictionary made the folder's slovnik.txt, in one rename, so a quiz
// never meets half of one; the reason when it cannot be.
QString adoptImport(const QString& dictionary, const QString& folder);

}  // namespace kvizor
