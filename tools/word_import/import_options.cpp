// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/import_options.h"

#include "tools/shared/command_line.h"
#include "tools/shared/tool_text.h"

#include "tools/word_import/decoded_text.h"
#include "tools/word_import/decorations.h"
#include "tools/word_import/separators.h"

#include <algorithm>
#include <charconv>

namespace kvizor::import {

std::string importUsage()
{
    return tools::toolText(
        "kvizor-import",
        "Usage: kvizor-import [OPTIONS] FILE...\n"
        "Reads word lists and writes one Kvizor dictionary: entries numbered 1 to N, one\n"
        "\"N english slovak\" a line, in code page 1250.\n"
        "\n"
        "Inputs, recognised by their content:\n"
        "  pairs       two fields a line split by a tab, \";\", \",\", \" - \", \" \u2013 \", \" \u2014 \"\n"
        "              or \" = \", mixed as the lines have them; CSV quoting; a header row\n"
        "              (english/slovak, Anglický/Slovenský, AJ/SJ, Slovo/Preklad, ...) names\n"
        "              the columns; running numbers (\"1.\", \"2)\") before the pairs are dropped\n"
        "  kvtml       KVTML 1 and 2, the KDE vocabulary trainers' files\n"
        "  flashcards  flash-card note exports with \"#separator:\" and \"#html:\" lines\n"
        "  kvizor      a Kvizor dictionary, renumbered 1 to N in the order of its lines\n"
        "in UTF-8 (with or without a byte-order mark), UTF-16 (with or without one), code\n"
        "page 1250 or ISO-8859-2, told by the bytes. FILE \"-\" is standard input.\n"
        "\n"
        "Options:\n"
        "  -o FILE          write FILE (atomically) instead of standard output\n"
        "  --force          replace FILE when it exists\n"
        "  --append         add the pairs after the entries FILE has, numbered on\n"
        "  --my-folder      write slovnik.txt in your Kvizor folder, the one the menu\n"
        "                   entry starts Kvizor in (named below)\n"
        "  --format NAME    read every FILE as pairs, kvtml, flashcards or kvizor\n"
        "  --separator SEP  split every line by SEP: tab, semicolon, comma, pipe, dash\n"
        "                   (\" - \"), equals, ... or the character itself\n"
        "  --columns E,S    the English word is in column E, the Slovak one in S\n"
        "                   (counted from 1, or A, B, ... as a spreadsheet names them)\n"
        "  --header         the first line names the columns: it is no pair\n"
        "  --no-header      the first line is a pair, whatever it holds\n"
        "  --sheet NAME     read only that sheet of a workbook (its name or number)\n"
        "  --decoration D   drop D before each line: bullet, number, check-box or chat,\n"
        "                   or none to keep every line whole (without it, what most\n"
        "                   lines begin with)\n"
        "  --explain        say what the import chose for each FILE, and why\n"
        "  --swap           the first column is Slovak, the second English\n"
        "  --no-swap        the first column is English, whatever its letters (without\n"
        "                   either, a first column of Slovak letters beside one of none\n"
        "                   is taken as the Slovak one)\n"
        "  --encoding NAME  read every FILE in NAME (UTF-8, UTF-16LE, windows-1250,\n"
        "                   ISO-8859-2, ...) instead of telling it by the bytes\n"
        "  -h, --help       show this help\n"
        "  --version        show the version\n"
        "\n"
        "Every change to a word and every pair left out is reported on standard error as\n"
        "FILE:LINE:COLUMN: warning: ...; the last line sums up.\n"
        "Exit status: 0 nothing changed or left out, 1 warnings, 2 an error (nothing written).\n");
}

namespace {

constexpr tools::OptionRule importOptionRules[] = {
    {.name = "--output", .shortName = "-o", .value = tools::OptionValue::required},
    {.name = "--force"},
    {.name = "--append"},
    {.name = "--my-folder"},
    {.name = "--format", .value = tools::OptionValue::required},
    {.name = "--swap"},
    {.name = "--no-swap"},
    {.name = "--encoding", .value = tools::OptionValue::required},
    {.name = "--separator", .value = tools::OptionValue::required},
    {.name = "--columns", .value = tools::OptionValue::required},
    {.name = "--header"},
    {.name = "--no-header"},
    {.name = "--sheet", .value = tools::OptionValue::required},
    {.name = "--decoration", .value = tools::OptionValue::required},
    {.name = "--explain"},
};

// A column counted from 1 ("2") or named as a spreadsheet names it ("B"), from 0.
std::optional<std::size_t> columnNumber(std::string_view text)
{
    if (text.empty() || text.size() > 6) return std::nullopt;
    std::size_t number = 0;
    if (text[0] >= '0' && text[0] <= '9') {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size() || number == 0) return std::nullopt;
        return number - 1;
    }
    for (const char c : text) {
        const char upper = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        if (upper < 'A' || upper > 'Z') return std::nullopt;
        number = number * 26 + static_cast<std::size_t>(upper - 'A' + 1);
    }
    return number - 1;
}

std::optional<std::pair<std::size_t, std::size_t>> columnPair(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto english = columnNumber(text.substr(0, comma));
    const auto slovak = columnNumber(text.substr(comma + 1));
    if (!english || !slovak || *english == *slovak) return std::nullopt;
    return std::pair{*english, *slovak};
}

}  // namespace

