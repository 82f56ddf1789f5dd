// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The passes' fast way over plain entries.
//
// A block of 64 bytes becomes bit masks (bit i for its byte i): blank bytes, line
// feeds, Ctrl-Z, non-digits. Sums of masks then find every entry's number at once: a
// line feed added to the blank mask carries through the blank bytes after it and
// lands on the first byte of the next number, and that start added to the non-blank
// mask carries through the number's run. Carries cross from block to block, so no
// step waits on where the last line ended, which is what bounds a memchr per line.
// Leading zeros are passed the same way: a number's start added to the mask of "0"
// bytes carries through them to its first significant digit, so a number of any
// length up to the longest (32 bytes) is checked in the block. A block that holds
// anything but plain numbers (a sign, a hexadecimal prefix, an invalid byte, ten
// significant digits or more, a run longer than a number, a Ctrl-Z before a number,
// a leading zero when the lookup seeks 0) stops the scan after the last whole line
// before it, and the entry reader reads on.
//
// This header holds what the scan gives and takes and the three scans the entry reader
// calls; the pass over a block is in scan_loop.h and the loop, which passes plain
// entries a group of blocks at a time, in block_group.h, both built once per
// instruction set, and instruction_sets.h chooses the set.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace kvizor::scan {

inline constexpr std::size_t blockSize = 64;
inline constexpr std::size_t none = static_cast<std::size_t>(-1);
// Plain entries pass a group of blocks at a time (block_group.h): this many blocks
// when counting, fewer in a lookup, whose groups give way at each candidate.
inline constexpr std::size_t countGroupBlocks = 8;
inline constexpr std::size_t lookupGroupBlocks = 2;

// The number sought as the digits of a plain run; none when negative, since only a
// sign or a hexadecimal prefix gives a run that value.
struct SoughtDigits {
    char digits[16] = {};
    int length = 0;

    // The digits as the first bytes of a word, and the mask of those bytes, for a
    // number of at most 8 digits: a candidate is then one load and one compare.
    std::uint64_t word = 0;
    std::uint64_t wordMask = 0;

    static SoughtDigits of(std::int32_t number);
    bool isZero() const { return length == 1 && digits[0] == '0'; }
    // Whether the bytes at `bytes` begin with the digits; reads 8 bytes.
    bool matches(const unsigned char* bytes) const
    {
        const auto size = static_cast<std::size_t>(length);
        if (size > sizeof word) return std::memcmp(bytes, digits, size) == 0;
        std::uint64_t here = 0;
        std::memcpy(&here, bytes, sizeof here);
        return (here & wordMask) == word;
    }
};

// What a lookup's scans look for and append to, made once per pass.
struct LookupTarget {
    LookupTarget(std::int32_t number, std::string& first, std::string& second)
        : sought(SoughtDigits::of(number)), firstPart(&first), secondPart(&second)
    {
    }

    SoughtDigits sought;
    std::string* firstPart;
    std::string* secondPart;
};

struct ScanOutcome {
    // Where the entry reader goes on: after the last line feed passed, or further on
    // among the blank bytes that follow it.
    std::size_t resumeAt;
    std::uint64_t lineFeeds = 0;  // the line feeds passed
    std::size_t lineStart = none; // after the last line feed passed
    std::size_t lastEntry = none; // only when counting: where the number of the last entry passed begins
    std::size_t entryByEntryUntil;    // the entry reader reads the entries before this place itself
};

// A run of blank bytes passed a block at a time: where it stops (at the first byte
// that is no blank or is a Ctrl-Z, or where fewer than a block's bytes are left), and
// the line feeds in it.
struct BlankRun {
    std::size_t stop;
    std::uint64_t lineFeeds = 0;
    std::size_t lastLineFeed = none;
};

// Scans data[begin, end), where an entry begins at `begin`.
ScanOutcome scanForCount(const unsigned char* data, std::size_t begin, std::size_t end);
// The same, appending the parts of the entries that carry the lookup's number.
ScanOutcome scanForLookup(const unsigned char* data, std::size_t begin, std::size_t end, LookupTarget& lookup);

// Passes blank bytes from `begin`, a block at a time.
BlankRun passBlankBlocks(const unsigned char* data, std::size_t begin, std::size_t end);

}  // namespace kvizor::scan
