// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The merge of kept findings with a reading's, entry by entry: by place, and at one
// place the reading's early findings, then the kept ones, then the reading's late ones.

#include "tools/shared/finding_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvizor::check {
namespace {

Diagnostic at(std::uint64_t line, std::uint64_t column, const char* message)
{
    return {Severity::warning, line, column, message};
}

// The findings of one entry of the reading, each list in the order found.
struct ReadEntry {
    std::vector<Diagnostic> early;
    std::vector<Diagnostic> late;
};

struct MergeCase {
    const char* name;
    std::vector<Diagnostic> kept;
    std::vector<ReadEntry> entries;
    std::vector<std::string> written;  // the messages, in the order written
};

void PrintTo(const MergeCase& row, std::ostream* out) { *out << row.name; }

class FindingMergeOf : public ::testing::TestWithParam<MergeCase> {};

TEST_P(FindingMergeOf, WritesByPlaceEarlyThenKeptThenLate)
{
    std::vector<std::string> written;
    FindingMerge merge(GetParam().kept, [&](const Diagnostic& finding) { written.push_back(finding.message); });
    for (ReadEntry entry : GetParam().entries) {
        merge.entry(entry.early, entry.late);
        EXPECT_TRUE(entry.early.empty());
        EXPECT_TRUE(entry.late.empty());
    }
    merge.finish();
    EXPECT_EQ(written, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, FindingMergeOf,
    ::testing::Values(
        MergeCase{"kept_alone_by_place_ties_as_given",
                  {at(3, 1, "b"), at(1, 5, "a"), at(3, 1, "c"), at(2, 9, "ab")},
                  {},
                  {"a", "ab", "b", "c"}},
        MergeCase{"early_kept_late_at_one_place",
                  {at(2, 1, "kept")},
                  {ReadEntry{{at(2, 1, "early")}, {at(2, 1, "late")}}},
                  {"early", "kept", "late"}},
        MergeCase{"early_before_late_at_one_place_without_kept",
                  {},
                  {ReadEntry{{at(4, 2, "early")}, {at(4, 2, "late")}}},
                  {"early", "late"}},
        MergeCase{"one_entry_sorted_by_column",
                  {at(5, 4, "kept")},
                  {ReadEntry{{at(5, 9, "early at 9"), at(5, 3, "early at 3")}, {at(5, 1, "late at 1")}}},
                  {"late at 1", "early at 3", "kept", "early at 9"}},
        MergeCase{"kept_between_entries_and_after_the_last",
                  {at(1, 1, "kept 1"), at(3, 1, "kept 3"), at(9, 1, "kept 9")},
                  {ReadEntry{{at(2, 3, "entry 2")}, {}}, ReadEntry{{}, {at(4, 1, "entry 4")}}},
                  {"kept 1", "entry 2", "kept 3", "entry 4", "kept 9"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor::check
