// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The import's promise, over any bytes: it exits with 0, 1 or 2; with 2 it writes
// nothing; otherwise what it writes checks clean with the dictionary check. The first
// byte picks the options (a forced format, --swap or --no-swap, --encoding), the rest
// is the list.

#include "tools/shared/dictionary_check.h"
#include "tools/word_import/import_run.h"

#include <QStringDecoder>

#include <algorithm>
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

// Whether the whole dictionary, read as UTF-8 by Qt's decoder, is well-formed and more
// than ASCII. Code page 1250 text is that only when every one of its letters above ASCII
// pairs up ("\xDA\x8E" for "ÚŽ" and nothing else); then the bytes are UTF-8 text as much
// as code page 1250, the checker rightly says so, and the import cannot avoid it, since
// the words are what the list holds.
bool readsAsUtf8Throughout(const std::string& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError() && std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
}

// Any finding but the count, save the UTF-8 warning on a dictionary that is UTF-8
// throughout.
bool breaksThePromise(const kvizor::check::Diagnostic& finding, const std::string& dictionary)
{
    if (finding.severity == kvizor::check::Severity::note) return false;
    return !(finding.severity == kvizor::check::Severity::warning &&
             finding.message.starts_with("text looks like UTF-8") && readsAsUtf8Throughout(dictionary));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const fs::path list = workFolder() / "list";
    writeFile(list, reinterpret_cast<const char*>(data) + 1, size - 1);

    kvizor::import::ImportOptions options;
    options.inputs = {list.string()};
    if (data[0] & 0x10)
        options.choices.columnOrder = (data[0] & 0x20) ? kvizor::import::ColumnOrder::englishFirst
                                               : kvizor::import::ColumnOrder::slovakFirst;
    // An encoding named on the command line, whatever the bytes are.
    constexpr const char* encodings[] = {"UTF-8", "UTF-16LE", "windows-1250", "ISO-8859-2"};
    if (data[0] & 0x40) options.encoding = encodings[(data[0] >> 2) & 0x03];
    const auto formats = kvizor::import::listFormats();
    if (data[0] & 0x08) options.format = &formats[(data[0] & 0x07) % formats.size()];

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
        if (breaksThePromise(finding, dictionary)) {
            std::fprintf(stderr, "%s\n", kvizor::check::formatDiagnostic("slovnik.txt", finding).c_str());
            std::abort();
        }
    }
    return 0;
}
