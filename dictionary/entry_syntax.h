// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How an entry is written: the classes of bytes the reader tells apart, and the split
// of an entry's text into its two parts. The number's own syntax is in number_syntax.h.

#include "dictionary/number_syntax.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kvizor {

namespace byte {

inline constexpr unsigned char lineFeed = 10;
inline constexpr unsigned char carriageReturn = 13;
inline constexpr unsigned char ctrlZ = 26;
inline constexpr unsigned char blank = 32;

// Blank bytes, codes 0 to 32, pass over between entries and end a number's run.
constexpr bool isBlank(unsigned char c) { return c <= blank; }

}  // namespace byte

// An entry text split at its last blank from position 2 on (position 1 is the byte
// that ended the number). Views into the text it was made from.
struct SplitText {
    // The text from position 2 on; empty when the text is shorter.
    std::string_view words;
    // Where in `words` the splitting blank stands; npos when there is none.
    std::size_t split = std::string_view::npos;
    // With no split the first part is all of `words` and the second part is empty.
    std::string_view firstPart;
    std::string_view secondPart;

    bool hasSplit() const { return split != std::string_view::npos; }
};

SplitText splitEntryText(std::string_view lineText);

// Appends the two parts of an entry text, as splitEntryText gives them.
void appendSplitText(std::string_view lineText, std::string& firstPart, std::string& secondPart);

}  // namespace kvizor
