// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The direction of a list opened by its reader: a first look at its pairs decides
// which column is Slovak before the reading that writes them.

#include "tools/word_import/column_order.h"
#include "tools/word_import/list_reader.h"

#include <string>

namespace kvizor::import {

// A first look at the list's pairs.
struct ListSample {
    ColumnSample columns;
    ReadOutcome outcome;
};
ListSample sampleList(const ListReader& list);

// Whether the list's pairs come Slovak side first, and what the note says of it. The
// file's header or locales decide, then the command line, then the reader itself,
// then the Slovak letters.
bool decideSlovakColumnFirst(const ListSample& sample, ColumnOrder order, std::string& note);

}  // namespace kvizor::import
