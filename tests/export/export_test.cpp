// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kvizor-export: the CSV it writes, and the warnings where the quiz does what the CSV
// does not show.

#include "tests/import/import_fixture.h"
#include "tests/support/rewriting_access.h"
#include "tests/support/swapped_pairs.h"
#include "tools/shared/diagnostic.h"
#include "tools/export/csv_field.h"
#include "tools/export/dictionary_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kvizor::testing {
namespace {

struct FieldCase {
    const char* name;
    std::string text;
    std::string expected;
};

void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

class CsvField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvField, IsQuotedOnlyWhereItMustBe)
{
    std::string out = "x,";
    exporting::appendCsvField(GetParam().text, out);
    EXPECT_EQ(out, "x," + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CsvField,
    ::testing::Values(FieldCase{"Plain", "ice cream", "ice cream"}, FieldCase{"Empty", "", ""},
                      FieldCase{"Comma", "well, then", "\"well, then\""},
                      FieldCase{"Quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
                      FieldCase{"LineBreak", "a\nb", "\"a\nb\""},
                      FieldCase{"BlankAtTheStart", " cat", "\" cat\""},
                      FieldCase{"BlankAtTheEnd", "cat ", "\"cat \""},
                      FieldCase{"TabAtTheStart", "\tcat", "\"\tcat\""},
                      FieldCase{"TabAtTheEnd", "cat\t", "\"cat\t\""},
                      FieldCase{"TabInside", "ice\tcream", "ice\tcream"},
                      FieldCase{"CarriageReturn", "a\rb", "\"a\rb\""},
                      FieldCase{"SemicolonStaysPlain", "a;b", "a;b"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExportCase {
    const char* name;
    std::string dictionary;  // UTF-8 here, code page 1250 in the file
    std::string expectedCsv;
    std::vector<std::string> expectedFindings;
};

void PrintTo(const ExportCase& c, std::ostream* out) { *out << c.name; }

class Export : public ::testing::TestWithParam<ExportCase> {};

TEST_P(Export, WritesTheCsvAndWarnsByLine)
{
    const ExportCase& c = GetParam();
    TempFolder folder;
    folder.write("slovnik.txt", cp1250(c.dictionary));
    CurrentFolder current(folder.path());
    const auto exported = exporting::exportDictionary("slovnik.txt");
    EXPECT_EQ(exported.csv, c.expectedCsv);
    std::vector<std::string> findings;
    for (const auto& finding : exported.findings) findings.push_back(check::formatDiagnostic("slovnik.txt", finding));
    EXPECT_EQ(findings, c.expectedFindings);
}

INSTANTIATE_TEST_SUITE_P(
    Dictionaries, Export,
    ::testing::Values(
        ExportCase{"Clean", "1 cat mačka\n2 ice cream zmrzlina\n3 well, then \"dobre\"\n",
                   "english,slovak\r\ncat,mačka\r\nice cream,zmrzlina\r\n\"well, then\",\"\"\"dobre\"\"\"\r\n", {}},
        ExportCase{"RepeatedNumber", "1 cat mačka\n1 dog pes\n",
                   "english,slovak\r\ncat,mačka\r\ndog,pes\r\n",
                   {"slovnik.txt:2:1: warning: number 1 is on lines 1 and 2: the quiz joins them into \"catdog\" and "
                    "\"mačkapes\""}},
        ExportCase{"MissingNumber", "1 cat mačka\n3 dog pes\n", "english,slovak\r\ncat,mačka\r\ndog,pes\r\n",
                   {"slovnik.txt:2:1: warning: no entry is numbered 2: drawing one asks an empty question"}},
        ExportCase{"NoSplit", "1 cat mačka\n2 tree\n", "english,slovak\r\ncat,mačka\r\ntree,\r\n",
                   {"slovnik.txt:2:3: warning: no blank splits \"tree\" into two parts: the second part is empty"}},
        ExportCase{"InvalidNumber", "1 cat mačka\n2x dog pes\n", "english,slovak\r\ncat,mačka\r\ndog,pes\r\n",
                   {"slovnik.txt:2:1: warning: invalid number \"2x\": the program fails on this file with \"Invalid "
                    "numeric input\"; the entry is exported all the same"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The warnings in the order of their places; at one place, in the order found.
ExportCase swappedPairsAfterGapsCase()
{
    const NumberedFile file = swappedPairsAfterGaps("slovnik.txt");
    std::string csv = "english,slovak\r\n";
    for (int i = 0; i < 22; ++i) csv += "a,b\r\n";
    return ExportCase{"SwappedPairsAfterGaps", file.bytes, csv, file.warnings};
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Export,
    ::testing::Values(
        ExportCase{"BlanksAroundTheFirstPart", "1  a \n2 c d\n", "english,slovak\r\n\" a\",\r\nc,d\r\n",
                   {"slovnik.txt:1:3: warning: the first part \" a\" begins with a blank, which an answer must repeat",
                    "slovnik.txt:1:5: warning: the line ends with a blank: the second part is empty, the first is \" a\""}},
        ExportCase{"GapAndNoBlankOnOneLine", "1 a b\n3 tree\n", "english,slovak\r\na,b\r\ntree,\r\n",
                   {"slovnik.txt:2:1: warning: no entry is numbered 2: drawing one asks an empty question",
                    "slovnik.txt:2:3: warning: no blank splits \"tree\" into two parts: the second part is empty"}},
        swappedPairsAfterGapsCase()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Export, AMissingDictionaryIsAnErrorAndWritesNothing)
{
    TempFolder folder;
    CurrentFolder current(folder.path());
    const auto exported = exporting::exportDictionary("slovnik.txt");
    EXPECT_EQ(exported.csv, "");
    ASSERT_EQ(exported.findings.size(), 1u);
    EXPECT_EQ(check::formatDiagnostic("slovnik.txt", exported.findings[0]),
              "slovnik.txt: error: cannot read: File not found");
}

// The export reads a file with numbering findings twice, the second time for their
// places and words. A file that is not the same at the second reading, in an entry
// or in where its entries end, gets a warning to export it again.
TEST(Export, AFileThatChangesBetweenItsReadingsIsSaidToHaveChanged)
{
    const std::string first = "1 cat mačka\n3 dog pes\n";  // the gap asks for the second reading
    const std::string changed = "slovnik.txt: warning: the file changed while it was exported: export it again";
    for (const auto& [name, later] : std::vector<std::pair<std::string, std::string>>{
             {"renumbered", "1 cat mačka\n2 dog pes\n"},
             {"shortened", "1 cat mačka\n"},
             {"emptied", ""},
             {"lengthened", first + "4 fish ryba\n"},
             {"the same", first}}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const auto path = folder.write("slovnik.txt", cp1250(first)).string();
        RewritingAccess access(cp1250(later), 2);
        const auto exported = exporting::exportDictionary(path, access);
        EXPECT_EQ(exported.csv, "english,slovak\r\ncat,mačka\r\ndog,pes\r\n");
        std::vector<std::string> findings;
        for (const auto& finding : exported.findings) findings.push_back(check::formatDiagnostic("slovnik.txt", finding));
        const bool saidChanged = std::find(findings.begin(), findings.end(), changed) != findings.end();
        EXPECT_EQ(saidChanged, name != "the same") << ::testing::PrintToString(findings);
    }
}

// A dictionary with repeats and gaps comes back renumbered 1 to N in its order: what
// the export's warnings announce.
TEST(Export, ImportsBackRenumbered)
{
    TempFolder folder;
    folder.write("slovnik.txt", cp1250("5 cat mačka\n5 dog pes\n9 ice cream zmrzlina\n"));
    CurrentFolder current(folder.path());
    folder.write("words.csv", exporting::exportDictionary("slovnik.txt").csv);
    const ToolRun run = runImportIn(folder, {"words.csv"});
    EXPECT_EQ(run.out, cp1250("1 cat mačka\n2 dog pes\n3 ice cream zmrzlina\n"));
    EXPECT_EQ(run.status, 0);
}

}  // namespace
}  // namespace kvizor::testing
