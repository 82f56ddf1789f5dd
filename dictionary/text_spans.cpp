// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/text_spans.h"

#include "dictionary/block_scan/text_copy.h"
#include "dictionary/entry_syntax.h"
#include "text/huge_pages.h"
#include "text/last_byte.h"

#include <cstring>
#include <new>

namespace kvizor {

namespace {

// A place in the spans: the span and the byte in it.
struct Place {
    std::size_t span;
    const unsigned char* at;
};

// Appends the bytes from `from` up to `to`, without carriage returns.
void appendBetween(std::string& text, std::span<const ByteSpan> spans, Place from, Place to)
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

// The first byte that is no carriage return, then the place after it: where the
// words begin. None when the text holds no such byte.
bool afterFirstByte(std::span<const ByteSpan> spans, Place& place)
{
    for (std::size_t span = 0; span < spans.size(); ++span) {
        for (const unsigned char* at = spans[span].from; at != spans[span].to; ++at) {
            if (*at != byte::carriageReturn) {
                place = {span, at + 1};
                return true;
            }
        }
    }
    return false;
}

// The last blank at or after `from`; false when there is none.
bool lastBlank(std::span<const ByteSpan> spans, Place from, Place& blank)
{
    for (std::size_t span = spans.size(); span-- > from.span;) {
        const unsigned char* begin = span == from.span ? from.at : spans[span].from;
        const auto size = static_cast<std::size_t>(spans[span].to - begin);
        if (const unsigned char* found = text::lastByte(begin, ' ', size)) {
            blank = {span, found};
            return true;
        }
    }
    return false;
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
    Place words{};
    if (spans.empty() || !afterFirstByte(spans, words)) return;
    const Place end{spans.size() - 1, spans.back().to};
    Place blank{};
    if (!lastBlank(spans, words, blank)) {
        appendBetween(firstPart, spans, words, end);
        return;
    }
    appendBetween(firstPart, spans, words, blank);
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
        text::adviseHugePages(first_.data(), first_.capacity());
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
    const char* const words = first_.data() + start_;
    const auto* blank = reinterpret_cast<const char*>(text::lastByte(words, ' ', first_.size() - start_));
    if (!blank) return;
    const auto at = static_cast<std::size_t>(blank - first_.data());
    second_.append(first_, at + 1);
    first_.resize(at);
}

}  // namespace kvizor
