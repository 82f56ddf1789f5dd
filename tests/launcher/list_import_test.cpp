// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the report before a list's quiz counts: the pairs that went in, the pairs
// with a changed word and each pair left out with its line, as the import found
// them, and that the import becomes the folder's dictionary only when adopted.

#include "tools/launcher/list_import.h"
#include "tools/word_import/pair_collector.h"
#include "tools/launcher/staging_folder.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ReportCase {
    const char* name;
    const char* list;
    int status;
    std::uint64_t written;
    std::uint64_t changed;
    std::vector<std::uint64_t> leftOutLines;
};

class ListReport : public testing::TestWithParam<ReportCase> {};

TEST_P(ListReport, CountsWhatTheImportDid)
{
    const auto& row = GetParam();
    kvizor::testing::TempFolder folder;
    const auto list = folder.write("words.csv", row.list);
    const auto dictionaryFolder = folder.path() / "words";
    std::filesystem::create_directory(dictionaryFolder);

    const kvizor::StagingFolder staging(QString::fromStdString(dictionaryFolder.string()));
    const kvizor::ListImport imported = kvizor::importListInto(QByteArray::fromStdString(list.string()),
                                                               staging.dictionary(), QStringLiteral("slovnik.txt"));
    EXPECT_EQ(imported.status, row.status);
    EXPECT_EQ(imported.report.written, row.written);
    EXPECT_EQ(imported.report.changed, row.changed);
    EXPECT_EQ(imported.report.leftOutTotal, row.leftOutLines.size());
    std::vector<std::uint64_t> lines;
    for (const auto& pair : imported.report.leftOut) {
        lines.push_back(pair.line);
        EXPECT_FALSE(pair.reason.empty());
        EXPECT_EQ(pair.reason.find("pair left out"), std::string::npos) << pair.reason;
    }
    EXPECT_EQ(lines, row.leftOutLines);
    EXPECT_FALSE(std::filesystem::exists(dictionaryFolder / "slovnik.txt")) << "written before it was adopted";
}

const ReportCase reportCases[] = {
    {"clean", "english,slovak\ncat,mačka\ndog,pes\n", 0, 2, 0, {}},
    {"two_changes_one_pair", "english,slovak\n  cat  ,mačka \ndog,pes\n", 1, 2, 1, {}},
    {"changes_in_two_pairs", "english,slovak\n cat,mačka\ndining\u2010room,jedáleň\n", 1, 2, 2, {}},
    {"left_out_pairs", "english,slovak\ncat,mačka\ndog,\n,vták\nbig house,veľký dom\n", 1, 1, 0, {3, 4, 5}},
    {"changed_repeat_left_out", "english,slovak\ncat,mačka\n cat,mačka\n", 1, 1, 0, {3}},
    {"nothing_to_ask", "english,slovak\ndog,\n", 2, 0, 0, {2}},
};

INSTANTIATE_TEST_SUITE_P(Lists, ListReport, testing::ValuesIn(reportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListImport, BecomesTheDictionaryWhenAdoptedAndGoesWhenDropped)
{
    kvizor::testing::TempFolder folder;
    const auto list = folder.write("words.csv", "english,slovak\ncat,mačka\n");
    const QString own = QString::fromStdString((folder.path() / "words").string());
    std::filesystem::create_directory(folder.path() / "words");
    const auto dictionary = folder.path() / "words" / "slovnik.txt";

    {
        kvizor::StagingFolder staging(own);
        kvizor::importListInto(QByteArray::fromStdString(list.string()), staging.dictionary(), own);
        staging.discard();
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "words"));

    {
        kvizor::StagingFolder staging(own);
        kvizor::importListInto(QByteArray::fromStdString(list.string()), staging.dictionary(), own);
        EXPECT_TRUE(kvizor::adoptImport(staging.dictionary(), own).isEmpty());
    }
    EXPECT_TRUE(std::filesystem::exists(dictionary));
    EXPECT_EQ(std::filesystem::directory_iterator(folder.path() / "words")->path(), dictionary);
}

// Whatever stands where the dictionary goes: a file or a link is replaced (the
// folder is the launcher's); anything else is the user's, stays, and is named.
struct StandingCase {
    const char* name;
    void (*make)(const std::filesystem::path& dictionary);
    const char* refusal;  // empty: adopted
};

class WhereTheDictionaryGoes : public testing::TestWithParam<StandingCase> {};

TEST_P(WhereTheDictionaryGoes, IsAdoptedOrSaysWhatStandsThere)
{
    const auto& row = GetParam();
    kvizor::testing::TempFolder folder;
    const auto list = folder.write("words.csv", "english,slovak\ncat,mačka\n");
    const auto own = folder.path() / "words";
    std::filesystem::create_directory(own);
    row.make(own / "slovnik.txt");
    {
        kvizor::StagingFolder staging(QString::fromStdString(own.string()));
        kvizor::importListInto(QByteArray::fromStdString(list.string()), staging.dictionary(), QStringLiteral("slovnik.txt"));
        const std::string problem = kvizor::adoptImport(staging.dictionary(), QString::fromStdString(own.string())).toStdString();
        if (*row.refusal)
            EXPECT_NE(problem.find(row.refusal), std::string::npos) << problem;
        else
            EXPECT_EQ(problem, "");
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(own)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"slovnik.txt"}) << "the import's own files are left";
    EXPECT_EQ(std::filesystem::is_directory(std::filesystem::symlink_status(own / "slovnik.txt")), *row.refusal != 0);
}

