// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kvizor-export: a dictionary as a UTF-8 CSV file, for any editor or spreadsheet.

#include "dictionary/dictionary_file.h"
#include "tools/export/dictionary_export.h"
#include "tools/shared/command_line.h"
#include "tools/shared/file_size_limit.h"
#include "tools/shared/input_kind.h"
#include "tools/shared/output_file.h"
#include "tools/shared/standard_output.h"
#include "tools/shared/tool_text.h"
#include "tools/shared/writing_tool.h"
#ifdef KVIZOR_TRANSLATED
#include "tools/translations/translations.h"
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The usage, in the user's language.
std::string usage()
{
    return kvizor::tools::toolText("kvizor-export",
                                   "Usage: kvizor-export [-o FILE [--force]] [DICTIONARY]\n"
                                   "Writes a Kvizor dictionary (default: slovnik.txt in the current folder) as UTF-8\n"
                                   "CSV with an \"english,slovak\" header, one entry a line, split as the quiz splits\n"
                                   "it, to standard output (also -o -) or, atomically, to FILE (--force replaces an\n"
                                   "existing one, or a symbolic link itself; never a folder, FIFO, device or socket).\n"
                                   "Warns, as DICTIONARY:LINE:COLUMN: warning: ..., where the quiz does what the CSV\n"
                                   "does not show: repeated or missing numbers, entries never drawn or not split.\n"
                                   "kvizor-import FILE.csv gives the entries back, numbered 1 to N.\n"
                                   "\n"
                                   "Exit status: 0 no findings, 1 warnings, 2 an error (nothing written).\n");
}

constexpr kvizor::tools::OptionRule exportOptions[] = {
    {.name = "--output", .shortName = "-o", .value = kvizor::tools::OptionValue::required},
    {.name = "--force"},
};

int run(int argc, char** argv)
{
    const kvizor::tools::ToolCommandLine tool{
        .name = "kvizor-export",
        .usage = usage,
        .options = exportOptions,
        .mostOperands = 1,
        .tooManyOperands = [] { return kvizor::tools::toolText("kvizor-export", "one dictionary only"); },
    };
    const auto read = kvizor::tools::readCommandLine(tool, argc, argv);
    if (!read.commandLine) return read.exitStatus;
    const kvizor::tools::CommandLine& line = *read.commandLine;
    const std::string dictionary =
        line.operands.empty() ? std::string(kvizor::dictionaryFileName) : line.operands.front();
    std::optional<std::string> output = line.lastValue("--output");
    // "-" is standard output, as it is standard input.
    if (output == "-") output.reset();
    const bool force = line.has("--force");
    const std::string outputName = output ? *output : kvizor::tools::toolText("kvizor-export", "standard output");
    if (output) {
        if (auto refusal = kvizor::tools::outputRefusal(*output, {dictionary}, force)) {
            std::cerr << *output << ": error: " << *refusal << '\n';
            return 2;
        }
    }

    // A FIFO, a device or a folder is named for what it is: the program's reader
    // refuses it too, but with an error number that tells a user nothing ("I/O error
    // 6").
    if (auto kind = kvizor::tools::notRegularFileRefusal(dictionary)) {
        std::cerr << kvizor::check::formatDiagnostic(dictionary, {kvizor::check::Severity::error, 0, 0, *kind})
                  << '\n'
                  << kvizor::tools::withArgs(kvizor::tools::toolText("kvizor-export", "%1: nothing written"),
                                             {outputName})
                  << '\n';
        return 2;
    }

    // Each finding is written as it is found, in one write, and kept nowhere.
    kvizor::check::Severity worst = kvizor::check::Severity::note;
    const auto exported = kvizor::exporting::exportDictionary(
        dictionary, kvizor::posixFileAccess(), [&](const kvizor::check::Diagnostic& finding) {
            std::cerr << kvizor::check::formatDiagnostic(dictionary, finding) + '\n';
            worst = std::max(worst, finding.severity);
        });
    const int status = kvizor::check::exitStatus(worst);
    if (status == 2) {
        std::cerr << kvizor::tools::withArgs(kvizor::tools::toolText("kvizor-export", "%1: nothing written"),
                                             {outputName})
                  << '\n';
        return 2;
    }
    try {
        if (output) {
            kvizor::tools::OutputRule rule;
            rule.replace = force;
            kvizor::tools::writeWhole(*output, exported.csv, rule);
        } else {
            try {
                kvizor::tools::writeStandardOutput(exported.csv);
                kvizor::tools::finishStandardOutput();
            } catch (const kvizor::tools::StandardOutputFailed& failure) {
                throw kvizor::tools::OutputError(std::string("cannot write: ") + std::strerror(failure.error));
            }
        }
    } catch (const kvizor::tools::OutputError& error) {
        std::cerr << outputName << ": error: " << error.what() << '\n';
        return 2;
    }
    const std::string count = std::to_string(exported.entries);
    std::cerr << kvizor::tools::withArgs(exported.entries == 1
                                             ? kvizor::tools::toolText("kvizor-export", "%1: %2 entry exported")
                                             : kvizor::tools::toolText("kvizor-export", "%1: %2 entries exported"),
                                         {outputName, count})
              << '\n';
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    kvizor::tools::reportWritesPastTheFileSizeLimit();
    // The translation is loaded inside: memory can run out there too.
    return kvizor::tools::runWritingTool("kvizor-export", [&] {
#ifdef KVIZOR_TRANSLATED
        kvizor::installToolTranslations();
#endif
        return run(argc, argv);
    });
}
