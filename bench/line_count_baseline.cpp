/*
 * Counts line feeds a vector at a time, with AVX2 where the processor has it and SSE2 otherwise.
 * Both versions work alike: each match adds one to a byte counter, the counters are folded into a
 * 64-bit total after at most 255 vectors, and the bytes left over at the end are counted singly.
 */
#include "bench/line_count_baseline.h"

#include <immintrin.h>

namespace kvizor::bench {

namespace {

// Byte counters in a vector, emptied into 64-bit sums before they can overflow.
__attribute__((target("avx2"))) std::uint64_t countAvx2(const unsigned char* data, std::size_t size)
{
    const __m256i lineFeed = _mm256_set1_epi8('\n');
    std::uint64_t total = 0;
    std::size_t i = 0;
    while (i + 32 <= size) {
        __m256i counters = _mm256_setzero_si256();
        // A byte counter grows by at most 1 a round, so 255 rounds fit and a 256th could wrap it
        // to 0. A full block is 255 times 32, or 8160 bytes.
        for (int round = 0; round < 255 && i + 32 <= size; ++round, i += 32) {
            __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
            // A matching byte compares to 0xFF, which is -1, so subtracting it adds 1.
            counters = _mm256_sub_epi8(counters, _mm256_cmpeq_epi8(bytes, lineFeed));
        }
        // The sum of differences from zero adds up each group of eight counters into a 64-bit
        // lane, at most 8 times 255, or 2040.
        __m256i sums = _mm256_sad_epu8(counters, _mm256_setzero_si256());
        total += static_cast<std::uint64_t>(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                            _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
    }
    for (; i < size; ++i) total += data[i] == '\n';
    return total;
}

std::uint64_t countSse2(const unsigned char* data, std::size_t size)
{
    const __m128i lineFeed = _mm_set1_epi8('\n');
    std::uint64_t total = 0;
    std::size_t i = 0;
    while (i + 16 <= size) {
        __m128i counters = _mm_setzero_si128();
        for (int round = 0; round < 255 && i + 16 <= size; ++round, i += 16) {
            __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(bytes, lineFeed));
        }
        __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
        // Element 4 is the low 16 bits of the upper lane, enough for a sum of at most 2040.
        total += static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums) + _mm_extract_epi16(sums, 4));
    }
    for (; i < size; ++i) total += data[i] == '\n';
    return total;
}

}  // namespace

std::uint64_t countLineFeeds(const unsigned char* data, std::size_t size)
{
    // The processor is asked once. Without this check countAvx2 could hit an illegal instruction,
    // while SSE2 is part of every x86-64 processor.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 ? countAvx2(data, size) : countSse2(data, size);
}

}  // namespace kvizor::bench
