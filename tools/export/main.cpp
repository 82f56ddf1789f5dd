// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kvizor-export: a dictionary as a UTF-8 CSV file, for any editor or spreadsheet.

#include "dictionary/dictionary_file.h"
#include "tools/export/dictionary_export.h"
#include "tools/shared/output_file.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* usage =
    "Usage: kvizor-export [-o FILE [--force]] [DICTIONARY]\n"
    "Writes a Kvizor dictionary (default: slovnik.txt in the current folder) as UTF-8\n"
    "CSV with an \"english,slovak\" header, one entry a line, split as the quiz splits\n"
    "it, to standard output or, atomically, to FILE (--force replaces an existing one).\n"
    "Warns, as DICTIONARY:LINE:COLUMN: warning: ..., where the quiz does what the CSV\n"
    "does not show: repeated or missing numbers, entries never drawn or not split.\n"
    "kvizor-import FILE.csv gives the entries back, numbered 1 to N.\n"
    "\n"
    "Exit status: 0 no findings, 1 warnings, 2 an error (nothing written).\n";

}  // namespace

int main(int argc, char** argv)
{
    std::string dictionary = kvizor::dictionaryFileName;
    std::optional<std::string> output;
    bool force = false;
    bool haveDictionary = false;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            std::cout << usage;
            return 0;
        }
        if (argument == "--force") {
            force = true;
        } else if (argument == "-o" && i + 1 < arguments.size()) {
            output = arguments[++i];
        } else if (argument.size() > 1 && argument.front() == '-') {
            std::cerr << "kvizor-export: unknown option " << argument << "\n" << usage;
            return 2;
        } else if (haveDictionary) {
            std::cerr << "kvizor-export: one dictionary only\n" << usage;
            return 2;
        } else {
            dictionary = argument;
            haveDictionary = true;
        }
    }
    if (output && kvizor::tools::fileExists(*output) && !force) {
        std::cerr << *output << ": error: exists: --force replaces it; it is left as it is\n";
        return 2;
    }

    const auto exported = kvizor::exporting::exportDictionary(dictionary);
    for (const auto& finding : exported.findings) std::cerr << kvizor::check::formatDiagnostic(dictionary, finding) << '\n';
    int status = kvizor::check::exitStatus(exported.findings);
    if (status == 2) {
        std::cerr << (output ? *output : "standard output") << ": nothing written\n";
        return 2;
    }
    try {
        if (output) {
            kvizor::tools::writeWhole(*output, exported.csv);
        } else {
            std::cout.write(exported.csv.data(), static_cast<std::streamsize>(exported.csv.size()));
            std::cout.flush();
            if (!std::cout) throw kvizor::tools::OutputError("cannot write");
        }
    } catch (const kvizor::tools::OutputError& error) {
        std::cerr << (output ? *output : "standard output") << ": error: " << error.what() << '\n';
        return 2;
    }
    std::cerr << (output ? *output : "standard output") << ": " << exported.entries
              << (exported.entries == 1 ? " entry" : " entries") << " exported\n";
    return status;
}
