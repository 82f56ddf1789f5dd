// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/field_characters.h"

#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <charconv>
#include <string>
#include <string_view>

namespace kvizor::import {

namespace {

// Every named character reference of HTML: one or two characters a name.
struct NamedEntity {
    std::string_view name;
    char32_t first;
    char32_t second;  // 0 for most
};
constexpr NamedEntity namedEntities[]{
#include "tools/word_import/html_entity_table.inc"
};

const NamedEntity* entityNamed(std::string_view name)
{
    const auto found = std::lower_bound(std::begin(namedEntities), std::end(namedEntities), name,
                                        [](const NamedEntity& entity, std::string_view n) { return entity.name < n; });
    return found != std::end(namedEntities) && found->name == name ? found : nullptr;
}

// Tags after which the text goes on in a new line or block: they part words.
constexpr std::array<std::string_view, 6> breakingTags{"br", "p", "div", "li", "tr", "td"};

// "CounterClockwiseContourIntegral", and a number up to "#x10FFFF".
constexpr std::size_t longestEntity = 32;

}  // namespace

bool isHtmlEntityName(std::string_view name) { return entityNamed(name) != nullptr; }

bool FieldCharacters::nextPlain(Cursor& cursor, char32_t& character) const
{
    const std::string_view raw = field_.raw;
    for (const SkippedParts::Part& part : skipped_ ? skipped_->parts : SkippedParts{}.parts) {
        if (part.empty() || cursor.offset != part.begin) continue;
        // No word: passed over, a column for each of its characters.
        const std::string_view passed = raw.substr(part.begin, part.end - part.begin);
        cursor.place.column += static_cast<std::uint64_t>(std::count_if(passed.begin(), passed.end(), text::startsCharacter));
        cursor.offset = part.end;
    }
    if (cursor.offset >= raw.size()) return false;
    // The text is well-formed UTF-8 by now (decodeText saw to it).
    const text::Utf8Character read = text::wellFormedUtf8CharacterAt(raw, cursor.offset);
    character = read.character;
    std::size_t length = read.length;
    if (field_.quoted && character == '"' && cursor.offset + 1 < raw.size() && raw[cursor.offset + 1] == '"')
        length = 2;
    cursor.offset += length;
    // A line break inside a quoted field: LF, CR LF or a lone CR.
    const bool lineEnds = character == '\n' || (character == '\r' && (cursor.offset >= raw.size() || raw[cursor.offset] != '\n'));
    if (lineEnds) {
        ++cursor.place.line;
        cursor.place.column = 1;
    } else {
        cursor.place.column += length == 2 && character == '"' ? 2 : 1;
    }
    return true;
}

bool FieldCharacters::readTag(Cursor& cursor, char32_t& character) const
{
    // The tag's name: its first letters and digits, after a "/" for a closing tag.
    std::string name;
    bool inName = true;
    bool first = true;
    char32_t c = 0;
    while (nextPlain(cursor, c)) {
        if (c == '>') {
            character = 0;  // a tag that parts nothing
            for (std::string_view tag : breakingTags)
                if (name == tag) character = ' ';
            return true;
        }
        if (c == '<') return false;
        const bool slash = first && c == '/';
        first = false;
        if (slash) continue;
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (inName && letterOrDigit && name.size() < 8) name += static_cast<char>(c | 0x20);
        else inName = false;
    }
    return false;  // no ">": the "<" is a character of the word
}

bool FieldCharacters::readEntity(Cursor& cursor, char32_t& character)
{
    std::string name;
    char32_t c = 0;
    while (name.size() <= longestEntity && nextPlain(cursor, c)) {
        if (c == ';') {
            if (name.size() > 1 && name[0] == '#') {
                const bool hex = name[1] == 'x' || name[1] == 'X';
                const std::string_view digits = std::string_view(name).substr(hex ? 2 : 1);
                std::uint32_t value = 0;
                const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
                if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return false;
                if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) value = 0xFFFD;
                character = value;
                return true;
            }
            const NamedEntity* entity = entityNamed(name);
            if (entity == nullptr) return false;
            character = entity->first;
            secondCharacter_ = entity->second;
            return true;
        }
        if (c >= 0x80) return false;
        name += static_cast<char>(c);
    }
    return false;
}

bool FieldCharacters::next(char32_t& character, Place& at)
{
    const bool more = nextInText(character, at);
    if (field_.atCell) at = field_.start;
    return more;
}

bool FieldCharacters::nextInText(char32_t& character, Place& at)
{
    fromMarkup_ = false;
    if (secondCharacter_ != 0) {
        // The second character of an entity that stands for two, at the entity's place.
        character = secondCharacter_;
        secondCharacter_ = 0;
        at = entityPlace_;
        return true;
    }
    for (;;) {
        Cursor cursor{offset_, place_};
        at = place_;
        if (!nextPlain(cursor, character)) return false;
        if (field_.html && (character == '<' || character == '&')) {
            Cursor markup = cursor;
            char32_t meaning = 0;
            entityPlace_ = place_;
            if (character == '<' ? readTag(markup, meaning) : readEntity(markup, meaning)) {
                offset_ = markup.offset;
                place_ = markup.place;
                if (meaning == 0) continue;
                fromMarkup_ = character == '<';
                character = meaning;
                return true;
            }
        }
        offset_ = cursor.offset;
        place_ = cursor.place;
        return true;
    }
}

}  // namespace kvizor::import
