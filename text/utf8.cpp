// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf8.h"

#include <cstdint>
#include <cstring>

namespace kvizor::text {

namespace {

// Judges UTF-8 one sequence at a time and writes it one character at a time. The lead byte gives
// the length of a sequence and the range of its second byte; later bytes need only be
// continuations. The check of a whole text steps on by that length, so it stays on sequence
// boundaries, and stops at the first 0.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The ranges of the second byte follow the table of well-formed sequences in the
// Unicode standard: they rule out overlong forms, surrogates and what lies above
// U+10FFFF.
inline std::size_t sequenceLength(const unsigned char* p, std::size_t available)
{
    const unsigned char lead = p[0];
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    // C0 and C1 are left out: they could only spell characters below U+0080, which take one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 9F BF would spell U+07FF, which fits in two bytes.
        if (lead == 0xE0) secondLow = 0xA0;
        // ED A0 80 would spell U+D800, the first surrogate.
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return 0;
    }
    // Must stay ahead of the reads of p[1] and later bytes, which could otherwise pass the end.
    if (available < length) return 0;
    if (p[1] < secondLow || p[1] > secondHigh) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(p[i])) return 0;
    return length;
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view bytes, std::size_t at)
{
    return sequenceLength(reinterpret_cast<const unsigned char*>(bytes.data()) + at, bytes.size() - at);
}

Utf8Character utf8CharacterAt(std::string_view bytes, std::size_t at)
{
    const std::size_t length = utf8SequenceLength(bytes, at);
    if (length == 0) return {0xFFFD, 0};
    return wellFormedUtf8CharacterAt(bytes.substr(0, at + length), at);
}

bool isAscii(std::string_view bytes)
{
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t block;
        std::memcpy(&block, bytes.data() + at, 8);
        if (block & 0x8080808080808080ULL) return false;
    }
    for (; at < bytes.size(); ++at)
        if (static_cast<unsigned char>(bytes[at]) >= 0x80) return false;
    return true;
}

bool isWellFormedUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        while (end - p >= 8) {
            std::uint64_t block;
            std::memcpy(&block, p, 8);
            // A high bit in one of the eight bytes means more than ASCII, so the sequence check
            // takes over from here.
            if (block & 0x8080808080808080ULL) break;
            p += 8;
        }
        // The block loop may have used up the text, and the sequence check reads p[0] at once.
        if (p == end) break;
        const std::size_t length = sequenceLength(p, static_cast<std::size_t>(end - p));
        if (length == 0) return false;
        p += length;
    }
    return true;
}

void appendUtf8(char32_t character, std::string& out)
{
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        // U+010D, for example, gives C4 (0xC0 | 4) and then 8D (0x80 | 0x0D).
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

}  // namespace kvizor::text
