// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The characters of a field, one at a time, each with its place in the file: UTF-8
// decoded, CSV's "" read as one ", and in HTML fields the tags dropped (a line break
// or a block tag reads as a blank) and the entities read as their characters: every
// named character reference of HTML, and the numeric ones.

#include "tools/word_import/field_text.h"

#include <cstddef>
#include <string_view>

namespace kvizor::import {

// Whether `name` ("eacute", without "&" and ";") is a named character reference.
bool isHtmlEntityName(std::string_view name);

class FieldCharacters {
public:
    // `skipped`, when given, must outlive the characters.
    explicit FieldCharacters(const FieldText& field, const SkippedParts* skipped = nullptr)
        : field_(field), skipped_(skipped), place_(field.start)
    {
    }

    // The next character and its place; false at the end of the field.
    bool next(char32_t& character, Place& at);
    // Whether the character next() gave last is the blank that an HTML tag stands
    // for (a line break, a new block), not a character of the text.
    bool fromMarkup() const { return fromMarkup_; }

private:
    struct Cursor {
        std::size_t offset = 0;
        Place place;
    };
    bool nextInText(char32_t& character, Place& at);
    // The next character of the text without its HTML meaning.
    bool nextPlain(Cursor& cursor, char32_t& character) const;
    bool readTag(Cursor& cursor, char32_t& character) const;
    bool readEntity(Cursor& cursor, char32_t& character);

    const FieldText& field_;
    const SkippedParts* skipped_;
    Place place_;
    std::size_t offset_ = 0;
    bool fromMarkup_ = false;
    char32_t secondCharacter_ = 0;  // of an entity that stands for two
    Place entityPlace_;
};

}  // namespace kvizor::import
