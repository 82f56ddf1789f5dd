// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/draw_range.h"
#include "tools/shared/message_text.h"
#include "tools/shared/numbering_check.h"
#include "tools/shared/utf8_sequence.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace kvizor::check {
namespace {

// Checks four small helpers of the checker and the draw, each on its own: the search for UTF-8,
// the quoting of words for messages, the quoting of words for a shell, and the range of drawn
// numbers. The search and the draw are driven by tables: a row goes through one parameterised
// test, and its name becomes the name of the test. The two quoting helpers are compared with
// literal results one by one. No test shares state with another.
struct Utf8Case {
    const char* name;
    std::string bytes;
    // Offset in bytes of the first multi-byte sequence. Zero is a real find, so only nullopt means
    // that there is none.
    std::optional<std::size_t> expectedOffset;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. A failed row then prints its name instead of raw bytes.
void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class FindUtf8Sequence : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(FindUtf8Sequence, FindsOnlyWellFormedSequences)
{
    EXPECT_EQ(findUtf8Sequence(GetParam().bytes), GetParam().expectedOffset);
}

// In " ma\xc4\x8dka" three ASCII bytes come first, so the offset is 3. The malformed rows keep the
// lead and continuation pattern but break a rule: \xe0\x9f\xbf would be U+07FF, which fits in two
// bytes, and \xf4\x90\x80\x80 would be U+110000. The last row shows that a stray byte is stepped
// over, not taken as the end of the search.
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

TEST(QuotedWord, ShowsCodePage1250AsUtf8AndEscapesWhatCannotBeSeen)
{
    EXPECT_EQ(quotedWord("ma\xe8ka \x9a\x9d\x9e\xbe"), "\"mačka šťžľ\"");
    // The literal is split because a hex escape takes every hex digit after it: "\x01c" would be
    // one escape.
    EXPECT_EQ(quotedWord("a\tb\x01" "c"), "\"a\\tb\\x01c\"");
    // The backslash is escaped as well as the quote, so an escape in the output cannot be confused
    // with the same characters in the word.
    EXPECT_EQ(quotedWord("say \"hi\" \\ now"), "\"say \\\"hi\\\" \\\\ now\"");
    // 0x81 is one of the five bytes that code page 1250 leaves unassigned.
    EXPECT_EQ(quotedWord("\x81\x7f"), "\"\\x81\\x7F\"");
    EXPECT_EQ(quotedWord(""), "\"\"");
}

TEST(ShellWord, QuotesOnlyWhatTheShellWouldSplitOrExpand)
{
    EXPECT_EQ(shellWord("slovnik.txt"), "slovnik.txt");
    EXPECT_EQ(shellWord("/usr/share/kvizor/slovnik.txt"), "/usr/share/kvizor/slovnik.txt");
    EXPECT_EQ(shellWord("my words.txt"), "'my words.txt'");
    // Nothing can be escaped inside single quotes, so the quoting closes, adds \' and opens again.
    EXPECT_EQ(shellWord("it's.txt"), "'it'\\''s.txt'");
    EXPECT_EQ(shellWord("$HOME"), "'$HOME'");
    // A leading hyphen would read as an option even in quotes; the ./ prefix makes it a path.
    EXPECT_EQ(shellWord("-n.txt"), "./-n.txt");
}

struct DrawCase {
    const char* name;
    std::int32_t number;
    std::int32_t count;
    bool drawn;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class IsDrawn : public ::testing::TestWithParam<DrawCase> {};

TEST_P(IsDrawn, FollowsTheDrawOfTheProgram)
{
    EXPECT_EQ(DrawRange(GetParam().count).contains(GetParam().number), GetParam().drawn);
}

// A negative count enters the draw as 2^32 + count; the draw plus 1 wraps around, so
// every number is drawn but those from count + 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Ranges, IsDrawn,
    ::testing::Values(DrawCase{"first", 1, 5, true}, DrawCase{"last", 5, 5, true},
                      DrawCase{"above", 6, 5, false}, DrawCase{"zero", 0, 5, false},
                      DrawCase{"count_zero_draws_one", 1, 0, true}, DrawCase{"count_zero_not_two", 2, 0, false},
                      DrawCase{"count_zero_not_zero", 0, 0, false},
                      DrawCase{"negative_count_draws_the_largest", INT_MAX, -1, true},
                      DrawCase{"negative_count_draws_the_smallest", INT_MIN, -1, true},
                      DrawCase{"negative_count_draws_itself", -5, -5, true},
                      DrawCase{"negative_count_skips_just_above_it", -4, -5, false},
                      DrawCase{"negative_count_skips_zero", 0, -1, false},
                      DrawCase{"negative_count_draws_one", 1, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor::check
