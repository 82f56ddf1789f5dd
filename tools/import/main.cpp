// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kvizor-import: word lists from spreadsheets, text files and other vocabulary
// programs made into one Kvizor dictionary.

#include "tools/word_import/import_run.h"
#include "tools/shared/command_line.h"
#include "tools/shared/file_size_limit.h"
#include "tools/shared/tool_text.h"
#include "tools/shared/writing_tool.h"
#include "tools/translations/translations.h"
#include "tools/user_folder/user_folder.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

int run(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = kvizor::import::parseImportOptions(arguments);
    const std::string userFolder = kvizor::userFolder().toStdString();
    if (parsed.options.version && !parsed.options.help && parsed.error.empty()) {
        std::cout << kvizor::tools::versionText("kvizor-import");
        return std::cout.flush() ? 0 : 2;
    }
    if (parsed.options.help && parsed.error.empty()) {
        const std::string folder =
            userFolder.empty() ? kvizor::tools::toolText("kvizor-import", "none (no home folder)") : userFolder;
        std::cout << kvizor::import::importUsage() << '\n'
                  << kvizor::tools::withArgs(kvizor::tools::toolText("kvizor-import", "Your Kvizor folder: %1"),
                                             {folder})
                  << '\n';
        return std::cout ? 0 : 2;
    }
    if (!parsed.error.empty()) {
        std::cerr << "kvizor-import: " << parsed.error << "\n" << kvizor::import::importUsage();
        return 2;
    }
    if (parsed.options.toUserFolder && userFolder.empty()) {
        std::cerr << "kvizor-import: "
                  << kvizor::tools::toolText("kvizor-import",
                                             "no Kvizor folder: the documents folder has no name (no home folder?)")
                  << '\n';
        return 2;
    }
    return kvizor::import::runImport(parsed.options, std::cout, std::cerr, userFolder);
}

}  // namespace

int main(int argc, char** argv)
{
    kvizor::tools::reportWritesPastTheFileSizeLimit();
    // The translation is loaded inside: memory can run out there too.
    return kvizor::tools::runWritingTool("kvizor-import", [&] {
        kvizor::installToolTranslations();
        return run(argc, argv);
    });
}
