// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/check/check_case.h"
#include "tests/support/folder_failure.h"
#include "tests/support/swapped_pairs.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kvizor::check {
namespace {

using kvizor::testing::CurrentFolder;
using kvizor::testing::TempFolder;

// What kvizor-check prints and returns for "slovnik.txt" in the current folder.
struct Outcome {
    // One formatted line for each diagnostic, in the order checkDictionary returned them, so
    // comparing the whole vector also tests the order and that nothing extra is reported.
    std::vector<std::string> lines;
    // In the cases here 0 when there are only notes, 1 when the gravest finding is a warning, 2
    // when there is an error.
    int status = 0;
};

// Checks slovnik.txt in the given folder. Lines and status are both derived from the same
// diagnostics of a single checkDictionary call, so they describe one run. The file need not exist:
// the tests at the end pass an empty folder, or one with a directory of that name, and rely on the
// failure coming back as a diagnostic, since an exception would not be caught here.
Outcome checkInFolder(const TempFolder& folder)
{
    // The check is given a bare relative name, so this folder has to be the current one while it
    // runs; the named object lives until the function returns.
    CurrentFolder current(folder.path());
    const std::vector<Diagnostic> diagnostics = checkDictionary("slovnik.txt");
    Outcome outcome;
    // The place is part of the text: line and column where the finding has one, as in
    // "slovnik.txt:2:1:", and the file name alone for a finding about the whole file, such as an
    // empty one.
    for (const Diagnostic& diagnostic : diagnostics) outcome.lines.push_back(formatDiagnostic("slovnik.txt", diagnostic));
    outcome.status = exitStatus(diagnostics);
    return outcome;
}

// Runs one row of the tables below: its bytes become slovnik.txt in a new folder, and the full
// list of lines and the status must match. For "1 a b\n3 c d\n" that is the warning about the
// missing 2, then the note of count 3, and status 1. In these tables the count note closes the
// list whenever the status is 0 or 1 and is absent whenever it is 2, so a new row with an error
// should not list it without cause.
TEST_P(CheckDictionary, ReportsEachFindingOnItsLineAndTheCountLast)
{
    const CheckCase& c = GetParam();
    TempFolder folder;
    folder.write("slovnik.txt", c.bytes);
    const Outcome outcome = checkInFolder(folder);
    // EXPECT rather than ASSERT, so that a row with wrong lines still has its status compared.
    EXPECT_EQ(outcome.lines, c.expectedLines);
    EXPECT_EQ(outcome.status, c.expectedStatus);
}

// Files the program reads as meant: nothing but the count.
INSTANTIATE_TEST_SUITE_P(
    Clean, CheckDictionary,
    ::testing::Values(
        CheckCase{"code_page_1250_letters", "1 cat ma\xe8ka\n2 dog pes\n", {count2}},
        CheckCase{"cr_lf_and_no_line_end_at_the_end", "1 cat ma\xe8ka\r\n2 dog pes", {count2}},
        CheckCase{"phrase_before_the_last_blank", "1 ice cream zmrzlina\n2 dog pes\n", {count2}},
        CheckCase{"every_number_syntax", "+1 a b\n0x2 c d\n$3 e f\n", {count3}},
        CheckCase{"tab_after_the_number", "1\tcat ma\xe8ka\n2\tdog pes\n", {count2}},
        // Columns count bytes, a tab as one.
        CheckCase{"indents_and_empty_lines",
                  "\n  1 a b\n\n\t2 c d\n  \n",
                  {"slovnik.txt:4:2: note: count 2: the program draws numbers 1 to 2"}},
        CheckCase{"ctrl_z_after_the_last_line", "1 a b\n2 c d\n\x1a", {count2}},
        // Code page 1250 letters next to each other that UTF-8 could not have written.
        CheckCase{"slovak_words_that_are_no_utf8", "1 horse k\xf4\xf2\n2 nice pekn\xfd\n", {count2}}),
    caseName);

// Code page 1250 letters whose bytes happen to form a UTF-8 sequence; the file's other
// letters show it is no UTF-8.
INSTANTIATE_TEST_SUITE_P(
    CodePage1250ThatPairsAsUtf8, CheckDictionary,
    ::testing::Values(
        // "ÚŽ" is DA 8E, a two-byte sequence; the "Ý" at the end of the word is not.
        CheckCase{"capitals_uzasny", "1 GREAT \xda\x8e" "ASN\xdd\n2 dog pes\n", {count2}},
        // "čšť" is E8 9A 9D, a three-byte sequence.
        CheckCase{"cst_before_other_slovak_words", "1 x \xe8\x9a\x9d\n2 cat ma\xe8ka\n3 nice pekn\xfd\n", {count3}},
        CheckCase{"cst_after_other_slovak_words", "1 cat ma\xe8ka\n2 nice pekn\xfd\n3 x \xe8\x9a\x9d\n", {count3}},
        CheckCase{"uz_whole_word_then_mat", "1 a \xda\x8e\n2 cat ma\xe8ka\n", {count2}},
        // A byte of an invalid number counts too.
        CheckCase{"invalid_number_gives_it_away",
                  "1 x \xe8\x9a\x9d\n\xe8 a b\n",
                  {"slovnik.txt:2:1: error: invalid number \"č\": every pass of the program fails with \"Invalid "
                   "numeric input\""},
                  2},
        // Without UTF-8 text behind it, the mark alone is to go.
        CheckCase{"byte_order_mark_before_code_page_1250_that_pairs",
                  "\xef\xbb\xbf" "1 x \xe8\x9a\x9d\n2 cat ma\xe8ka\n",
                  {"slovnik.txt:1:1: error: UTF-8 byte-order mark before the first number: every pass of the "
                   "program fails with \"Invalid numeric input\"; remove it: tail -c +4 slovnik.txt > "
                   "slovnik.txt.new"},
                  2}),
    caseName);

// Many warnings, two at each of several places: they keep the order they were found
// in at each place.
CheckCase swappedPairsAfterGaps()
{
    testing::NumberedFile file = testing::swappedPairsAfterGaps("slovnik.txt");
    file.warnings.push_back("slovnik.txt:22:1: note: count 40: the program draws numbers 1 to 40");
    return CheckCase{"swapped_pairs_after_gaps", file.bytes, file.warnings, 1};
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, CheckDictionary,
    ::testing::Values(
        CheckCase{"invalid_number_gives_no_count",
                  "1 a b\n2x c d\n3 e f\n",
                  {"slovnik.txt:2:1: error: invalid number \"2x\": every pass of the program fails with \"Invalid "
                   "numeric input\""},
                  2},
        CheckCase{"invalid_number_keeps_the_order_checks",
                  "2 a b\n1 c d\n  1.5 e f\n",
                  {"slovnik.txt:2:1: warning: number 1 comes after 2 on line 1: out of order",
                   "slovnik.txt:3:3: error: invalid number \"1.5\": every pass of the program fails with \"Invalid "
                   "numeric input\""},
                  2},
        CheckCase{"byte_order_mark",
                  "\xef\xbb\xbf" "1 cat ma\xe8ka\n2 dog pes\n",
                  {"slovnik.txt:1:1: error: UTF-8 byte-order mark before the first number: every pass of the "
                   "program fails with \"Invalid numeric input\"; remove it: tail -c +4 slovnik.txt > "
                   "slovnik.txt.new"},
                  2},
        // The shortest numbers with a sign or a hex mark are numbers after the mark too,
        // not a list's first word.
        CheckCase{"byte_order_mark_before_a_signed_number",
                  "\xef\xbb\xbf" "+1 cat ma\xe8ka\n2 dog pes\n",
                  {"slovnik.txt:1:1: error: UTF-8 byte-order mark before the first number: every pass of the "
                   "program fails with \"Invalid numeric input\"; remove it: tail -c +4 slovnik.txt > "
                   "slovnik.txt.new"},
                  2},
        CheckCase{"byte_order_mark_before_a_hex_number",
                  "\xef\xbb\xbf" "$1 cat ma\xe8ka\n2 dog pes\n",
                  {"slovnik.txt:1:1: error: UTF-8 byte-order mark before the first number: every pass of the "
                   "program fails with \"Invalid numeric input\"; remove it: tail -c +4 slovnik.txt > "
                   "slovnik.txt.new"},
                  2},
        CheckCase{"byte_order_mark_before_a_minus_number",
                  "\xef\xbb\xbf" "-1 cat ma\xe8ka\n2 dog pes\n",
                  {"slovnik.txt:1:1: error: UTF-8 byte-order mark before the first number: every pass of the "
                   "program fails with \"Invalid numeric input\"; remove it: tail -c +4 slovnik.txt > "
                   "slovnik.txt.new"},
                  2},
        CheckCase{"byte_order_mark_before_a_small_x_hex_number",
                  "\xef\xbb\xbf" "x1 cat ma\xe8ka\n2 dog pes\n",
                  {"slovnik.txt:1:1: error: UTF-8 byte-order mark before the first number: every pass of the "
                   "program fails with \"Invalid numeric input\"; remove it: tail -c +4 slovnik.txt > "
                   "slovnik.txt.new"},
                  2},
        CheckCase{"byte_order_mark_before_a_capital_x_hex_number",
                  "\xef\xbb\xbf" "X1 cat ma\xe8ka\n2 dog pes\n",
                  {"slovnik.txt:1:1: error: UTF-8 byte-order mark before the first number: every pass of the "
                   "program fails with \"Invalid numeric input\"; remove it: tail -c +4 slovnik.txt > "
                   "slovnik.txt.new"},
                  2},
        CheckCase{"one_missing_number",
                  "1 a b\n3 c d\n",
                  {"slovnik.txt:2:1: warning: no entry is numbered 2: drawing one asks an empty question",
                   "slovnik.txt:2:1: note: count 3: the program draws numbers 1 to 3"},
                  1},
        CheckCase{"missing_range_at_the_start",
                  "4 a b\n5 c d\n",
                  {"slovnik.txt:1:1: warning: no entries are numbered 1 to 3: drawing one asks an empty question",
                   "slovnik.txt:2:1: note: count 5: the program draws numbers 1 to 5"},
                  1},
        CheckCase{"repeated_number_joins_the_words",
                  "1 cat ma\xe8ka\n2 dog pes\n1 tom kocur\n1 puss mica\n3 e f\n",
                  {"slovnik.txt:3:1: warning: number 1 is on lines 1, 3 and 4: the quiz joins them into "
                   "\"cattompuss\" and \"mačkakocurmica\"",
                   "slovnik.txt:5:1: note: count 3: the program draws numbers 1 to 3"},
                  1},
        // A number on many lines: the message names the first ten and cuts the joined
        // words short, so that it stays one readable line.
        CheckCase{"repeated_on_many_lines",
                  "1 a b\n1 a b\n1 a b\n1 a b\n1 a b\n1 a b\n1 a b\n1 a b\n1 a b\n1 a b\n1 a b\n1 a b\n",
                  {"slovnik.txt:2:1: warning: number 1 is on lines 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 2 more: the "
                   "quiz joins them into \"aaaaaaaaaaaa\" and \"bbbbbbbbbbbb\"",
                   "slovnik.txt:12:1: note: count 1: the program draws numbers 1 to 1"},
                  1},
        CheckCase{"repeated_long_words_cut_short",
                  "1 " + std::string(150, 'a') + " b\n2 c d\n1 " + std::string(150, 'e') + " f\n3 g h\n",
                  {"slovnik.txt:3:1: warning: number 1 is on lines 1 and 3: the quiz joins them into \"" +
                       std::string(150, 'a') + std::string(50, 'e') + "\"... and \"bf\"",
                   "slovnik.txt:4:1: note: count 3: the program draws numbers 1 to 3"},
                  1},
        // Joined to exactly the length shown: nothing is cut.
        CheckCase{"repeated_words_as_long_as_is_shown",
                  "1 " + std::string(100, 'a') + " x\n1 " + std::string(100, 'b') + " y\n",
                  {"slovnik.txt:2:1: warning: number 1 is on lines 1 and 2: the quiz joins them into \"" +
                       std::string(100, 'a') + std::string(100, 'b') + "\" and \"xy\"",
                   "slovnik.txt:2:1: note: count 1: the program draws numbers 1 to 1"},
                  1},
        // The first of the repeated entries also ends a gap: its words are joined all
        // the same.
        swappedPairsAfterGaps(),
        CheckCase{"repeated_after_a_gap",
                  "1 a b\n3 c d\n3 e f\n",
                  {"slovnik.txt:2:1: warning: no entry is numbered 2: drawing one asks an empty question",
                   "slovnik.txt:3:1: warning: number 3 is on lines 2 and 3: the quiz joins them into \"ce\" and \"df\"",
                   count3},
                  1},
        CheckCase{"out_of_order",
                  "1 a b\n3 c d\n2 e f\n4 g h\n",
                  {"slovnik.txt:3:1: warning: number 2 comes after 3 on line 2: out of order",
                   "slovnik.txt:4:1: note: count 4: the program draws numbers 1 to 4"},
                  1},
        // One stray number is one line: the entries after it are not out of order.
        CheckCase{"number_above_the_count",
                  "1 a b\n20 c d\n2 e f\n",
                  {"slovnik.txt:2:1: warning: number 20 is never drawn: the program draws 1 to 2, the number "
                   "on the last entry",
                   "slovnik.txt:3:1: note: count 2: the program draws numbers 1 to 2"},
                  1},
        CheckCase{"zero_and_negative_numbers",
                  "0 a b\n-3 c d\n1 e f\n",
                  {"slovnik.txt:1:1: warning: number 0 is never drawn: the program draws 1 to 1, the number on "
                   "the last entry",
                   "slovnik.txt:2:1: warning: number -3 is never drawn: the program draws 1 to 1, the number on "
                   "the last entry",
                   "slovnik.txt:3:1: note: count 1: the program draws numbers 1 to 1"},
                  1},
        CheckCase{"last_number_zero",
                  "1 a b\n2 c d\n0 e f\n",
                  {"slovnik.txt:3:1: error: the last entry is numbered 0: every question asks number 1"},
                  2},
        // With 0 last every question asks number 1, so its repeats count.
        CheckCase{"last_number_zero_after_a_repeated_one",
                  "1 a b\n1 c d\n0 e f\n",
                  {"slovnik.txt:2:1: warning: number 1 is on lines 1 and 2: the quiz joins them into \"ac\" and \"bd\"",
                   "slovnik.txt:3:1: error: the last entry is numbered 0: every question asks number 1"},
                  2},
        CheckCase{"last_number_negative",
                  "1 a b\n-1 c d\n",
                  {"slovnik.txt:2:1: warning: number -1 comes after 1 on line 1: out of order",
                   "slovnik.txt:2:1: error: the last entry is numbered -1: the draw wraps around to some 4 "
                   "billion numbers and almost every question is empty"},
                  2},
        CheckCase{"empty_file", "", {"slovnik.txt: error: no entries: every question is empty"}, 2},
        CheckCase{"blank_lines_only", "\n \t\n", {"slovnik.txt: error: no entries: every question is empty"}, 2}),
    caseName);

// Nothing is written to the folder, so there is no slovnik.txt to open. The failure has no line or
// column, so the message follows the file name directly, and the comparison of the whole list
// shows that no count or finding about entries is added to it.
TEST(CheckDictionaryFile, MissingFileIsAnErrorNamingIt)
{
    TempFolder folder;
    const Outcome outcome = checkInFolder(folder);
    // The list has no comma outside the quotes, so the macro takes it as one argument. A second
    // expected line would need parentheses around the whole vector, because braces do not shield
    // commas from the preprocessor.
    EXPECT_EQ(outcome.lines, std::vector<std::string>{"slovnik.txt: error: File not found"});
    EXPECT_EQ(outcome.status, 2);
}

TEST(CheckDictionaryFile, FolderInPlaceOfTheFileFailsAtItsFirstRead)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "slovnik.txt");
    const Outcome outcome = checkInFolder(folder);
    const std::string failure = kvizor::testing::folderInPlaceOfTheFile().message;
    EXPECT_EQ(outcome.lines, std::vector<std::string>{"slovnik.txt: error: " + failure});
    EXPECT_EQ(outcome.status, 2);
}

// The invalid number 2x gives the check a finding, so it opens the file several times: for the
// survey of its bytes and for two readings. A descriptor left open by one of them would raise the
// count. Comparing two counts, rather than expecting a fixed number, keeps the test independent of
// what the test program itself has open.
TEST(CheckDictionaryFile, LeavesNoDescriptorOpen)
{
    TempFolder folder;
    folder.write("slovnik.txt", "1 a b\n2x c d\n");
    // Taken after the folder and the file are made, so descriptors that these steps might hold are
    // in both counts and only the check is measured.
    const std::size_t before = kvizor::testing::openDescriptorCount();
    // The outcome is dropped on purpose: only what the call leaves behind matters, and its local
    // objects are destroyed before the second count.
    checkInFolder(folder);
    EXPECT_EQ(kvizor::testing::openDescriptorCount(), before);
}

}  // namespace
}  // namespace kvizor::check
