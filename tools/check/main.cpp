// kvizor-check: checks a Kvizor dictionary before the program meets it.

#include "tools/check/dictionary_check.h"
#include "dictionary/dictionary_file.h"

#include <cstring>
#include <iostream>
#include <string>

namespace {

constexpr const char* usage =
    "Usage: kvizor-check [FILE]\n"
    "Checks a Kvizor dictionary (default: slovnik.txt in the current folder) with the\n"
    "program's own reader and reports, one line each as FILE:LINE:COLUMN: error|warning:\n"
    "what would make the program fail or quiz wrongly: invalid numbers, a UTF-8\n"
    "byte-order mark or UTF-8 text, numbers out of order, missing or repeated numbers,\n"
    "entries that do not split into two parts; and last the count it draws from.\n"
    "The file is only read.\n"
    "\n"
    "Exit status: 0 no findings, 1 warnings only, 2 errors (or a usage error).\n";

}  // namespace

int main(int argc, char** argv)
{
    std::string path = kvizor::dictionaryFileName;
    bool havePath = false;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (options && (argument == "--help" || argument == "-h")) {
            std::cout << usage;
            return 0;
        }
        if (options && argument == "--") {
            options = false;
            continue;
        }
        if (options && argument.size() > 1 && argument.front() == '-') {
            std::cerr << "kvizor-check: unknown option " << argument << "\n" << usage;
            return 2;
        }
        if (havePath) {
            std::cerr << "kvizor-check: one file only\n" << usage;
            return 2;
        }
        path = argument;
        havePath = true;
    }

    const auto diagnostics = kvizor::check::checkDictionary(path);
    for (const auto& diagnostic : diagnostics) std::cout << kvizor::check::formatDiagnostic(path, diagnostic) << '\n';
    std::cout.flush();
    if (!std::cout) return 2;
    return kvizor::check::exitStatus(diagnostics);
}
