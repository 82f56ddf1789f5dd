// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/import/import_fixture.h"

#include "text/code_page_1250.h"
#include "tools/word_import/import_run.h"

#include <QString>
#include <QStringEncoder>

#include <fstream>
#include <iconv.h>
#include <sstream>
#include <stdexcept>

namespace kvizor::testing {

namespace {

// Supplies the import and export tests with a run of the importer inside this process and with
// helpers for encodings and raw bytes. runImportIn enters the test's folder, parses the arguments,
// runs the import on string streams and returns its status, its output as one string and its
// messages split into lines. The encoders start from UTF-8, so tests can keep their word lists
// readable in the source.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

std::string utf16(std::string_view utf8, bool littleEndian)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // The byte-order mark is U+FEFF written in the chosen order.
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const QChar unit : text) {
        // U+010D, for example, has the high byte 01 and the low byte 0D, so little endian writes
        // 0D 01. Characters beyond U+FFFF come as two units, each swapped by itself.
        const char high = static_cast<char>(unit.unicode() >> 8);
        const char low = static_cast<char>(unit.unicode() & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

}  // namespace

ToolRun runImportIn(const TempFolder& folder, const std::vector<std::string>& arguments)
{
    CurrentFolder current(folder.path());
    const auto parsed = import::parseImportOptions(arguments);
    // Throws so that a mistyped option in a test is not taken for a run that ended with an error
    // status.
    if (!parsed.error.empty()) throw std::invalid_argument(parsed.error);
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    run.status = import::runImport(parsed.options, out, err, (folder.path() / "Documents/Kvizor").string());
    run.out = out.str();
    run.err = lines(err.str());
    return run;
}

std::string cp1250(std::string_view utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const auto encoded = text::encodeCp1250(text.toStdU32String());
    // Refuses the text, since a test would otherwise compare against bytes that lack some of its
    // characters.
    if (!encoded.unencodable.empty()) throw std::invalid_argument("not in code page 1250");
    return encoded.bytes;
}

std::string iso88592(std::string_view utf8)
{
    QStringEncoder encoder("ISO-8859-2");
    const QByteArray bytes = encoder(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (!encoder.isValid() || encoder.hasError()) throw std::invalid_argument("not in ISO-8859-2");
    return bytes.toStdString();
}

std::string utf16LittleEndian(std::string_view utf8) { return utf16(utf8, true); }
std::string utf16BigEndian(std::string_view utf8) { return utf16(utf8, false); }

std::string inEncoding(std::string_view utf8, const char* encoding)
{
    const iconv_t converter = iconv_open(encoding, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::invalid_argument(std::string("no encoding ") + encoding);
    std::string in(utf8);
    std::string out(4 * in.size() + 4, '\0');
    char* from = in.data();
    std::size_t fromLeft = in.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    const std::size_t converted = iconv(converter, &from, &fromLeft, &to, &toLeft);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1)) throw std::invalid_argument(std::string("not in ") + encoding);
    out.resize(out.size() - toLeft);
    return out;
}

std::string readBytes(const std::filesystem::path& path)
{
    // Binary mode keeps CR LF as it is on platforms that translate line ends. A file that cannot
    // be opened gives an empty string, just as an empty file does.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace kvizor::testing
