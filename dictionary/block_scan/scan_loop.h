// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The block scan's pass over one block and the carries it keeps from block to block
// (block_scan.h says how it finds the entries); block_group.h holds the loop, which
// passes most blocks a group at a time. It is written once for every instruction set:
// each set's file builds the masks of a block and instantiates scanBlocks with them,
// so that the masks and the loop compile into one function.

#include "dictionary/block_scan/block_scan.h"
#include "dictionary/number_syntax.h"

#include <bit>
#include <cstdint>
#include <string>
#include <x86intrin.h>

namespace kvizor::scan {

// The masks of one block, bit i for its byte i.
struct BlockMasks {
    std::uint64_t blank = 0;     // bytes 0 to 32
    std::uint64_t lineFeed = 0;
    std::uint64_t ctrlZ = 0;
    std::uint64_t nonDigit = 0;  // bytes other than "0" to "9"
    std::uint64_t zero = 0;      // "0"
    std::uint64_t soughtPair = 0;  // only in a lookup: the number's first two digits (one if it has one)
};

// What the scan carries from one block to the next; where it hands over is worked
// out once it stops.
struct ScanState {
    std::size_t begin = 0;        // where the scan began, an entry's start
    std::uint64_t skipCarry = 1;  // the blank bytes before a number run on from the start
    std::uint64_t runCarry = 0;
    std::uint64_t zeroCarry = 0;
    std::uint64_t previousStarts = 0;
    std::uint64_t previousSignificant = 0;
    std::uint64_t lineFeeds = 0;
    std::size_t pending = none;  // a lookup's match whose line feed is still to come
    // A lookup's candidates near the end of the last block, at `deferredBase`, whose
    // number ends in this one.
    std::uint64_t deferred = 0;
    std::size_t deferredBase = 0;
};

// The longest run taken as a number (number_syntax.h), as a shift.
inline constexpr unsigned maxRun = static_cast<unsigned>(maxNumberLength);
static_assert(maxRun < 64, "a run past the longest number is seen within the next block");

// a + b + carryIn, with the carry out of bit 63 (carryIn is 0 or 1): one add with
// carry, so that the carries chained from block to block cost a cycle each.
[[gnu::always_inline]] inline std::uint64_t addWithCarry(std::uint64_t a, std::uint64_t b, std::uint64_t carryIn,
                                                         std::uint64_t& carryOut)
{
    unsigned long long sum = 0;
    carryOut = _addcarry_u64(static_cast<unsigned char>(carryIn), a, b, &sum);
    return sum;
}

// Where the processor has no population count instruction, std::popcount is a call.
template <bool hasPopcount>
[[gnu::always_inline]] inline std::uint64_t populationCount(std::uint64_t bits)
{
    if constexpr (hasPopcount) {
        return static_cast<std::uint64_t>(std::popcount(bits));
    } else {
        bits -= bits >> 1 & 0x5555555555555555;
        bits = (bits & 0x3333333333333333) + (bits >> 2 & 0x3333333333333333);
        bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0f;
        return bits * 0x0101010101010101 >> 56;
    }
}

// What makes a block unusual, for the pass over one block and the pass over a group
// alike: the bits of the bytes that need the entry reader's second look.

// A run still going nine bytes after its first significant digit has ten of them or
// more (or, rarely, the run is the next line's).
[[gnu::always_inline]] inline std::uint64_t tenthSignificantDigits(std::uint64_t significant,
                                                                   std::uint64_t previousSignificant)
{
    return significant << 9 | previousSignificant >> 55;
}

// A number's run that holds a byte other than a digit, or ten significant digits.
[[gnu::always_inline]] inline std::uint64_t unusualInRuns(std::uint64_t inRun, std::uint64_t nonDigit,
                                                         std::uint64_t tenthSignificant)
{
    return inRun & (nonDigit | tenthSignificant);
}

// A lookup's: a run longer than a number whose first 32 bytes end with the sought
// digits, `size` bytes after a candidate (here, or deferred from the last block). The
// number is those 32 bytes, which a match at the run's end would miss (a candidate of
// another line, rarely, stops the scan too).
[[gnu::always_inline]] inline std::uint64_t runPastLongestAfterCandidate(std::uint64_t inRun,
                                                                        std::uint64_t numberStart,
                                                                        std::uint64_t previousStarts,
                                                                        std::uint64_t candidates,
                                                                        std::uint64_t deferred, unsigned size)
{
    const std::uint64_t pastLongest = numberStart << maxRun | previousStarts >> (64 - maxRun);
    const std::uint64_t afterCandidate = candidates << size | deferred >> (64 - size);
    return inRun & pastLongest & afterCandidate;
}

// A lookup of 0 matches a number at its start, so a number that begins with "0" and
// goes on (at the block's end: may go on) is left to the entry reader.
[[gnu::always_inline]] inline std::uint64_t zeroThatGoesOn(const BlockMasks& m, std::uint64_t numberStart)
{
    return numberStart & m.zero & ~(m.blank >> 1);
}

// Whether the run whose significant digits are the `size` bytes at `start` is no
// longer than a number: its leading zeros, before `start`, and its digits.
[[gnu::always_inline]] inline bool fitsInANumber(const unsigned char* data, std::size_t begin, std::size_t start,
                                                  std::size_t size)
{
    std::size_t length = size;
    for (const unsigned char* at = data + start; at > data + begin && at[-1] == '0'; --at) {
        if (++length > maxNumberLength) return false;
    }
    return true;
}

// Appends the parts of the entry whose number ends at numberEnd and whose line feed
// is at lineFeed.
void appendParts(const unsigned char* data, std::size_t numberEnd, std::size_t lineFeed, LookupTarget& lookup);

// Where a scan of data[begin, passed) hands over, and, when counting, the last entry
// it passed.
ScanOutcome outcomeOf(ScanState state, const unsigned char* data, std::size_t begin, std::size_t passed,
                      std::size_t entryByEntryUntil, bool counting);

// The place of the highest bit set in `bits` (not 0), counted from `base`.
[[gnu::always_inline]] inline std::size_t highestAt(std::size_t base, std::uint64_t bits)
{
    return base + static_cast<std::size_t>(std::bit_width(bits)) - 1;
}

// One block at `base`; false, with the state as it was, when it holds anything unusual.
template <bool lookup, bool hasPopcount>
[[gnu::always_inline]] inline bool passBlock(ScanState& state, const BlockMasks& m, std::size_t base,
                                             const unsigned char* data, LookupTarget* wanted, const SoughtDigits& sought)
{
    const std::uint64_t nonBlank = ~m.blank;
    std::uint64_t skipOut = 0, runOut = 0;
    const std::uint64_t skipSum = addWithCarry(m.blank, m.lineFeed, state.skipCarry, skipOut);
    const std::uint64_t numberStart = skipSum & nonBlank;
    const std::uint64_t runSum = addWithCarry(nonBlank, numberStart, state.runCarry, runOut);
    const std::uint64_t inRun = (runSum ^ nonBlank) & nonBlank;
    // A start added to the zero mask carries through the number's leading zeros and
    // lands on its first significant digit (on the blank after it when it is all zeros).
    std::uint64_t zeroOut = 0;
    const std::uint64_t significant = addWithCarry(m.zero, numberStart, state.zeroCarry, zeroOut) & ~m.zero & nonBlank;
    const std::uint64_t tenthSignificant = tenthSignificantDigits(significant, state.previousSignificant);
    const std::uint64_t skipped = skipSum ^ m.blank ^ m.lineFeed;  // the bytes a carry reached

    std::uint64_t unusual = unusualInRuns(inRun, m.nonDigit, tenthSignificant) | (m.ctrlZ & skipped);
    // A lookup matches a number at its first significant digit: at its start when it
    // seeks 0.
    [[maybe_unused]] std::uint64_t candidates = 0;
    [[maybe_unused]] std::size_t size = 0;
    if constexpr (lookup) {
        size = static_cast<std::size_t>(sought.length);
        if (sought.isZero()) {
            unusual |= zeroThatGoesOn(m, numberStart);
            candidates = numberStart & m.soughtPair;
        } else if (size != 0) {
            candidates = significant & m.soughtPair;
            unusual |= runPastLongestAfterCandidate(inRun, numberStart, state.previousStarts, candidates,
                                                    state.deferred, static_cast<unsigned>(size));
        }
    }
    if (unusual != 0) return false;
    state.skipCarry = skipOut;
    state.runCarry = runOut;
    state.zeroCarry = zeroOut;
    state.previousStarts = numberStart;
    state.previousSignificant = significant;
    state.lineFeeds += populationCount<hasPopcount>(m.lineFeed);

    if constexpr (lookup) {
        if (size != 0) {
            // A match ends its line at the first line feed after its number, here or later.
            const auto matched = [&](std::size_t start, std::uint64_t lineFeedsAfter) {
                if (!fitsInANumber(data, state.begin, start, size)) return;
                if (lineFeedsAfter == 0) {
                    state.pending = start;
                } else {
                    appendParts(data, start + size, base + static_cast<std::size_t>(std::countr_zero(lineFeedsAfter)),
                                *wanted);
                }
            };
            if (state.pending != none && m.lineFeed != 0) {
                appendParts(data, state.pending + size, base + static_cast<std::size_t>(std::countr_zero(m.lineFeed)),
                            *wanted);
                state.pending = none;
            }
            for (std::uint64_t deferred = state.deferred; deferred != 0; deferred &= deferred - 1) {
                const auto bit = static_cast<unsigned>(std::countr_zero(deferred));
                const std::size_t start = state.deferredBase + bit;
                if ((m.blank >> (bit + size - 64) & 1) == 0) continue;
                if (!sought.matches(data + start)) continue;
                matched(start, m.lineFeed);
            }
            state.deferred = candidates & ~(~std::uint64_t{0} >> size);
            state.deferredBase = base;
            for (std::uint64_t here = candidates & m.blank >> size; here != 0; here &= here - 1) {
                const auto bit = static_cast<unsigned>(std::countr_zero(here));
                const std::size_t start = base + bit;
                if (!sought.matches(data + start)) continue;
                matched(start, m.lineFeed >> (bit + 1) << (bit + 1));
            }
        }
    }

    return true;
}

// Passes blank bytes from `begin` a block at a time, for the entry reader; the bytes
// of the last block that is not whole are left to it.
template <bool hasPopcount, class Constants, class Masks>
[[gnu::always_inline]] inline BlankRun passBlankBlocks(const unsigned char* data, std::size_t begin, std::size_t end,
                                                       const Constants& constants, Masks masksOf)
{
    BlankRun run{begin};
    for (; run.stop + blockSize <= end; run.stop += blockSize) {
        const BlockMasks m = masksOf(data + run.stop, constants);
        const std::uint64_t stops = ~m.blank | m.ctrlZ;
        // The line feeds before the first stop; all of them when there is none.
        const std::uint64_t lineFeeds = stops == 0 ? m.lineFeed : m.lineFeed & ((stops & -stops) - 1);
        run.lineFeeds += populationCount<hasPopcount>(lineFeeds);
        if (lineFeeds != 0) run.lastLineFeed = highestAt(run.stop, lineFeeds);
        if (stops != 0) {
            run.stop += static_cast<std::size_t>(std::countr_zero(stops));
            return run;
        }
    }
    return run;
}

}  // namespace kvizor::scan
