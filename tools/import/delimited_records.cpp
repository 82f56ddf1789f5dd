// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/import/delimited_records.h"

#include <algorithm>

namespace kvizor::import {

namespace {

// Cuts a text into records and fields in one forward pass, keeping the byte offset and the line
// and column in step so that each field knows where it starts. Each call of next continues where
// the last one stopped, using closingQuote to look ahead without moving, and step or a faster loop
// to move. Fields are handed on raw: doubled quotes are still double in them.
bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// A record of several empty fields, such as a line of separators alone, is blank as well.
bool Record::isBlank() const
{
    return std::all_of(fields.begin(), fields.end(), [](const FieldText& field) {
        return std::all_of(field.raw.begin(), field.raw.end(), isBlankByte);
    });
}

// Moves one byte and keeps the place right. The CR of a CR LF changes nothing, as the LF after it
// counts the line. UTF-8 continuation bytes do not move the column, so a two-byte letter takes one
// column. The caller makes sure a byte is left.
void DelimitedRecords::step()
{
    const char c = text_[offset_++];
    if (c == '\n' || (c == '\r' && (offset_ >= text_.size() || text_[offset_] != '\n'))) {
        ++place_.line;
        place_.column = 1;
    } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
        ++place_.column;
    }
}

// Passes one line end at most, so an empty line after it remains a record of its own.
void DelimitedRecords::passLineEnd()
{
    if (offset_ < text_.size() && text_[offset_] == '\r') step();
    if (offset_ < text_.size() && text_[offset_] == '\n') step();
}

std::size_t DelimitedRecords::closingQuote() const
{
    std::size_t at = offset_ + 1;
    for (;;) {
        at = text_.find('"', at);
        if (at == std::string_view::npos) return at;
        // A doubled quote is content and is skipped as a pair: in "a""b" with the opening quote at
        // offset 0, the pair at 2 and 3 is passed and 5 is returned.
        if (at + 1 < text_.size() && text_[at + 1] == '"') {
            at += 2;
            continue;
        }
        return at;
    }
}

bool DelimitedRecords::next(Record& record)
{
    record.fields.clear();
    record.place = place_;
    if (offset_ >= text_.size()) return false;
    for (;;) {
        FieldText field;
        field.start = place_;
        std::size_t begin = offset_;
        // Stays npos unless a properly quoted field is found, which sends all others to the plain
        // scan below.
        std::size_t end = std::string_view::npos;
        if (quotes_ && offset_ < text_.size() && text_[offset_] == '"') {
            const std::size_t close = closingQuote();
            // Quoted only when the quote closes right before a separator or a line end;
            // otherwise the quotes are characters of the word.
            const std::size_t after = close == std::string_view::npos ? close : close + 1;
            const bool closes = after != std::string_view::npos &&
                                (after == text_.size() || text_[after] == '\n' || text_[after] == '\r' ||
                                 text_.compare(after, separator_.size(), separator_) == 0);
            if (closes) {
                step();
                // The place is taken again after the opening quote, so it points at the field's
                // first character.
                field.start = place_;
                field.quoted = true;
                begin = offset_;
                while (offset_ < close) step();
                end = offset_;
                step();
            }
        }
        if (end == std::string_view::npos) {
            // Up to the separator or the line end; no line ends inside, so only the
            // column moves, by one for each character.
            const char first = separator_[0];
            std::uint64_t characters = 0;
            while (offset_ < text_.size()) {
                const char c = text_[offset_];
                // Comparing one byte first spares the full separator comparison at nearly every
                // character.
                if (c == '\n' || c == '\r' || (c == first && atSeparator())) break;
                characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                ++offset_;
            }
            place_.column += characters;
            end = offset_;
        }
        field.raw = text_.substr(begin, end - begin);
        record.fields.push_back(field);
        // After a separator the loop runs again even at the end of the text, so "a," gives two
        // fields, the second one empty.
        if (offset_ < text_.size() && !atLineEnd() && atSeparator()) {
            for (std::size_t i = 0; i < separator_.size(); ++i) step();
            continue;
        }
        passLineEnd();
        return true;
    }
}

}  // namespace kvizor::import
