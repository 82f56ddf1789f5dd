// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The split of an entry text, which the lookup and the checker share, and the copy of
// a text without its carriage returns.

#include "dictionary/block_scan/text_copy.h"
#include "dictionary/entry_syntax.h"

#include <gtest/gtest.h>

#include <ostream>
#include <optional>
#include <string>
#include <vector>

namespace kvizor {
namespace {

// Checks how the text after an entry's number is divided into two parts, and how carriage returns
// are dropped from a text. Each row of the table is given to splitEntryText, which returns the
// parts with the position of the split, and to appendSplitText, which adds them to two strings;
// both must agree with the same row. The carriage-return test stands apart and compares one long
// byte string.
struct SplitCase {
    const char* name;
    std::string lineText;  // from the byte that ended the number
    // The line text without its first byte, whatever that byte is: a blank and a tab are dropped
    // alike, and a second blank stays.
    std::string words;
    // Needed beside the parts, because an empty second part has two causes: a blank at the very
    // end, which is a split, and no blank at all.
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
    EXPECT_EQ(split.afterNumberEnd, c.words);
    EXPECT_EQ(split.hasSplit(), c.hasSplit);
    EXPECT_EQ(split.firstPart, c.firstPart);
    EXPECT_EQ(split.secondPart, c.secondPart);
    if (split.hasSplit()) {
        EXPECT_EQ(split.afterNumberEnd[split.splitBlank], ' ');
    }

}

// The same texts with a carriage return before every byte, cut into spans of one
// byte: the places are those of the text without them.
TEST_P(SplitOfAnEntryText, PlacesInSpansAreThoseOfTheWholeText)
{
    const SplitCase& c = GetParam();
    std::string withReturns;
    for (char ch : c.lineText) withReturns += std::string("\r") + ch;
    const auto* bytes = reinterpret_cast<const unsigned char*>(withReturns.data());
    std::vector<ByteSpan> spans;
    for (std::size_t at = 0; at < withReturns.size(); ++at) spans.push_back({bytes + at, bytes + at + 1});
    const std::optional<SplitPlaces> places = findSplitPlaces(spans);
    ASSERT_EQ(places.has_value(), !c.lineText.empty());
    if (!places) return;
    // Byte k of the text is byte 2k + 1 of the one with returns, in span 2k + 1.
    EXPECT_EQ(places->words.span, 2 * (c.lineText.size() - c.words.size()) - 1);
    EXPECT_EQ(places->blank.has_value(), c.hasSplit);
    if (places->blank) {
        const std::size_t blankInText = c.lineText.size() - c.words.size() + c.firstPart.size();
        EXPECT_EQ(places->blank->span, 2 * blankInText + 1);
        EXPECT_EQ(*places->blank->at, ' ');
    }
}

// The last blank decides: "ice cream zmrzlina" splits before "zmrzlina", and a trailing blank
// moves the whole text into the first part.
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
    // Carriage returns stand first, in a pair, before a long run and last. The length 12 keeps the
    // NUL inside the string.
    const std::string bytes = std::string("\r a\rb\r\r c\0d\r", 12) + std::string(300, 'x') + "\r";
    std::string text = "<";
    appendWithoutCarriageReturns(text, reinterpret_cast<const unsigned char*>(bytes.data()),
                                 reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size()));
    EXPECT_EQ(text, std::string("< ab c\0d", 8) + std::string(300, 'x'));
}

}  // namespace
}  // namespace kvizor
