#include "tools/check/message_text.h"

#include "text/code_page_1250.h"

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

}  // namespace

std::string quotedWord(std::string_view cp1250)
{
    std::string out = "\"";
    for (char c : cp1250) {
        auto byte = static_cast<unsigned char>(c);
        // The five bytes the code page leaves unassigned decode to C1 controls, which
        // a terminal would not show: they are escaped like the other controls.
        const char32_t character = text::decodeCp1250(byte);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\')
            out += c;
        else if (byte < 0x80 || character < 0xA0)
            appendEscape(byte, out);
        else
            out += text::utf8FromCp1250(std::string_view(&c, 1));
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

}  // namespace kvizor::check
