// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Code page 1250 at the Windows controls' edge agrees with the project's own table
// (text/code_page_1250.h), byte for byte, whatever the system's code page: the five
// bytes the code page leaves unassigned map to the C1 controls of the same value and
// back, a character it lacks is one "?", and no "best fit" stands in for one.

#include "text/code_page_1250.h"
#include "windows/wide_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using kvizor::windows::fromCp1250;
using kvizor::windows::toCp1250;

TEST(WindowsCodePage, EveryByteIsTheCharacterOfTheProjectsTable)
{
    for (int byte = 0; byte < 256; ++byte) {
        const std::string bytes(1, static_cast<char>(byte));
        const std::wstring shown = fromCp1250(bytes);
        ASSERT_EQ(shown.size(), 1u) << "byte " << byte;
        EXPECT_EQ(static_cast<char32_t>(shown[0]), kvizor::text::decodeCp1250(static_cast<unsigned char>(byte)))
            << "byte " << byte;
        EXPECT_EQ(toCp1250(shown), bytes) << "byte " << byte << " back";
    }
}

TEST(WindowsCodePage, AWholeLineSurvivesTheRoundTrip)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    EXPECT_EQ(toCp1250(fromCp1250(all)), all);
}

struct TypedCase {
    const char* name;
    std::wstring typed;
    std::string compared;
};

// A failing row is named by its name.
void PrintTo(const TypedCase& row, std::ostream* out) { *out << row.name; }

class TypedText : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedText, IsComparedInCodePage1250)
{
    EXPECT_EQ(toCp1250(GetParam().typed), GetParam().compared);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, TypedText,
    ::testing::Values(TypedCase{"slovak_letters", L"ma\u010dka \u0165ava", "ma\xe8ka \x9d" "ava"},
                      TypedCase{"a_letter_the_code_page_lacks_is_no_best_fit", L"\u00f1", "?"},
                      TypedCase{"a_ligature_is_not_split", L"\ufb01", "?"},
                      TypedCase{"a_character_beyond_sixteen_bits_is_one_mark", L"a\U0001F600b", "a?b"},
                      TypedCase{"a_lone_high_surrogate", std::wstring(L"a") + wchar_t(0xD83D) + L"b", "a?b"},
                      TypedCase{"a_lone_low_surrogate", std::wstring(L"a") + wchar_t(0xDE00), "a?"},
                      TypedCase{"line_breaks_stay", L"a\r\nb", "a\r\nb"},
                      TypedCase{"nothing", L"", ""}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

}  // namespace
