// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/driver/quoted_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kvizor {
namespace {

// Checks the pair of functions that turn bytes into a quoted line of printable ASCII and back.
// quotedText is compared with literal results, then unquotedText has to restore a string of all
// 256 byte values from what quotedText made of it. A table of handwritten texts covers what
// quotedText does not write, such as uppercase hex digits and malformed input.
TEST(Quoted, EscapesQuoteBackslashAndEveryByteOutsidePrintableAscii)
{
    EXPECT_EQ(quotedText(""), "\"\"");
    EXPECT_EQ(quotedText("say \"hi\" \\o/"), "\"say \\\"hi\\\" \\\\o/\"");
    EXPECT_EQ(quotedText("\xc8\xedslo"), "\"\\xc8\\xedslo\"");
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(quotedText(std::string("\0\x01\x1f\x7f\xff ~", 7)), "\"\\x00\\x01\\x1f\\x7f\\xff ~\"");
}

TEST(Unquoted, ReadsWhatQuotedWritesForEveryByte)
{
    std::string everyByte;
    // The counter is an int because an 8-bit char cannot reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    EXPECT_EQ(unquotedText(quotedText(everyByte)), everyByte);
}

// Long runs of printable ASCII go 16 bytes at a time: each byte that is escaped, at
// every place of such a run, is escaped as it is alone.
TEST(Quoted, EscapesEveryByteAtEveryPlaceOfALongRun)
{
    for (const char escaped : {'"', '\\', '\x1f', '\x7f', '\x80', '\xe8', '\0', '\x01'}) {
        const std::string alone = quotedText(std::string(1, escaped));
        for (std::size_t place = 0; place < 40; ++place) {
            std::string bytes(40, 'a');
            bytes[place] = escaped;
            const std::string expected = std::string("\"")
                                             .append(place, 'a')
                                             .append(alone, 1, alone.size() - 2)
                                             .append(39 - place, 'a')
                                             .append("\"");
            EXPECT_EQ(quotedText(bytes), expected) << "at " << place;
            EXPECT_EQ(quotedSize(bytes), expected.size());
        }
    }
}

struct UnquoteCase {
    const char* name;
    std::string text;
    // No value means the text is refused; an empty string is a success with no bytes, as in the
    // first row.
    std::optional<std::string> bytes;
};

void PrintTo(const UnquoteCase& row, std::ostream* out) { *out << row.name; }

class Unquote : public ::testing::TestWithParam<UnquoteCase> {};

TEST_P(Unquote, TakesOnlyAWholeQuotedText)
{
    EXPECT_EQ(unquotedText(GetParam().text), GetParam().bytes);
}

// In the last row the backslash escapes the only quote left, so the text has no closing one.
INSTANTIATE_TEST_SUITE_P(
    Texts, Unquote,
    ::testing::Values(UnquoteCase{"empty", "\"\"", ""},
                      UnquoteCase{"uppercase_hex", "\"ma\\xE8ka\\x0D\\x0a\"", "ma\xe8ka\r\n"},
                      UnquoteCase{"escaped_quote_and_backslash", "\"\\\"\\\\\"", "\"\\"},
                      UnquoteCase{"no_quotes", "text", std::nullopt},
                      UnquoteCase{"lone_quote", "\"", std::nullopt},
                      UnquoteCase{"unescaped_quote_inside", "\"a\"b\"", std::nullopt},
                      UnquoteCase{"text_after_closing_quote", "\"a\" b", std::nullopt},
                      UnquoteCase{"unknown_escape", "\"\\n\"", std::nullopt},
                      UnquoteCase{"short_hex", "\"\\x4\"", std::nullopt},
                      UnquoteCase{"bad_hex_digit", "\"\\xg0\"", std::nullopt},
                      UnquoteCase{"backslash_at_end", "\"\\\"", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor
