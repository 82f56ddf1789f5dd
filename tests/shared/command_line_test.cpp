// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tools' one way of reading a command line.

#include "tools/shared/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kvizor::tools {
namespace {

constexpr OptionRule rules[] = {
    {.name = "--output", .shortName = "-o", .value = OptionValue::required},
    {.name = "--force"},
};

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    // The options as "NAME=VALUE" (or "NAME" without one), in their order.
    std::vector<std::string> options;
    std::vector<std::string> operands;
    std::string error;  // empty: none
};

void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.name; }

class ReadingACommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ReadingACommandLine, GivesTheOptionsAndOperandsOrTheFirstError)
{
    const CommandLineCase& c = GetParam();
    const ParsedCommandLine parsed = parseCommandLine(rules, c.arguments);
    EXPECT_EQ(parsed.error.value_or(""), c.error);
    if (!c.error.empty()) return;
    std::vector<std::string> options;
    for (const CommandLine::Option& option : parsed.line.options) {
        options.push_back(std::string(option.name) + (option.value.empty() ? "" : "=" + option.value));
    }
    EXPECT_EQ(options, c.options);
    EXPECT_EQ(parsed.line.operands, c.operands);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadingACommandLine,
    ::testing::Values(
        CommandLineCase{"nothing", {}, {}, {}, ""},
        CommandLineCase{"options_among_operands", {"a", "--force", "b"}, {"--force"}, {"a", "b"}, ""},
        CommandLineCase{"dash_is_an_operand", {"-", "-o", "-"}, {"--output=-"}, {"-"}, ""},
        CommandLineCase{"double_dash_ends_the_options", {"--", "--force", "-o"}, {}, {"--force", "-o"}, ""},
        CommandLineCase{"second_double_dash_is_an_operand", {"--", "--"}, {}, {"--"}, ""},
        CommandLineCase{"long_value_after_equals", {"--output=a b"}, {"--output=a b"}, {}, ""},
        CommandLineCase{"long_value_next", {"--output", "x", "y"}, {"--output=x"}, {"y"}, ""},
        CommandLineCase{"value_that_looks_like_an_option", {"-o", "--force"}, {"--output=--force"}, {}, ""},
        CommandLineCase{"short_value_joined", {"-ox.txt"}, {"--output=x.txt"}, {}, ""},
        CommandLineCase{"short_value_next", {"-o", "x.txt"}, {"--output=x.txt"}, {}, ""},
        CommandLineCase{"short_name_is_the_long_one", {"-o", "a", "--output", "b"}, {"--output=a", "--output=b"}, {}, ""},
        CommandLineCase{"help_short_and_long", {"-h", "--help"}, {"--help", "--help"}, {}, ""},
        CommandLineCase{"version", {"--version"}, {"--version"}, {}, ""},
        CommandLineCase{"missing_value", {"a", "-o"}, {}, {}, "-o needs a value"},
        CommandLineCase{"missing_long_value", {"--output"}, {}, {}, "--output needs a value"},
        CommandLineCase{"unknown_option", {"--frobnicate", "a"}, {}, {}, "unknown option --frobnicate"},
        CommandLineCase{"unknown_short_option", {"-x"}, {}, {}, "unknown option -x"},
        CommandLineCase{"unknown_option_with_a_value", {"--frob=1"}, {}, {}, "unknown option --frob=1"},
        CommandLineCase{"prefix_of_an_option", {"--forc"}, {}, {}, "unknown option --forc"},
        CommandLineCase{"value_for_a_flag", {"--force=yes"}, {}, {}, "--force takes no value"},
        CommandLineCase{"first_error_is_said", {"--frob", "-o"}, {}, {}, "unknown option --frob"},
        CommandLineCase{"error_after_help", {"--help", "--frob"}, {}, {}, "unknown option --frob"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToolVersion, NamesTheToolTheProgramAndTheVersion)
{
    const std::string text = versionText("kvizor-check");
    EXPECT_EQ(text.substr(0, text.find('\n')), "kvizor-check (Kvizor) " KVIZOR_VERSION);
    EXPECT_NE(text.find("GPLv3+"), std::string::npos);
}

}  // namespace
}  // namespace kvizor::tools
