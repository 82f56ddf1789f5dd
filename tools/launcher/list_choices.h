// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a person chose to have a list read (the encoding, the separator, the columns,
// ...), kept in its folder beside its mark as .kvizor-choices, so that the list is
// read the same way when it is imported again. A short text of KEY=VALUE lines,
// which a person may read and edit too: a line that is not understood is passed
// over, and a file that is not a small regular file is not read at all.

#include "tools/word_import/read_choices.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace kvizor {

struct ListChoices {
    import::ReadChoices read;
    std::optional<std::string> encoding;
};

bool operator==(const ListChoices& a, const ListChoices& b);

// Whether every choice is left to the import.
bool leftToTheImport(const ListChoices& choices);

QByteArray choicesText(const ListChoices& choices);
ListChoices choicesFromText(const QByteArray& text);

// The choices kept in `folder`; none chosen when it keeps none (or none it can read).
ListChoices readListChoices(const QString& folder);

// Keeps `choices` in `folder`, replacing the ones kept there in one step; choices all
// left to the import remove the file. The reason when it cannot.
QString keepListChoices(const QString& folder, const ListChoices& choices);

}  // namespace kvizor
