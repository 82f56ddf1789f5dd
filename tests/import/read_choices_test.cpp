// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the person decides where the import would guess: the separator, the columns,
// the header; and the files that are no list at all, refused whole.

#include "tests/import/list_case.h"
#include "tools/word_import/import_run.h"
#include "tools/word_import/list_format.h"

#include <sstream>

namespace kvizor::testing {
namespace {

const std::string catDog = "1 cat mačka\n2 dog pes\n";
const std::string two = "standard output: 2 entries written";

INSTANTIATE_TEST_SUITE_P(
    Choices, ListFormats,
    ::testing::Values(
        // "-" inside the words would split them; the person names the separator.
        ListCase{"SeparatorNamed", "w.txt", "T-shirt/tričko\nice-cream/zmrzlina\n", {"--separator", "/"},
                 "1 T-shirt tričko\n2 ice-cream zmrzlina\n", {"w.txt: note: read as UTF-8, pairs split by \"/\"", two}},
        ListCase{"SeparatorByName", "w.txt", "cat|mačka\ndog|pes\n", {"--separator=pipe"}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \"|\"", two}},
        // A named separator is the only one: a comma in the words stays in them.
        ListCase{"SeparatorNamedKeepsOthersInTheWords", "w.txt", "cat, kitten;mačka\ndog;pes\n",
                 {"--separator", "semicolon"}, "1 cat, kitten mačka\n2 dog pes\n",
                 {"w.txt: note: read as UTF-8, pairs split by \";\"", two}},
        ListCase{"ColumnsChosen", "w.csv", "1;mačka;cat;animal\n2;pes;dog;animal\n", {"--columns", "3,2"}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \";\"", two}},
        ListCase{"ColumnsByLetters", "w.csv", "1;mačka;cat\n2;pes;dog\n", {"--columns", "c,B"}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \";\"", two}},
        // A first line that names no column is a header when the person says so.
        ListCase{"HeaderSaid", "w.csv", "Lesson 4;Unit 2\ncat;mačka\ndog;pes\n", {"--header"}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \";\"", two}},
        // And a first line that looks like a header is a pair when the person says so.
        ListCase{"NoHeaderSaid", "w.csv", "word;translation\ncat;mačka\n", {"--no-header"},
                 "1 word translation\n2 cat mačka\n", {"w.csv: note: read as UTF-8, pairs split by \";\"", two}},
        // What the lines begin with is part of the words when the person says so...
        ListCase{"DecorationNone", "w.txt", "* cat - mačka\n* dog - pes\n", {"--decoration", "none"},
                 "1 * cat mačka\n2 * dog pes\n", {"w.txt: note: read as UTF-8, pairs split by \" - \"", two}},
        // ... and a decoration too few lines carry for the import to drop it by itself
        // is dropped where the person names it.
        ListCase{"DecorationNamed", "w.txt", "1. cat - mačka\ndog - pes\n3. horse - kôň\nfish - ryba\n",
                 {"--decoration=number"}, "1 cat mačka\n2 dog pes\n3 horse kôň\n4 fish ryba\n",
                 {"w.txt: note: read as UTF-8, pairs split by \" - \"; the running number before each pair left out",
                  "standard output: 4 entries written"}},
        // What was chosen, and why.
        ListCase{"Explained", "w.txt", "• mačka - cat\n• pes - dog\n• kôň - horse\n", {"--explain"},
                 "1 cat mačka\n2 dog pes\n3 horse kôň\n",
                 {"w.txt: note: encoding: UTF-8: every byte is in a well-formed sequence of UTF-8",
                  "w.txt: note: format: pairs, told by the file's text",
                  "w.txt: note: separator: \" - \" splits 3 of the 3 lines looked at",
                  "w.txt: note: decoration: the bullet or mark before each pair left out, as two lines in three or "
                  "more have it",
                  "w.txt: note: direction: only the first column has Slovak letters (\"mačka\" at 1:3), so it is "
                  "read as the Slovak one (--no-swap reads it as English)",
                  "w.txt: note: read as UTF-8, pairs split by \" - \"; the bullet or mark before each pair left out; "
                  "only the first column has Slovak letters (\"mačka\" at 1:3), so it is read as the Slovak one "
                  "(--no-swap reads it as English)",
                  "standard output: 3 entries written"}},
        ListCase{"ExplainedAsChosen", "w.csv", cp1250("english;slovak\ncat;mačka\n"),
                 {"--explain", "--separator", "semicolon", "--format", "pairs"}, "1 cat mačka\n",
                 {"w.csv: note: encoding: code page 1250: no other encoding reads its bytes as more Slovak letters",
                  "w.csv: note: format: pairs, as --format says", "w.csv: note: separator: \";\", as --separator says",
                  "w.csv: note: header: the first line names the columns, \"english\" and \"slovak\"",
                  "w.csv: note: direction: the file names its columns",
                  "w.csv: note: read as code page 1250, pairs split by \";\"; the file names its columns",
                  "standard output: 1 entry written"}}),
    caseName);

