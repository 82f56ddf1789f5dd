// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pairs found in the sheets that a workbook's, a document's or a page's reader
// makes: the header, the word columns and the direction of each sheet, and a sheet of
// paragraphs read as lines.

#include "tools/word_import/table.h"
#include "tools/word_import/read_outcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvizor::testing {
namespace {

using import::Place;
using import::Sheet;
using import::TableCell;
using import::TableRow;

// Every pair as "english|slovak@line:column" (the English side's place), and each
// sheet started as "[name]".
class Recording : public import::PairSink {
public:
    bool pair(const import::RawPair& pair) override
    {
        seen.push_back(std::string(pair.english.raw) + "|" + std::string(pair.slovak.raw) + "@" +
                       std::to_string(pair.english.start.line) + ":" + std::to_string(pair.english.start.column));
        return true;
    }
    void finding(const check::Diagnostic& finding) override { seen.push_back("finding: " + finding.message); }
    void startSheet(std::string_view name) override { seen.push_back("[" + std::string(name) + "]"); }

    std::vector<std::string> seen;
};

// A row of cells from column A on; an empty text is an empty cell.
TableRow row(std::uint64_t line, std::vector<std::string> texts)
{
    TableRow made;
    made.place = Place{line, 1};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!texts[i].empty()) made.cells.push_back(TableCell{texts[i], Place{line, i + 1}});
    return made;
}

struct TableCase {
    const char* name;
    std::vector<Sheet> sheets;
    import::ReadChoices choices;
    std::vector<std::string> expected;
};

class TableReading : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableReading, FindsThePairsOfEachSheet)
{
    const TableCase& c = GetParam();
    const auto reader = import::tableReader(c.sheets, c.choices);
    Recording recording;
    import::ReadOutcome outcome;
    reader->read(recording, outcome);
    EXPECT_EQ(recording.seen, c.expected);
}

import::ReadChoices onlySheet(std::string name)
{
    import::ReadChoices choices;
    choices.sheet = std::move(name);
    return choices;
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, TableReading,
    ::testing::Values(
        TableCase{"HeaderNamesSlovakFirst",
                  {Sheet{"", {row(1, {"Slovensky", "Anglicky"}), row(2, {"mačka", "cat"}), row(3, {"pes", "dog"})}}},
                  {},
                  {"cat|mačka@2:2", "dog|pes@3:2"}},
        // Each sheet has its own direction, told by its letters.
        TableCase{"DirectionOfEachSheet",
                  {Sheet{"Lesson 1", {row(1, {"cat", "mačka"}), row(2, {"dog", "pes"})}},
                   Sheet{"Lesson 2", {row(1, {"kôň", "horse"}), row(2, {"ryba", "fish"})}}},
                  {},
                  {"[Lesson 1]", "cat|mačka@1:1", "dog|pes@2:1", "[Lesson 2]", "horse|kôň@1:2", "fish|ryba@2:2"}},
        // A header names the first sheet's columns; the second's letters still tell its own.
        TableCase{"HeaderOnOneSheetLettersOnTheOther",
                  {Sheet{"Lesson 1", {row(1, {"English", "Slovak"}), row(2, {"cat", "mačka"})}},
                   Sheet{"Lesson 2", {row(1, {"kôň", "horse"}), row(2, {"ryba", "fish"})}}},
                  {},
                  {"[Lesson 1]", "cat|mačka@2:1", "[Lesson 2]", "horse|kôň@1:2", "fish|ryba@2:2"}},
        // A numbering column and an empty one beside the words: the two fullest are read.
        TableCase{"WordsInTheFullestColumns",
                  {Sheet{"", {row(1, {"1.", "", "cat", "mačka"}), row(2, {"", "", "dog", "pes"}),
                              row(3, {"", "", "horse", "kôň"})}}},
                  {},
                  {"cat|mačka@1:3", "dog|pes@2:3", "horse|kôň@3:3"}},
        // Paragraphs of a document: lines of text, split by their separator.
        TableCase{"ParagraphsReadAsLines",
                  {Sheet{"", {row(1, {"cat - mačka"}), row(3, {"dog - pes"})}}},
                  {},
                  {"cat|mačka@1:1", "dog|pes@3:1"}},
        TableCase{"OneSheetChosen",
                  {Sheet{"Lesson 1", {row(1, {"cat", "mačka"})}}, Sheet{"Lesson 2", {row(1, {"dog", "pes"})}}},
                  onlySheet("Lesson 2"),
                  {"[Lesson 2]", "dog|pes@1:1"}},
        TableCase{"SheetChosenByNumber",
                  {Sheet{"Lesson 1", {row(1, {"cat", "mačka"})}}, Sheet{"Lesson 2", {row(1, {"dog", "pes"})}}},
                  onlySheet("1"),
                  {"[Lesson 1]", "cat|mačka@1:1"}},
        // A title above the row that names the columns, and a column of numbers.
        TableCase{"HeaderBelowATitle",
                  {Sheet{"", {row(1, {"Unit 5: At home"}), row(3, {"No.", "English", "Slovak"}),
                              row(4, {"1", "kitchen", "kuchyňa"}), row(5, {"2", "roof", "strecha"})}}},
                  {},
                  {"|@1:1", "kitchen|kuchyňa@4:2", "roof|strecha@5:2"}},
        TableCase{"NumbersColumnPassedOver",
                  {Sheet{"", {row(1, {"1.", "kitchen", "kuchyňa"}), row(2, {"2.", "roof", "strecha"}),
                              row(3, {"3.", "bed", "posteľ"})}}},
                  {},
                  {"kitchen|kuchyňa@1:2", "roof|strecha@2:2", "bed|posteľ@3:2"}},
        TableCase{"EmptyRowsPassedOver",
                  {Sheet{"", {row(1, {"cat", "mačka"}), row(2, {"", " "}), row(5, {"dog", "pes"})}}},
                  {},
                  {"cat|mačka@1:1", "dog|pes@5:1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What --explain says of each sheet: the columns read and why, the Slovak one.
TEST(TableReading, ExplainsItsChoicesForEachSheet)
{
    const import::ReadChoices choices;
    const auto reader = import::tableReader(
        {Sheet{"Lesson 1", {row(1, {"English", "Slovak"}), row(2, {"cat", "mačka"})}},
         Sheet{"Lesson 2", {row(1, {"", "kôň", "horse"}), row(2, {"", "ryba", "fish"})}}},
        choices);
    Recording recording;
    import::ReadOutcome outcome;
    reader->read(recording, outcome);
    EXPECT_EQ(outcome.explained,
              (std::vector<std::string>{"\"Lesson 1\": columns: A and B, as row 1 names them",
                                        "\"Lesson 2\": columns: B and C hold the most words",
                                        "\"Lesson 2\": direction: column B has the Slovak letters"}));
}

TEST(TableReading, NamesTheSheetsWhenTheChosenOneIsNotThere)
{
    const import::ReadChoices choices = onlySheet("Lesson 9");
    const auto reader = import::tableReader({Sheet{"Lesson 1", {}}, Sheet{"Lesson 2", {}}}, choices);
    Recording recording;
    import::ReadOutcome outcome;
    try {
        reader->read(recording, outcome);
        FAIL() << "read a sheet that is not there";
    } catch (const import::ImportError& error) {
        EXPECT_STREQ(error.what(), "no sheet Lesson 9: the sheets are \"Lesson 1\", \"Lesson 2\"");
    }
}

}  // namespace
}  // namespace kvizor::testing
