// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the import is unsure how a list is meant, the person decides: a window with
// the list's pairs as the quiz will hold them, in a table, and beside them how the
// import read the list, each choice of which can be changed (the encoding, the
// separator, the columns, whether the first line is a header, which column is Slovak,
// what each line begins with, the sheet). The table follows each change at once: the
// list is imported again in memory. Keyboard-driven, each choice named by its label.

#include "tools/launcher/list_choices.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kvizor {

// The choices the person settled on for `list` (its name's bytes), starting from
// `choices`; none when they cancel.
std::optional<ListChoices> adjustListReading(const QString& listName, const QByteArray& list,
                                             const ListChoices& choices);

}  // namespace kvizor
