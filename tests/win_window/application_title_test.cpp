// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows window's application title, the caption of its message boxes: the
// program file's name without its folder, up to its first period, every character
// after the first in lower case.

#include "windows/application_title.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct TitleCase {
    const char* name;
    std::wstring programPath;
    std::wstring title;
};

// A failing row is named by its name.
void PrintTo(const TitleCase& row, std::ostream* out) { *out << row.name; }

class ApplicationTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, IsTheFileNameUpToItsFirstPeriodTheRestInLowerCase)
{
    EXPECT_EQ(kvizor::windows::applicationTitle(GetParam().programPath), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitle,
    ::testing::Values(TitleCase{"upper_case_with_an_extension", L"C:\\Apps\\QUIZ.EXE", L"Quiz"},
                      TitleCase{"the_first_letter_kept_small", L"C:\\Users\\Ja\\Programs\\kvizor.exe", L"kvizor"},
                      TitleCase{"no_folder", L"KVIZOR.EXE", L"Kvizor"},
                      TitleCase{"forward_slashes", L"C:/Apps/KVIZOR.EXE", L"Kvizor"},
                      TitleCase{"a_drive_alone", L"D:QUIZ.EXE", L"Quiz"},
                      TitleCase{"a_network_share", L"\\\\server\\share\\KVIZOR.exe", L"Kvizor"},
                      TitleCase{"up_to_the_first_period", L"C:\\Kvizor.debug.exe", L"Kvizor"},
                      TitleCase{"a_period_in_a_folder", L"C:\\a.b\\QuIz.exe", L"Quiz"},
                      TitleCase{"a_period_first", L"C:\\.Kvizor.exe", L""},
                      TitleCase{"slovak_letters", L"C:\\\u010c\u00cdSLA.EXE", L"\u010c\u00edsla"},
                      // U+10400 and U+10428: a capital and a small Deseret letter, each a pair.
                      TitleCase{"a_first_character_beyond_sixteen_bits", L"C:\\\U00010400ABC.exe", L"\U00010400abc"}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

}  // namespace
