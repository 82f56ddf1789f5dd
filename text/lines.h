// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lines of a text, whichever line end it has: LF, CR LF, or a lone CR as old Mac
// programs and some spreadsheets still save them. Free of any toolkit.

#include <cstdint>
#include <string_view>

namespace kvizor::text {

class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    // The next line without its end; false after the last. A text that ends with a
    // line end has no empty line after it.
    bool next(std::string_view& line)
    {
        if (offset_ >= text_.size()) return false;
        std::size_t end = offset_;
        while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
        line = text_.substr(offset_, end - offset_);
        offset_ = end;
        if (offset_ < text_.size() && text_[offset_] == '\r') ++offset_;
        if (offset_ < text_.size() && text_[offset_] == '\n') ++offset_;
        ++number_;
        return true;
    }
    // The number of the line next() gave last, from 1.
    std::uint64_t lineNumber() const { return number_; }
    // Where the text after that line begins.
    std::size_t offset() const { return offset_; }

private:
    std::string_view text_;
    std::size_t offset_ = 0;
    std::uint64_t number_ = 0;
};

// Whether the character ends a line.
inline bool isLineEnd(char32_t c) { return c == '\n' || c == '\r'; }

}  // namespace kvizor::text