const StandingCase standingCases[] = {
    {"nothing", [](const std::filesystem::path&) {}, ""},
    {"an_older_dictionary", [](const std::filesystem::path& at) { std::ofstream(at) << "1 dog pes\n"; }, ""},
    {"a_link", [](const std::filesystem::path& at) { std::filesystem::create_symlink("/nonexistent", at); }, ""},
    {"a_folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
     "slovnik.txt there is a folder, not a file"},
    {"a_full_folder",
     [](const std::filesystem::path& at) {
         std::filesystem::create_directory(at);
         std::ofstream(at / "mine.txt") << "mine";
     },
     "slovnik.txt there is a folder, not a file"},
};

INSTANTIATE_TEST_SUITE_P(Standing, WhereTheDictionaryGoes, testing::ValuesIn(standingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the report needs to tell each change at the pupil's own line: the line's text,
// the words before and after, why a pair was left out, the symbol the quiz cannot
// write and the line where a repeated pair stood first.
TEST(ListImport, ReportsEachChangeAtTheListsOwnLine)
{
    kvizor::testing::TempFolder folder;
    const auto list = folder.write("words.csv", "english,slovak\n cat ,mačka\ndog pes\n\xF0\x9F\x98\x80,smajlík\ncat,mačka\r\n");
    std::filesystem::create_directory(folder.path() / "words");
    const kvizor::StagingFolder staging(QString::fromStdString((folder.path() / "words").string()));
    const kvizor::ListImport imported =
        kvizor::importListInto(QByteArray::fromStdString(list.string()), staging.dictionary(), QStringLiteral("slovnik.txt"));

    ASSERT_EQ(imported.report.changes.size(), 1u);
    const auto& change = imported.report.changes.front();
    EXPECT_EQ(change.line, 2u);
    EXPECT_EQ(change.lineText, " cat ,mačka");
    EXPECT_EQ(change.englishBefore, " cat ");
    EXPECT_EQ(change.englishAfter, "cat");
    EXPECT_EQ(change.slovakAfter, "mačka");

    using kvizor::import::LeftOut;
    ASSERT_EQ(imported.report.leftOut.size(), 3u);
    const auto& noSeparator = imported.report.leftOut[0];
    EXPECT_EQ(noSeparator.line, 3u);
    EXPECT_EQ(noSeparator.why, int(LeftOut::noSecondField));
    EXPECT_EQ(noSeparator.lineText, "dog pes");
    const auto& symbol = imported.report.leftOut[1];
    EXPECT_EQ(symbol.why, int(LeftOut::noForm));
    EXPECT_EQ(symbol.symbol, "\xF0\x9F\x98\x80");
    const auto& repeat = imported.report.leftOut[2];
    EXPECT_EQ(repeat.why, int(LeftOut::repeat));
    EXPECT_EQ(repeat.line, 5u);
    EXPECT_EQ(repeat.firstLine, 2u);
    EXPECT_EQ(repeat.lineText, "cat,mačka") << "the line end is no part of the line's text";
}

// What the import says on standard error (the session's log) names the folder's
// dictionary, the file the quiz reads, never the name it is written under first.
TEST(ListImport, SaysItWroteTheFoldersDictionary)
{
    kvizor::testing::TempFolder folder;
    const auto list = folder.write("words.csv", "english,slovak\ncat,mačka\ndog,\n");
    std::filesystem::create_directory(folder.path() / "words");
    const std::string dictionary = (folder.path() / "words" / "slovnik.txt").string();

    std::ostringstream said;
    std::streambuf* const standardError = std::cerr.rdbuf(said.rdbuf());
    {
        const kvizor::StagingFolder staging(QString::fromStdString((folder.path() / "words").string()));
        kvizor::importListInto(QByteArray::fromStdString(list.string()), staging.dictionary(),
                               QString::fromStdString(dictionary));
    }
    std::cerr.rdbuf(standardError);

    EXPECT_NE(said.str().find(dictionary + ": 1 entry written"), std::string::npos) << said.str();
    EXPECT_EQ(said.str().find(".kvizor-import"), std::string::npos) << said.str();
}

// A list named "-" is that file: the import would read "-" as its standard input.
TEST(ListImport, NamedByADashIsTheFile)
{
    kvizor::testing::TempFolder folder;
    folder.write("-", "cat;mačka\ndog;pes\n");
    const kvizor::testing::CurrentFolder inside(folder.path());
    const kvizor::StagingFolder staging(QString::fromStdString(folder.path().string()));
    const kvizor::ListImport imported =
        kvizor::importListInto(QByteArrayLiteral("-"), staging.dictionary(), QStringLiteral("slovnik.txt"));
    EXPECT_EQ(imported.status, 0);
    EXPECT_EQ(imported.report.written, 2u);
}

}  // namespace
