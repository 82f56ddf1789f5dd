// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scan's way over a group of blocks that holds nothing but plain entries, which is
// nearly every group of an ordinary dictionary. The group's carries stay in registers
// from block to block and the scan's state is stored once a group, where passBlock
// keeps it in memory and GCC sets each carry aside as a byte and takes it up again for
// the next block, a wait of several cycles a block. Whatever might need a second look
// (a Ctrl-Z where a line's number would begin or right after its digits, a run longer
// than a number, a candidate of a lookup that may be its number) is no judgement of
// this pass: it gives up, with the state as it was before the group, and the group
// goes block by block through passBlock, which decides exactly. A Ctrl-Z counts as no
// blank here, so that such a one is an unusual byte of a number's run. A lookup's
// candidate here is a number that begins with the first two digits sought and has a
// blank byte as many bytes on as the number has digits, so nearly every number that
// merely begins like it is passed without a second look; its groups are short, since
// each candidate sends one back.

#include "dictionary/block_scan/scan_loop.h"

#include <cstddef>
#include <cstdint>

namespace kvizor::scan {

template <bool lookup>
inline constexpr std::size_t groupBlocks = lookup ? lookupGroupBlocks : countGroupBlocks;

// a + b + carry, the carry (0 or 1) out of bit 63 left in `carry`: kept in a register
// from block to block, where the compiler's own add-with-carry sets it aside in
// memory as a byte and takes it up again, a wait of several cycles for every block.
[[gnu::always_inline]] inline std::uint64_t addChained(std::uint64_t a, std::uint64_t b, std::uint64_t& carry)
{
    asm("shr $1, %[carry]\n\t"
        "adc %[b], %[a]\n\t"
        "adc %[carry], %[carry]"
        : [a] "+r"(a), [carry] "+r"(carry)
        : [b] "r"(b)
        : "cc");
    return a;
}

// The groups of blocks from `base` on, as long as each holds only plain entries and a
// whole group (and, for a lookup, the block after it) is left before `end`: where
// they stop. The state goes in and out at the ends only, so that within the loop it
// stays in registers. A lookup enters only with no match pending and no candidate
// carried over from the last block.
template <bool lookup, bool hasPopcount, class Constants, class Masks>
[[gnu::always_inline]] inline std::size_t passGroups(ScanState& state, const unsigned char* data, std::size_t base,
                                                     std::size_t end, const Constants& constants, Masks masksOf,
                                                     [[maybe_unused]] const SoughtDigits& sought)
{
    constexpr std::size_t blocks = groupBlocks<lookup>;
    constexpr std::size_t groupSize = blocks * blockSize;
    constexpr std::size_t ahead = lookup ? blockSize : 0;
    [[maybe_unused]] const auto size = static_cast<unsigned>(sought.length);
    std::uint64_t skipCarry = state.skipCarry, runCarry = state.runCarry, zeroCarry = state.zeroCarry;
    std::uint64_t previousStarts = state.previousStarts, previousSignificant = state.previousSignificant;
    std::uint64_t lineFeeds = state.lineFeeds;
    [[maybe_unused]] std::uint64_t deferred = 0;
    const auto store = [&] {
        state.skipCarry = skipCarry;
        state.runCarry = runCarry;
        state.zeroCarry = zeroCarry;
        state.previousStarts = previousStarts;
        state.previousSignificant = previousSignificant;
        state.lineFeeds = lineFeeds;
    };
    for (; base + groupSize + ahead <= end; base += groupSize) {
        // The state before the group, for the block-by-block pass if the group needs
        // it: only stored, so that no register holds it.
        store();

        std::uint64_t unusual = 0, candidates = 0;
        BlockMasks m = masksOf(data + base, constants);
        for (std::size_t i = 0; i < blocks; ++i) {
            // A lookup's candidate may end in the next block: its masks are made first.
            [[maybe_unused]] BlockMasks next;
            if constexpr (lookup) {
                if (i + 1 < blocks) next = masksOf(data + base + (i + 1) * blockSize, constants);
            }
            // The three chains of block_scan.h.
            const std::uint64_t nonBlank = ~m.blank;
            const std::uint64_t numberStart = addChained(m.blank, m.lineFeed, skipCarry) & nonBlank;
            const std::uint64_t inRun = ~addChained(nonBlank, numberStart, runCarry) & nonBlank;
            const std::uint64_t significant = addChained(m.zero, numberStart, zeroCarry) & ~m.zero & nonBlank;
            unusual |= unusualInRuns(inRun, m.nonDigit, tenthSignificantDigits(significant, previousSignificant));
            if constexpr (lookup) {
                if (size != 0) {
                    // As passBlock does, and for the same runs.
                    const std::uint64_t pairs = (sought.isZero() ? numberStart : significant) & m.soughtPair;
                    unusual |= runPastLongestAfterCandidate(inRun, numberStart, previousStarts, pairs, deferred, size);
                    if (sought.isZero()) unusual |= zeroThatGoesOn(m, numberStart);
                    // A candidate: its number has as many digits as the number sought.
                    // One whose number ends in the block after the group is left to
                    // passBlock there, as it leaves its own.
                    std::uint64_t numberEnds = m.blank >> size;
                    if (i + 1 < blocks) numberEnds |= next.blank << (64 - size);
                    candidates |= pairs & numberEnds;
                    deferred = pairs & ~(~std::uint64_t{0} >> size);
                }
            }
            previousStarts = numberStart;
            previousSignificant = significant;
            lineFeeds += populationCount<hasPopcount>(m.lineFeed);
            if constexpr (lookup) {
                m = next;
            } else if (i + 1 < blocks) {
                m = masksOf(data + base + (i + 1) * blockSize, constants);
            }
        }
        if ((unusual | candidates) != 0) {
            if constexpr (lookup) state.deferred = 0;
            return base;
        }
        if constexpr (lookup) {
            if (deferred != 0) {
                base += groupSize;
                break;
            }
        }
    }
    store();
    if constexpr (lookup) {
        state.deferred = deferred;
        state.deferredBase = base - blockSize;
    }
    return base;
}

// Scans data[begin, end), where an entry begins at `begin`; with a lookup, appends
// the parts of the entries with its number: a group at a time where it can, block by
// block through a group that needs it. A lookup reads a few bytes past a block, for
// numbers that end in the next one, so it leaves the last block to the entry reader.
// `masksOf(bytes, constants)` gives the masks of the 64 bytes at `bytes`.
template <bool lookup, bool hasPopcount, class Constants, class Masks, class Groups>
[[gnu::always_inline]] inline ScanOutcome scanBlocks(const unsigned char* data, std::size_t begin, std::size_t end,
                                                     LookupTarget* wanted, const Constants& constants, Masks masksOf,
                                                     Groups groupsOf)
{
    constexpr std::size_t ahead = lookup ? blockSize : 0;
    // A copy of its own, which the calls that append a match's parts cannot change, so
    // that it stays in registers.
    const SoughtDigits sought = wanted ? wanted->sought : SoughtDigits{};
    ScanState state;
    state.begin = begin;
    std::size_t base = begin;
    while (base + blockSize + ahead <= end) {
        if (!lookup || (state.pending == none && state.deferred == 0))
            base = groupsOf(state, data, base, end, constants, sought);
        for (std::size_t i = 0; i < groupBlocks<lookup> && base + blockSize + ahead <= end; ++i, base += blockSize) {
            if (!passBlock<lookup, hasPopcount>(state, masksOf(data + base, constants), base, data, wanted, sought))
                return outcomeOf(state, data, begin, base, base + blockSize, !lookup);
        }
    }
    return outcomeOf(state, data, begin, base, end, !lookup);
}

}  // namespace kvizor::scan
