// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/command_line.h"

#include "tools/shared/standard_output.h"
#include "tools/shared/tool_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kvizor::tools {

namespace {

constexpr OptionRule helpRule{"--help", "-h"};
constexpr OptionRule versionRule{"--version"};

const OptionRule* ruleNamed(std::span<const OptionRule> rules, std::string_view name)
{
    for (const OptionRule& rule : rules) {
        if (rule.name == name || (!rule.shortName.empty() && rule.shortName == name)) return &rule;
    }
    if (name == helpRule.name || name == helpRule.shortName) return &helpRule;
    if (name == versionRule.name) return &versionRule;
    return nullptr;
}

// A short option with its value joined to it: "-oFILE".
const OptionRule* shortWithValue(std::span<const OptionRule> rules, std::string_view argument)
{
    if (argument.size() <= 2 || argument.starts_with("--")) return nullptr;
    for (const OptionRule& rule : rules) {
        if (rule.value == OptionValue::required && !rule.shortName.empty() && argument.starts_with(rule.shortName))
            return &rule;
    }
    return nullptr;
}

bool writeAll(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

int usageError(const ToolCommandLine& tool, std::string_view message)
{
    std::string text = std::string(tool.name) + ": " + std::string(message) + "\n" + tool.usage();
    writeAll(stderr, text);
    return tool.usageStatus;
}

int written(const ToolCommandLine& tool, std::string_view text)
{
    try {
        writeStandardOutput(text);
        finishStandardOutput();
        return 0;
    } catch (const StandardOutputFailed& failure) {
        const std::string message = withArgs(toolText("kvizor-tools", "write error: %1"), {std::strerror(failure.error)});
        writeAll(stderr, std::string(tool.name) + ": " + message + "\n");
        return tool.writeErrorStatus;
    }
}

}  // namespace

bool CommandLine::has(std::string_view name) const
{
    for (const Option& option : options) {
        if (option.name == name) return true;
    }
    return false;
}

std::optional<std::string> CommandLine::lastValue(std::string_view name) const
{
    std::optional<std::string> value;
    for (const Option& option : options) {
        if (option.name == name) value = option.value;
    }
    return value;
}

ParsedCommandLine parseCommandLine(std::span<const OptionRule> rules, std::span<const std::string> arguments)
{
    CommandLine line;
    std::optional<std::string> error;
    const auto failOnce = [&error](std::string message) {
        if (!error) error = std::move(message);
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            line.operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::string_view name = argument;
        std::optional<std::string> joined;
        if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
            joined = std::string(name.substr(equals + 1));
            name = name.substr(0, equals);
        }
        const OptionRule* rule = ruleNamed(rules, name);
        if (!rule && !joined) {
            if ((rule = shortWithValue(rules, name))) {
                joined = std::string(name.substr(rule->shortName.size()));
            }
        }
        if (!rule) {
            failOnce(withArgs(toolText("kvizor-tools", "unknown option %1"), {argument}));
            continue;
        }
        if (rule->value == OptionValue::none) {
            if (joined) failOnce(withArgs(toolText("kvizor-tools", "%1 takes no value"), {rule->name}));
            line.options.push_back({rule->name, {}});
            continue;
        }
        if (!joined) {
            if (i + 1 >= arguments.size()) {
                failOnce(withArgs(toolText("kvizor-tools", "%1 needs a value"), {name}));
                continue;
            }
            joined = arguments[++i];
        }
        line.options.push_back({rule->name, std::move(*joined)});
    }
    return {std::move(line), std::move(error)};
}

ReadCommandLine readCommandLine(const ToolCommandLine& tool, std::span<const std::string> arguments)
{
    auto [line, error] = parseCommandLine(tool.options, arguments);
    if (!error && line.operands.size() > tool.mostOperands) error = tool.tooManyOperands();
    if (error) return {std::nullopt, usageError(tool, *error)};
    if (line.has(helpRule.name)) return {std::nullopt, written(tool, tool.usage())};
    if (line.has(versionRule.name)) return {std::nullopt, written(tool, versionText(tool.name))};
    return {std::move(line), 0};
}

ReadCommandLine readCommandLine(const ToolCommandLine& tool, int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return readCommandLine(tool, arguments);
}

std::string versionText(const char* name)
{
    return std::string(name) + " (Kvizor) " KVIZOR_VERSION "\n" +
           toolText("kvizor-tools",
                    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                    "This is free software: you are free to change and redistribute it.\n"
                    "There is NO WARRANTY, to the extent permitted by law.\n");
}

}  // namespace kvizor::tools
