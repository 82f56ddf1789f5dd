// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How an entry is written: the classes of bytes the reader tells apart, and the split
// of an entry's text into its two parts. The number's own syntax is in number_syntax.h.

#include "dictionary/number_syntax.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kvizor {

namespace byte {

inline constexpr unsigned char lineFeed = 10;
inline constexpr unsigned char carriageReturn = 13;
inline constexpr unsigned char ctrlZ = 26;
inline constexpr unsigned char blank = 32;

// The bytes the reader passes over between entries and that end a number's run: the
// control codes 0 to 31 and the blank, 32.
constexpr bool isControlOrBlank(unsigned char c) { return c <= blank; }

}  // namespace byte

// A run of an entry text's bytes as it lies in a read buffer; a text that runs on past
// a buffer's end lies in several.
struct ByteSpan {
    const unsigned char* from;
    const unsigned char* to;
};

// A place in a list of spans: the span, and the byte in it.
struct SpanPlace {
    std::size_t span;
    const unsigned char* at;
};

// Where an entry text's two parts begin, in the spans that hold it, carriage returns
// and all (they are no part of the text, wherever they stand): its words begin after
// its first byte that is no carriage return (position 1, the byte that ended the
// number), and the blank that splits them is the last one from there on.
struct SplitPlaces {
    SpanPlace words;
    std::optional<SpanPlace> blank;
};

// None when the spans hold no byte but carriage returns.
std::optional<SplitPlaces> findSplitPlaces(std::span<const ByteSpan> spans);

// The last blank at or after `from`, the one an entry text is split at.
std::optional<SpanPlace> lastSplitBlank(std::span<const ByteSpan> spans, SpanPlace from);

// An entry text, without carriage returns, split at its last blank from position 2
// on: the one-span case of findSplitPlaces. Views into the text it was made from.
struct SplitText {
    // The text from position 2 on, after the byte that ended the number: the words.
    // Empty when the text is shorter.
    std::string_view afterNumberEnd;
    // Where in `afterNumberEnd` the splitting blank stands; npos when there is none.
    std::size_t splitBlank = std::string_view::npos;
    // With no split the first part is all of `afterNumberEnd`, the second part empty.
    std::string_view firstPart;
    std::string_view secondPart;

    bool hasSplit() const { return splitBlank != std::string_view::npos; }
};

SplitText splitEntryText(std::string_view lineText);

}  // namespace kvizor
