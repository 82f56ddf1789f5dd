// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text toolkit every reader of lists uses: one character read, the lines of a
// text whatever ends them, and which characters are blanks.

#include "text/blanks.h"
#include "text/lines.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvizor::text {
namespace {

struct CharacterCase {
    const char* name;
    std::string bytes;
    std::size_t at;
    char32_t character;
    std::size_t length;
};

class CharacterRead : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterRead, GivesTheCodePointAndItsLength)
{
    const CharacterCase& c = GetParam();
    const Utf8Character read = utf8CharacterAt(c.bytes, c.at);
    EXPECT_EQ(read.character, c.character);
    EXPECT_EQ(read.length, c.length);
    if (c.length > 0) {
        const Utf8Character unchecked = wellFormedUtf8CharacterAt(c.bytes, c.at);
        EXPECT_EQ(unchecked.character, c.character);
        EXPECT_EQ(unchecked.length, c.length);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Characters, CharacterRead,
    ::testing::Values(CharacterCase{"Ascii", "cat", 1, U'a', 1}, CharacterCase{"CCaron", "ma\xC4\x8Dka", 2, U'č', 2},
                      CharacterCase{"EnDash", "a \xE2\x80\x93 b", 2, U'\u2013', 3},
                      CharacterCase{"Emoji", "\xF0\x9F\x90\xB6 dog", 0, U'\U0001F436', 4},
                      CharacterCase{"StrayContinuation", "\x8D" "ka", 0, 0xFFFD, 0},
                      CharacterCase{"CutShortByTheEnd", "ma\xC4", 2, 0xFFFD, 0},
                      CharacterCase{"Overlong", "\xC0\xAF", 0, 0xFFFD, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class TextLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TextLines, EndAtLfCrLfOrCr)
{
    Lines lines(GetParam().text);
    std::vector<std::string> read;
    std::string_view line;
    while (lines.next(line)) {
        read.emplace_back(line);
        EXPECT_EQ(lines.lineNumber(), read.size());
    }
    EXPECT_EQ(read, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TextLines,
    ::testing::Values(LinesCase{"Lf", "dog\ncat\n", {"dog", "cat"}}, LinesCase{"CrLf", "dog\r\ncat\r\n", {"dog", "cat"}},
                      LinesCase{"OldMacCr", "dog\rcat\r", {"dog", "cat"}},
                      LinesCase{"Mixed", "dog\r\ncat\rcow\nhen", {"dog", "cat", "cow", "hen"}},
                      LinesCase{"EmptyLinesKept", "dog\n\n\r\ncat", {"dog", "", "", "cat"}},
                      LinesCase{"LfThenCrIsTwoEnds", "dog\n\rcat", {"dog", "", "cat"}},
                      LinesCase{"Nothing", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Blanks, AreNamedByWhatTheyAreFor)
{
    // What parts a line's fields and words.
    EXPECT_TRUE(isLineBlank(' '));
    EXPECT_TRUE(isLineBlank('\t'));
    EXPECT_FALSE(isLineBlank('\r'));
    EXPECT_TRUE(isBlankText(" \t\r\n"));
    EXPECT_FALSE(isBlankText(" x "));
    // Any white space inside a word, the invisible ones among them.
    for (const char32_t c : {U' ', U'\t', U'\u00A0', U'\u2007', U'\u202F', U'\u3000', U'\u2028', U'\u0085'})
        EXPECT_TRUE(isWhiteSpace(c)) << static_cast<unsigned>(c);
    for (const char32_t c : {U'a', U'\u200B', U'\u00AD', U'\u2010'}) EXPECT_FALSE(isWhiteSpace(c)) << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace kvizor::text
