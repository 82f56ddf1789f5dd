// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The block scan on AVX-512 (AVX512BW): a block is one 64-byte vector, and each of its
// comparisons gives the block's 64-bit mask at once.

#include "dictionary/block_scan/instruction_sets.h"
#include "dictionary/block_scan/mask_bytes.h"
#include "dictionary/block_scan/block_group.h"

#include <immintrin.h>

// Only the functions below carry the target: the rest of the program, and whatever
// this file's headers emit, runs on any x86-64 processor.
#define KVIZOR_AVX512 __attribute__((target("avx512f,avx512bw,popcnt,bmi")))
#define KVIZOR_AVX512_INLINE __attribute__((target("avx512f,avx512bw,popcnt,bmi"), always_inline)) inline

namespace kvizor::scan {

namespace {

// The bytes compared with (mask_bytes.h), made once per scan.
struct Avx512Constants {
    KVIZOR_AVX512 explicit Avx512Constants(const SoughtDigits& sought)
        : first(_mm512_set1_epi8(sought.digits[0])), second(_mm512_set1_epi8(sought.digits[1])),
          oneDigit(sought.length == 1)
    {
    }
    __m512i blank = _mm512_set1_epi8(maskByte::blank);
    __m512i lineFeed = _mm512_set1_epi8(maskByte::lineFeed);
    __m512i ctrlZ = _mm512_set1_epi8(maskByte::ctrlZ);
    __m512i zero = _mm512_set1_epi8(maskByte::zero), toDigits = _mm512_set1_epi8(maskByte::toDigits);
    __m512i lastDigit = _mm512_set1_epi8(maskByte::lastDigit);
    __m512i first, second;
    bool oneDigit;
};

// For the group pass (block_group.h), a Ctrl-Z counts as no blank and has no mask.
template <bool lookup, bool forGroups = false>
KVIZOR_AVX512_INLINE BlockMasks masksAvx512(const unsigned char* bytes, const Avx512Constants& c)
{
    const __m512i x = _mm512_loadu_si512(bytes);
    BlockMasks masks;
    if constexpr (forGroups) {
        masks.blank = _mm512_mask_cmpneq_epi8_mask(_mm512_cmple_epu8_mask(x, c.blank), x, c.ctrlZ);
    } else {
        masks.blank = _mm512_cmple_epu8_mask(x, c.blank);
        masks.ctrlZ = _mm512_cmpeq_epi8_mask(x, c.ctrlZ);
    }
    masks.lineFeed = _mm512_cmpeq_epi8_mask(x, c.lineFeed);
    masks.nonDigit = _mm512_cmpgt_epi8_mask(_mm512_add_epi8(x, c.toDigits), c.lastDigit);
    masks.zero = _mm512_cmpeq_epi8_mask(x, c.zero);
    if constexpr (lookup) {
        // The byte after each: the same bytes one further on.
        masks.soughtPair = c.oneDigit ? _mm512_cmpeq_epi8_mask(x, c.first)
                                      : _mm512_mask_cmpeq_epi8_mask(_mm512_cmpeq_epi8_mask(x, c.first),
                                                                    _mm512_loadu_si512(bytes + 1), c.second);
    }
    return masks;
}

// The groups' loop as a function of its own, so that its state stays in registers.
template <bool lookup>
KVIZOR_AVX512 __attribute__((noinline)) std::size_t groupsAvx512(ScanState& state, const unsigned char* data,
                                                                std::size_t base, std::size_t end,
                                                                const Avx512Constants& c, const SoughtDigits& sought)
{
    return passGroups<lookup, true>(state, data, base, end, c, masksAvx512<lookup, true>, sought);
}

}  // namespace

KVIZOR_AVX512 ScanOutcome scanForCountAvx512(const unsigned char* data, std::size_t begin, std::size_t end)
{
    return scanBlocks<false, true>(data, begin, end, nullptr, Avx512Constants(SoughtDigits{}), masksAvx512<false>,
                                     groupsAvx512<false>);
}

KVIZOR_AVX512 ScanOutcome scanForLookupAvx512(const unsigned char* data, std::size_t begin, std::size_t end,
                                              LookupTarget& lookup)
{
    return scanBlocks<true, true>(data, begin, end, &lookup, Avx512Constants(lookup.sought), masksAvx512<true>,
                                   groupsAvx512<true>);
}

KVIZOR_AVX512 BlankRun passBlankBlocksAvx512(const unsigned char* data, std::size_t begin, std::size_t end)
{
    return passBlankBlocks<true>(data, begin, end, Avx512Constants(SoughtDigits{}), masksAvx512<false>);
}

}  // namespace kvizor::scan