std::string refusal(const std::string& kind)
{
    return "w.xlsx: error: " + kind +
           ", not a list the import reads: nothing is read from it; save the list as text (CSV) or open it in the "
           "program that made it (formats read: " +
           import::formatNames() + ")";
}

const std::string nothing = "standard output: nothing written";

// Binary files are refused whole, never read as text of some 8-bit encoding.
INSTANTIATE_TEST_SUITE_P(
    NotLists, ListFormats,
    ::testing::Values(
        ListCase{"ZipArchive", "w.xlsx",
                 std::string("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00\xb5U0#\xf4\x00\x00\x00L\x02", 24) +
                     "[Content_Types].xml\xAD\x92\xCB\x4E\xC3\x30\x10",
                 {}, "", {refusal("a zip archive (an office document, or files packed together)"), nothing}, 2},
        ListCase{"OldOfficeDocument", "w.xlsx", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0\0", 12), {}, "",
                 {refusal("an old Microsoft Office document (.xls, .doc)"), nothing}, 2},
        ListCase{"Pdf", "w.xlsx", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n", {}, "", {refusal("a PDF document"), nothing},
                 2},
        ListCase{"ControlBytesThroughout", "w.xlsx", "\x01\x02\x03\x04\x05" "cat;mačka\x06\x07\x08\n", {},
                 "", {refusal("a binary file"), nothing}, 2},
        // Even when the person names an encoding.
        ListCase{"ZipWithAnEncodingNamed", "w.xlsx", std::string("PK\x03\x04\x14\0\0\0", 8), {"--encoding", "cp1250"},
                 "", {refusal("a zip archive (an office document, or files packed together)"), nothing}, 2},
        // Text that is no list: one message, and nothing half read.
        ListCase{"ProseIsNoList", "w.xlsx", "Dear Jana,\nthank you for the words.\nI will learn them\nby Friday.\nSee you\n",
                 {}, "",
                 {"w.xlsx: error: not read as a list of pairs: only 1 of the first 5 lines are two words (read as "
                  "UTF-8, pairs split by \",\"); nothing is read from it; say how its lines split with --separator "
                  "or --columns (--explain shows what was found)",
                  nothing},
                 2},
        // Most lines pairs, a few not: those few are said, the rest read.
        ListCase{"MostlyPairs", "w.xlsx", "cat;mačka\ndog;pes\nnotes\nhorse;kôň\nice;ľad\n", {},
                 "1 cat mačka\n2 dog pes\n3 horse kôň\n4 ice ľad\n",
                 {"w.xlsx:3:1: warning: pair left out: no second field: the line holds no separator (looked for \";\")",
                  "w.xlsx: note: read as UTF-8, pairs split by \";\"",
                  "standard output: 4 entries written; 1 pair left out (no second field: 1)"},
                 1},
        // A stray control character is a change to a word, not a binary file.
        ListCase{"StrayControlInText", "w.xlsx", "cat;ma\x01" "čka\ndog;pes\n", {}, catDog,
                 {"w.xlsx:1:7: warning: invisible character (U+0001) removed",
                  "w.xlsx: note: read as UTF-8, pairs split by \";\"", two + "; 1 change to a word"},
                 1}),
    caseName);

// A list refused as a whole is said so in the report the launcher reads: reading it
// another way may mend it.
TEST(NotUnderstood, IsSaidInTheReport)
{
    TempFolder folder;
    folder.write("w.txt", "Dear Jana,\nthank you for the words.\nI will learn them\nby Friday.\nSee you\n");
    CurrentFolder current(folder.path());
    auto parsed = import::parseImportOptions({"w.txt"});
    std::ostringstream out;
    std::ostringstream err;
    import::ImportReport report;
    EXPECT_EQ(import::runImport(parsed.options, out, err, {}, posixFileAccess(), &report), 2);
    EXPECT_EQ(report.written, 0u);
    EXPECT_TRUE(report.notReadAsPairs);
}

}  // namespace
}  // namespace kvizor::testing
