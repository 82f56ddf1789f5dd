// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The records of a delimited list: lines of fields split by a separator, and with
// quotes, CSV as RFC 4180 has it (a quoted field may hold the separator, a line break
// and "" for a quote). A line ends with LF, CR LF or a lone CR: some spreadsheets
// still save old Mac line ends.
//
// One list may split its lines in more than one way (a teacher's file with " - " on
// some lines and an en dash on others): each record is split by the first of the
// separators it holds, in the order given.

#include "tools/word_import/decorations.h"
#include "tools/word_import/field_text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvizor::import {

struct Separator {
    std::string text;
    bool quotes;  // CSV quoting around the fields
    // Any run of blanks that begins with the text (two blanks): the columns of a list
    // aligned by blanks, whose words have one blank between them.
    bool run = false;
};

// A record keeps this many fields at most; of the rest only the count is kept, so
// that a line of millions of fields takes no more memory than a short one.
inline constexpr std::size_t maxKeptFields = 64;

struct Record {
    std::vector<FieldText> fields;  // the first maxKeptFields fields
    std::uint64_t fieldCount = 0;   // all of them
    // The fields up to the last one that holds more than white space: empty
    // trailing cells ("dog;pes;;") are no fields of the pair.
    std::uint64_t usedFieldCount = 0;
    std::size_t separator = 0;  // which separator split it (of the list given)
    // Whether it begins with the list's decorations (true where the list has none).
    bool decorated = true;
    Place place;
    // A field opened with a quote that no later quote closes: where that quote is.
    bool unclosedQuote = false;
    Place unclosedQuotePlace;

    // Whether the record holds nothing but white space (an empty line).
    bool isBlank() const { return usedFieldCount == 0; }
};

// How a list numbers its lines, if it does: "1." or "2)", or "3" and a tab (`marked`),
// and in a list whose pairs have separators also "4" and a blank (`orBlank`), which is
// otherwise the program's own format.
enum class Numbering { none, marked, orBlank };

class DelimitedRecords {
public:
    // `separators` must outlive the records; the decorations are dropped from the
    // start of each record that carries them.
    DelimitedRecords(std::string_view text, const std::vector<Separator>& separators,
                     std::vector<const Decoration*> decorations = {}, Place start = {})
        : text_(text), separators_(separators), decorations_(std::move(decorations)), place_(start)
    {
    }

    // The next record; false at the end of the text.
    bool next(Record& record);

private:
    // Reads one record split by `separator`; false when it holds no separator.
    bool read(Record& record, const Separator& separator);
    bool atSeparator(const std::string& separator) const
    {
        return text_.compare(offset_, separator.size(), separator) == 0;
    }
    bool atLineEnd() const { return offset_ < text_.size() && (text_[offset_] == '\n' || text_[offset_] == '\r'); }
    void step();
    void passLineEnd();
    // The offset of the quote that closes a quoted field opened at offset_, or npos.
    std::size_t closingQuote() const;

    std::string_view text_;
    const std::vector<Separator>& separators_;
    std::vector<const Decoration*> decorations_;
    std::size_t offset_ = 0;
    Place place_;
    bool decorated_ = true;
};

// How many bytes at `offset` are a list's running number: blanks, up to six digits,
// then "." or ")" and blanks or tabs, or the digits and tabs; with `blankEnds`, also the
// digits and blanks. 0 when there is none.
std::size_t runningNumberLength(std::string_view text, std::size_t offset, bool blankEnds = false);

}  // namespace kvizor::import
