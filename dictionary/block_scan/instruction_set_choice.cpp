// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/block_scan/instruction_sets.h"

namespace kvizor::scan {

namespace {

InstructionSet bestAvailable()
{
#ifdef KVIZOR_SCAN_WITH_SSE2_ONLY
    // For a build that tests the fallback on processors that have AVX2.
    return InstructionSet::sse2;
#else
    return isAvailable(InstructionSet::avx2) ? InstructionSet::avx2 : InstructionSet::sse2;
#endif
}

InstructionSet& chosen()
{
    static InstructionSet set = bestAvailable();
    return set;
}

}  // namespace

bool isAvailable(InstructionSet set)
{
    if (set == InstructionSet::sse2) return true;
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
}

InstructionSet instructionSetInUse() { return chosen(); }

void useInstructionSet(InstructionSet set) { chosen() = set; }

ScanOutcome scanForCount(const unsigned char* data, std::size_t begin, std::size_t end)
{
    return chosen() == InstructionSet::avx2 ? scanForCountAvx2(data, begin, end) : scanForCountSse2(data, begin, end);
}

ScanOutcome scanForLookup(const unsigned char* data, std::size_t begin, std::size_t end, LookupTarget& lookup)
{
    return chosen() == InstructionSet::avx2 ? scanForLookupAvx2(data, begin, end, lookup)
                                            : scanForLookupSse2(data, begin, end, lookup);
}

BlankRun passBlankBlocks(const unsigned char* data, std::size_t begin, std::size_t end)
{
    return chosen() == InstructionSet::avx2 ? passBlankBlocksAvx2(data, begin, end)
                                            : passBlankBlocksSse2(data, begin, end);
}

}  // namespace kvizor::scan
