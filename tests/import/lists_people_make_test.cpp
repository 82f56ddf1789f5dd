// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists as teachers, pupils and flash-card users make them: dashes and numbers, Slovak
// headers, HTML, any encoding, broken bytes. Each pair gets in right or is left out
// with the reason.

#include "tests/import/list_case.h"

namespace kvizor::testing {
namespace {

const std::string catDog = "1 cat mačka\n2 dog pes\n";
const std::string two = "standard output: 2 entries written";
const std::string one = "standard output: 1 entry written";
const std::string allSeparators =
    "a tab, \";\", \",\", \" = \", \" \u2013 \", \" \u2014 \", \" - \", \" \u2192 \", \" -> \", \" => \", \" : \", \": \", "
    "\" | \" or blanks that align columns";

INSTANTIATE_TEST_SUITE_P(
    Separators, ListFormats,
    ::testing::Values(
        ListCase{"DashesAndEqualsMixed", "w.txt", "dog - pes\ncat \u2013 mačka\nice cream = zmrzlina\nhorse - kôň\n", {},
                 "1 dog pes\n2 cat mačka\n3 ice cream zmrzlina\n4 horse kôň\n",
                 {"w.txt: note: read as UTF-8, pairs split by \" - \", \" = \" and \" \u2013 \"",
                  "standard output: 4 entries written"}},
        ListCase{"EnDashOnEveryLine", "w.txt", "cat \u2013 mačka\ndog \u2013 pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \" \u2013 \"", two}},
        ListCase{"EmDash", "w.txt", "cat \u2014 mačka\ndog \u2014 pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \" \u2014 \"", two}},
        ListCase{"TabsAndSemicolonsMixed", "w.txt", "cat\tmačka\ndog;pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by a tab and \";\"", two}},
        ListCase{"NoSeparatorSaysWhatWasLookedFor", "w.txt", "cat-mačka\ndog:pes\n", {}, "",
                 {"w.txt:1:1: warning: pair left out: no second field: the line holds no separator (looked for " +
                      allSeparators + ")",
                  "w.txt:2:1: warning: pair left out: no second field: the line holds no separator (looked for " +
                      allSeparators + ")",
                  "w.txt: note: read as UTF-8, pairs, but no line holds " + allSeparators,
                  "standard output: error: no pair to write: nothing written"},
                 2}),
    caseName);

const std::string numbered = "; the running number before each pair left out";

