// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/block_scan/scan_loop.h"

#include "dictionary/text_spans.h"
#include "dictionary/entry_syntax.h"
#include "text/last_byte.h"

#include <cstring>
#include <emmintrin.h>

namespace kvizor::scan {

SoughtDigits SoughtDigits::of(std::int32_t number)
{
    SoughtDigits sought;
    if (number < 0) return sought;
    const std::string text = std::to_string(number);
    std::memcpy(sought.digits, text.data(), text.size());
    sought.length = static_cast<int>(text.size());
    if (text.size() <= sizeof sought.word) {
        std::memcpy(&sought.word, text.data(), text.size());
        sought.wordMask = text.size() == sizeof sought.word ? ~std::uint64_t{0} : (std::uint64_t{1} << 8 * text.size()) - 1;
    }
    return sought;
}

void appendParts(const unsigned char* data, std::size_t numberEnd, std::size_t lineFeed, LookupTarget& lookup)
{
    const ByteSpan text{data + numberEnd, data + lineFeed};
    appendSplitSpans({&text, 1}, *lookup.firstPart, *lookup.secondPart);
}

namespace {

// The blank bytes among the 16 at `bytes`, bit i for byte i. SSE2 is enough here:
// these searches run once a scan, not once a block.
unsigned blanksOf(const unsigned char* bytes)
{
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i blank = _mm_set1_epi8(static_cast<char>(byte::blank));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(x, blank), blank)));
}

// The first byte of data[from, to) that is no blank; none when all are.
std::size_t firstNonBlank(const unsigned char* data, std::size_t from, std::size_t to)
{
    for (; from + 16 <= to; from += 16) {
        if (const unsigned nonBlank = ~blanksOf(data + from) & 0xffff) return from + std::countr_zero(nonBlank);
    }
    for (; from < to; ++from) {
        if (!byte::isControlOrBlank(data[from])) return from;
    }
    return none;
}

// The last byte of data[from, to) that is no blank; none when all are.
std::size_t lastNonBlank(const unsigned char* data, std::size_t from, std::size_t to)
{
    for (; to >= from + 16; to -= 16) {
        if (const unsigned nonBlank = ~blanksOf(data + to - 16) & 0xffff)
            return to - 16 + static_cast<std::size_t>(std::bit_width(nonBlank)) - 1;
    }
    for (; to > from; --to) {
        if (!byte::isControlOrBlank(data[to - 1])) return to - 1;
    }
    return none;
}

// The number of the last entry before the line feed at `lineFeed`: the first non-blank
// byte of the last line before it that holds one, since a number is the first
// non-blank byte after a line feed (or at `begin`, where an entry begins).
std::size_t lastEntryBefore(const unsigned char* data, std::size_t begin, std::size_t lineFeed)
{
    const std::size_t last = lastNonBlank(data, begin, lineFeed);
    if (last == none) return none;
    const auto* found = text::lastByte(data + begin, byte::lineFeed, last - begin);
    const std::size_t lineStart = found ? static_cast<std::size_t>(found - data) + 1 : begin;
    return firstNonBlank(data, lineStart, last + 1);
}

}  // namespace

ScanOutcome outcomeOf(ScanState state, const unsigned char* data, std::size_t begin, std::size_t passed,
                      std::size_t entryByEntryUntil, bool counting)
{
    ScanOutcome outcome{begin, state.lineFeeds, none, none, entryByEntryUntil};
    if (state.lineFeeds != 0) {
        const unsigned char* lastLineFeed = text::lastByte(data + begin, byte::lineFeed, passed - begin);
        const auto at = static_cast<std::size_t>(lastLineFeed - data);
        outcome.resumeAt = outcome.lineStart = at + 1;
        if (counting) outcome.lastEntry = lastEntryBefore(data, begin, at);
    }
    // The carry through blank bytes runs out of the last block passed: every byte
    // since the last line feed (or since the start) is blank, so the reader goes on
    // from the end of the scan, however long the run.
    if (state.skipCarry != 0 && passed > begin) outcome.resumeAt = passed;
    return outcome;
}

}  // namespace kvizor::scan
