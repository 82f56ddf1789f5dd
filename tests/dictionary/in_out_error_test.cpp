// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The failures of a platform whose error numbers are the codes themselves (Windows'
// GetLastError): the named codes get their messages, every other number, 106
// included, is the platform's own "I/O error N".
#include "dictionary/in_out_error.h"

#include <gtest/gtest.h>

#include <string>

namespace kvizor {
namespace {

struct CodeCase {
    const char* name;
    int code;
    const char* message;
};

void PrintTo(const CodeCase& row, std::ostream* out) { *out << row.name; }

class FailureForPlatformCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(FailureForPlatformCode, KeepsItsNumberWithTheMessageForIt)
{
    const InOutError failure = InOutError::fromCode(GetParam().code);
    EXPECT_EQ(failure.code(), GetParam().code);
    EXPECT_STREQ(failure.what(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FailureForPlatformCode,
    ::testing::Values(CodeCase{"file_not_found", 2, "File not found"},
                      CodeCase{"path_not_found", 3, "Invalid filename"},
                      CodeCase{"too_many_open_files", 4, "Too many open files"},
                      CodeCase{"access_denied", 5, "File access denied"},
                      CodeCase{"one", 1, "I/O error 1"},
                      CodeCase{"invalid_handle", 6, "I/O error 6"},
                      CodeCase{"sharing_violation", 32, "I/O error 32"},
                      CodeCase{"platform_106_is_no_bad_number", 106, "I/O error 106"},
                      CodeCase{"bad_file_type", 222, "I/O error 222"},
                      CodeCase{"beyond_a_byte", 1392, "I/O error 1392"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FailureForInvalidNumber, IsInvalidNumericInput)
{
    EXPECT_EQ(InOutError::invalidNumber().code(), 106);
    EXPECT_STREQ(InOutError::invalidNumber().what(), "Invalid numeric input");
}

}  // namespace
}  // namespace kvizor
