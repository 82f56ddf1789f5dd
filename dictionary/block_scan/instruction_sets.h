// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The block scan built on each instruction set's masks, and the choice between them at
// run time: AVX-512 (AVX512BW) where the processor has it, else AVX2, else SSE2, which
// every x86-64 processor has.

#include "dictionary/block_scan/block_scan.h"

#include <cstddef>

namespace kvizor::scan {

enum class InstructionSet { sse2, avx2, avx512 };

inline constexpr InstructionSet everyInstructionSet[] = {InstructionSet::sse2, InstructionSet::avx2,
                                                         InstructionSet::avx512};

bool isAvailable(InstructionSet set);
// "sse2", "avx2", "avx512": for test names and reports.
const char* nameOf(InstructionSet set);

// The set the scans use: the best the processor has, unless chosen otherwise. The
// tests choose, to hold each set's masks to the same cases.
InstructionSet instructionSetInUse();
void useInstructionSet(InstructionSet set);

// Whether a text is copied without its carriage returns 64 bytes at a time, each
// block's other bytes packed by one instruction (AVX-512 VBMI2): only with AVX-512 in
// use, so that a test that holds the scan to a smaller set holds the copy to it too.
bool packsBytesWithVbmi2();

// Each set's own scans; those of block_scan.h call the set in use.
ScanOutcome scanForCountAvx512(const unsigned char* data, std::size_t begin, std::size_t end);
ScanOutcome scanForLookupAvx512(const unsigned char* data, std::size_t begin, std::size_t end, LookupTarget& lookup);
BlankRun passBlankBlocksAvx512(const unsigned char* data, std::size_t begin, std::size_t end);
ScanOutcome scanForCountAvx2(const unsigned char* data, std::size_t begin, std::size_t end);
ScanOutcome scanForLookupAvx2(const unsigned char* data, std::size_t begin, std::size_t end, LookupTarget& lookup);
BlankRun passBlankBlocksAvx2(const unsigned char* data, std::size_t begin, std::size_t end);
ScanOutcome scanForCountSse2(const unsigned char* data, std::size_t begin, std::size_t end);
ScanOutcome scanForLookupSse2(const unsigned char* data, std::size_t begin, std::size_t end, LookupTarget& lookup);
BlankRun passBlankBlocksSse2(const unsigned char* data, std::size_t begin, std::size_t end);

}  // namespace kvizor::scan
