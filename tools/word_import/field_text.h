// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One side of a pair as a reader found it in its file: the UTF-8 text still in its
// markup, and where it begins, so that every change to it can be reported at its
// place as FILE:LINE:COLUMN.

#include "tools/shared/diagnostic.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kvizor::import {

// Lines and columns counted from 1; a column counts characters, not bytes.
struct Place {
    std::uint64_t line = 1;
    std::uint64_t column = 1;
};

struct FieldText {
    std::string_view raw;
    Place start;
    bool quoted = false;  // inside CSV double quotes: "" stands for one "
    bool html = false;    // tags are dropped and entities read
    // A cell of a sheet or a document: every finding about it is at the cell's place,
    // a character's column in the text meaning nothing there.
    bool atCell = false;
};

// Parts of a field's text that are no word (a pronunciation, a part-of-speech mark),
// as offsets in it: passed over, the places after them kept as the file has them.
struct SkippedParts {
    struct Part {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        bool empty() const { return end <= begin; }
    };
    std::array<Part, 2> parts{};
};

// One line (or record, or entry) of a list: two sides, or one when the second field
// is missing. The sides are in the file's order, unless the file names its columns
// (ReadOutcome::columnsNamed): then `english` is the English one.
struct RawPair {
    FieldText english;
    FieldText slovak;
    Place place;  // where the record begins
    bool hasSecondField = true;
    // The separators looked for, when the line holds none of them.
    std::string_view lookedFor;
    // A line of more fields than it may have: how many (empty trailing cells not
    // counted), how many the header names (0 without a header), and where the first
    // field too many begins.
    std::uint64_t fields = 2;
    std::uint64_t namedFields = 0;
    Place extraField;
    // A line of a list whose lines begin with a bullet, a number or the like that
    // does not: a title or a note, not one of its pairs.
    bool notAnItem = false;
    // A field whose opening quote nothing closes: the line's end is uncertain.
    bool unclosedQuote = false;
    Place unclosedQuotePlace;
};

// Where the readers hand their pairs and their findings, in the order of the file.
class PairSink {
public:
    virtual ~PairSink() = default;
    // False when the sink wants no more pairs of this list.
    virtual bool pair(const RawPair& pair) = 0;
    virtual void finding(const check::Diagnostic& finding) = 0;
    // The pairs that follow are of the sheet of that name (a workbook of several).
    virtual void startSheet(std::string_view name) { (void)name; }
};

}  // namespace kvizor::import
