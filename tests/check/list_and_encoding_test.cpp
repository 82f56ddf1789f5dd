// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/check/check_case.h"

#include <string>

namespace kvizor::check {
namespace {

std::string listFinding(const std::string& lines, const std::string& shape)
{
    return "slovnik.txt:1:1: error: " + lines + ": this is " + shape +
           ", not a numbered dictionary, and every pass of the program fails with \"Invalid numeric input\"; make "
           "a dictionary of it: kvizor-import -o slovnik.new.txt slovnik.txt";
}

// Word lists with no numbers: one error that names the list's shape and the command
// that makes a dictionary of it, however many lines the list has.
INSTANTIATE_TEST_SUITE_P(
    Lists, CheckDictionary,
    ::testing::Values(
        CheckCase{"semicolons",
                  "cat;ma\xc4\x8dka\ndog;pes\nice cream;zmrzlina\n",
                  {listFinding("no number on 3 lines, the first here", "a list separated by \";\"")},
                  2},
        CheckCase{"csv_with_a_header_row",
                  "english,slovak\r\ncat,ma\xc4\x8dka\r\n\"ice cream\",zmrzlina\r\n",
                  {listFinding("no number on 3 lines, the first here", "a comma-separated (CSV) list")},
                  2},
        // The mark and the UTF-8 letters are the import's to mend: no findings of their own.
        CheckCase{"tabs_after_a_byte_order_mark",
                  "\xef\xbb\xbf" "cat\tma\xc4\x8dka\ndog\tpes\n",
                  {listFinding("no number on 2 lines, the first here", "a tab-separated list")},
                  2},
        CheckCase{"dashes", "cat - ma\xe8ka\ndog - pes\n",
                  {listFinding("no number on 2 lines, the first here", "a list of \"word - word\" pairs")}, 2},
        CheckCase{"equals_signs", "cat = ma\xe8ka\n",
                  {listFinding("no number on this line", "a list of \"word = word\" pairs")}, 2},
        // A sign stuck to a word is part of it, not a separator between two.
        CheckCase{"equals_sign_stuck_to_a_word", "x =y\n",
                  {listFinding("no number on this line", "a list of words")}, 2},
        CheckCase{"dash_stuck_to_a_word", "well -known\n",
                  {listFinding("no number on this line", "a list of words")}, 2},
        CheckCase{"words_alone", "cat\ndog\n", {listFinding("no number on 2 lines, the first here", "a list of words")},
                  2},
        // A sign before a letter begins no number.
        CheckCase{"words_after_signs",
                  "+plus,plus\n-minus,m\xc3\xadnus\n",
                  {listFinding("no number on 2 lines, the first here", "a comma-separated (CSV) list")},
                  2},
        // A line whose number has a typo is still its own finding.
        CheckCase{"list_with_a_mistyped_number",
                  "cat;pes\n2x;a\n",
                  {listFinding("no number on this line", "a list separated by \";\""),
                   "slovnik.txt:2:1: error: invalid number \"2x;a\": every pass of the program fails with \"Invalid "
                   "numeric input\""},
                  2},
        // A dictionary with one line that lost its number is no list.
        CheckCase{"numbered_dictionary_with_a_stray_word",
                  "1 a b\ncat ma\xe8ka\n",
                  {"slovnik.txt:2:1: error: invalid number \"cat\": every pass of the program fails with \"Invalid "
                   "numeric input\""},
                  2}),
    caseName);

// How the file is written as a whole: line ends and encodings that the program
// cannot read, each with the command that makes a dictionary of the file.
INSTANTIATE_TEST_SUITE_P(
    WholeFile, CheckDictionary,
    ::testing::Values(
        CheckCase{"carriage_returns_alone_end_the_lines",
                  "1 cat ma\xe8ka\r2 dog pes\r3 a b\r",
                  {"slovnik.txt:1:12: error: lines end with a carriage return alone (2 of them, the first here): the "
                   "program ends no line there and reads the lines as one; make a dictionary of it: kvizor-import -o "
                   "slovnik.new.txt slovnik.txt",
                   "slovnik.txt:1:1: note: count 1: the program draws numbers 1 to 1"},
                  2},
        // The rule weighs the carriage returns alone against the line feeds: as many
        // of them make the file one of old Mac lines, one fewer does not.
        CheckCase{"as_many_carriage_returns_alone_as_line_feeds",
                  "1 a b\n2 c d\r3 e\r f\r\n",
                  {"slovnik.txt:2:6: error: lines end with a carriage return alone (2 of them, the first here): the "
                   "program ends no line there and reads the lines as one; make a dictionary of it: kvizor-import -o "
                   "slovnik.new.txt slovnik.txt",
                   "slovnik.txt:2:1: note: count 2: the program draws numbers 1 to 2"},
                  2},
        CheckCase{"one_carriage_return_alone_fewer_than_line_feeds",
                  "1 a b\r2 c d\n3 e f\n",
                  {"slovnik.txt:2:1: warning: no entry is numbered 2: drawing one asks an empty question",
                   "slovnik.txt:2:1: note: count 3: the program draws numbers 1 to 3"},
                  1},
        // A stray carriage return inside a line of a file of line feeds is dropped.
        CheckCase{"one_carriage_return_inside_a_line", "1 a b\r\n2 c\rd e\r\n", {count2}},
        CheckCase{"utf16_little_endian",
                  std::string("\xff\xfe" "1\0 \0a\0 \0b\0\n\0", 14),
                  {"slovnik.txt:1:1: error: UTF-16LE text (it begins with that byte-order mark), not code page 1250: "
                   "every pass of the program fails with \"Invalid numeric input\"; make a dictionary of it: "
                   "kvizor-import -o slovnik.new.txt slovnik.txt"},
                  2},
        CheckCase{"utf16_byte_order_mark_alone",
                  "\xff\xfe",
                  {"slovnik.txt:1:1: error: UTF-16LE text (it begins with that byte-order mark), not code page 1250: "
                   "every pass of the program fails with \"Invalid numeric input\"; make a dictionary of it: "
                   "kvizor-import -o slovnik.new.txt slovnik.txt"},
                  2},
        CheckCase{"utf16_big_endian",
                  std::string("\xfe\xff\0" "1\0 \0a\0 \0b\0\n", 14),
                  {"slovnik.txt:1:1: error: UTF-16BE text (it begins with that byte-order mark), not code page 1250: "
                   "every pass of the program fails with \"Invalid numeric input\"; make a dictionary of it: "
                   "kvizor-import -o slovnik.new.txt slovnik.txt"},
                  2}),
    caseName);

}  // namespace
}  // namespace kvizor::check
