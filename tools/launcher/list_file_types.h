// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kinds of file the import reads, as a file dialog offers them: one row a kind,
// a new reader a new row.

#include <QString>

namespace kvizor {

// "Word lists (*.csv *.tsv ...);;CSV files (*.csv);;...;;All files (*)".
QString listFileFilter();

}  // namespace kvizor
