// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lists of two fields a line (or record): tab, ";" or "," separated, or " - ", " – ",
// " — " and " = " between the words, one list using any of them; CSV quoting for the
// first three. An optional header row names the columns; a running number before
// each line ("1.", "2)") is the list's numbering, not a word.

#include "tools/word_import/delimited_records.h"
#include "tools/word_import/field_text.h"
#include "tools/word_import/read_outcome.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::import {

struct ListLayout {
    // The separators the list uses, the most used first.
    std::vector<Separator> separators{{"\t", true}};
    Numbering numbering = Numbering::none;
    bool html = false;
    // Columns that hold no words (a flash-card export's deck or tags), from 0.
    std::vector<std::size_t> skippedColumns;
};

// The separators that the lines of `text` use, and whether they are numbered.
ListLayout detectListLayout(std::string_view text);

// How the lines of `text` are numbered, if they are numbered as a pair list is.
Numbering listNumbering(std::string_view text);

// Hands every record of `text` (which begins at `start`) to `sink` as a pair, in the
// file's column order unless a header names the columns.
void readPairList(std::string_view text, Place start, const ListLayout& layout, PairSink& sink,
                  ReadOutcome& outcome);

// "a tab", "\";\"", for messages.
std::string separatorName(const std::string& separator);

}  // namespace kvizor::import
