// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/text_spans.h"

#include "dictionary/block_scan/text_copy.h"
#include "dictionary/huge_pages.h"

#include <cstring>
#include <new>

namespace kvizor {

namespace {

// Appends the bytes from `from` up to `to`, without carriage returns.
void appendBetween(std::string& text, std::span<const ByteSpan> spans, SpanPlace from, SpanPlace to)
{
    // Grown once: a text of many buffers must not be copied again as it grows.
    std::size_t size = 0;
    for (std::size_t span = from.span; span <= to.span; ++span) {
        const unsigned char* begin = span == from.span ? from.at : spans[span].from;
        const unsigned char* end = span == to.span ? to.at : spans[span].to;
        size += static_cast<std::size_t>(end - begin);
    }
    text.reserve(text.size() + size);
    for (std::size_t span = from.span; span <= to.span; ++span) {
        const unsigned char* begin = span == from.span ? from.at : spans[span].from;
        const unsigned char* end = span == to.span ? to.at : spans[span].to;
        appendWithoutCarriageReturns(text, begin, end);
    }
}

}  // namespace

void appendSpansWithoutCarriageReturns(std::string& text, std::span<const ByteSpan> spans)
{
    std::size_t size = 0;
    for (const ByteSpan& span : spans) size += static_cast<std::size_t>(span.to - span.from);
    text.reserve(text.size() + size);
    for (const ByteSpan& span : spans) appendWithoutCarriageReturns(text, span.from, span.to);
}

void appendSplitSpans(std::span<const ByteSpan> spans, std::string& firstPart, std::string& secondPart)
{
    const std::optional<SplitPlaces> places = findSplitPlaces(spans);
    if (!places) return;
    const SpanPlace end{spans.size() - 1, spans.back().to};
    if (!places->blank) {
        appendBetween(firstPart, spans, places->words, end);
        return;
    }
    const SpanPlace blank = *places->blank;
    appendBetween(firstPart, spans, places->words, blank);
    appendBetween(secondPart, spans, {blank.span, blank.at + 1}, end);
}

SplitAsRead::SplitAsRead(std::span<const ByteSpan> spans, std::optional<std::uint64_t> more, std::string& firstPart,
                         std::string& secondPart)
    : first_(firstPart), second_(secondPart), start_(firstPart.size())
{
    if (more) {
        std::uint64_t size = *more;
        for (const ByteSpan& span : spans) size += static_cast<std::size_t>(span.to - span.from);
        // Memory the text may not use is only reserved, never touched; where even that
        // is refused, the part grows as it goes.
        try {
            if (size < first_.max_size() - first_.size()) first_.reserve(first_.size() + static_cast<std::size_t>(size));
        } catch (const std::bad_alloc&) {
        }
        memory::adviseHugePages(first_.data(), first_.capacity());
    }
    for (const ByteSpan& span : spans) append(span.from, span.to);
}

void SplitAsRead::append(const unsigned char* from, const unsigned char* to)
{
    for (; !wordsBegun_ && from != to; ++from) wordsBegun_ = *from != byte::carriageReturn;
    if (from != to) appendWithoutCarriageReturns(first_, from, to);
}

void SplitAsRead::finish()
{
    // The words are all that was appended: the byte that ended the number was passed.
    const auto* begin = reinterpret_cast<const unsigned char*>(first_.data());
    const ByteSpan words{begin + start_, begin + first_.size()};
    const std::optional<SpanPlace> blank = lastSplitBlank({&words, 1}, {0, words.from});
    if (!blank) return;
    const auto at = static_cast<std::size_t>(blank->at - begin);
    second_.append(first_, at + 1);
    first_.resize(at);
}

}  // namespace kvizor
