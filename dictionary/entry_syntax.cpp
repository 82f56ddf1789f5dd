// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/entry_syntax.h"

#include <cstring>

namespace kvizor {

void appendWithoutCarriageReturns(std::string& text, const unsigned char* from, const unsigned char* to)
{
    // A run at a time between carriage returns, so that a long text costs a search
    // per carriage return, not a step per byte.
    while (from < to) {
        const auto* stop = static_cast<const unsigned char*>(
            std::memchr(from, byte::carriageReturn, static_cast<std::size_t>(to - from)));
        if (!stop) {
            text.append(reinterpret_cast<const char*>(from), static_cast<std::size_t>(to - from));
            return;
        }
        text.append(reinterpret_cast<const char*>(from), static_cast<std::size_t>(stop - from));
        from = stop + 1;
    }
}

SplitText splitEntryText(std::string_view lineText)
{
    SplitText split;
    if (lineText.size() < 2) return split;
    split.words = lineText.substr(1);
    split.split = split.words.rfind(' ');
    if (!split.hasSplit()) {
        split.firstPart = split.words;
        return split;
    }
    split.firstPart = split.words.substr(0, split.split);
    split.secondPart = split.words.substr(split.split + 1);
    return split;
}

void appendSplitText(std::string_view lineText, std::string& firstPart, std::string& secondPart)
{
    const SplitText split = splitEntryText(lineText);
    firstPart.append(split.firstPart);
    secondPart.append(split.secondPart);
}

}  // namespace kvizor
