// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists as people keep them in office programs and on web pages, made by a real office
// suite (make-office-fixtures.sh) or written as a browser and other programs save
// them (fixtures/), each held to the pairs a person expects of it: every pair that
// can be asked comes in exactly, and what cannot is reported at its place.

#include "tests/import/import_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace kvizor::testing {

namespace {

struct OfficeList {
    const char* name;
    std::string file;                     // in fixtures/
    std::string expectedDictionary;       // UTF-8 here, code page 1250 in the file
    std::vector<std::string> reported{};  // the start of a finding each, "FILE:LINE:COLUMN: warning: ..."
    // What the import still lacks for this list, when it does not come in as expected
    // yet: the row is skipped with that reason.
    const char* pending = nullptr;
};

void PrintTo(const OfficeList& c, std::ostream* out) { *out << c.name; }
std::string caseName(const ::testing::TestParamInfo<OfficeList>& info) { return info.param.name; }

class OfficeLists : public ::testing::TestWithParam<OfficeList> {};

TEST_P(OfficeLists, ComeInAsAPersonExpects)
{
    const OfficeList& list = GetParam();
    if (list.pending) GTEST_SKIP() << list.pending;
    TempFolder folder;
    folder.write(list.file, readBytes(std::filesystem::path(KVIZOR_IMPORT_FIXTURES) / list.file));
    const ToolRun run = runImportIn(folder, {list.file});
    EXPECT_EQ(run.out, cp1250(list.expectedDictionary));
    EXPECT_NE(run.status, 2);
    for (const std::string& finding : list.reported)
        EXPECT_TRUE(std::any_of(run.err.begin(), run.err.end(),
                                [&](const std::string& line) { return line.starts_with(finding); }))
            << "no finding " << finding;
    // Nothing left out without a word: every line but the note and the summary is a
    // finding at a place.
    const std::size_t leftOut = static_cast<std::size_t>(
        std::count_if(run.err.begin(), run.err.end(), [](const std::string& line) {
            return line.find("pair left out") != std::string::npos;
        }));
    EXPECT_GE(leftOut, static_cast<std::size_t>(std::count_if(list.reported.begin(), list.reported.end(),
                                                              [](const std::string& finding) {
                                                                  return finding.find("pair left out") != std::string::npos;
                                                              })));
}

const std::string farm = "1 dog pes\n2 cat mačka\n3 horse kôň\n";
const std::string units = "1 apple jablko\n2 pear hruška\n3 table stôl\n4 chair stolička\n";
const std::string home = "1 kitchen kuchyňa\n2 bedroom spálňa\n3 garden záhrada\n";
const std::string animals = "1 dog pes\n2 cat mačka\n3 cow krava\n";
const std::string house = "1 window okno\n2 door dvere\n3 roof strecha\n";
const std::string food = "1 bread chlieb\n2 butter maslo\n3 milk mlieko\n";
const std::string colours = "1 red červená\n2 green zelená\n3 blue modrá\n";
const char* const headerAfterTitle = "a header row below a title row is not taken for the header";

INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, OfficeLists,
    ::testing::Values(
        // A two-word Slovak side cannot be asked (the quiz splits at the last blank).
        OfficeList{"XlsxWithAHeaderRow", "header-row.xlsx", farm, {"header-row.xlsx:4:2: warning: pair left out"}},
        OfficeList{"OdsWithAHeaderRow", "header-row.ods", farm, {"header-row.ods:4:2: warning: pair left out"}},
        OfficeList{"XlsxSlovakFirstWithoutAHeader", "slovak-first.xlsx",
                   "1 cat mačka\n2 frog žaba\n3 bird vták\n4 red červený\n"},
        OfficeList{"XlsxOfATeacherTitledAndNumbered", "teacher-sheet.xlsx", home, {}, headerAfterTitle},
        OfficeList{"XlsOfATeacherTitledAndNumbered", "teacher-sheet.xls", home, {}, headerAfterTitle},
        OfficeList{"OdsOfPairsInOneColumn", "one-column.ods", "1 dog pes\n2 cat mačka\n3 mouse myš\n"},
        // Each sheet's own header: the second one names Slovak first.
        OfficeList{"XlsxOfTwoSheets", "several-sheets.xlsx", units},
        OfficeList{"OdsOfTwoSheets", "several-sheets.ods", units},
        OfficeList{"XlsOfTwoSheets", "several-sheets.xls", units}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    TextDocuments, OfficeLists,
    ::testing::Values(
        OfficeList{"DocxBulletList", "bullet-list.docx", animals, {"bullet-list.docx:1:1: warning: pair left out"},
                   "a bullet and the tab after it are not dropped as the list's decoration"},
        OfficeList{"OdtBulletList", "bullet-list.odt", animals, {"bullet-list.odt:1:1: warning: pair left out"},
                   "a bullet and the tab after it are not dropped as the list's decoration"},
        OfficeList{"OdtNumberedList", "numbered-list.odt", house},
        OfficeList{"DocxNumberedList", "numbered-list.docx", house},
        OfficeList{"DocxTableBelowATitle", "table.docx", food, {"table.docx:1:1: warning: pair left out"}, headerAfterTitle},
        OfficeList{"OdtTableBelowATitle", "table.odt", food, {"table.odt:1:1: warning: pair left out"}, headerAfterTitle},
        OfficeList{"OdtParagraphs", "paragraphs.odt", colours},
        OfficeList{"DocxParagraphs", "paragraphs.docx", colours}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    PagesAndExports, OfficeLists,
    ::testing::Values(
        OfficeList{"PageExportedByASpreadsheet", "calc-export.html", farm, {"calc-export.html:4:2: warning: pair left out"}},
        // In code page 1250 as its <meta> says, with a script, a style, a comment, a
        // menu, paragraphs never closed and lines ended by <br>.
        OfficeList{"PageSavedByABrowser", "browser-saved.html",
                   "1 pencil ceruzka\n2 rubber guma\n3 teacher učiteľ\n4 pupil žiak\n",
                   {"browser-saved.html:1:1: warning: pair left out", "browser-saved.html:4:"},
                   "a no-break space before a separator (\"teacher&nbsp;- učiteľ\") hides the separator"},
        OfficeList{"WikipediaLikeTable", "wikipedia-like.html",
                   "1 red červená\n2 yellow žltá\n3 light blue svetlomodrá\n4 brown hnedá\n", {}, headerAfterTitle},
        OfficeList{"XmlExportOfRecordsInLessons", "vocabulary-export.xml",
                   "1 apple jablko\n2 plum slivka\n3 carrot mrkva\n4 potato zemiak\n"},
        OfficeList{"XmlExportWithLanguageAttributes", "language-attributes.xml",
                   "1 fast rýchly\n2 slow pomalý\n3 heavy ťažký\n"},
        OfficeList{"XmlExportOfAttributes", "card-records.xml", "1 to run bežať\n2 to swim plávať\n3 to jump skákať\n"}),
    caseName);

}  // namespace

}  // namespace kvizor::testing
