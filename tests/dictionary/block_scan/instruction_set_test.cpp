// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The block scan's tables run once with every instruction set the processor has. This
// test holds the run-time choice to what the kernel reports of the processor, so that
// a set is neither skipped where it could run nor taken where it cannot, and says
// which sets the tables ran with.

#include "dictionary/block_scan/instruction_sets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace kvizor {
namespace {

using scan::InstructionSet;

// The flags of the first processor in /proc/cpuinfo; empty when there is no such file.
std::set<std::string> processorFlags()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::set<std::string> flags;
    for (std::string line; std::getline(cpuinfo, line);) {
        if (line.rfind("flags", 0) != 0) continue;
        std::istringstream words(line.substr(line.find(':') + 1));
        for (std::string flag; words >> flag;) flags.insert(flag);
        break;
    }
    return flags;
}

bool reportsAll(const std::set<std::string>& flags, std::initializer_list<const char*> wanted)
{
    for (const char* flag : wanted) {
        if (!flags.count(flag)) return false;
    }
    return true;
}

TEST(InstructionSets, EverySetTheProcessorHasIsFoundAndTheBestIsInUse)
{
    const std::set<std::string> flags = processorFlags();
    if (flags.empty()) GTEST_SKIP() << "no /proc/cpuinfo to compare with";
    const bool avx2 = reportsAll(flags, {"avx2", "popcnt", "bmi1"});
    const bool avx512 = reportsAll(flags, {"avx512f", "avx512bw", "popcnt", "bmi1"});
    EXPECT_TRUE(scan::isAvailable(InstructionSet::sse2));
    EXPECT_EQ(scan::isAvailable(InstructionSet::avx2), avx2);
    EXPECT_EQ(scan::isAvailable(InstructionSet::avx512), avx512);
    EXPECT_EQ(scan::instructionSetInUse(),
              avx512 ? InstructionSet::avx512 : avx2 ? InstructionSet::avx2 : InstructionSet::sse2);

    std::string run;
    for (InstructionSet set : scan::everyInstructionSet) {
        if (scan::isAvailable(set)) run += std::string(run.empty() ? "" : " ") + scan::nameOf(set);
    }
    RecordProperty("instruction_sets_run", run);
    std::cout << "The block scan's tables run with: " << run << '\n';
}

}  // namespace
}  // namespace kvizor
