// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lists of two fields a line (or record): tab, ";" or "," separated, or " - " and
// " = " between the words; CSV quoting for the first three. An optional header row
// names the columns.

#include "tools/import/field_text.h"
#include "tools/import/read_outcome.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::import {

struct ListLayout {
    std::string separator = "\t";
    bool quotes = true;
    bool html = false;
    // Columns that hold no words (a flash-card export's deck or tags), from 0.
    std::vector<std::size_t> skippedColumns;
};

// The separator that the lines of `text` use most consistently.
ListLayout detectListLayout(std::string_view text);

// Hands every record of `text` (which begins at `start`) to `sink` as a pair.
void readPairList(std::string_view text, Place start, const ListLayout& layout, bool swap, PairSink& sink,
                  ReadOutcome& outcome);

}  // namespace kvizor::import
