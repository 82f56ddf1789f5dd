// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A failure's message as the message box shows it: a "." after it, unless it is
// empty or ends in "." or a byte below it.

#include "commands/commands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace kvizor {
namespace {

struct ShownCase {
    const char* name;
    std::string message;
    std::string expected;
};

void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

class ShownFailureText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownFailureText, EndsWithAFullStopWhereTheRuleAddsOne)
{
    EXPECT_EQ(shownFailureText(GetParam().message), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ShownFailureText,
    ::testing::Values(ShownCase{"empty", "", ""},
                      ShownCase{"a word", "File not found", "File not found."},
                      ShownCase{"a number", "I/O error 5", "I/O error 5."},
                      ShownCase{"a full stop", "Done.", "Done."},
                      ShownCase{"a hyphen, below the full stop", "Done-", "Done-"},
                      ShownCase{"a blank", "Done ", "Done "},
                      ShownCase{"a slash, above the full stop", "and/", "and/."},
                      ShownCase{"a code page 1250 letter", "Chyba \xe8", "Chyba \xe8."}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
}  // namespace kvizor
