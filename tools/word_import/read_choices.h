// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the person decided about how a list is read, where the import would otherwise
// tell it from the list itself: each choice left empty is the import's own.

#include "tools/word_import/column_order.h"

#include <cstddef>
#include <optional>
#include <string>

namespace kvizor::import {

struct ReadChoices {
    ColumnOrder columnOrder = ColumnOrder::guessed;
    // The one separator every line is split by ("\t", ";", " - ").
    std::optional<std::string> separator;
    // The English and the Slovak column, counted from 0.
    std::optional<std::size_t> englishColumn;
    std::optional<std::size_t> slovakColumn;
    // Whether the first line is a header of column names.
    std::optional<bool> header;
    // The sheet of a workbook to read, by name or by number from 1; every sheet without.
    std::optional<std::string> sheet;
    // What each line begins with and is dropped, by its kind's name ("bullet",
    // "number", decorations.h); "none" keeps every line whole.
    std::optional<std::string> decoration;
};

}  // namespace kvizor::import
