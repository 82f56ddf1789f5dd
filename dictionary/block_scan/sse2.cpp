// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The block scan on SSE2, which every x86-64 processor has: a block is four 16-byte
// vectors.

#include "dictionary/block_scan/instruction_sets.h"
#include "dictionary/block_scan/mask_bytes.h"
#include "dictionary/block_scan/block_group.h"

#include <immintrin.h>

namespace kvizor::scan {

namespace {

[[gnu::always_inline]] inline std::uint64_t bits(__m128i mask)
{
    return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(mask))};
}

// The bytes compared with (mask_bytes.h), made once per scan.
struct Sse2Constants {
    explicit Sse2Constants(const SoughtDigits& sought)
        : first(_mm_set1_epi8(sought.digits[0])), second(_mm_set1_epi8(sought.digits[1])),
          oneDigit(sought.length == 1)
    {
    }
    __m128i blank = _mm_set1_epi8(maskByte::blank);
    __m128i lineFeed = _mm_set1_epi8(maskByte::lineFeed);
    __m128i ctrlZ = _mm_set1_epi8(maskByte::ctrlZ);
    __m128i zero = _mm_set1_epi8(maskByte::zero), toDigits = _mm_set1_epi8(maskByte::toDigits);
    __m128i lastDigit = _mm_set1_epi8(maskByte::lastDigit);
    __m128i first, second;
    bool oneDigit;
};

// For the group pass (block_group.h), a Ctrl-Z counts as no blank and has no mask.
template <bool lookup, bool forGroups = false>
[[gnu::always_inline]] inline BlockMasks masksSse2(const unsigned char* bytes, const Sse2Constants& c)
{
    BlockMasks masks;
    __m128i anyCtrlZ = _mm_setzero_si128();
    for (unsigned quarter = 0; quarter < 4; ++quarter) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + quarter * 16));
        unsigned shift = quarter * 16;
        __m128i blank = _mm_cmpeq_epi8(_mm_max_epu8(x, c.blank), c.blank);
        if constexpr (forGroups) blank = _mm_andnot_si128(_mm_cmpeq_epi8(x, c.ctrlZ), blank);
        masks.blank |= bits(blank) << shift;
        masks.lineFeed |= bits(_mm_cmpeq_epi8(x, c.lineFeed)) << shift;
        masks.nonDigit |= bits(_mm_cmpgt_epi8(_mm_add_epi8(x, c.toDigits), c.lastDigit)) << shift;
        if constexpr (!forGroups) anyCtrlZ = _mm_or_si128(anyCtrlZ, _mm_cmpeq_epi8(x, c.ctrlZ));
        masks.zero |= bits(_mm_cmpeq_epi8(x, c.zero)) << shift;
        if constexpr (lookup) {
            __m128i pair = _mm_cmpeq_epi8(x, c.first);
            if (!c.oneDigit) {
                const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + quarter * 16 + 1));
                pair = _mm_and_si128(pair, _mm_cmpeq_epi8(after, c.second));
            }
            masks.soughtPair |= bits(pair) << shift;
        }
    }
    // A Ctrl-Z is rare, so its mask is only made for a block that holds one.
    if (!forGroups && bits(anyCtrlZ) != 0) {
        for (unsigned quarter = 0; quarter < 4; ++quarter) {
            __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + quarter * 16));
            masks.ctrlZ |= bits(_mm_cmpeq_epi8(x, c.ctrlZ)) << quarter * 16;
        }
    }
    return masks;
}

// The groups' loop as a function of its own, so that its state stays in registers.
template <bool lookup>
__attribute__((noinline)) std::size_t groupsSse2(ScanState& state, const unsigned char* data, std::size_t base,
                                                 std::size_t end, const Sse2Constants& c, const SoughtDigits& sought)
{
    return passGroups<lookup, false>(state, data, base, end, c, masksSse2<lookup, true>, sought);
}

}  // namespace

ScanOutcome scanForCountSse2(const unsigned char* data, std::size_t begin, std::size_t end)
{
    return scanBlocks<false, false>(data, begin, end, nullptr, Sse2Constants(SoughtDigits{}), masksSse2<false>,
                                      groupsSse2<false>);
}

ScanOutcome scanForLookupSse2(const unsigned char* data, std::size_t begin, std::size_t end, LookupTarget& lookup)
{
    return scanBlocks<true, false>(data, begin, end, &lookup, Sse2Constants(lookup.sought), masksSse2<true>,
                                    groupsSse2<true>);
}

BlankRun passBlankBlocksSse2(const unsigned char* data, std::size_t begin, std::size_t end)
{
    return passBlankBlocks<false>(data, begin, end, Sse2Constants(SoughtDigits{}), masksSse2<false>);
}

}  // namespace kvizor::scan
