// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/column_order.h"

#include "tools/word_import/not_words.h"

namespace kvizor::import {

namespace {

// How many pairs the guess looks at.
constexpr std::uint64_t samplePairs = 1000;

}  // namespace

bool hasSlovakLetters(std::string_view utf8)
{
    constexpr std::u32string_view letters = U"áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ";
    // The same letters written as a base letter and its mark: acute, circumflex,
    // diaeresis, caron.
    constexpr std::u32string_view marks = U"\u0301\u0302\u0308\u030C";
    for (std::size_t at = 0; at + 1 < utf8.size(); ++at) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead == 0xCC) {
            const char32_t mark = static_cast<char32_t>(0x300 | (static_cast<unsigned char>(utf8[at + 1]) & 0x3F));
            if (marks.find(mark) != std::u32string_view::npos) return true;
            continue;
        }
        // Every one of them is two bytes in UTF-8.
        if (lead < 0xC2 || lead > 0xC5) continue;
        const char32_t c = static_cast<char32_t>((lead & 0x1F) << 6 | (static_cast<unsigned char>(utf8[at + 1]) & 0x3F));
        if (letters.find(c) != std::u32string_view::npos) return true;
    }
    return false;
}

bool ColumnSample::pair(const RawPair& pair)
{
    if (!pair.hasSecondField) return true;
    if (hasSlovakLetters(pair.english.raw) && firstWithLetters_++ == 0) {
        example_ = std::string(pair.english.raw);
        examplePlace_ = pair.english.start;
    }
    secondWithLetters_ += hasSlovakLetters(pair.slovak.raw);
    FieldText english = pair.english;
    FieldText slovak = pair.slovak;
    withNotWords_ += (markNotWords(english) | markNotWords(slovak)) != 0;
    return ++pairs_ < samplePairs;
}

}  // namespace kvizor::import
