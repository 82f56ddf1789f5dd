// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/message_text.h"

#include "text/code_page_1250.h"
#include "text/utf8.h"
#include "tools/shared/utf8_sequence.h"

#include <array>
#include <cstdio>

namespace kvizor::check {

namespace {

void appendEscape(unsigned char byte, std::string& out)
{
    switch (byte) {
    case '\t': out += "\\t"; return;
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    default: break;
    }
    std::array<char, 5> hex{};
    std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
    out += hex.data();
}

// UTF-8 as it stands, with the same escapes; the C1 controls (U+0080 to U+009F) are
// escaped byte by byte, as a terminal would not show them.
std::string quotedUtf8(std::string_view utf8)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const bool c1Control = byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0;
        if (c1Control) {
            appendEscape(byte, out);
            appendEscape(static_cast<unsigned char>(utf8[++i]), out);
        } else if (byte < 0x20 || byte == 0x7F || byte == '"' || byte == '\\') {
            appendEscape(byte, out);
        } else {
            out += utf8[i];
        }
    }
    out += '"';
    return out;
}

}  // namespace

std::string quotedWord(std::string_view bytes)
{
    if (isUtf8Text(bytes)) return quotedUtf8(bytes);
    std::string out = "\"";
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        // The five bytes the code page leaves unassigned decode to C1 controls, which
        // a terminal would not show: they are escaped like the other controls.
        const char32_t character = text::decodeCp1250(byte);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\')
            out += c;
        else if (byte < 0x80 || character < 0xA0)
            appendEscape(byte, out);
        else
            text::appendUtf8(character, out);
    }
    out += '"';
    return out;
}

std::string shellWord(std::string_view fileName)
{
    // A leading "-" would be taken for an option by the command it is given to.
    if (!fileName.empty() && fileName.front() == '-') return shellWord("./" + std::string(fileName));
    constexpr std::string_view safe =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-/+,:@%";
    if (!fileName.empty() && fileName.find_first_not_of(safe) == std::string_view::npos)
        return std::string(fileName);
    std::string out = "'";
    for (char c : fileName) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    out += '\'';
    return out;
}

std::string importCommand(std::string_view fileName)
{
    const std::size_t slash = fileName.rfind('/');
    const std::string_view folder = slash == std::string_view::npos ? "" : fileName.substr(0, slash + 1);
    const std::string_view name = fileName.substr(folder.size());
    const std::string output = std::string(folder) + (name == "slovnik.txt" ? "slovnik.new.txt" : "slovnik.txt");
    return "kvizor-import -o " + shellWord(output) + " " + shellWord(fileName);
}

}  // namespace kvizor::check
