// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The UTF-8 pieces every tool shares: which bytes are well-formed, and how a
// character is written.

#include "text/code_page_1250.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kvizor::text {
namespace {

// Puts the edges of the well-formed ranges, and bytes just outside them, through three tables: the
// length of a sequence, the verdict on a whole text and the writing of one character. Two loops
// then join the pieces. What appendUtf8 writes must be read back by utf8SequenceLength as one
// sequence, and the conversion from code page 1250 must give one such sequence for a single byte.
struct SequenceCase {
    // Becomes part of the test's name, so it must be unique in its table and made of letters,
    // digits and underscores.
    const char* name;
    std::string bytes;
    std::size_t at;
    // 0 means that no well-formed sequence starts at `at`.
    std::size_t expectedLength;
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the row's name and not
// the bytes of the struct.
void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.name; }

class Utf8SequenceLength : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Utf8SequenceLength, FollowsTheTableOfWellFormedSequences)
{
    EXPECT_EQ(utf8SequenceLength(GetParam().bytes, GetParam().at), GetParam().expectedLength);
}

// The edges follow from the bits. E0 A0 80 is U+0800, the first character that needs three bytes;
// E0 9F BF would be U+07FF, which fits in two as DF BF, so it is overlong. The second byte is
// therefore limited by the lead: from A0 after E0, up to 9F after ED, from 90 after F0, up to 8F
// after F4. The nul row gives a count, as a plain "\0" literal would make an empty string.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8SequenceLength,
    ::testing::Values(SequenceCase{"ascii", "a", 0, 1},
                      SequenceCase{"nul", std::string(1, '\0'), 0, 1},
                      SequenceCase{"two_bytes_c_caron", "ma\xc4\x8dka", 2, 2},
                      SequenceCase{"lowest_two_bytes", "\xc2\x80", 0, 2},
                      SequenceCase{"highest_two_bytes", "\xdf\xbf", 0, 2},
                      SequenceCase{"three_bytes_en_dash", "\xe2\x80\x93", 0, 3},
                      SequenceCase{"lowest_three_bytes", "\xe0\xa0\x80", 0, 3},
                      SequenceCase{"last_before_surrogates", "\xed\x9f\xbf", 0, 3},
                      SequenceCase{"first_after_surrogates", "\xee\x80\x80", 0, 3},
                      SequenceCase{"four_bytes_emoji", "\xf0\x9f\x98\x80", 0, 4},
                      SequenceCase{"lowest_four_bytes", "\xf0\x90\x80\x80", 0, 4},
                      SequenceCase{"u10ffff", "\xf4\x8f\xbf\xbf", 0, 4},
                      // Code page 1250 letters that pair up: "ÚŽ", "čšť".
                      SequenceCase{"code_page_1250_uz", "\xda\x8e", 0, 2},
                      SequenceCase{"code_page_1250_cst", "\xe8\x9a\x9d", 0, 3},
                      SequenceCase{"code_page_1250_c_before_a", "\xe8k", 0, 0},
                      SequenceCase{"stray_continuation", "\x8d", 0, 0},
                      SequenceCase{"continuation_inside_a_sequence", "\xc4\x8d", 1, 0},
                      SequenceCase{"overlong_two_bytes", "\xc1\xbf", 0, 0},
                      SequenceCase{"overlong_three_bytes", "\xe0\x9f\xbf", 0, 0},
                      SequenceCase{"overlong_four_bytes", "\xf0\x8f\xbf\xbf", 0, 0},
                      SequenceCase{"surrogate", "\xed\xa0\x80", 0, 0},
                      SequenceCase{"above_u10ffff", "\xf4\x90\x80\x80", 0, 0},
                      SequenceCase{"lead_f5", "\xf5\x80\x80\x80", 0, 0},
                      SequenceCase{"lead_ff", "\xff", 0, 0},
                      SequenceCase{"third_byte_no_continuation", "\xe2\x80q", 0, 0},
                      SequenceCase{"cut_short_by_the_end", "ab\xe2\x80", 2, 0},
                      SequenceCase{"four_cut_short_by_the_end", "\xf0\x9f\x98", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A sequence cut short by the end of the text it lies in, where the memory after that
// end holds the rest of it: the end counts, not the memory.
TEST(Utf8SequenceLength, EndsWhereTheTextEnds)
{
    const std::string memory = "ab\xe2\x82\xac\xf0\x9f\x98\x80";
    const std::string_view euroCutShort = std::string_view(memory).substr(0, 4);
    EXPECT_EQ(utf8SequenceLength(euroCutShort, 2), 0u);
    EXPECT_FALSE(isWellFormedUtf8(euroCutShort));
    const std::string_view emojiCutShort = std::string_view(memory).substr(5, 3);
    EXPECT_EQ(utf8SequenceLength(emojiCutShort, 0), 0u);
    EXPECT_FALSE(isWellFormedUtf8(emojiCutShort));
}

struct WellFormedCase {
    const char* name;
    std::string bytes;
    bool wellFormed;
};

void PrintTo(const WellFormedCase& c, std::ostream* out) { *out << c.name; }

class IsWellFormedUtf8 : public ::testing::TestWithParam<WellFormedCase> {};

TEST_P(IsWellFormedUtf8, AcceptsOnlyWhatIsUtf8Throughout)
{
    // Position matters in the longer rows: 997 is 124 * 8 + 5, so the byte after that run is the
    // sixth of its block, and the dash after "abcdefg" starts at index 7 and runs on into the next
    // block. In the row with DA 8E those two bytes pass as U+068E; the text fails only at its end,
    // where DD is a lead byte with nothing after it.
    EXPECT_EQ(isWellFormedUtf8(GetParam().bytes), GetParam().wellFormed);
}

// Long ASCII runs around the bytes that matter, so that the eight-byte skip meets them
// at every offset in a block and at the end.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsWellFormedUtf8,
    ::testing::Values(WellFormedCase{"empty", "", true},
                      WellFormedCase{"ascii_only", "cat dog", true},
                      WellFormedCase{"long_ascii", std::string(1000, 'a'), true},
                      WellFormedCase{"utf8_letters_dash_emoji", "ma\xc4\x8dka \xe2\x80\x93 \xf0\x9f\x98\x80", true},
                      WellFormedCase{"code_page_1250_cst_alone", "\xe8\x9a\x9d", true},
                      WellFormedCase{"code_page_1250_uzasny", "\xda\x8e" "ASN\xdd", false},
                      WellFormedCase{"code_page_1250_macka", "ma\xe8ka", false},
                      WellFormedCase{"sequence_then_stray_continuation", "\xc3\xa1\x8d", false},
                      WellFormedCase{"cut_short_at_the_end", "ab\xe2\x80", false},
                      WellFormedCase{"overlong", "\xc0\x80", false},
                      WellFormedCase{"surrogate", "\xed\xa0\x80", false},
                      WellFormedCase{"stray_byte_after_eight_ascii", "abcdefgh\x8d", false},
                      WellFormedCase{"stray_byte_after_seven_ascii", "abcdefg\x8d" "abcdefgh", false},
                      WellFormedCase{"stray_byte_after_long_ascii", std::string(997, 'a') + "\xe8" + "ka", false},
                      WellFormedCase{"sequence_after_long_ascii", std::string(997, 'a') + "\xc4\x8d" + "ka", true},
                      WellFormedCase{"sequence_across_a_block_edge", "abcdefg\xe2\x80\x93" "abcdefgh", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct AppendCase {
    const char* name;
    char32_t character;
    std::string expectedBytes;
};

void PrintTo(const AppendCase& c, std::ostream* out) { *out << c.name; }

class AppendUtf8 : public ::testing::TestWithParam<AppendCase> {};

TEST_P(AppendUtf8, WritesTheShortestForm)
{
    // Not empty, so that a call which replaced the text instead of adding to it would fail.
    std::string out = "x";
    appendUtf8(GetParam().character, out);
    EXPECT_EQ(out, "x" + GetParam().expectedBytes);
}

// Rows stand on both sides of each change of length: 7F and 80, 7FF and 800, FFFF and 10000. For
// U+010D the upper bits are 4 and the low six are 0D, which gives C4 8D.
INSTANTIATE_TEST_SUITE_P(
    Characters, AppendUtf8,
    ::testing::Values(AppendCase{"nul", 0x00, std::string(1, '\0')},
                      AppendCase{"ascii_a", 'a', "a"},
                      AppendCase{"delete", 0x7F, "\x7f"},
                      AppendCase{"first_two_bytes", 0x80, "\xc2\x80"},
                      AppendCase{"c_caron", 0x010D, "\xc4\x8d"},
                      AppendCase{"last_two_bytes", 0x07FF, "\xdf\xbf"},
                      AppendCase{"first_three_bytes", 0x0800, "\xe0\xa0\x80"},
                      AppendCase{"en_dash", 0x2013, "\xe2\x80\x93"},
                      AppendCase{"replacement_character", 0xFFFD, "\xef\xbf\xbd"},
                      AppendCase{"last_three_bytes", 0xFFFF, "\xef\xbf\xbf"},
                      AppendCase{"first_four_bytes", 0x10000, "\xf0\x90\x80\x80"},
                      AppendCase{"emoji", 0x1F600, "\xf0\x9f\x98\x80"},
                      AppendCase{"last_character", 0x10FFFF, "\xf4\x8f\xbf\xbf"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EncodeCase {
    const char* name;
    std::u32string text;
    std::string expectedBytes;
    std::vector<std::size_t> expectedUnencodable;
};

void PrintTo(const EncodeCase& c, std::ostream* out) { *out << c.name; }

class EncodeCp1250 : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeCp1250, ReplacesAndPlacesWhatTheCodePageLacks)
{
    const Cp1250Encoding encoding = encodeCp1250(GetParam().text, '?');
    EXPECT_EQ(encoding.bytes, GetParam().expectedBytes);
    EXPECT_EQ(encoding.unencodable, GetParam().expectedUnencodable);
}

// The characters next to each end of the upper half: U+007F is ASCII, U+0080 is no
// letter of the code page, U+20AC is its byte 0x80 and U+02D9 its byte 0xFF.
INSTANTIATE_TEST_SUITE_P(
    Texts, EncodeCp1250,
    ::testing::Values(EncodeCase{"empty", U"", "", {}},
                      EncodeCase{"slovak_letters", U"mačka šťžľ", "ma\xe8ka \x9a\x9d\x9e\xbe", {}},
                      EncodeCase{"ends_of_the_upper_half", U"\u007f\u20ac\u02d9", "\x7f\x80\xff", {}},
                      EncodeCase{"first_character_lacking", U"\u0080ab", "?ab", {0}},
                      EncodeCase{"lacking_at_the_end", U"ab\u00f1", "ab?", {2}},
                      EncodeCase{"two_lacking", U"a\U0001F600b\u4e2d", "a?b?", {1, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// What one piece writes, the other takes for one whole sequence: every character.
TEST(Utf8RoundTrip, EveryCharacterIsWrittenAsOneWellFormedSequence)
{
    std::string bytes;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are not characters and have no UTF-8 form; U+D800 in the three-byte pattern
        // would be ED A0 80, for which the first table expects 0.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        bytes.clear();
        appendUtf8(c, bytes);
        const std::size_t expectedLength = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // ASSERT stops at the first bad character; with EXPECT a broken range could report a
        // million failures.
        ASSERT_EQ(bytes.size(), expectedLength) << std::hex << static_cast<std::uint32_t>(c);
        ASSERT_EQ(utf8SequenceLength(bytes, 0), expectedLength) << std::hex << static_cast<std::uint32_t>(c);
    }
}

// The codec writes its UTF-8 with the same piece: every byte comes out as one
// well-formed character.
TEST(Utf8FromCp1250, EveryByteBecomesOneWellFormedCharacter)
{
    for (int byte = 0; byte < 256; ++byte) {
        const std::string utf8 = utf8FromCp1250(std::string(1, static_cast<char>(byte)));
        // Equal to the whole size, so nothing follows the first sequence. Bytes without a letter
        // in code page 1250, such as 81, must give a character too.
        EXPECT_EQ(utf8SequenceLength(utf8, 0), utf8.size()) << byte;
    }
    // The loop checks only the form; this line checks which characters come out, for instance E8
    // as č and 96 as the en dash.
    EXPECT_EQ(utf8FromCp1250("ma\xe8ka \x9a\x9d\x9e\xbe \x96"), "mačka šťžľ –");
}

}  // namespace
}  // namespace kvizor::text
