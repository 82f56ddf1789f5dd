// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/driver/quoted_text.h"

#include "text/hex_digit.h"

#include <bit>
#include <emmintrin.h>

namespace kvizor {

using text::hexDigitValue;

namespace {

bool standsForItself(unsigned char byte) { return byte >= 0x20 && byte <= 0x7e && byte != '"' && byte != '\\'; }

// How many of the 16 bytes at `at` stand for themselves before the first that does not.
unsigned plainBytesAt(const char* at)
{
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    // Printable ASCII is the signed bytes above 0x1f, but for 0x7f.
    const __m128i escaped = _mm_or_si128(
        _mm_or_si128(_mm_cmpgt_epi8(_mm_set1_epi8(0x20), x), _mm_cmpeq_epi8(x, _mm_set1_epi8(0x7f))),
        _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('"')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\\'))));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(escaped));
    return mask == 0 ? 16 : static_cast<unsigned>(std::countr_zero(mask));
}

// Whether all of the 64 bytes at `at` stand for themselves: one test for four blocks,
// for the long runs of a long word.
bool plainBlockAt(const char* at)
{
    __m128i escaped = _mm_setzero_si128();
    for (int i = 0; i < 4; ++i) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at) + i);
        escaped = _mm_or_si128(escaped, _mm_or_si128(_mm_or_si128(_mm_cmpgt_epi8(_mm_set1_epi8(0x20), x),
                                                                  _mm_cmpeq_epi8(x, _mm_set1_epi8(0x7f))),
                                                     _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('"')),
                                                                  _mm_cmpeq_epi8(x, _mm_set1_epi8('\\')))));
    }
    return _mm_movemask_epi8(escaped) == 0;
}

}  // namespace

std::size_t plainPrefixLength(std::string_view bytes)
{
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char* at = begin;
    while (end - at >= 64 && plainBlockAt(at)) at += 64;
    while (end - at >= 16) {
        const unsigned run = plainBytesAt(at);
        at += run;
        if (run < 16) return static_cast<std::size_t>(at - begin);
    }
    while (at != end && standsForItself(static_cast<unsigned char>(*at))) ++at;
    return static_cast<std::size_t>(at - begin);
}

std::size_t escapeByte(char byte, char* out)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    out[0] = '\\';
    if (byte == '"' || byte == '\\') {
        out[1] = byte;
        return 2;
    }
    const auto code = static_cast<unsigned char>(byte);
    out[1] = 'x';
    out[2] = hexDigits[code >> 4];
    out[3] = hexDigits[code & 0xf];
    return 4;
}

std::size_t quotedSize(std::string_view bytes)
{
    std::size_t size = bytes.size() + 2;
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) {
        if (end - at >= 16 && plainBytesAt(at) == 16) {
            at += 16;
            continue;
        }
        const char c = *at++;
        size += standsForItself(static_cast<unsigned char>(c)) ? 0 : (c == '"' || c == '\\') ? 1 : 3;
    }
    return size;
}

void appendQuotedText(std::string& out, std::string_view bytes)
{
    out.reserve(out.size() + quotedSize(bytes));
    out += '"';
    while (!bytes.empty()) {
        // Runs of printable ASCII, the bulk of a dictionary's words, go whole.
        const std::size_t plain = plainPrefixLength(bytes);
        out.append(bytes.data(), plain);
        bytes.remove_prefix(plain);
        if (bytes.empty()) break;
        char escape[4];
        out.append(escape, escapeByte(bytes.front(), escape));
        bytes.remove_prefix(1);
    }
    out += '"';
}

std::string quotedText(std::string_view bytes)
{
    std::string text;
    appendQuotedText(text, bytes);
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