ParsedOptions parseImportOptions(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    ImportOptions& options = parsed.options;
    auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    tools::ParsedCommandLine commandLine = tools::parseCommandLine(importOptionRules, arguments);
    if (commandLine.error) return fail(std::move(*commandLine.error));
    options.inputs = std::move(commandLine.line.operands);
    // In the order given, so that the last of --swap and --no-swap holds.
    for (const tools::CommandLine::Option& option : commandLine.line.options) {
        const std::string& text = option.value;
        if (option.name == "--help") options.help = true;
        else if (option.name == "--version") options.version = true;
        else if (option.name == "--force") options.force = true;
        else if (option.name == "--append") options.append = true;
        else if (option.name == "--swap") options.choices.columnOrder = ColumnOrder::slovakFirst;
        else if (option.name == "--no-swap") options.choices.columnOrder = ColumnOrder::englishFirst;
        else if (option.name == "--header") options.choices.header = true;
        else if (option.name == "--no-header") options.choices.header = false;
        else if (option.name == "--explain") options.explain = true;
        else if (option.name == "--sheet") options.choices.sheet = text;
        else if (option.name == "--decoration") {
            const std::vector<std::string_view> names = decorationNames();
            if (text != "none" && std::find(names.begin(), names.end(), text) == names.end())
                return fail(tools::withArgs(
                    tools::toolText("kvizor-import", "unknown decoration %1: bullet, number, check-box, chat or none"),
                    {text}));
            options.choices.decoration = text;
        }
        else if (option.name == "--separator") {
            options.choices.separator = separatorNamed(text);
            if (!options.choices.separator)
                return fail(tools::withArgs(
                    tools::toolText("kvizor-import",
                                    "unknown separator %1: %2, one character, or text between blanks (\" / \")"),
                    {text, separatorNames()}));
        } else if (option.name == "--columns") {
            const auto columns = columnPair(text);
            if (!columns)
                return fail(tools::withArgs(
                    tools::toolText("kvizor-import",
                                    "--columns %1: two different columns, English then Slovak, as in 1,2 or B,A"),
                    {text}));
            options.choices.englishColumn = columns->first;
            options.choices.slovakColumn = columns->second;
        }
        else if (option.name == "--my-folder") options.toUserFolder = true;
        else if (option.name == "--output") options.output = text;
        else if (option.name == "--encoding") {
            if (!isKnownEncoding(text))
                return fail(tools::withArgs(tools::toolText("kvizor-import",
                                                            "unknown encoding %1: UTF-8, UTF-16LE, UTF-16BE, "
                                                            "windows-1250, ISO-8859-2 or another that Qt knows"),
                                            {text}));
            options.encoding = text;
        } else if (option.name == "--format") {
            options.format = formatNamed(text);
            if (!options.format)
                return fail(tools::withArgs(tools::toolText("kvizor-import", "unknown format %1: %2"),
                                            {text, formatNames()}));
        }
    }
    if (options.help || options.version) return parsed;
    // "-" is standard output, as it is standard input.
    if (options.output == "-") {
        if (options.append)
            return fail(tools::toolText("kvizor-import", "--append adds to a file: -o - is standard output"));
        options.output.reset();
    }
    if (options.inputs.empty()) return fail(tools::toolText("kvizor-import", "no FILE to read"));
    if (options.output && options.toUserFolder)
        return fail(tools::toolText("kvizor-import", "-o and --my-folder both name the output"));
    if (options.append && !options.output && !options.toUserFolder)
        return fail(tools::toolText("kvizor-import", "--append needs -o FILE"));
    if (options.choices.englishColumn && options.choices.columnOrder != ColumnOrder::guessed)
        return fail(tools::toolText("kvizor-import", "--columns says which column is which: --swap and --no-swap too"));
    if (options.append && options.force)
        return fail(tools::toolText("kvizor-import", "--append and --force: choose one"));
    return parsed;
}

}  // namespace kvizor::import
