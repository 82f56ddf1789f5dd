// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every kind of list, in every encoding, read into the same dictionary.

#include "tests/import/list_case.h"

#include <gtest/gtest.h>

namespace kvizor::testing {

TEST_P(ListFormats, ReadAsTheSameDictionary)
{
    const ListCase& c = GetParam();
    TempFolder folder;
    folder.write(c.fileName, c.bytes);
    // The options go before the file name, so the swap case runs as "--swap w.csv".
    std::vector<std::string> arguments = c.options;
    arguments.push_back(c.fileName);
    const ToolRun run = runImportIn(folder, arguments);
    // The program writes code page 1250, where "č" is the single byte E8, while this source holds
    // it as two bytes of UTF-8. Without the conversion no dictionary with such a letter could
    // match.
    EXPECT_EQ(run.out, cp1250(c.expectedDictionary));
    EXPECT_EQ(run.err, c.expectedErr);
    EXPECT_EQ(run.status, c.expectedStatus);
}

namespace {

// What the cases with only these two pairs come to, whatever their encoding, separator or column
// order. It ends in a line end even where the list does not.
const std::string catDog = "1 cat mačka\n2 dog pes\n";
const std::string two = "standard output: 2 entries written";
const std::string one = "standard output: 1 entry written";

INSTANTIATE_TEST_SUITE_P(
    Pairs, ListFormats,
    ::testing::Values(
        ListCase{"TabsInUtf8", "w.txt", "cat\tmačka\ndog\tpes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by tabs", two}},
        ListCase{"SemicolonsInUtf8WithMarkAndCrLf", "w.csv", "\xEF\xBB\xBF" "cat;mačka\r\ndog;pes\r\n", {}, catDog,
                 {"w.csv: note: read as UTF-8 with a byte-order mark, pairs split by \";\"", two}},
        ListCase{"CommasInCodePage1250", "w.csv", cp1250("cat,mačka\ndog,pes"), {}, catDog,
                 {"w.csv: note: read as code page 1250, pairs split by \",\"", two}},
        ListCase{"SpreadsheetUnicodeText", "w.txt", utf16LittleEndian("english\tslovak\r\ncat\tmačka\r\ndog\tpes\r\n"),
                 {}, catDog, {"w.txt: note: read as UTF-16LE, pairs split by tabs; the file names its columns", two}},
        ListCase{"Utf16BigEndian", "w.txt", utf16BigEndian("cat;mačka\ndog;pes\n"), {}, catDog,
                 {"w.txt: note: read as UTF-16BE, pairs split by \";\"", two}},
        ListCase{"QuotedCsvFields", "w.csv", "\"ice cream, vanilla\",zmrzlina\n\"say \"\"hi\"\"\",ahoj\n", {},
                 "1 ice cream, vanilla zmrzlina\n2 say \"hi\" ahoj\n",
                 {"w.csv: note: read as UTF-8, pairs split by \",\"", two}},
        ListCase{"LineBreakInsideQuotes", "w.csv", "\"ice\ncream\",zmrzlina\ncat,mačka\n", {},
                 "1 ice cream zmrzlina\n2 cat mačka\n",
                 {"w.csv:1:5: warning: a line break made one blank", "w.csv: note: read as UTF-8, pairs split by \",\"",
                  two + "; 1 change to a word"},
                 1},
        ListCase{"HeaderNamesSlovakFirst", "w.csv", "slovak;english\nmačka;cat\npes;dog\n", {}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \";\"; the file names its columns", two}},
        ListCase{"HeaderInSlovakCapitals", "w.csv", "ANGLIČTINA,SLOVENČINA\ncat,mačka\ndog,pes\n", {}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \",\"; the file names its columns", two}},
        ListCase{"DashBetweenTheWords", "w.txt", "cat - mačka\ndining-room - jedáleň\n", {},
                 "1 cat mačka\n2 dining-room jedáleň\n", {"w.txt: note: read as UTF-8, pairs split by \" - \"", two}},
        ListCase{"EqualsSignBetweenTheWords", "w.txt", "cat = mačka\ndog = pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \" = \"", two}},
        ListCase{"OldMacLineEnds", "w.csv", "cat;mačka\rdog;pes\r", {}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \";\"", two}},
        ListCase{"SwapTurnsTheColumns", "w.csv", "mačka;cat\npes;dog\n", {"--swap"}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \";\"", two}},
        // The changes to both words in the order of their columns, the columns turned
        // round or not.
        ListCase{"SwappedColumnsChangedInTheirOrder", "w.csv", " mačka ;ca  t\npes;dog\n", {"--swap"},
                 "1 ca t mačka\n2 dog pes\n",
                 {"w.csv:1:1: warning: a blank at the start removed", "w.csv:1:7: warning: a blank at the end removed",
                  "w.csv:1:11: warning: 2 blanks made one blank", "w.csv: note: read as UTF-8, pairs split by \";\"",
                  "standard output: 2 entries written; 3 changes to words"},
                 1},
        ListCase{"SlovakLettersOnlyInTheFirstColumn", "w.csv", "mačka;cat\npes;dog\n", {}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \";\"; only the first column has Slovak letters "
                  "(\"mačka\" at 1:1), so it is read as the Slovak one (--no-swap reads it as English)",
                  two}},
        ListCase{"NoSwapKeepsTheFileOrder", "w.csv", "mačka;cat\npes;dog\n", {"--no-swap"}, "1 mačka cat\n2 pes dog\n",
                 {"w.csv: note: read as UTF-8, pairs split by \";\"", two}},
        ListCase{"LettersInBothColumnsKeepTheOrder", "w.csv", "café;kaviareň\ndog;pes\n", {}, "1 café kaviareň\n2 dog pes\n",
                 {"w.csv: note: read as UTF-8, pairs split by \";\"", two}},
        // Slovak letters in the second column further down, among the pairs sampled:
        // the columns stay as they are.
        ListCase{"SlovakLettersInTheSecondColumnFurtherDown", "w.csv", "mačka;cat\npes;dog\nice;ľad\n", {},
                 "1 mačka cat\n2 pes dog\n3 ice ľad\n", {"w.csv: note: read as UTF-8, pairs split by \";\"",
                                                       "standard output: 3 entries written"}},
        ListCase{"HeaderOutranksSwap", "w.csv", "en;sk\ncat;mačka\ndog;pes\n", {"--swap"}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \";\"; the file names its columns, so --swap is not "
                  "applied",
                  two}},
        ListCase{"MoreThanTwoFields", "w.csv", "cat;mačka;noun\ndog;pes;;\nice cream ;zmrzlina;noun\n", {},
                 catDog + "3 ice cream zmrzlina\n",
                 {"w.csv:1:11: warning: 3 fields: only the first two are read; quote a field that holds the separator",
                  "w.csv:3:10: warning: a blank at the end removed",
                  "w.csv:3:21: warning: 3 fields: only the first two are read; quote a field that holds the separator",
                  "w.csv: note: read as UTF-8, pairs split by \";\"", "standard output: 3 entries written; 1 change to a word"},
                 1},
        ListCase{"FormatForced", "w.txt", "1 - jeden\n2 - dva\n", {"--format", "pairs"}, "1 1 jeden\n2 2 dva\n",
                 {"w.txt: note: read as UTF-8, pairs split by \" - \"", two}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    FlashCards, ListFormats,
    ::testing::Values(
        ListCase{"HtmlTagsAndEntities", "notes.txt",
                 "#separator:tab\n#html:true\n<b>cat</b>\tma&#269;ka\nice&nbsp;cream\tzmrzlina<br>\n", {},
                 "1 cat mačka\n2 ice cream zmrzlina\n",
                 {"notes.txt:4:4: warning: a non-breaking space (U+00A0) made one blank",
                  "notes.txt: note: read as UTF-8, a flash-card export", two + "; 1 change to a word"},
                 1},
        ListCase{"TagsPartWordsUnreported", "notes.txt",
                 "#separator:tab\n#html:true\n<div>cat</div>\t<p>mačka</p><br>\nice<br>cream\tzmrzlina\n", {},
                 "1 cat mačka\n2 ice cream zmrzlina\n", {"notes.txt: note: read as UTF-8, a flash-card export", two}},
        ListCase{"TypedBlankBesideATag", "notes.txt", "#separator:tab\n#html:true\ncat <br>\tmačka\n", {},
                 "1 cat mačka\n", {"notes.txt:3:4: warning: a blank at the end removed",
                                    "notes.txt: note: read as UTF-8, a flash-card export", one + "; 1 change to a word"},
                 1},
        // An entity's name of 32 characters is read, one of 33 is text.
        ListCase{"EntityNamesAtTheLongestAndOneLonger", "notes.txt",
                 "#separator:tab\n#html:true\ncaf&#" + std::string(28, '0') + "233;\tkáva\ncaf&#" +
                     std::string(29, '0') + "233;\tkáva\n",
                 {}, "1 café káva\n2 caf&#" + std::string(29, '0') + "233; káva\n",
                 {"notes.txt: note: read as UTF-8, a flash-card export", two}},
        // A block tag of three letters between words parts them too.
        ListCase{"BlockTagBetweenWords", "notes.txt", "#separator:tab\n#html:true\nice<div>cream</div>\tzmrzlina\n", {},
                 "1 ice cream zmrzlina\n", {"notes.txt: note: read as UTF-8, a flash-card export", one}},
        // The highest character a reference can name, and one above it.
        ListCase{"ReferencesAtTheEndOfUnicode", "notes.txt",
                 "#separator:tab\n#html:true\ncat\tmačka\na&#x10FFFF;b\tc\nd&#x110000;e\tf\n", {}, "1 cat mačka\n",
                 {"notes.txt:4:2: warning: pair left out: \"\U0010FFFF\" (U+10FFFF) has no form in code page 1250, plain "
                  "or not",
                  "notes.txt:5:2: warning: pair left out: \"\uFFFD\" (U+FFFD) has no form in code page 1250, plain or not",
                  "notes.txt: note: read as UTF-8, a flash-card export",
                  "standard output: 1 entry written; 2 pairs left out (a character with no plain form: 2)"},
                 1},
        ListCase{"PlainTextKeepsTags", "notes.txt", "#separator:semicolon\n#html:false\n<cat>;mačka\n", {},
                 "1 <cat> mačka\n", {"notes.txt: note: read as UTF-8, a flash-card export", one}},
        ListCase{"DeckColumnLeftOut", "notes.txt", "#separator:comma\n#deck column:1\nAnimals,cat,mačka\nAnimals,dog,pes\n",
                 {}, catDog, {"notes.txt: note: read as UTF-8, a flash-card export", two}},
        // Only the keys of the format make a header: a note that begins with "#" and
        // holds a ":" is a note, read and said, never dropped.
        ListCase{"NoteShapedAsAHeader", "notes.txt", "#separator:tab\n#html:false\n#1: dog\tpes\ncat\tmačka\n", {},
                 "1 #1: dog pes\n2 cat mačka\n",
                 {"notes.txt:3:1: warning: \"#1:\" names no header of a flash-card export: the line is read as a pair",
                  "notes.txt: note: read as UTF-8, a flash-card export", two},
                 1},
        ListCase{"EveryHeaderKey", "notes.txt",
                 "#separator:Tab\n#HTML:false\n#notetype:Basic\n#deck:Animals\n#tags:zoo\n#columns:Front\tBack\tId\n"
                 "#notetype column:4\n#deck column:5\n#tags column:6\n#guid column:3\n"
                 "cat\tmačka\tx1\tBasic\tAnimals\tzoo\ndog\tpes\tx2\tBasic\tAnimals\tzoo\n",
                 {}, catDog, {"notes.txt: note: read as UTF-8, a flash-card export", two}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    OwnFormat, ListFormats,
    ::testing::Values(
        ListCase{"GapsAndRepeatsRenumbered", "slovnik.txt", cp1250("3 cat mačka\n3 dog pes\n\n7 ice cream zmrzlina\n"),
                 {}, "1 cat mačka\n2 dog pes\n3 ice cream zmrzlina\n",
                 {"slovnik.txt: note: read as code page 1250, a Kvizor dictionary, renumbered",
                  "standard output: 3 entries written"}},
        ListCase{"SavedAsUtf8", "slovnik.txt", "1 cat mačka\n2 dog pes\n", {}, catDog,
                 {"slovnik.txt: note: read as UTF-8, a Kvizor dictionary, renumbered", two}},
        ListCase{"EndsAtCtrlZ", "slovnik.txt", "1 cat mačka\n2 dog pes\n\x1A" "3 ice cream zmrzlina\n", {}, catDog,
                 {"slovnik.txt: note: read as UTF-8, a Kvizor dictionary, renumbered", two}},
        ListCase{"EndsAtCtrlZAfterBlanks", "slovnik.txt", "1 cat mačka\n2 dog pes\n \t\x1A" "3 ice cream zmrzlina\n", {},
                 catDog, {"slovnik.txt: note: read as UTF-8, a Kvizor dictionary, renumbered", two}},
        // What follows the Ctrl-Z that ends the file is not looked at to tell the format.
        ListCase{"NotesAfterTheCtrlZ", "slovnik.txt", "1 cat mačka\n2 dog pes\n\x1A" "notes\tin columns\n", {}, catDog,
                 {"slovnik.txt: note: read as UTF-8, a Kvizor dictionary, renumbered", two}},
        // Inside a word a Ctrl-Z is a byte of the text, which the import removes.
        ListCase{"CtrlZInsideAWord", "slovnik.txt", "1 cat ma\x1A" "čka\n2 dog pes\n", {}, catDog,
                 {"slovnik.txt:1:9: warning: invisible character (U+001A) removed",
                  "slovnik.txt: note: read as UTF-8, a Kvizor dictionary, renumbered", two + "; 1 change to a word"},
                 1},
        // A number run ends after 32 bytes, where the program's reader ends it: the
        // 33rd byte stands where the blank after a number stands.
        ListCase{"NumberRunCutWhereTheProgramCutsIt", "slovnik.txt",
                 "1 cat mačka\n" + std::string(31, '0') + "2 dog pes\n" + std::string(32, '0') + "3 ice cream\n",
                 {"--format", "kvizor"}, catDog + "3 ice cream\n",
                 {"slovnik.txt:3:34: warning: a blank at the start removed",
                  "slovnik.txt: note: read as UTF-8, a Kvizor dictionary, renumbered",
                  "standard output: 3 entries written; 1 change to a word"},
                 1},
        ListCase{"EntryWithoutSplit", "slovnik.txt", "1 cat mačka\n2 tree\n3 dog pes\n", {}, catDog,
                 {"slovnik.txt:2:1: warning: pair left out: no second field",
                  "slovnik.txt: note: read as UTF-8, a Kvizor dictionary, renumbered",
                  "standard output: 2 entries written; 1 pair left out (no second field: 1)"},
                 1}),
    caseName);

}  // namespace
}  // namespace kvizor::testing
