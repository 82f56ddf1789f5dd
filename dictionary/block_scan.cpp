// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/block_scan_loop.h"

#include "dictionary/entry_syntax.h"

#include <cstring>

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

ScanOutcome outcomeOf(const ScanState& state, std::size_t begin, std::size_t passed, std::size_t oneByOneUntil)
{
    ScanOutcome outcome{begin, state.lineFeeds, none, state.lastEntry, oneByOneUntil};
    if (state.lastLineFeed != none) {
        outcome.handover = state.lastLineFeed + 1;
        outcome.lineStart = outcome.handover;
    }
    // The carry through blank bytes runs out of the last block passed: every byte
    // since the last line feed (or since the start) is blank, so the reader goes on
    // from the end of the scan, however long the run.
    if (state.skipCarry != 0 && passed > begin) outcome.handover = passed;
    return outcome;
}

}  // namespace kvizor::scan
