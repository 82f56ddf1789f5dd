// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/reading_passes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace kvizor {
namespace {

using testing::TempFolder;

// Writes a small dictionary to a temporary folder, runs countEntries over it, and checks the count
// left in the caller's variable, the failure code if one is expected, and that the file is closed
// again. The tables cover line ends, the end of the file, the number formats and the invalid
// numbers, and all go through the same parameterised test. Two separate tests cover what a row
// cannot express: a count that does not start at 0, and contents whose size depends on the read
// buffer.
struct CountCase {
    const char* name;
    // A std::string and not a C string, because a row may hold NUL bytes.
    std::string bytes;
    std::int32_t expectedCount;
    // Left out by the rows that must succeed; a row that gives a code must fail with exactly that
    // code.
    std::optional<int> expectedFailure = std::nullopt;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class CountEntries : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountEntries, GivesTheNumberOnTheLastEntry)
{
    const CountCase& c = GetParam();
    TempFolder folder;
    DictionaryFile file(folder.write("slovnik.txt", c.bytes).string());
    // The start value is also the expected count of rows without an entry, so those rows cannot
    // tell an untouched count from a stored 0. The test of the empty file below starts from 42 for
    // that reason.
    std::int32_t entryCount = 0;
    if (c.expectedFailure) {
        try {
            countEntries(file, entryCount);
            // FAIL returns from the test body, so the checks after the branch do not run for a
            // pass that wrongly succeeds.
            FAIL() << "no failure";
        } catch (const InOutError& failure) {
            // Only InOutError is caught here; an exception of another type leaves the body and
            // GoogleTest reports it as a failure.
            EXPECT_EQ(failure.code(), *c.expectedFailure);
        }
    } else {
        EXPECT_NO_THROW(countEntries(file, entryCount));
    }
    // Checked after a failure too: with "three" on the third line, the count must still be the 2
    // read before it. The file must be closed in both outcomes.
    EXPECT_EQ(entryCount, c.expectedCount);
    EXPECT_FALSE(file.isOpen());
}

// Ends with a line feed, so whatever a row appends starts a new line. A \x1a added directly is
// therefore the first byte of the third line, not part of the text of entry 2.
const std::string twoEntries = "1 cat ma\xe8ka\n2 dog pes\n";

// A bare carriage return leaves "1 cat\r2 dog pes" as one line, so its count is 1 and not 2. The
// row of control bytes passes an explicit length because a NUL would otherwise end the literal at
// its first byte.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, CountEntries,
    ::testing::Values(CountCase{"line_feed_at_end", twoEntries, 2},
                      CountCase{"no_line_end_at_end", "1 cat ma\xe8ka\n2 dog pes", 2},
                      CountCase{"cr_lf", "1 cat ma\xe8ka\r\n2 dog pes\r\n", 2},
                      CountCase{"bare_cr_does_not_end_a_line", "1 cat\r2 dog pes\n", 1},
                      CountCase{"empty_file", "", 0},
                      CountCase{"only_blank_lines", "\n\n  \t\n", 0},
                      CountCase{"empty_lines_and_indents_between", "\n\n  1 a b\n\n\t \n   2 c d\n", 2},
                      CountCase{"control_bytes_are_blanks", std::string("\0\x01\x1f 3 a b", 8), 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Blank bytes after the last entry form no entry of their own: the count stays the
// number on the last entry line, not 0.
INSTANTIATE_TEST_SUITE_P(
    EndOfFile, CountEntries,
    ::testing::Values(CountCase{"empty_line_after_last", twoEntries + "\n", 2},
                      CountCase{"blanks_and_tabs_after_last", twoEntries + "  \t ", 2},
                      CountCase{"crlf_empty_line_after_last", "1 a b\r\n2 c d\r\n\r\n", 2},
                      CountCase{"ctrl_z_after_last_line_end", twoEntries + "\x1a", 2},
                      CountCase{"ctrl_z_ends_the_file", twoEntries + "\x1a" "3 x y\n", 2},
                      CountCase{"blanks_then_ctrl_z", twoEntries + "\n \x1a" "3 x y\n", 2},
                      CountCase{"ctrl_z_first", "\x1a" "1 a b\n", 0},
                      CountCase{"ctrl_z_inside_text_is_a_byte", "1 a\x1a b\n2 c d\n", 2},
                      CountCase{"ctrl_z_ending_a_number_is_a_byte", "1\x1a" "a b\n2 c d\n", 2}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Numbers, CountEntries,
    ::testing::Values(CountCase{"plus_sign", "+7 a b\n", 7},
                      CountCase{"leading_zeros", "0007 a b\n", 7},
                      CountCase{"negative", "1 a b\n-3 c d\n", -3},
                      CountCase{"zero", "1 a b\n0 c d\n", 0},
                      CountCase{"lowest", "-2147483648 a b\n", INT_MIN},
                      CountCase{"highest", "2147483647 a b\n", INT_MAX},
                      CountCase{"hex_dollar", "$1f a b\n", 31},
                      CountCase{"hex_x", "x1F a b\n", 31},
                      CountCase{"hex_capital_x", "X1f a b\n", 31},
                      CountCase{"hex_0x", "0x1f a b\n", 31},
                      CountCase{"hex_0_capital_x", "0X1F a b\n", 31},
                      CountCase{"hex_all_bits_is_minus_one", "$FFFFFFFF a b\n", -1},
                      CountCase{"hex_high_bit_negative", "$80000000 a b\n", INT_MIN},
                      CountCase{"hex_leading_zeros_do_not_count", "$000000000001 a b\n", 1},
                      CountCase{"hex_eight_digits", "$7fffffff a b\n", INT_MAX},
                      CountCase{"hex_digits_at_the_ends_of_their_ranges", "$9AF0af a b\n", 0x9AF0AF},
                      CountCase{"lowest_with_leading_zeros", "-000000000002147483648 a b\n", INT_MIN},
                      CountCase{"run_cut_after_32_bytes", std::string(31, '0') + "7x y z\n", 7},
                      CountCase{"tab_ends_a_number", "5\tcat ma\xe8ka\n", 5}),
    [](const auto& info) { return std::string(info.param.name); });

// An invalid number fails the pass; the count is the last one read before it.
INSTANTIATE_TEST_SUITE_P(
    InvalidNumbers, CountEntries,
    ::testing::Values(CountCase{"letter_after_digits", "7a cat ma\xe8ka\n", 0, 106},
                      CountCase{"word_instead_of_number", "1 a b\n2 c d\nthree tri x\n4 e f\n", 2, 106},
                      CountCase{"above_highest", "2147483648 a b\n", 0, 106},
                      CountCase{"below_lowest", "-2147483649 a b\n", 0, 106},
                      CountCase{"sign_alone", "+ a b\n", 0, 106},
                      CountCase{"two_signs", "+-1 a b\n", 0, 106},
                      CountCase{"sign_before_hex", "-$1 a b\n", 0, 106},
                      CountCase{"prefix_alone", "$ a b\n", 0, 106},
                      CountCase{"0x_alone", "0x a b\n", 0, 106},
                      CountCase{"nine_hex_digits", "$100000000 a b\n", 0, 106},
                      CountCase{"bad_hex_digit", "$1g a b\n", 0, 106},
                      // The bytes next to each range of digits.
                      CountCase{"slash_after_digits", "7/ a b\n", 0, 106},
                      CountCase{"colon_after_digits", "7: a b\n", 0, 106},
                      CountCase{"hex_slash", "$1/ a b\n", 0, 106},
                      CountCase{"hex_colon", "$1: a b\n", 0, 106},
                      CountCase{"hex_at_sign", "$1@ a b\n", 0, 106},
                      CountCase{"hex_capital_g", "$1G a b\n", 0, 106},
                      CountCase{"hex_backquote", "$1` a b\n", 0, 106},
                      CountCase{"utf8_byte_order_mark", "\xef\xbb\xbf" "1 cat ma\xc4\x8dka\n", 0, 106},
                      CountCase{"33_digits", std::string(33, '1') + " a b\n", 0, 106}),
    [](const auto& info) { return std::string(info.param.name); });

// A pass that meets no entry must not write to the caller's variable at all, so the earlier 42
// survives.
TEST(CountEntriesOnEmptyFile, KeepsTheEarlierCount)
{
    TempFolder folder;
    DictionaryFile file(folder.write("slovnik.txt", "").string());
    std::int32_t entryCount = 42;
    countEntries(file, entryCount);
    EXPECT_EQ(entryCount, 42);
}

TEST(CountEntriesOnLongLines, ReadsThemWhole)
{
    // Lines longer than the read buffer, and an entry that straddles a buffer
    // boundary, count like any other.
    std::string bytes = "1 " + std::string(DictionaryFile::bufferSize + 100, 'a') + " b\n";
    // The first line takes bufferSize + 105 bytes: 2 for the number and blank, bufferSize + 100
    // letters, and 3 for the end. The empty lines fill up to 2 * bufferSize - 2, so with full
    // reads "12" lies before the buffer boundary and "345" after it. The subtraction is unsigned
    // and needs a bufferSize of at least 107.
    bytes += std::string(DictionaryFile::bufferSize * 2 - bytes.size() - 2, '\n');
    bytes += "12345 x y\n";
    TempFolder folder;
    DictionaryFile file(folder.write("slovnik.txt", bytes).string());
    std::int32_t entryCount = 0;
    countEntries(file, entryCount);
    // A number cut at the boundary would give 12 or 345 here, so only a read that joins both
    // halves passes.
    EXPECT_EQ(entryCount, 12345);
}

}  // namespace
}  // namespace kvizor
