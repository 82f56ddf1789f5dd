// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/binary_files.h"

#include "tools/word_import/decoded_text.h"
#include "tools/shared/tool_text.h"

#include <algorithm>
#include <array>

namespace kvizor::import {

namespace {

// The first bytes of the files people mistake for lists, and what to call them.
struct Signature {
    std::string_view bytes;
    const char* name;
};
constexpr std::array<Signature, 14> signatures{{
    {"PK\x03\x04", tools::toolTextLater("kvizor-import", "a zip archive (an office document, or files packed together)")},
    {"PK\x05\x06", tools::toolTextLater("kvizor-import", "an empty zip archive")},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", tools::toolTextLater("kvizor-import", "an old Microsoft Office document (.xls, .doc)")},
    {"%PDF-", tools::toolTextLater("kvizor-import", "a PDF document")},
    {"{\\rtf", tools::toolTextLater("kvizor-import", "a rich text (RTF) document")},
    {"\x89PNG", tools::toolTextLater("kvizor-import", "a picture (PNG)")},
    {"\xFF\xD8\xFF", tools::toolTextLater("kvizor-import", "a picture (JPEG)")},
    {"GIF8", tools::toolTextLater("kvizor-import", "a picture (GIF)")},
    {"\x1F\x8B", tools::toolTextLater("kvizor-import", "a compressed file (gzip)")},
    {"BZh", tools::toolTextLater("kvizor-import", "a compressed file (bzip2)")},
    {"\xFD" "7zXZ", tools::toolTextLater("kvizor-import", "a compressed file (xz)")},
    {"7z\xBC\xAF\x27\x1C", tools::toolTextLater("kvizor-import", "a compressed file (7-Zip)")},
    {"Rar!", tools::toolTextLater("kvizor-import", "a compressed file (RAR)")},
    {"\x7F" "ELF", tools::toolTextLater("kvizor-import", "a program")},
}};

// Bytes that no text holds: the C0 controls but tab, line feed, form feed, carriage
// return and the Ctrl-Z of old DOS files.
bool isControlByte(unsigned char byte)
{
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\f' && byte != '\r' && byte != 0x1A;
}

}  // namespace

std::optional<std::string> binaryKind(std::string_view bytes)
{
    for (const Signature& signature : signatures)
        if (bytes.starts_with(signature.bytes)) return tools::toolText("kvizor-import", signature.name);
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || bytes.starts_with("\xEF\xBB\xBF") ||
        looksLikeUtf16(bytes))
        return std::nullopt;
    // A text may hold a stray control character or two; a binary file holds them
    // everywhere.
    const std::string_view sample = bytes.substr(0, std::size_t{1} << 16);
    const auto controls = static_cast<std::size_t>(std::count_if(
        sample.begin(), sample.end(), [](char c) { return isControlByte(static_cast<unsigned char>(c)); }));
    if (controls >= 4 && controls * 100 >= sample.size()) return tools::toolText("kvizor-import", "a binary file");
    return std::nullopt;
}

}  // namespace kvizor::import
