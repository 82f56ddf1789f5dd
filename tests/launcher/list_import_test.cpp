// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the report before a list's quiz counts: the pairs that went in, the pairs
// with a changed word and each pair left out with its line, as the import found
// them, and that the import becomes the folder's dictionary only when adopted.

#include "tools/launcher/list_import.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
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

    const kvizor::ListImport imported = kvizor::importListInto(QString::fromStdString(list.string()),
                                                               QString::fromStdString(dictionaryFolder.string()));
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

    kvizor::importListInto(QString::fromStdString(list.string()), own);
    kvizor::dropImport(own);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "words"));

    kvizor::importListInto(QString::fromStdString(list.string()), own);
    EXPECT_TRUE(kvizor::adoptImport(own).isEmpty());
    EXPECT_TRUE(std::filesystem::exists(dictionary));
    EXPECT_EQ(std::filesystem::directory_iterator(folder.path() / "words")->path(), dictionary);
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
    kvizor::importListInto(QString::fromStdString(list.string()), QString::fromStdString((folder.path() / "words").string()));
    std::cerr.rdbuf(standardError);

    EXPECT_NE(said.str().find(dictionary + ": 1 entry written"), std::string::npos) << said.str();
    EXPECT_EQ(said.str().find(".imported"), std::string::npos) << said.str();
}

}  // namespace
