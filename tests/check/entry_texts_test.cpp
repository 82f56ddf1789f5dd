// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What kvizor-check says about the text after an entry's number: its parts, their
// blanks and the characters an answer cannot type.
#include "tests/check/check_case.h"

#include <string>

namespace kvizor::check {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Texts, CheckDictionary,
    ::testing::Values(
        CheckCase{"number_alone",
                  "1\n2 c d\n",
                  {"slovnik.txt:1:2: warning: no words after the number: the question and the answer are empty",
                   count2},
                  1},
        // Blanks are no words, the blank itself (byte 32) among them.
        CheckCase{"blanks_alone_after_the_number",
                  "1   \n2 c d\n",
                  {"slovnik.txt:1:2: warning: no words after the number: the question and the answer are empty",
                   count2},
                  1},
        CheckCase{"one_word",
                  "1 cat\n2 c d\n",
                  {"slovnik.txt:1:3: warning: no blank splits \"cat\" into two parts: the second part is empty",
                   count2},
                  1},
        CheckCase{"tab_between_the_words",
                  "1 cat\tma\xe8ka\n2 c d\n",
                  {"slovnik.txt:1:3: warning: no blank splits \"cat\\tmačka\" into two parts (a tab does not "
                   "split): the second part is empty",
                   count2},
                  1},
        CheckCase{"blank_at_the_end_of_the_line",
                  "1 ice cream \r\n2 c d\r\n",
                  {"slovnik.txt:1:12: warning: the line ends with a blank: the second part is empty, the first "
                   "is \"ice cream\"",
                   count2},
                  1},
        CheckCase{"two_blanks_after_the_number",
                  "1  cat ma\xe8ka\n2  ma\xe8ka\n",
                  {"slovnik.txt:1:3: warning: the first part \" cat\" begins with a blank, which an answer must "
                   "repeat",
                   "slovnik.txt:2:3: warning: the first part is empty: the second is \"mačka\"", count2},
                  1},
        // Findings on one line stand in the order of their columns, whichever was found
        // first.
        CheckCase{"blanks_around_the_first_part",
                  "1  a \n2 c d\n",
                  {"slovnik.txt:1:3: warning: the first part \" a\" begins with a blank, which an answer must repeat",
                   "slovnik.txt:1:5: warning: the line ends with a blank: the second part is empty, the first is \" a\"",
                   count2},
                  1},
        CheckCase{"gap_and_no_blank_on_one_line",
                  "1 a b\n3 tree\n",
                  {"slovnik.txt:2:1: warning: no entry is numbered 2: drawing one asks an empty question",
                   "slovnik.txt:2:3: warning: no blank splits \"tree\" into two parts: the second part is empty",
                   "slovnik.txt:2:1: note: count 3: the program draws numbers 1 to 3"},
                  1},
        CheckCase{"two_blanks_between_the_words",
                  "1 cat  ma\xe8ka\n2 c d\n",
                  {"slovnik.txt:1:6: warning: the first part \"cat \" ends with a blank, which an answer must "
                   "repeat",
                   count2},
                  1},
        CheckCase{"control_character_in_a_word",
                  "1 cat ma\x01ka\n2 c d\n",
                  {"slovnik.txt:1:9: warning: a control character in \"ma\\x01ka\": it cannot be typed as an "
                   "answer",
                   count2},
                  1},
        CheckCase{"utf8_text_counted_once_at_its_first_letter",
                  "1 cat ma\xc4\x8dka\n2 dog pes\n3 ship lo\xc4\x8f\n",
                  {"slovnik.txt:1:9: warning: text looks like UTF-8, not code page 1250 (2 lines): the quiz "
                   "shows and expects wrong letters; make a code page 1250 dictionary of it: kvizor-import -o "
                   "slovnik.new.txt slovnik.txt",
                   count3},
                  1},
        CheckCase{"utf8_dash_and_letters_counted_from_the_first_line_that_has_them",
                  "1 a b\n2 dining\xe2\x80\x90room jed\xc3\xa1le\xc5\x88\n3 ship lo\xc4\x8f\n",
                  {"slovnik.txt:2:9: warning: text looks like UTF-8, not code page 1250 (2 lines): the quiz "
                   "shows and expects wrong letters; make a code page 1250 dictionary of it: kvizor-import -o "
                   "slovnik.new.txt slovnik.txt",
                   count3},
                  1},
        CheckCase{"utf8_text_after_a_byte_order_mark",
                  "\xef\xbb\xbf" "1 cat ma\xc4\x8dka\n2 dog pes\n",
                  {"slovnik.txt:1:1: error: UTF-8 byte-order mark before the first number: every pass of the "
                   "program fails with \"Invalid numeric input\"",
                   "slovnik.txt:1:12: warning: text looks like UTF-8, not code page 1250 (1 line): the quiz "
                   "shows and expects wrong letters; make a code page 1250 dictionary of it: kvizor-import -o "
                   "slovnik.new.txt slovnik.txt"},
                  2},
        // A word of a UTF-8 line is quoted as it was written, not as the code page 1250
        // letters its bytes would be.
        CheckCase{"utf8_word_quoted_as_utf8",
                  "1 ma\xc4\x8dka\n2 c d\n",
                  {"slovnik.txt:1:3: warning: no blank splits \"mačka\" into two parts: the second part is empty",
                   "slovnik.txt:1:5: warning: text looks like UTF-8, not code page 1250 (1 line): the quiz "
                   "shows and expects wrong letters; make a code page 1250 dictionary of it: kvizor-import -o "
                   "slovnik.new.txt slovnik.txt",
                   count2},
                  1}),
    caseName);

}  // namespace
}  // namespace kvizor::check
