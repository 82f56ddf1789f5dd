// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a line's text first holds UTF-8, for the checker's finding of a dictionary
// saved as UTF-8.
#include "tools/shared/utf8_sequence.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace kvizor::check {
namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::optional<std::size_t> expectedOffset;
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class FindUtf8Sequence : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(FindUtf8Sequence, FindsOnlyWellFormedSequences)
{
    EXPECT_EQ(findUtf8Sequence(GetParam().bytes), GetParam().expectedOffset);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FindUtf8Sequence,
    ::testing::Values(Utf8Case{"ascii_only", " cat dog", std::nullopt},
                      Utf8Case{"two_bytes_after_ascii", " ma\xc4\x8dka", 3},
                      Utf8Case{"three_bytes_en_dash", "a \xe2\x80\x93 b", 2},
                      Utf8Case{"four_bytes", "\xf0\x9f\x98\x80", 0},
                      Utf8Case{"code_page_1250_macka", " ma\xe8ka", std::nullopt},
                      Utf8Case{"overlong_two_bytes", "\xc0\x80\xc1\xbf", std::nullopt},
                      Utf8Case{"overlong_three_bytes", "\xe0\x9f\xbf", std::nullopt},
                      Utf8Case{"surrogate", "\xed\xa0\x80", std::nullopt},
                      Utf8Case{"above_u10ffff", "\xf4\x90\x80\x80", std::nullopt},
                      Utf8Case{"cut_short_at_the_end", "ab\xe2\x80", std::nullopt},
                      Utf8Case{"stray_continuation_then_sequence", "\x8d\xc3\xa1", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor::check
