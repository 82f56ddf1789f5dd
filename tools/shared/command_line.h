// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tools' command lines, read one way for every tool, as GNU programs read theirs:
// options anywhere among the operands until "--", "-" an operand (standard input or
// output), a long option's value after "=" or as the next argument, a short one's
// also joined to it ("-oFILE"). --help and -h print the tool's usage on standard
// output, --version its name and version; a usage error is "TOOL: MESSAGE" and the
// usage on standard error. Free of Qt, like the tools that use it.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::tools {

enum class OptionValue { none, required };

// One option a tool takes: its long name ("--force") and, where it has one, its short
// name ("-o").
struct OptionRule {
    std::string_view name;
    std::string_view shortName = {};
    OptionValue value = OptionValue::none;
};

// What a tool's command line says: the options as they came (by long name), and the
// operands.
struct CommandLine {
    struct Option {
        std::string_view name;
        std::string value;
    };
    std::vector<Option> options;
    std::vector<std::string> operands;

    bool has(std::string_view name) const;
    // The value the option was given last; none when it was not given.
    std::optional<std::string> lastValue(std::string_view name) const;
};

// The command line by `rules` (with --help, -h and --version besides), or the first
// usage error on it, in the user's language.
struct ParsedCommandLine {
    CommandLine line;
    std::optional<std::string> error;
};
ParsedCommandLine parseCommandLine(std::span<const OptionRule> rules, std::span<const std::string> arguments);

struct ToolCommandLine {
    const char* name;                        // "kvizor-check"
    std::function<std::string()> usage;      // in the user's language, ending with a line end
    std::span<const OptionRule> options;
    std::size_t mostOperands;
    // The usage error when there are more operands, in the user's language.
    std::function<std::string()> tooManyOperands;
    int usageStatus = 2;
    int writeErrorStatus = 2;  // when the help or the version cannot be written
};

// The command line read, or, when the tool has nothing more to do (its help or version
// written, or a usage error said), the exit status it ends with. A usage error anywhere
// on the line wins over --help and --version.
struct ReadCommandLine {
    std::optional<CommandLine> commandLine;
    int exitStatus = 0;
};

ReadCommandLine readCommandLine(const ToolCommandLine& tool, std::span<const std::string> arguments);
ReadCommandLine readCommandLine(const ToolCommandLine& tool, int argc, char** argv);

// What --version prints: "kvizor-check (Kvizor) 1.0.0" and the licence.
std::string versionText(const char* name);

}  // namespace kvizor::tools
