// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/column_order.h"

#include "text/utf8.h"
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
        // Every one of them is two bytes in UTF-8, led by 0xC2 to 0xC5 (0xCC for the marks).
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if ((lead < 0xC2 || lead > 0xC5) && lead != 0xCC) continue;
        const char32_t c = text::wellFormedUtf8CharacterAt(utf8, at).character;
        if (letters.find(c) != std::u32string_view::npos || marks.find(c) != std::u32string_view::npos) return true;
    }
    return false;
}

bool ColumnSample::pair(const RawPair& pair)
{
    if (++lines_ >= 4 * samplePairs) return false;
    if (!pair.hasSecondField || pair.notAnItem) return true;
    if (hasSlovakLetters(pair.english.raw) && firstWithLetters_++ == 0) {
        example_ = std::string(pair.english.raw);
        examplePlace_ = pair.english.start;
    }
    secondWithLetters_ += hasSlovakLetters(pair.slovak.raw);
    SkippedParts english;
    SkippedParts slovak;
    withNotWords_ += (markNotWords(pair.english, english) | markNotWords(pair.slovak, slovak)) != 0;
    return ++pairs_ < samplePairs;
}

}  // namespace kvizor::import
