// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/block_scan/instruction_sets.h"

namespace kvizor::scan {

namespace {

InstructionSet bestAvailable()
{
    for (InstructionSet set : {InstructionSet::avx512, InstructionSet::avx2}) {
        if (isAvailable(set)) return set;
    }
    return InstructionSet::sse2;
}

InstructionSet& chosen()
{
    static InstructionSet set = bestAvailable();
    return set;
}

}  // namespace

bool isAvailable(InstructionSet set)
{
    // The checks include the system's support: a set whose registers the kernel does
    // not save counts as missing.
    const bool bitCounts = __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
    switch (set) {
    case InstructionSet::sse2: return true;
    case InstructionSet::avx2: return bitCounts && __builtin_cpu_supports("avx2");
    case InstructionSet::avx512:
        return bitCounts && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    }
    return false;
}

const char* nameOf(InstructionSet set)
{
    switch (set) {
    case InstructionSet::sse2: return "sse2";
    case InstructionSet::avx2: return "avx2";
    case InstructionSet::avx512: return "avx512";
    }
    return "?";
}

InstructionSet instructionSetInUse() { return chosen(); }

void useInstructionSet(InstructionSet set) { chosen() = set; }

bool packsBytesWithVbmi2()
{
    static const bool hasVbmi2 = __builtin_cpu_supports("avx512vbmi2");
    return hasVbmi2 && chosen() == InstructionSet::avx512;
}

ScanOutcome scanForCount(const unsigned char* data, std::size_t begin, std::size_t end)
{
    switch (chosen()) {
    case InstructionSet::avx512: return scanForCountAvx512(data, begin, end);
    case InstructionSet::avx2: return scanForCountAvx2(data, begin, end);
    case InstructionSet::sse2: break;
    }
    return scanForCountSse2(data, begin, end);
}

ScanOutcome scanForLookup(const unsigned char* data, std::size_t begin, std::size_t end, LookupTarget& lookup)
{
    switch (chosen()) {
    case InstructionSet::avx512: return scanForLookupAvx512(data, begin, end, lookup);
    case InstructionSet::avx2: return scanForLookupAvx2(data, begin, end, lookup);
    case InstructionSet::sse2: break;
    }
    return scanForLookupSse2(data, begin, end, lookup);
}

BlankRun passBlankBlocks(const unsigned char* data, std::size_t begin, std::size_t end)
{
    switch (chosen()) {
    case InstructionSet::avx512: return passBlankBlocksAvx512(data, begin, end);
    case InstructionSet::avx2: return passBlankBlocksAvx2(data, begin, end);
    case InstructionSet::sse2: break;
    }
    return passBlankBlocksSse2(data, begin, end);
}

}  // namespace kvizor::scan
