// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/delimited_records.h"

#include "text/blanks.h"
#include "text/utf8.h"

#include <algorithm>

namespace kvizor::import {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::size_t runningNumberLength(std::string_view text, std::size_t offset, bool blankEnds)
{
    std::size_t at = offset;
    while (at < text.size() && text[at] == ' ') ++at;
    const std::size_t digits = at;
    while (at < text.size() && isDigit(text[at]) && at - digits <= 6) ++at;
    if (at == digits || at - digits > 6 || at == text.size()) return 0;
    const bool mark = text[at] == '.' || text[at] == ')';
    if (mark) ++at;
    // "3 dog pes" is the program's own format; "3 dog - pes" a numbered pair
    else if (text[at] != '\t' && !(blankEnds && text[at] == ' ')) return 0;
    const std::size_t gap = at;
    while (at < text.size() && text::isLineBlank(text[at])) ++at;
    return at == gap ? 0 : at - offset;
}

void DelimitedRecords::step()
{
    const char c = text_[offset_++];
    if (c == '\n' || (c == '\r' && (offset_ >= text_.size() || text_[offset_] != '\n'))) {
        ++place_.line;
        place_.column = 1;
    } else if (c != '\r' && text::startsCharacter(c)) {
        ++place_.column;
    }
}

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
        if (at + 1 < text_.size() && text_[at + 1] == '"') {
            at += 2;
            continue;
        }
        return at;
    }
}

bool DelimitedRecords::next(Record& record)
{
    if (offset_ >= text_.size()) return false;
    if (!decorations_.empty()) {
        const std::size_t end = std::min(text_.find_first_of("\r\n", offset_), text_.size());
        const std::size_t length = decorationLength(text_.substr(offset_, end - offset_), decorations_);
        decorated_ = decorations_.front()->length(text_.substr(offset_, end - offset_)) > 0;
        const std::string_view decoration = text_.substr(offset_, length);
        offset_ += length;
        place_.column += static_cast<std::uint64_t>(std::count_if(decoration.begin(), decoration.end(), text::startsCharacter));
    }
    const std::size_t startOffset = offset_;
    const Place startPlace = place_;
    for (std::size_t i = 0; i < separators_.size(); ++i) {
        offset_ = startOffset;
        place_ = startPlace;
        if (read(record, separators_[i])) {
            record.separator = i;
            record.decorated = decorated_;
            return true;
        }
    }
    // No separator in it: one field, as the first separator reads it.
    offset_ = startOffset;
    place_ = startPlace;
    read(record, separators_[0]);
    record.separator = 0;
    record.decorated = decorated_;
    return true;
}

bool DelimitedRecords::read(Record& record, const Separator& separator)
{
    record.fields.clear();
    record.fieldCount = 0;
    record.usedFieldCount = 0;
    record.unclosedQuote = false;
    // Columns aligned by blanks may be indented too.
    if (separator.run)
        while (offset_ < text_.size() && text::isLineBlank(text_[offset_])) step();
    record.place = place_;
    for (;;) {
        FieldText field;
        field.start = place_;
        std::size_t begin = offset_;
        std::size_t end = std::string_view::npos;
        if (separator.quotes && offset_ < text_.size() && text_[offset_] == '"') {
            const std::size_t close = closingQuote();
            if (close == std::string_view::npos && !record.unclosedQuote) {
                record.unclosedQuote = true;
                record.unclosedQuotePlace = place_;
            }
            // Quoted only when the quote closes right before a separator or a line end;
            // otherwise the quotes are characters of the word.
            const std::size_t after = close == std::string_view::npos ? close : close + 1;
            const bool closes = after != std::string_view::npos &&
                                (after == text_.size() || text_[after] == '\n' || text_[after] == '\r' ||
                                 text_.compare(after, separator.text.size(), separator.text) == 0);
            if (closes) {
                step();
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
            const char first = separator.text[0];
            std::uint64_t characters = 0;
            while (offset_ < text_.size()) {
                const char c = text_[offset_];
                if (c == '\n' || c == '\r' || (c == first && atSeparator(separator.text))) break;
                characters += text::startsCharacter(c);
                ++offset_;
            }
            place_.column += characters;
            end = offset_;
        }
        field.raw = text_.substr(begin, end - begin);
        ++record.fieldCount;
        if (!text::isBlankText(field.raw)) record.usedFieldCount = record.fieldCount;
        if (record.fields.size() < maxKeptFields) record.fields.push_back(field);
        if (offset_ < text_.size() && !atLineEnd() && atSeparator(separator.text)) {
            for (std::size_t i = 0; i < separator.text.size(); ++i) step();
            if (separator.run)
                while (offset_ < text_.size() && text::isLineBlank(text_[offset_])) step();
            continue;
        }
        passLineEnd();
        return record.fieldCount >= 2;
    }
}

}  // namespace kvizor::import
