// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/reading_passes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kvizor {
namespace {

using testing::TempFolder;

// Runs lookupEntry on dictionary bytes written to a temporary file and compares the two strings it
// appends to with the parts a row expects. One parameterized test serves the four tables of rows;
// an expectedFailure in a row sends it through the branch that wants an InOutError with that code.
// Both strings start empty there, so what they hold at the end is what was appended. A separate
// test starts from strings that already hold text.
struct LookupCase {
    const char* name;
    std::string bytes;
    std::int32_t number;
    std::string firstPart;
    std::string secondPart;
    std::optional<int> expectedFailure = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class LookupEntry : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupEntry, AppendsBothPartsOfEveryMatchingEntry)
{
    const LookupCase& c = GetParam();
    // Declared before the file object, so the folder is destroyed after it.
    TempFolder folder;
    DictionaryFile file(folder.write("slovnik.txt", c.bytes).string());
    std::string questionWord, answerWord;
    if (c.expectedFailure) {
        try {
            lookupEntry(file, c.number, questionWord, answerWord);
            // FAIL returns from the test body, so a lookup that does not throw skips the checks
            // below.
            FAIL() << "no failure";
        } catch (const InOutError& failure) {
            EXPECT_EQ(failure.code(), *c.expectedFailure);
        }
        EXPECT_FALSE(file.isOpen()) << "a failed pass releases the file";
    } else {
        lookupEntry(file, c.number, questionWord, answerWord);
        EXPECT_TRUE(file.isOpen()) << "the file stays open for closeDictionary";
        closeDictionary(file);
    }
    // Failing rows get here too, so their expected parts state what was appended before the
    // exception.
    EXPECT_EQ(questionWord, c.firstPart);
    EXPECT_EQ(answerWord, c.secondPart);
}

// A \x escape takes in as many hex digits as follow it. Here the k ends \xe8; a letter from a to f
// in its place would be read into the escape.
const std::string sample = "1 cat ma\xe8ka\n2 ice cream zmrzlina\n3 dog pes\n";

// One byte after the number is dropped and the rest splits at its last blank: "1  cat ma\xe8ka"
// leaves " cat ma\xe8ka", hence " cat" and "ma\xe8ka". In the long run the number takes 32
// characters, 31 zeros and the 1; of "abc def ghi" the "a" then goes as the dropped byte, which
// leaves "bc def" and "ghi".
INSTANTIATE_TEST_SUITE_P(
    Split, LookupEntry,
    ::testing::Values(
        LookupCase{"two_words", sample, 1, "cat", "ma\xe8ka"},
        LookupCase{"phrase_on_the_first_side", sample, 2, "ice cream", "zmrzlina"},
        LookupCase{"last_entry", sample, 3, "dog", "pes"},
        LookupCase{"two_blanks_after_number", "1  cat ma\xe8ka\n", 1, " cat", "ma\xe8ka"},
        LookupCase{"trailing_blank_empties_second_part", "1 ice cream \n", 1, "ice cream", ""},
        LookupCase{"only_blank_at_position_2", "1  x\n", 1, "", "x"},
        LookupCase{"tab_after_number_works_like_blank", "1\tcat ma\xe8ka\n", 1, "cat", "ma\xe8ka"},
        LookupCase{"tab_between_words_does_not_split", "1 ice\tcream zmrzlina\n", 1, "ice\tcream", "zmrzlina"},
        LookupCase{"cr_lf_is_not_part_of_the_text", "1 cat ma\xe8ka\r\n", 1, "cat", "ma\xe8ka"},
        LookupCase{"bare_cr_is_dropped", "1 ca\rt ma\xe8\rka\n", 1, "cat", "ma\xe8ka"},
        LookupCase{"no_line_end_at_the_end", "1 cat ma\xe8ka", 1, "cat", "ma\xe8ka"},
        LookupCase{"bytes_pass_unchanged", "1 \x8a\x9e\xff \x81\x01\x7f\n", 1, "\x8a\x9e\xff", "\x81\x01\x7f"},
        LookupCase{"long_line", "1 " + std::string(300, 'a') + " b\n", 1, std::string(300, 'a'), "b"},
        LookupCase{"rest_of_a_long_run_is_text", std::string(31, '0') + "1abc def ghi\n", 1, "bc def", "ghi"},
        LookupCase{"ctrl_z_in_text_is_a_byte", "1 a\x1a b\n", 1, "a\x1a", "b"}),
    [](const auto& info) { return std::string(info.param.name); });

// An entry with nothing to split at gives its text after the first byte as the
// first part and nothing as the second; no byte outside the text is read.
INSTANTIATE_TEST_SUITE_P(
    NoSplit, LookupEntry,
    ::testing::Values(LookupCase{"one_word", "1 word\n2 a b\n", 1, "word", ""},
                      LookupCase{"number_only", "1\n2 a b\n", 1, "", ""},
                      LookupCase{"number_only_at_end", "2 a b\n1", 1, "", ""},
                      LookupCase{"words_split_by_tab", "1 cat\tma\xe8ka\n", 1, "cat\tma\xe8ka", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Parts of entries with the same number join with nothing between them: "ice cream" and "cat" give
// "ice creamcat". In the Ctrl-Z row the literal is cut in two because the 1 would otherwise be
// read as a third digit of \x1a. In the last row bufferSize - 3 line ends put "1 c" in the last
// three bytes of the first bufferSize bytes and "at" after them.
INSTANTIATE_TEST_SUITE_P(
    Matching, LookupEntry,
    ::testing::Values(
        LookupCase{"repeated_numbers_join", "1 ice cream zmrzlina\n2 dog pes\n1 cat ma\xe8ka\n", 1, "ice creamcat",
                   "zmrzlinama\xe8ka"},
        LookupCase{"number_nobody_carries", sample, 7, "", ""},
        LookupCase{"hex_number_matches_its_value", "$1f a b\n", 31, "a", "b"},
        LookupCase{"negative_number", "-5 a b\n", -5, "a", "b"},
        LookupCase{"nothing_after_ctrl_z", "1 a b\n\x1a" "1 c d\n", 1, "a", "b"},
        LookupCase{"blank_tail_is_no_entry_zero", "1 a b\n \n", 0, "", ""},
        LookupCase{"buffer_boundary",
                   std::string(DictionaryFile::bufferSize - 3, '\n') + "1 cat ma\xe8ka\n", 1, "cat", "ma\xe8ka"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every entry is read, so an invalid number anywhere fails the lookup; what the
// entries before it appended stays.
INSTANTIATE_TEST_SUITE_P(
    Failures, LookupEntry,
    ::testing::Values(LookupCase{"invalid_after_the_entry_sought", "1 cat ma\xe8ka\n2 dog pes\nthree tri x\n", 1,
                                 "cat", "ma\xe8ka", 106},
                      LookupCase{"invalid_before_the_entry_sought", "x a b\n1 cat ma\xe8ka\n", 1, "", "", 106},
                      LookupCase{"invalid_entry_appends_nothing", "1 a b\n1z c d\n", 1, "a", "b", 106}),
    [](const auto& info) { return std::string(info.param.name); });

// Catches a lookup that clears or overwrites its strings first, which rows starting from empty
// strings would let through.
TEST(LookupEntryAppends, ToWhatTheWordsHeld)
{
    TempFolder folder;
    DictionaryFile file(folder.write("slovnik.txt", "1 cat ma\xe8ka\n").string());
    std::string questionWord = "big ", answerWord = "ve\xbek\xe1 ";
    lookupEntry(file, 1, questionWord, answerWord);
    closeDictionary(file);
    EXPECT_EQ(questionWord, "big cat");
    EXPECT_EQ(answerWord, "ve\xbek\xe1 ma\xe8ka");
}

}  // namespace
}  // namespace kvizor
