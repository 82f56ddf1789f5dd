// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The split of an entry text, which the lookup and the checker share, and the copy of
// a text without its carriage returns.

#include "dictionary/block_scan/text_copy.h"
#include "dictionary/entry_syntax.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kvizor {
namespace {

struct SplitCase {
    const char* name;
    std::string lineText;  // from the byte that ended the number
    std::string words;
    bool hasSplit;
    std::string firstPart;
    std::string secondPart;
};

void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

class SplitOfAnEntryText : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitOfAnEntryText, GivesTheTwoParts)
{
    const SplitCase& c = GetParam();
    const SplitText split = splitEntryText(c.lineText);
    EXPECT_EQ(split.words, c.words);
    EXPECT_EQ(split.hasSplit(), c.hasSplit);
    EXPECT_EQ(split.firstPart, c.firstPart);
    EXPECT_EQ(split.secondPart, c.secondPart);
    if (split.hasSplit()) {
        EXPECT_EQ(split.words[split.split], ' ');
    }

    std::string first = "<", second = "<";
    appendSplitText(c.lineText, first, second);
    EXPECT_EQ(first, "<" + c.firstPart);
    EXPECT_EQ(second, "<" + c.secondPart);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitOfAnEntryText,
    ::testing::Values(SplitCase{"two_words", " cat ma\xe8ka", "cat ma\xe8ka", true, "cat", "ma\xe8ka"},
                      SplitCase{"phrase_splits_at_the_last_blank", " ice cream zmrzlina", "ice cream zmrzlina", true,
                                "ice cream", "zmrzlina"},
                      SplitCase{"second_blank_after_the_number", "  cat ma\xe8ka", " cat ma\xe8ka", true, " cat",
                                "ma\xe8ka"},
                      SplitCase{"only_blank_at_position_two", "  ma\xe8ka", " ma\xe8ka", true, "", "ma\xe8ka"},
                      SplitCase{"trailing_blank", " cat ma\xe8ka ", "cat ma\xe8ka ", true, "cat ma\xe8ka", ""},
                      SplitCase{"tab_does_not_split", " cat\tma\xe8ka", "cat\tma\xe8ka", false, "cat\tma\xe8ka", ""},
                      SplitCase{"tab_ended_the_number", "\tcat ma\xe8ka", "cat ma\xe8ka", true, "cat", "ma\xe8ka"},
                      SplitCase{"one_word", " cat", "cat", false, "cat", ""},
                      SplitCase{"number_only", "", "", false, "", ""},
                      SplitCase{"one_byte", " ", "", false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextWithoutCarriageReturns, KeepsEveryOtherByteInOrder)
{
    const std::string bytes = std::string("\r a\rb\r\r c\0d\r", 12) + std::string(300, 'x') + "\r";
    std::string text = "<";
    appendWithoutCarriageReturns(text, reinterpret_cast<const unsigned char*>(bytes.data()),
                                 reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size()));
    EXPECT_EQ(text, std::string("< ab c\0d", 8) + std::string(300, 'x'));
}

}  // namespace
}  // namespace kvizor
