// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lists of the corpus in tests/import/fixtures, as programs, phones, web pages and
// people make them, each beside the pairs a person expects of it (NAME.pairs):
//     english<TAB>slovak            a pair that comes in exactly as it is written there
//     !LINE<TAB>english<TAB>slovak  a pair the list holds that the import reports at LINE
//                                   and leaves out (damaged in the file, say)
//     -LINE                         a line that holds no pair (a title), reported at LINE
// LINE is the line, or SHEET:ROW in a workbook of several sheets. Every pair written
// is one of them, in the order of the list: none is lost or changed without a word,
// and no entry is one the list does not hold.

#include "tests/import/import_fixture.h"
#include "text/code_page_1250.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kvizor::testing {
namespace {

namespace fs = std::filesystem;

const fs::path corpus = KVIZOR_CORPUS;

struct Expected {
    std::vector<std::string> written;   // "english\tslovak"
    std::vector<std::string> reported;  // LINE of each pair left out with a word
    std::vector<std::string> noPair;    // LINE of each line that holds none
};

Expected expectedOf(const fs::path& list)
{
    std::ifstream in(fs::path(list) += ".pairs");
    Expected expected;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        if (line[0] == '-') expected.noPair.push_back(line.substr(1));
        else if (line[0] == '!') expected.reported.push_back(line.substr(1, line.find('\t') - 1));
        else expected.written.push_back(line);
    }
    return expected;
}

std::vector<std::string> corpusLists()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(corpus))
        if (entry.path().extension() != ".pairs" && entry.path().extension() != ".license")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The dictionary's entries as "english\tslovak", the Slovak word after the last blank.
std::vector<std::string> entries(const std::string& dictionary)
{
    std::vector<std::string> pairs;
    std::istringstream in(text::utf8FromCp1250(dictionary));
    for (std::string line; std::getline(in, line);) {
        const std::string entry = line.substr(line.find(' ') + 1);
        const std::size_t last = entry.rfind(' ');
        pairs.push_back(entry.substr(0, last) + "\t" + entry.substr(last + 1));
    }
    return pairs;
}

// "list.txt:7:" for LINE "7", "book.xlsx[Lesson 2]:7:" for "Lesson 2:7".
std::string placePrefix(const std::string& file, const std::string& line)
{
    const std::size_t colon = line.rfind(':');
    if (colon == std::string::npos) return file + ":" + line + ":";
    return file + "[" + line.substr(0, colon) + "]:" + line.substr(colon + 1) + ":";
}

bool reportedAt(const std::vector<std::string>& err, const std::string& prefix)
{
    return std::any_of(err.begin(), err.end(), [&](const std::string& line) {
        return line.starts_with(prefix) && line.find(": warning: ") != std::string::npos;
    });
}

class Corpus : public ::testing::TestWithParam<std::string> {};

TEST_P(Corpus, ReadAsAPersonExpects)
{
    const std::string name = GetParam();
    const Expected expected = expectedOf(corpus / name);
    TempFolder folder;
    folder.write(name, readBytes(corpus / name));
    const ToolRun run = runImportIn(folder, {name});
    SCOPED_TRACE(::testing::PrintToString(run.err));
    EXPECT_LE(run.status, 1);
    EXPECT_EQ(entries(run.out), expected.written);
    for (const std::string& line : expected.reported)
        EXPECT_TRUE(reportedAt(run.err, placePrefix(name, line))) << "the pair at " << line << " is not reported";
    for (const std::string& line : expected.noPair)
        EXPECT_TRUE(reportedAt(run.err, placePrefix(name, line))) << "line " << line << " is not reported";
}

INSTANTIATE_TEST_SUITE_P(Lists, Corpus, ::testing::ValuesIn(corpusLists()), [](const auto& info) {
    std::string name = info.param;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// Of all the pairs the corpus's lists hold, those that come in exactly, against the
// goal: 95 in 100 at least; the others are reported (above).
TEST(Corpus, HoldsTheGoalOfExactPairs)
{
    std::size_t exact = 0;
    std::size_t all = 0;
    for (const std::string& name : corpusLists()) {
        const Expected expected = expectedOf(corpus / name);
        exact += expected.written.size();
        all += expected.written.size() + expected.reported.size();
    }
    ASSERT_GT(all, 0u);
    EXPECT_GE(exact * 100, all * 95) << exact << " of " << all << " pairs come in exactly";
}

}  // namespace
}  // namespace kvizor::testing
