// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lists of two fields a line (or record): tab, ";" or "," separated, or " - ", " – ",
// " — " and " = " between the words, one list using any of them; CSV quoting for the
// first three. An optional header row names the columns; a running number before
// each line ("1.", "2)") is the list's numbering, not a word.

#include "tools/word_import/delimited_records.h"
#include "tools/word_import/field_text.h"
#include "tools/word_import/list_reader.h"
#include "tools/word_import/read_choices.h"
#include "tools/word_import/read_outcome.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace kvizor::import {

struct ListLayout {
    // The separators the list uses, the most used first.
    std::vector<Separator> separators{{"\t", true}};
    // Several pairs on a line: the separators above part the pairs, this one the two
    // words of each ("dog - pes, cat - mačka").
    std::optional<Separator> innerSeparator;
    // Pairs side by side in columns: English and Slovak, English and Slovak, ...
    std::size_t columnGroups = 1;
    // What the detection chose, and why, for --explain: of the separators, and of the rest.
    std::vector<std::string> separatorsExplained;
    std::vector<std::string> explained;
    // What each line carries before its pair and is dropped, outermost first.
    std::vector<const Decoration*> decorations;
    // The decorations are the person's choice: a line without them is no less a pair.
    bool decorationChosen = false;
    bool html = false;
    // Columns that hold no words (a flash-card export's deck or tags), from 0.
    std::vector<std::size_t> skippedColumns;
    // The first of them is a column of running numbers.
    bool numberColumn = false;
    // The words are aligned by tabs: empty fields between them are no fields.
    bool tabsAlign = false;
    // What the person chose: whether the first line is a header, and which fields are
    // the English and the Slovak word (from 0).
    std::optional<bool> header;
    std::optional<std::size_t> englishColumn;
    std::optional<std::size_t> slovakColumn;
};

// The separators that the lines of `text` use, and whether they are numbered.
// `decoration`, when given, is the one the person chose (ReadChoices::decoration).
ListLayout detectListLayout(std::string_view text, const std::optional<std::string>& decoration = std::nullopt);

// How the lines of `text` are numbered, if they are numbered as a pair list is.
Numbering listNumbering(std::string_view text);

// Hands every record of `text` (which begins at `start`) to `sink` as a pair, in the
// file's column order unless a header names the columns.
void readPairList(std::string_view text, Place start, const ListLayout& layout, PairSink& sink,
                  ReadOutcome& outcome);

// The English and the Slovak column that a header row names, when the fields are one.
std::optional<std::pair<std::size_t, std::size_t>> headerColumns(const std::vector<FieldText>& fields);

// Whether the first `used` fields are column names that name no English and Slovak
// column ("Front;Back").
bool namesOtherColumns(const std::vector<FieldText>& fields, std::uint64_t used);

// A pair list opened for reading: its layout found once, as `choices` amend it.
std::unique_ptr<ListReader> openPairList(std::string_view text, const ReadChoices& choices);

// "a tab", "\";\"", for messages.
std::string separatorName(const std::string& separator);

}  // namespace kvizor::import
