// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/entry_syntax.h"

#include "text/last_byte.h"

namespace kvizor {

std::optional<SpanPlace> lastSplitBlank(std::span<const ByteSpan> spans, SpanPlace from)
{
    for (std::size_t span = spans.size(); span-- > from.span;) {
        const unsigned char* begin = span == from.span ? from.at : spans[span].from;
        const auto size = static_cast<std::size_t>(spans[span].to - begin);
        if (const unsigned char* found = text::lastByte(begin, byte::blank, size)) return SpanPlace{span, found};
    }
    return std::nullopt;
}

std::optional<SplitPlaces> findSplitPlaces(std::span<const ByteSpan> spans)
{
    for (std::size_t span = 0; span < spans.size(); ++span) {
        for (const unsigned char* at = spans[span].from; at != spans[span].to; ++at) {
            if (*at == byte::carriageReturn) continue;
            const SpanPlace words{span, at + 1};
            return SplitPlaces{words, lastSplitBlank(spans, words)};
        }
    }
    return std::nullopt;
}

SplitText splitEntryText(std::string_view lineText)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(lineText.data());
    const ByteSpan text{begin, begin + lineText.size()};
    const std::optional<SplitPlaces> places = findSplitPlaces({&text, 1});
    SplitText split;
    if (!places) return split;
    const auto offset = [begin](const unsigned char* at) { return static_cast<std::size_t>(at - begin); };
    split.afterNumberEnd = lineText.substr(offset(places->words.at));
    if (!places->blank) {
        split.firstPart = split.afterNumberEnd;
        return split;
    }
    split.splitBlank = offset(places->blank->at) - offset(places->words.at);
    split.firstPart = split.afterNumberEnd.substr(0, split.splitBlank);
    split.secondPart = split.afterNumberEnd.substr(split.splitBlank + 1);
    return split;
}

}  // namespace kvizor
