// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/driver/quoted_text.h"

#include "text/hex_digit.h"

namespace kvizor {

using text::hexDigitValue;

// Turns raw bytes into one printable word in double quotes and reads such a word back. Whatever
// quotedText writes, unquotedText returns byte for byte, zero bytes included. The reader gives
// none for an unknown escape or a bare quote inside, but takes an unescaped byte outside printable
// ASCII as it stands.
std::string quotedText(std::string_view bytes)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() + 2);
    text += '"';
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte >= 0x20 && byte <= 0x7e) {
            text += c;
        } else {
            text += "\\x";
            text += hexDigits[byte >> 4];
            text += hexDigits[byte & 0xf];
        }
    }
    text += '"';
    return text;
}

std::optional<std::string> unquotedText(std::string_view text)
{
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') return std::nullopt;
        if (c != '\\') {
            bytes += c;
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        char escaped = text[i];
        if (escaped == '"' || escaped == '\\') {
            bytes += escaped;
        } else if (escaped == 'x' && i + 2 < text.size() && hexDigitValue(text[i + 1]) >= 0 &&
                   hexDigitValue(text[i + 2]) >= 0) {
            // The digits 4 and f give 4 * 16 + 15 = 79, the letter O.
            bytes += static_cast<char>(hexDigitValue(text[i + 1]) * 16 + hexDigitValue(text[i + 2]));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace kvizor