INSTANTIATE_TEST_SUITE_P(
    Numbering, ListFormats,
    ::testing::Values(
        ListCase{"NumberAndDotWithDash", "w.txt", "1. cat - mačka\n2. dog - pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \" - \"" + numbered, two}},
        ListCase{"NumberAndDotWithTabs", "w.txt", "1.\tcat\tmačka\n2.\tdog\tpes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by tabs" + numbered, two}},
        ListCase{"NumberAndDotWithEnDash", "w.txt", "1. cat \u2013 mačka\n2. dog \u2013 pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \" \u2013 \"" + numbered, two}},
        ListCase{"NumberAndParenthesis", "w.txt", "1) cat;mačka\n2) dog;pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \";\"" + numbered, two}},
        ListCase{"NumberAndTab", "w.txt", "1\tcat\tmačka\n2\tdog\tpes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by tabs" + numbered, two}},
        ListCase{"NumbersThatAreTheWords", "w.txt", "1\tjeden\n2\tdva\n", {}, "1 1 jeden\n2 2 dva\n",
                 {"w.txt: note: read as UTF-8, pairs split by tabs", two}},
        // Six digits are the longest running number; seven begin the word.
        ListCase{"SixDigitRunningNumbers", "w.txt", "123456. cat - mačka\n123457. dog - pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \" - \"" + numbered, two}},
        ListCase{"SevenDigitsAreNoRunningNumber", "w.txt", "1234567. cat - mačka\n1234568. dog - pes\n", {},
                 "1 1234567. cat mačka\n2 1234568. dog pes\n", {"w.txt: note: read as UTF-8, pairs split by \" - \"", two}},
        ListCase{"NumberedWordsReportedAtTheirColumn", "w.txt", "1. cat - mačka\n2.  dog - pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \" - \"" + numbered, two}},
        ListCase{"ProgramsOwnFormatStaysIt", "w.txt", "1 cat mačka\n2 dog pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, a Kvizor dictionary, renumbered", two}},
        // A number and a blank number the list where the pairs have separators.
        ListCase{"NumberAndBlankWithDash", "w.txt", "1 cat - mačka\n2 dog - pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \" - \"" + numbered, two}},
        ListCase{"NumberAndBlankWithSemicolon", "w.txt", "9 cat;mačka\n10 dog;pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \";\"" + numbered, two}},
        ListCase{"NumberAndBlanksWithEnDashAfterAGap", "w.txt", "1  cat \u2013 mačka\n\n2  dog \u2013 pes\n", {},
                 catDog, {"w.txt: note: read as UTF-8, pairs split by \" \u2013 \"" + numbered, two}},
        ListCase{"NumberAndBlankWithGaps", "w.txt", "3 cat = mačka\n10 dog = pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \" = \"" + numbered, two}},
        ListCase{"NumberAndBlankOnAFewLinesIsAWord", "w.txt", "cat - mačka\n3 dogs - trojica\nhorse - kôň\n", {},
                 "1 cat mačka\n2 3 dogs trojica\n3 horse kôň\n",
                 {"w.txt: note: read as UTF-8, pairs split by \" - \"", "standard output: 3 entries written"}},
        ListCase{"OwnFormatWithADashHereAndThere", "w.txt", "1 cat mačka\n2 dog pes\n3 T - shirt tričko\n", {},
                 "1 cat mačka\n2 dog pes\n3 T - shirt tričko\n",
                 {"w.txt: note: read as UTF-8, a Kvizor dictionary, renumbered", "standard output: 3 entries written"}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Fields, ListFormats,
    ::testing::Values(
        ListCase{"FieldBeyondTheHeaderLeftOut", "w.csv", "english,slovak\nthank you, sir,ďakujem\ncat,mačka\n", {},
                 "1 cat mačka\n",
                 {"w.csv:2:16: warning: pair left out: 3 fields where the header names 2: quote a field that holds "
                  "the separator, as in \"thank you, sir\"",
                  "w.csv: note: read as UTF-8, pairs split by \",\"; the file names its columns",
                  "standard output: 1 entry written; 1 pair left out (more fields than the header names: 1)"},
                 1},
        ListCase{"SemicolonFieldBeyondTheHeader", "w.csv", "english;slovak\nbread;chlieb;food\ncat;mačka\n", {},
                 "1 cat mačka\n",
                 {"w.csv:2:14: warning: pair left out: 3 fields where the header names 2: quote a field that holds "
                  "the separator, as in \"thank you, sir\"",
                  "w.csv: note: read as UTF-8, pairs split by \";\"; the file names its columns",
                  "standard output: 1 entry written; 1 pair left out (more fields than the header names: 1)"},
                 1},
        ListCase{"EmptyTrailingCellsAreNoFields", "w.csv", "cat;mačka;\ndog;pes;;\n", {}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \";\"", two}},
        ListCase{"EmptyTrailingCellsUnderAHeader", "w.csv", "english;slovak;\ncat;mačka;\ndog;pes;;\n", {}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \";\"; the file names its columns", two}},
        ListCase{"QuoteNeverClosedOnTheLastLine", "w.csv", "dog,pes\ncat,\"mačka", {}, "1 dog pes\n",
                 {"w.csv:2:5: warning: pair left out: no quote closes the field this quote opens: close it, or "
                  "double a quote that is part of the word",
                  "w.csv: note: read as UTF-8, pairs split by \",\"",
                  "standard output: 1 entry written; 1 pair left out (a quote never closed: 1)"},
                 1},
        ListCase{"CtrlZAloneOnTheLastLine", "w.csv", "cat;mačka\r\ndog;pes\r\n\x1A", {}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \";\"", two}},
        ListCase{"RepeatsNameTheEntryAsNumberedAfterThem", "w.csv",
                 "cat;mačka\ncat;mačka\ndog;pes\ndog;pes\nice;ľad\n", {}, "1 cat mačka\n2 dog pes\n3 ice ľad\n",
                 {"w.csv: note: read as UTF-8, pairs split by \";\"",
                  "w.csv:2:1: warning: pair left out: the same pair as entry 1",
                  "w.csv:4:1: warning: pair left out: the same pair as entry 2",
                  "standard output: 3 entries written; 2 pairs left out (a repeat: 2)"},
                 1},
        // The same pair once its words are cleaned: the change is said before the repeat.
        ListCase{"RepeatedPairLeftOut", "w.csv", "cat;mačka\ndog;pes\ncat ;mačka\n", {}, catDog,
                 {"w.csv:3:4: warning: a blank at the end removed", "w.csv: note: read as UTF-8, pairs split by \";\"",
                  "w.csv:3:1: warning: pair left out: the same pair as entry 1",
                  "standard output: 2 entries written; 1 change to a word; 1 pair left out (a repeat: 1)"},
                 1}),
    caseName);

const std::string named = "w.csv: note: read as UTF-8, pairs split by \";\"; the file names its columns";

