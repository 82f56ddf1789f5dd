// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The import's promise, over any bytes: it exits with 0, 1 or 2; with 2 it writes
// nothing; otherwise what it writes checks clean with the dictionary check. The first
// byte picks the options (a forced format, --swap), the rest is the list.

#include "tools/check/dictionary_check.h"
#include "tools/import/import_run.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path& workFolder()
{
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "kvizor-import-fuzz.XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(workFolder(), ignored);
        });
        return fs::path(pattern);
    }();
    return folder;
}

void writeFile(const fs::path& path, const char* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

// The checker also warns about code page 1250 text whose bytes happen to form UTF-8;
// the words are what the list holds, so the import keeps them.
bool breaksThePromise(const kvizor::check::Diagnostic& finding)
{
    if (finding.severity == kvizor::check::Severity::note) return false;
    return !(finding.severity == kvizor::check::Severity::warning &&
             finding.message.starts_with("text looks like UTF-8"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const fs::path list = workFolder() / "list";
    writeFile(list, reinterpret_cast<const char*>(data) + 1, size - 1);

    kvizor::import::ImportOptions options;
    options.inputs = {list.string()};
    options.swap = (data[0] & 0x10) != 0;
    constexpr kvizor::import::InputFormat formats[] = {
        kvizor::import::InputFormat::pairs, kvizor::import::InputFormat::kvtml,
        kvizor::import::InputFormat::flashCards, kvizor::import::InputFormat::kvizor};
    if (data[0] & 0x08) options.format = formats[data[0] & 0x03];

    std::ostringstream out;
    std::ostringstream err;
    const int status = kvizor::import::runImport(options, out, err);
    if (status < 0 || status > 2) std::abort();
    if (status == 2) {
        if (!out.str().empty()) std::abort();
        return 0;
    }
    const std::string dictionary = out.str();
    const fs::path written = workFolder() / "slovnik.txt";
    writeFile(written, dictionary.data(), dictionary.size());
    for (const auto& finding : kvizor::check::checkDictionary(written.string())) {
        if (breaksThePromise(finding)) {
            std::fprintf(stderr, "%s\n", kvizor::check::formatDiagnostic("slovnik.txt", finding).c_str());
            std::abort();
        }
    }
    return 0;
}
