// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/plain_word.h"

#include "text/utf8.h"
#include "text/code_page_1250.h"
#include "tools/word_import/character_folding.h"

#include <array>
#include <memory>

namespace kvizor::import {

namespace {

// The code page 1250 byte of each character of the Basic Multilingual Plane that a
// word may hold as it is; 0 for the others: blanks, control and invisible characters,
// typographic marks that no one types, and everything the code page lacks.
const std::array<unsigned char, 0x10000>& unchangedBytes()
{
    static const auto table = [] {
        auto bytes = std::make_unique<std::array<unsigned char, 0x10000>>();
        bytes->fill(0);
        for (unsigned byte = 0; byte <= 0xFF; ++byte) {
            const char32_t character = text::decodeCp1250(static_cast<unsigned char>(byte));
            // The signs that may open a pronunciation or a part-of-speech mark take
            // the slower way too, where such parts are looked for.
            const bool opensPart = character == '/' || character == '[' || character == '(' || character == '.';
            if (isVisible(character) && !typedForm(character) && !opensPart)
                (*bytes)[character] = static_cast<unsigned char>(byte);
        }
        return bytes;
    }();
    return *table;
}

}  // namespace

bool appendUnchangedWord(const FieldText& field, std::string& out)
{
    const auto& table = unchangedBytes();
    const std::string_view raw = field.raw;
    const std::size_t start = out.size();
    // A word never grows in code page 1250: write into room made once.
    out.resize(start + raw.size());
    char* written = out.data() + start;
    bool afterBlank = true;  // a blank at the start is a change too
    for (std::size_t i = 0; i < raw.size();) {
        // The table covers the Basic Multilingual Plane: four bytes are never unchanged.
        if (static_cast<unsigned char>(raw[i]) >= 0xF0) break;
        const auto [character, length] = text::wellFormedUtf8CharacterAt(raw, i);
        if (character == ' ') {
            if (afterBlank) break;
            afterBlank = true;
            *written++ = ' ';
            i += 1;
            continue;
        }
        const bool markup = (field.quoted && character == '"') || (field.html && (character == '<' || character == '&'));
        const unsigned char byte = markup ? 0 : table[character];
        if (byte == 0) break;
        *written++ = static_cast<char>(byte);
        afterBlank = false;
        i += length;
        if (i == raw.size()) {
            out.resize(static_cast<std::size_t>(written - out.data()));
            return true;
        }
    }
    out.resize(start);
    return false;
}

}  // namespace kvizor::import
