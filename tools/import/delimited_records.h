// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The records of a delimited list: lines of fields split by a separator, and with
// quotes, CSV as RFC 4180 has it (a quoted field may hold the separator, a line break
// and "" for a quote). A line ends with LF, CR LF or a lone CR: some spreadsheets
// still save old Mac line ends.

#include "tools/import/field_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvizor::import {

struct Record {
    std::vector<FieldText> fields;
    Place place;

    // Whether the record holds nothing but white space (an empty line).
    bool isBlank() const;
};

class DelimitedRecords {
public:
    DelimitedRecords(std::string_view text, std::string separator, bool quotes, Place start = {})
        : text_(text), separator_(std::move(separator)), quotes_(quotes), place_(start)
    {
    }

    // The next record; false at the end of the text.
    bool next(Record& record);

private:
    bool atSeparator() const { return text_.compare(offset_, separator_.size(), separator_) == 0; }
    bool atLineEnd() const { return offset_ < text_.size() && (text_[offset_] == '\n' || text_[offset_] == '\r'); }
    void step();
    void passLineEnd();
    // The offset of the quote that closes a quoted field opened at offset_, or npos.
    std::size_t closingQuote() const;

    std::string_view text_;
    std::string separator_;
    bool quotes_;
    std::size_t offset_ = 0;
    Place place_;
};

}  // namespace kvizor::import
