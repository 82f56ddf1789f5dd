// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A list's folder made safe to edit: before a quiz starts in a folder of the Kvizor
// folder, its slovnik.txt is checked with the checker's rules (tools/shared/
// dictionary_check). In a folder Kvizor made for a list (one with a .kvizor-list
// mark), a dictionary that an editor changed so that the quiz would ask it wrongly
// (saved as UTF-8 or UTF-16, with a byte-order mark, with mixed line ends, its
// numbers with gaps, repeats or out of order) is taken in again by the import, which
// brings it back to code page 1250 and numbers it 1 to N; the version as edited is
// kept beside it as slovnik.txt~. One that cannot be brought back (nothing in it the
// quiz can ask, a file that cannot be read) is left as it is and not quizzed, so a
// quiz never shows mojibake. The Kvizor folder's own slovnik.txt, a folder the person
// made in it, and a slovnik.txt anywhere else (opened from the file manager) are the
// person's own: they are never changed, only said to need it.

#include "tools/word_import/import_report.h"

#include <QString>
#include <QStringList>

namespace kvizor {

struct FolderMend {
    // personsOwn: the dictionary is the person's and needs mending; `readable` says
    // whether the quiz would still show its letters right (only its numbers are off).
    enum class Outcome { clean, mended, unusable, personsOwn };
    Outcome outcome = Outcome::clean;
    // What was wrong, in plain words, one a line: "it was saved as UTF-8", ...
    QStringList reasons;
    // What the import did, when it ran.
    import::ImportReport report;
    QString kept;     // the version as edited, when it was kept
    QString problem;  // why it cannot be quizzed, when it cannot
    bool readable = true;
};

// `userFolder` is the person's Kvizor folder; only the list folders Kvizor made in it
// are mended, any other folder's dictionary only checked.
FolderMend mendFolderDictionary(const QString& folder, const QString& userFolder);

}  // namespace kvizor
