// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The block scan built on each instruction set's masks, and the choice between them:
// AVX2 where the processor has it, SSE2 (which every x86-64 processor has) elsewhere.

#include "dictionary/block_scan/block_scan.h"

#include <cstddef>

namespace kvizor::scan {

enum class InstructionSet { sse2, avx2 };

bool isAvailable(InstructionSet set);

// The set the scans use: the best the processor has, unless chosen otherwise. The
// tests choose, to hold each set's masks to the same cases.
InstructionSet instructionSetInUse();
void useInstructionSet(InstructionSet set);

// Each set's own scans; those of block_scan.h call the set in use.
ScanOutcome scanForCountAvx2(const unsigned char* data, std::size_t begin, std::size_t end);
ScanOutcome scanForLookupAvx2(const unsigned char* data, std::size_t begin, std::size_t end, LookupTarget& lookup);
BlankRun passBlankBlocksAvx2(const unsigned char* data, std::size_t begin, std::size_t end);
ScanOutcome scanForCountSse2(const unsigned char* data, std::size_t begin, std::size_t end);
ScanOutcome scanForLookupSse2(const unsigned char* data, std::size_t begin, std::size_t end, LookupTarget& lookup);
BlankRun passBlankBlocksSse2(const unsigned char* data, std::size_t begin, std::size_t end);

}  // namespace kvizor::scan
