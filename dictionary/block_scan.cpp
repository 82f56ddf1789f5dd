// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/block_scan_loop.h"

#include "dictionary/entry_syntax.h"

#include <string.h>

namespace kvizor::scan {

SoughtDigits SoughtDigits::of(std::int32_t number)
{
    SoughtDigits sought;
    if (number < 0) return sought;
    const std::string text = std::to_string(number);
    std::memcpy(sought.digits, text.data(), text.size());
    sought.length = static_cast<int>(text.size());
    return sought;
}

void appendParts(const unsigned char* data, std::size_t numberEnd, std::size_t lineFeed, LookupTarget& lookup)
{
    lookup.lineText.clear();
    appendWithoutCarriageReturns(lookup.lineText, data + numberEnd, data + lineFeed);
    appendSplitText(lookup.lineText, *lookup.firstPart, *lookup.secondPart);
}

// The last entry passed is the first non-blank byte of the last line, before the last
// line feed, that holds one.
ScanOutcome outcomeOf(const ScanState& state, const unsigned char* data, std::size_t begin, std::size_t passed,
                      std::size_t oneByOneUntil)
{
    ScanOutcome outcome{begin, 0, none, oneByOneUntil};
    if (state.lineFeeds == 0) return outcome;
    const auto* lastLineFeed = static_cast<const unsigned char*>(::memrchr(data + begin, byte::lineFeed, passed - begin));
    outcome.handover = static_cast<std::size_t>(lastLineFeed - data) + 1;
    outcome.lineFeeds = state.lineFeeds;
    for (std::size_t lineEnd = outcome.handover - 1;;) {
        const auto* found = static_cast<const unsigned char*>(::memrchr(data + begin, byte::lineFeed, lineEnd - begin));
        const std::size_t lineStart = found ? static_cast<std::size_t>(found - data) + 1 : begin;
        for (std::size_t at = lineStart; at < lineEnd; ++at) {
            if (!byte::isBlank(data[at])) {
                outcome.lastEntry = at;
                return outcome;
            }
        }
        if (!found) return outcome;
        lineEnd = lineStart - 1;
    }
}

}  // namespace kvizor::scan
