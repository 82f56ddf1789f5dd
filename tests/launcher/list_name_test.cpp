// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A list's file name, as bytes: the folder it is quizzed in is named readably and
// fits beside its numbered twins, and the name shown in messages tells its bytes apart.

#include "tools/launcher/list_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
    const char* name;
    std::string fileName;  // bytes
    std::string folder;    // UTF-8
    std::string shown;     // UTF-8
};

class ListNames : public testing::TestWithParam<NameCase> {};

TEST_P(ListNames, GiveAReadableFolderAndAShownNameOfTheBytes)
{
    const auto& row = GetParam();
    const QByteArray bytes = QByteArray::fromStdString(row.fileName);
    EXPECT_EQ(kvizor::folderNameFor(bytes).toStdString(), row.folder);
    EXPECT_EQ(kvizor::shownName(bytes).toStdString(), row.shown);
    EXPECT_LE(kvizor::folderNameFor(bytes).toUtf8().size(), kvizor::longestFolderName);
}

const std::string a251(251, 'a');
const std::string a248(248, 'a');
// 124 two-byte letters are 248 bytes; one more would pass the longest name.
std::string letters(int count, const char* letter)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += letter;
    return text;
}

const NameCase nameCases[] = {
    {"plain", "words.csv", "words", "words.csv"},
    {"no_extension", "words", "words", "words"},
    {"two_extensions", "words.tar.csv", "words.tar", "words.tar.csv"},
    {"hidden", ".hidden.csv", ".hidden", ".hidden.csv"},
    {"only_an_extension", ".csv", ".csv", ".csv"},
    {"dot_before_extension", "..csv", "..csv", "..csv"},
    {"three_dots", "...", "...", "..."},
    {"dot", ".", "list", "."},
    {"dot_dot", "..", "list", ".."},
    {"nothing", "", "list", ""},
    {"utf8", "zvieratá.csv", "zvieratá", "zvieratá.csv"},
    {"code_page_1250", "\xe8\xed.csv", "čí", "\\xE8\\xED.csv"},
    {"broken_utf8", "a\xc3.csv", "aĂ", "a\\xC3.csv"},
    {"control_characters", "a\nb\x1b.csv", "a_b_", "a\\x0Ab\\x1B.csv"},
    {"longest_name", a251 + ".csv", a248, a251 + ".csv"},
    {"longest_name_of_two_byte_letters", letters(125, "č") + ".csv", letters(124, "č"), letters(125, "č") + ".csv"},
};

INSTANTIATE_TEST_SUITE_P(Names, ListNames, testing::ValuesIn(nameCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
