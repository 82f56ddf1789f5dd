// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kvizor-check: checks a Kvizor dictionary before the program meets it.

#include "tools/shared/binary_streams.h"
#include "tools/shared/command_line.h"
#include "tools/shared/dictionary_check.h"
#include "tools/shared/file_size_limit.h"
#include "tools/shared/input_kind.h"
#include "tools/shared/standard_output.h"
#include "tools/shared/tool_text.h"
#ifdef KVIZOR_TRANSLATED
#include "tools/translations/translations.h"
#endif
#include "dictionary/dictionary_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

namespace {

// The exit statuses of the check itself are those of exitStatus(): 0, 1 and 2.
constexpr int outOfMemoryStatus = 2;
// Kept apart from 0, 1 and 2, so that a caller can tell a lost report from a result of the check.
constexpr int writeErrorStatus = 3;

// The usage, in the user's language.
std::string usage()
{
    return kvizor::tools::toolText(
        "kvizor-check",
        "Usage: kvizor-check [FILE]\n"
        "Checks a Kvizor dictionary (default: slovnik.txt in the current folder) with the\n"
        "program's own reader and reports, one line each as FILE:LINE:COLUMN: error|warning:\n"
        "what would make the program fail or quiz wrongly: invalid numbers, a UTF-8\n"
        "byte-order mark or UTF-8 text, numbers out of order, missing or repeated numbers,\n"
        "entries that do not split into two parts; and last the count it draws from.\n"
        "A word list without numbers, UTF-16 text and lines ended by a carriage return\n"
        "alone are one error each, with the kvizor-import command that makes a dictionary\n"
        "of the file. The file is only read.\n"
        "\n"
        "Exit status: 0 no findings, 1 warnings only, 2 errors (or a usage error, or out of\n"
        "memory), 3 the report could not be written (for instance, the disk is full).\n");
}

using kvizor::tools::finishStandardOutput;
using kvizor::tools::writeStandardOutput;

int run(int argc, char** argv)
{
    const kvizor::tools::ToolCommandLine tool{
        .name = "kvizor-check",
        .usage = usage,
        .options = {},
        .mostOperands = 1,
        .tooManyOperands = [] { return kvizor::tools::toolText("kvizor-check", "one file only"); },
        .writeErrorStatus = writeErrorStatus,
    };
    const auto read = kvizor::tools::readCommandLine(tool, argc, argv);
    if (!read.commandLine) return read.exitStatus;
    const std::string path =
        read.commandLine->operands.empty() ? std::string(kvizor::dictionaryFileName) : read.commandLine->operands.front();

    // A FIFO, a device or a folder is named for what it is: the program's reader
    // refuses it too, but with an error number that tells a user nothing ("I/O error
    // 6").
    if (auto kind = kvizor::tools::notRegularFileRefusal(path)) {
        const kvizor::check::Diagnostic refusal{kvizor::check::Severity::error, 0, 0, *kind};
        writeStandardOutput(kvizor::check::formatDiagnostic(path, refusal));
        writeStandardOutput("\n");
        finishStandardOutput();
        return kvizor::check::exitStatus(refusal.severity);
    }

    // Each finding is written as it comes, not kept: a file with a million findings
    // takes no more memory than one with a few.
    kvizor::check::Severity worst = kvizor::check::Severity::note;
    kvizor::check::checkDictionary(path, kvizor::systemFileAccess(), [&](const kvizor::check::Diagnostic& diagnostic) {
        writeStandardOutput(kvizor::check::formatDiagnostic(path, diagnostic));
        writeStandardOutput("\n");
        worst = std::max(worst, diagnostic.severity);
    });
    finishStandardOutput();
    return kvizor::check::exitStatus(worst);
}

}  // namespace

int main(int argc, char** argv)
{
    kvizor::tools::useBinaryStandardStreams();
    kvizor::tools::reportWritesPastTheFileSizeLimit();
    // The translation is loaded inside: memory can run out there too.
    try {
#ifdef KVIZOR_TRANSLATED
        kvizor::installToolTranslations();
#endif
        return run(argc, argv);
    } catch (const kvizor::tools::StandardOutputFailed& failure) {
        const std::string message = kvizor::tools::withArgs(kvizor::tools::toolText("kvizor-check", "write error: %1"),
                                                            {std::strerror(failure.error)});
        std::fprintf(stderr, "kvizor-check: %s\n", message.c_str());
        return writeErrorStatus;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "kvizor-check: %s\n", kvizor::tools::toolText("kvizor-check", "out of memory").c_str());
        return outOfMemoryStatus;
    }
}
