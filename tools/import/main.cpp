// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kvizor-import: word lists from spreadsheets, text files and other vocabulary
// programs made into one Kvizor dictionary.

#include "tools/import/import_run.h"
#include "tools/user_folder/user_folder.h"

#include <iostream>
#include <string>
#include <vector>

// Turns the command line into one import run and its exit code. The options are parsed first, then
// help, a parsing error and a needed but nameless user folder are settled in that order, so a
// request for help is answered even beside a wrong option. Only then does runImport start, and its
// result becomes the exit code; the refusals here return 2.
int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = kvizor::import::parseImportOptions(arguments);
    const std::string userFolder = kvizor::userFolder().toStdString();
    if (parsed.options.help) {
        std::cout << kvizor::import::importUsage << "\nYour Kvizor folder: "
                  << (userFolder.empty() ? "none (no home folder)" : userFolder) << "\n";
        return std::cout ? 0 : 2;
    }
    if (!parsed.error.empty()) {
        std::cerr << "kvizor-import: " << parsed.error << "\n" << kvizor::import::importUsage;
        return 2;
    }
    if (parsed.options.toUserFolder && userFolder.empty()) {
        std::cerr << "kvizor-import: no Kvizor folder: the documents folder has no name (no home folder?)\n";
        return 2;
    }
    return kvizor::import::runImport(parsed.options, std::cout, std::cerr, userFolder);
}
