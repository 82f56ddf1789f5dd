// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/huge_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace kvizor::memory {
namespace {

constexpr std::uintptr_t huge = hugePageSize;

struct BlockCase {
    const char* name;
    std::uintptr_t begin;
    std::size_t size;
    std::uintptr_t from;
    std::uintptr_t to;
};

void PrintTo(const BlockCase& row, std::ostream* out) { *out << row.name; }

class WholeHugePages : public ::testing::TestWithParam<BlockCase> {};

// The advice never reaches a byte outside the block, and leaves out no whole huge page
// inside it.
TEST_P(WholeHugePages, AreTheOnesInsideTheBlock)
{
    const BlockCase& row = GetParam();
    const AddressRange pages = wholeHugePages(row.begin, row.size);
    EXPECT_EQ(pages.from, row.from);
    EXPECT_EQ(pages.to, row.to);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, WholeHugePages,
    ::testing::Values(BlockCase{"aligned_whole", 4 * huge, 3 * huge, 4 * huge, 7 * huge},
                      BlockCase{"aligned_with_a_tail", 4 * huge, 3 * huge + 4096, 4 * huge, 7 * huge},
                      BlockCase{"aligned_one_short", 4 * huge, 3 * huge - 1, 4 * huge, 6 * huge},
                      BlockCase{"starting_inside_a_page", 4 * huge + 16, 3 * huge, 5 * huge, 7 * huge},
                      BlockCase{"starting_a_byte_before", 4 * huge - 1, huge + 1, 4 * huge, 5 * huge},
                      BlockCase{"smaller_than_a_page", 4 * huge + 16, huge, 5 * huge, 5 * huge},
                      BlockCase{"across_a_boundary_only", 5 * huge - 4096, 8192, 5 * huge, 5 * huge},
                      BlockCase{"empty", 4 * huge, 0, 4 * huge, 4 * huge}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor::memory
