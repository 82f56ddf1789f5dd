// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The block scan on AVX2: a block is two 32-byte vectors.

#include "dictionary/block_scan/instruction_sets.h"
#include "dictionary/block_scan/mask_bytes.h"
#include "dictionary/block_scan/block_group.h"

#include <immintrin.h>

namespace kvizor::scan {

namespace {

__attribute__((target("avx2"), always_inline)) inline std::uint64_t bits(__m256i mask)
{
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(mask))};
}

__attribute__((target("avx2"), always_inline)) inline std::uint64_t both(__m256i lowMask, __m256i highMask)
{
    return bits(lowMask) | bits(highMask) << 32;
}

// The bytes compared with (mask_bytes.h), made once per scan.
struct Avx2Constants {
    __attribute__((target("avx2"))) explicit Avx2Constants(const SoughtDigits& sought)
        : first(_mm256_set1_epi8(sought.digits[0])), second(_mm256_set1_epi8(sought.digits[1])),
          oneDigit(sought.length == 1)
    {
    }
    __m256i blank = _mm256_set1_epi8(maskByte::blank);
    __m256i lineFeed = _mm256_set1_epi8(maskByte::lineFeed);
    __m256i ctrlZ = _mm256_set1_epi8(maskByte::ctrlZ);
    __m256i zero = _mm256_set1_epi8(maskByte::zero), toDigits = _mm256_set1_epi8(maskByte::toDigits);
    __m256i lastDigit = _mm256_set1_epi8(maskByte::lastDigit);
    __m256i first, second;
    bool oneDigit;
};

// A Ctrl-Z is rare, so its mask is only made for a block that holds one. For the group
// pass (block_group.h), a Ctrl-Z counts as no blank and has no mask.
template <bool lookup, bool forGroups = false>
__attribute__((target("avx2"), always_inline)) inline BlockMasks masksAvx2(const unsigned char* bytes,
                                                                           const Avx2Constants& c)
{
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32));
    BlockMasks masks;
    __m256i lowBlank = _mm256_cmpeq_epi8(_mm256_max_epu8(low, c.blank), c.blank);
    __m256i highBlank = _mm256_cmpeq_epi8(_mm256_max_epu8(high, c.blank), c.blank);
    const __m256i lowCtrlZ = _mm256_cmpeq_epi8(low, c.ctrlZ), highCtrlZ = _mm256_cmpeq_epi8(high, c.ctrlZ);
    if constexpr (forGroups) {
        lowBlank = _mm256_andnot_si256(lowCtrlZ, lowBlank);
        highBlank = _mm256_andnot_si256(highCtrlZ, highBlank);
    } else {
        const __m256i anyCtrlZ = _mm256_or_si256(lowCtrlZ, highCtrlZ);
        if (!_mm256_testz_si256(anyCtrlZ, anyCtrlZ)) masks.ctrlZ = both(lowCtrlZ, highCtrlZ);
    }
    masks.blank = both(lowBlank, highBlank);
    masks.lineFeed = both(_mm256_cmpeq_epi8(low, c.lineFeed), _mm256_cmpeq_epi8(high, c.lineFeed));
    masks.nonDigit = both(_mm256_cmpgt_epi8(_mm256_add_epi8(low, c.toDigits), c.lastDigit),
                          _mm256_cmpgt_epi8(_mm256_add_epi8(high, c.toDigits), c.lastDigit));
    masks.zero = both(_mm256_cmpeq_epi8(low, c.zero), _mm256_cmpeq_epi8(high, c.zero));
    if constexpr (lookup) {
        __m256i lowFirst = _mm256_cmpeq_epi8(low, c.first), highFirst = _mm256_cmpeq_epi8(high, c.first);
        if (!c.oneDigit) {
            // The byte after each: the same bytes one further on.
            const __m256i lowNext = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 1));
            const __m256i highNext = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 33));
            lowFirst = _mm256_and_si256(lowFirst, _mm256_cmpeq_epi8(lowNext, c.second));
            highFirst = _mm256_and_si256(highFirst, _mm256_cmpeq_epi8(highNext, c.second));
        }
        masks.soughtPair = both(lowFirst, highFirst);
    }
    return masks;
}

// The groups' loop as a function of its own, so that its state stays in registers.
template <bool lookup>
__attribute__((target("avx2,popcnt,bmi"), noinline)) std::size_t groupsAvx2(ScanState& state, const unsigned char* data,
                                                                           std::size_t base, std::size_t end,
                                                                           const Avx2Constants& c,
                                                                           const SoughtDigits& sought)
{
    return passGroups<lookup, true>(state, data, base, end, c, masksAvx2<lookup, true>, sought);
}

}  // namespace

__attribute__((target("avx2,popcnt,bmi"))) ScanOutcome scanForCountAvx2(const unsigned char* data,
                                                                        std::size_t begin, std::size_t end)
{
    return scanBlocks<false, true>(data, begin, end, nullptr, Avx2Constants(SoughtDigits{}), masksAvx2<false>,
                                     groupsAvx2<false>);
}

__attribute__((target("avx2,popcnt,bmi"))) ScanOutcome scanForLookupAvx2(const unsigned char* data,
                                                                         std::size_t begin, std::size_t end,
                                                                         LookupTarget& lookup)
{
    return scanBlocks<true, true>(data, begin, end, &lookup, Avx2Constants(lookup.sought), masksAvx2<true>,
                                   groupsAvx2<true>);
}

__attribute__((target("avx2,popcnt,bmi"))) BlankRun passBlankBlocksAvx2(const unsigned char* data,
                                                                       std::size_t begin, std::size_t end)
{
    return passBlankBlocks<true>(data, begin, end, Avx2Constants(SoughtDigits{}), masksAvx2<false>);
}

}  // namespace kvizor::scan
