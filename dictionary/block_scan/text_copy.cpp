// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/block_scan/text_copy.h"

#include "dictionary/block_scan/instruction_sets.h"
#include "dictionary/block_scan/mask_bytes.h"
#include "dictionary/entry_syntax.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <immintrin.h>

namespace kvizor {

namespace {

// 16 bytes at a time: a chunk without a carriage return is copied whole, one with
// them a byte at a time without a branch. Returns the end of what it wrote.
char* copyWithoutCarriageReturnsSse2(char* out, const unsigned char* at, const unsigned char* to)
{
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
    return out;
}

// 64 bytes at a time, each block's other bytes packed together by one instruction
// (AVX-512 VBMI2), so that lines ended by bare carriage returns cost no more than
// any other text.
__attribute__((target("avx512f,avx512bw,avx512vbmi2,popcnt"))) char*
copyWithoutCarriageReturnsVbmi2(char* out, const unsigned char* at, const unsigned char* to)
{
    const __m512i carriageReturn = _mm512_set1_epi8(scan::maskByte::carriageReturn);
    for (; at + 64 <= to; at += 64) {
        const __m512i block = _mm512_loadu_si512(at);
        const __mmask64 kept = _mm512_cmpneq_epi8_mask(block, carriageReturn);
        _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(kept, block));
        out += std::popcount(kept);
    }
    const auto left = static_cast<unsigned>(to - at);
    const __mmask64 inside = left == 0 ? 0 : ~__mmask64{0} >> (64 - left);
    const __m512i block = _mm512_maskz_loadu_epi8(inside, at);
    const __mmask64 kept = _mm512_mask_cmpneq_epi8_mask(inside, block, carriageReturn);
    const auto keptCount = static_cast<unsigned>(std::popcount(kept));
    const __mmask64 written = keptCount == 0 ? 0 : ~__mmask64{0} >> (64 - keptCount);
    _mm512_mask_storeu_epi8(out, written, _mm512_maskz_compress_epi8(kept, block));
    return out + keptCount;
}

}  // namespace

void appendWithoutCarriageReturns(std::string& text, const unsigned char* from, const unsigned char* to)
{
    // Most texts hold one carriage return, the one before their line feed, at the end.
    const auto* first = static_cast<const unsigned char*>(
        std::memchr(from, byte::carriageReturn, static_cast<std::size_t>(to - from)));
    if (!first) first = to;
    text.append(reinterpret_cast<const char*>(from), static_cast<std::size_t>(first - from));
    if (first == to) return;
    // After one, a piece at a time: the string grows by a piece, which is still in the
    // cache when the bytes overwrite it, and shrinks to what was written, so that a
    // long text is written once. Each block written whole ends before the piece's end,
    // since packing only shortens.
    constexpr std::size_t piece = 16 * 1024;
    const bool vbmi2 = scan::packsBytesWithVbmi2();
    for (const unsigned char* at = first + 1; at < to;) {
        const unsigned char* pieceEnd = at + std::min(piece, static_cast<std::size_t>(to - at));
        const std::size_t start = text.size();
        text.resize(start + static_cast<std::size_t>(pieceEnd - at));
        char* out = text.data() + start;
        out = vbmi2 ? copyWithoutCarriageReturnsVbmi2(out, at, pieceEnd) : copyWithoutCarriageReturnsSse2(out, at, pieceEnd);
        text.resize(static_cast<std::size_t>(out - text.data()));
        at = pieceEnd;
    }
}

}  // namespace kvizor
