// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lines of a person's own list that a report names, with their text: each pair
// left out or changed is shown at its line as the person wrote it. The list is read
// again and decoded as the import decodes it (tools/word_import/decoded_text.h), so
// the lines are the ones the import counted. A list of cells (a spreadsheet) has no
// lines to show: its places stay without a text.

#include "tools/word_import/import_report.h"

#include <QByteArray>

namespace kvizor {

// Fills in `lineText` of each place and change of `report` that has a line.
void attachLineTexts(const QByteArray& list, import::ImportReport& report);

}  // namespace kvizor
