// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists in the 8-bit encodings Czech and Slovak texts were saved in, told apart by
// their bytes; letters written as a base and a mark; letters another program already
// lost.

#include "tests/import/list_case.h"

namespace kvizor::testing {
namespace {

const std::string words = "kôň;horse\nďakujem;thanks\nšťastný;happy\nľad;ice\nžena;woman\nčervený;red\nmačka;cat\n";
const std::string dictionary =
    "1 horse kôň\n2 thanks ďakujem\n3 happy šťastný\n4 ice ľad\n5 woman žena\n6 red červený\n7 cat mačka\n";
const std::string seven = "standard output: 7 entries written";

std::string note(const std::string& encoding)
{
    return "w.txt: note: read as " + encoding +
           ", pairs split by \";\"; only the first column has Slovak letters (\"kôň\" at 1:1), so it is read as the "
           "Slovak one (--no-swap reads it as English)";
}

INSTANTIATE_TEST_SUITE_P(
    EightBit, ListFormats,
    ::testing::Values(
        ListCase{"DosLatin2", "w.txt", inEncoding(words, "IBM852"), {}, dictionary, {note("IBM 852 (DOS Latin 2)"), seven}},
        ListCase{"MacCentralEuropean", "w.txt", inEncoding(words, "MAC-CENTRALEUROPE"), {}, dictionary,
                 {note("Mac Central European"), seven}},
        ListCase{"Iso88592", "w.txt", inEncoding(words, "ISO-8859-2"), {}, dictionary, {note("ISO-8859-2"), seven}},
        ListCase{"CodePage1250", "w.txt", inEncoding(words, "CP1250"), {}, dictionary, {note("code page 1250"), seven}},
        // Named by the person, in libenca's name for it.
        ListCase{"DosLatin2Named", "w.txt", inEncoding("dog;kôň\n", "IBM852"), {"--encoding", "ibm852"},
                 "1 dog kôň\n",
                 {"w.txt: note: read as IBM 852 (DOS Latin 2), pairs split by \";\"", "standard output: 1 entry written"}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Letters, ListFormats,
    ::testing::Values(
        // "c" and a combining caron are the "č" of code page 1250, and they tell the
        // Slovak column as the letter does.
        ListCase{"DecomposedLetters", "w.txt", "mac\u030Cka;cat\npes;dog\n", {}, "1 cat mačka\n2 dog pes\n",
                 {"w.txt: note: read as UTF-8, pairs split by \";\"; only the first column has Slovak letters "
                  "(\"mac\u030Cka\" at 1:1), so it is read as the Slovak one (--no-swap reads it as English)",
                  "standard output: 2 entries written"}},
        // Letters already replaced by "?": reported, never quizzed as written.
        ListCase{"LettersLostAsQuestionMarks", "w.txt", "cat;ma?ka\ndog;pes\nred;?erveny\nwhy?;preco\n", {},
                 "1 dog pes\n2 why? preco\n",
                 {"w.txt:1:7: warning: pair left out: \"ma?ka\": a \"?\" stands for a letter that the program which "
                  "saved the list could not write; save it again as UTF-8 or fix the word",
                  "w.txt:3:5: warning: pair left out: \"?erveny\": a \"?\" stands for a letter that the program "
                  "which saved the list could not write; save it again as UTF-8 or fix the word",
                  "w.txt: note: read as UTF-8, pairs split by \";\"",
                  "standard output: 2 entries written; 2 pairs left out (a letter lost as \"?\": 2)"},
                 1},
        // Where the list has its letters, a "?" in a word is the word's own.
        ListCase{"QuestionMarkAmongLetters", "w.txt", "what?s up;čo je\nmačka;ma?ka\n", {"--no-swap"},
                 "1 mačka ma?ka\n",
                 {"w.txt:1:11: warning: pair left out: the Slovak side \"čo je\" holds a blank: only the English "
                  "side can be a phrase, as the quiz splits a line at its last blank; move the note or the particle "
                  "to the English side, as in \"to learn (sa)\" and \"učiť\"",
                  "w.txt: note: read as UTF-8, pairs split by \";\"",
                  "standard output: 1 entry written; 1 pair left out (a Slovak side with a blank: 1)"},
                 1}),
    caseName);

}  // namespace
}  // namespace kvizor::testing
