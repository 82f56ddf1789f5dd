// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/block_scan/text_copy.h"

#include "dictionary/block_scan/mask_bytes.h"

#include <cstring>
#include <emmintrin.h>

namespace kvizor {

void appendWithoutCarriageReturns(std::string& text, const unsigned char* from, const unsigned char* to)
{
    // Most texts hold one carriage return, the one before their line feed, at the end.
    const auto* first = static_cast<const unsigned char*>(
        std::memchr(from, byte::carriageReturn, static_cast<std::size_t>(to - from)));
    if (!first) first = to;
    text.append(reinterpret_cast<const char*>(from), static_cast<std::size_t>(first - from));
    if (first == to) return;
    // After one, 16 bytes at a time: a chunk without a carriage return is copied
    // whole, one with them a byte at a time without a branch, so that a text of
    // lines ended by bare carriage returns costs no search per line.
    const std::size_t start = text.size();
    text.resize(start + static_cast<std::size_t>(to - first));
    char* out = text.data() + start;
    const unsigned char* at = first + 1;
    const __m128i carriageReturn = _mm_set1_epi8(scan::maskByte::carriageReturn);
    for (; at + 16 <= to; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, carriageReturn)) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), chunk);
            out += 16;
            continue;
        }
        for (int i = 0; i < 16; ++i) {
            *out = static_cast<char>(at[i]);
            out += at[i] != byte::carriageReturn;
        }
    }
    for (; at < to; ++at) {
        *out = static_cast<char>(*at);
        out += *at != byte::carriageReturn;
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
}

}  // namespace kvizor
