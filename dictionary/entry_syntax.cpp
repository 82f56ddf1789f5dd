// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/entry_syntax.h"

namespace kvizor {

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