INSTANTIATE_TEST_SUITE_P(
    Headers, ListFormats,
    ::testing::Values(
        ListCase{"SlovakAdjectives", "w.csv", "Anglický;Slovenský\ncat;mačka\ndog;pes\n", {}, catDog, {named, two}},
        ListCase{"WordAndTranslation", "w.csv", "Slovo;Preklad\ncat;mačka\ndog;pes\n", {}, catDog, {named, two}},
        ListCase{"SchoolSubjects", "w.csv", "AJ;SJ\ncat;mačka\ndog;pes\n", {}, catDog, {named, two}},
        ListCase{"SchoolSubjectsSlovakFirst", "w.csv", "sj;aj\nmačka;cat\npes;dog\n", {}, catDog, {named, two}},
        ListCase{"DiacriticsInCapitals", "w.csv", "ANGLICKÝ;SLOVENSKÝ\ncat;mačka\ndog;pes\n", {}, catDog,
                 {named, two}},
        ListCase{"WithoutDiacritics", "w.csv", "Anglicky;Slovensky\ncat;mačka\ndog;pes\n", {}, catDog, {named, two}},
        ListCase{"EnglishNames", "w.csv", "Word;Meaning\ncat;mačka\ndog;pes\n", {}, catDog, {named, two}},
        ListCase{"UnknownColumnNames", "w.csv", "Front;Back\ncat;mačka\ndog;pes\n", {}, catDog,
                 {"w.csv:1:1: warning: the first line names its columns, \"Front\" and \"Back\", but no English and "
                  "Slovak one: it is left out as a header; name them \"english\" and \"slovak\" to say which is which",
                  "w.csv: note: read as UTF-8, pairs split by \";\"", two},
                 1}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Html, ListFormats,
    ::testing::Values(
        ListCase{"NamedEntities", "notes.txt",
                 "#separator:tab\n#html:true\nrestaurant\tre&scaron;taur&aacute;cia\ncaf&eacute;\tkaviare&#328;\n", {},
                 "1 restaurant reštaurácia\n2 café kaviareň\n",
                 {"notes.txt: note: read as UTF-8, a flash-card export", two}},
        ListCase{"DashEllipsisAndSoftHyphenEntities", "notes.txt",
                 "#separator:tab\n#html:true\nwell&ndash;known\tzn&aacute;my&hellip;\nice&shy;cream\tzmrzlina\n", {},
                 "1 well-known známy...\n2 icecream zmrzlina\n",
                 {"notes.txt:3:5: warning: \"\u2013\" (U+2013) is a typographic mark that a keyboard does not type: "
                  "written as \"-\"",
                  "notes.txt:3:30: warning: \"\u2026\" (U+2026) is a typographic mark that a keyboard does not type: "
                  "written as \"...\"",
                  "notes.txt:4:4: warning: invisible character (U+00AD) removed",
                  "notes.txt: note: read as UTF-8, a flash-card export", two + "; 3 changes to words"},
                 1},
        ListCase{"TagsInATabListWithoutHeader", "w.txt", "<b>cat</b>\tma&#269;ka\n<i>dog</i>\tpes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by tabs", two}},
        ListCase{"SeparatorNamedInCapitals", "notes.txt", "#separator:Semicolon\n#HTML:True\ncat;<b>mačka</b>\ndog;pes\n",
                 {}, catDog, {"notes.txt: note: read as UTF-8, a flash-card export", two}},
        ListCase{"PipeSeparator", "notes.txt", "#separator:Pipe\ncat|mačka\ndog|pes\n", {}, catDog,
                 {"notes.txt: note: read as UTF-8, a flash-card export", two}},
        ListCase{"UnknownSeparatorListsTheNames", "notes.txt", "#separator:Slash\ncat/mačka\n", {}, "",
                 {"notes.txt:1:1: error: unknown separator \"Slash\": the names are tab, comma, semicolon, space, "
                  "pipe and colon, in any case, or the character itself",
                  "standard output: nothing written"},
                 2}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Encodings, ListFormats,
    ::testing::Values(
        ListCase{"Iso88592", "w.csv", iso88592("mouse;myš\nfrog;žaba\nhare;zajac\n"), {},
                 "1 mouse myš\n2 frog žaba\n3 hare zajac\n",
                 {"w.csv: note: read as ISO-8859-2, pairs split by \";\"", "standard output: 3 entries written"}},
        ListCase{"Iso88592OnlyByLJ", "w.csv", iso88592("ice;ľad\n"), {}, "1 ice ľad\n",
                 {"w.csv: note: read as ISO-8859-2, pairs split by \";\"", one}},
        ListCase{"CodePage1250BySTZ", "w.csv", cp1250("mouse;myš\nfrog;žaba\nice;ľad\n"), {},
                 "1 mouse myš\n2 frog žaba\n3 ice ľad\n",
                 {"w.csv: note: read as code page 1250, pairs split by \";\"", "standard output: 3 entries written"}},
        ListCase{"EncodingOption", "w.csv", iso88592("mouse;myš\n"), {"--encoding", "windows-1250"}, "1 mouse myą\n",
                 {"w.csv: note: read as code page 1250, pairs split by \";\"", one}},
        ListCase{"Utf16WithoutMark", "w.txt", utf16LittleEndian("cat\tmačka\ndog\tpes\n").substr(2), {}, catDog,
                 {"w.txt: note: read as UTF-16LE without a byte-order mark, pairs split by tabs", two}},
        ListCase{"Utf16BigEndianWithoutMark", "w.txt", utf16BigEndian("cat;mačka\ndog;pes\n").substr(2), {}, catDog,
                 {"w.txt: note: read as UTF-16BE without a byte-order mark, pairs split by \";\"", two}},
        ListCase{"StrayLatin1ByteInUtf8", "w.csv", "cat;mačka\ncafe;kaviare\xF1\ndog;pes\nfrog;žaba\n", {},
                 "1 cat mačka\n2 dog pes\n3 frog žaba\n",
                 {"w.csv:2:13: warning: pair left out: damaged text: U+FFFD stands where the file's bytes could not "
                  "be read as its encoding",
                  "w.csv: note: read as UTF-8, pairs split by \";\"; 1 place the encoding could not read",
                  "standard output: 3 entries written; 1 pair left out (damaged text: 1)"},
                 1},
        ListCase{"Utf16LoneSurrogate", "w.txt",
                 utf16LittleEndian("cat;mačka\ndog;pe") + std::string("\x00\xD8", 2) +
                     utf16LittleEndian("s\nhare;zajac\n").substr(2),
                 {}, "1 cat mačka\n2 hare zajac\n",
                 {"w.txt:2:7: warning: pair left out: damaged text: U+FFFD stands where the file's bytes could not "
                  "be read as its encoding",
                  "w.txt: note: read as UTF-16LE, pairs split by \";\"; 1 place the encoding could not read",
                  "standard output: 2 entries written; 1 pair left out (damaged text: 1)"},
                 1},
        ListCase{"Utf16OddLastByte", "w.txt", utf16LittleEndian("cat;mačka\ndog;pes\n") + "x", {}, catDog,
                 {"w.txt:3:1: warning: pair left out: damaged text: U+FFFD stands where the file's bytes could not "
                  "be read as its encoding",
                  "w.txt: note: read as UTF-16LE, pairs split by \";\"; 1 place the encoding could not read",
                  "standard output: 2 entries written; 1 pair left out (damaged text: 1)"},
                 1}),
    caseName);

// A pair is written once: a repeat in a later list, or of an entry the appended
// dictionary has, is left out and said; an append of nothing new writes nothing.
TEST(Repeats, AcrossListsAndAgainstTheAppendedDictionary)
{
    TempFolder folder;
    folder.write("a.csv", "cat;mačka\ndog;pes\n");
    folder.write("b.txt", "dog\tpes\nice cream\tzmrzlina\n");
    const ToolRun joined = runImportIn(folder, {"-o", "slovnik.txt", "a.csv", "b.txt"});
    const std::string dictionary = cp1250("1 cat mačka\n2 dog pes\n3 ice cream zmrzlina\n");
    EXPECT_EQ(readBytes(folder.path() / "slovnik.txt"), dictionary);
    // The repeats are found once every list is read, and said then.
    EXPECT_EQ(joined.err, (std::vector<std::string>{"a.csv: note: read as UTF-8, pairs split by \";\"",
                                                    "b.txt: note: read as UTF-8, pairs split by tabs",
                                                    "b.txt:1:1: warning: pair left out: the same pair as entry 2",
                                                    "slovnik.txt: 3 entries written; 1 pair left out (a repeat: 1)"}));
    EXPECT_EQ(joined.status, 1);

    const ToolRun again = runImportIn(folder, {"--append", "-o", "slovnik.txt", "a.csv"});
    EXPECT_EQ(readBytes(folder.path() / "slovnik.txt"), dictionary);
    EXPECT_EQ(again.err, (std::vector<std::string>{"a.csv: note: read as UTF-8, pairs split by \";\"",
                                                   "a.csv:1:1: warning: pair left out: the same pair as entry 1",
                                                   "a.csv:2:1: warning: pair left out: the same pair as entry 2",
                                                   "slovnik.txt: every pair is there already: nothing written"}));
    EXPECT_EQ(again.status, 1);

    folder.write("c.csv", "horse;kôň\ncat;mačka\n");
    const ToolRun added = runImportIn(folder, {"--append", "-o", "slovnik.txt", "c.csv"});
    EXPECT_EQ(readBytes(folder.path() / "slovnik.txt"), dictionary + cp1250("4 horse kôň\n"));
    ASSERT_FALSE(added.err.empty());
    EXPECT_EQ(added.err.back(), "slovnik.txt: 1 entry written, 4 in all; 1 pair left out (a repeat: 1)");
}

}  // namespace
}  // namespace kvizor::testing
