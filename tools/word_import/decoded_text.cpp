// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/decoded_text.h"

#include "text/code_page_1250.h"
#include "text/utf8.h"
#include "tools/word_import/eight_bit_encodings.h"
#include "tools/shared/tool_text.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace kvizor::import {

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view utf16BigEndianMark = "\xFE\xFF";
constexpr char32_t replacement = 0xFFFD;

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// UTF-16 read unit by unit: a surrogate without its other half, and an odd last
// byte, become U+FFFD (Qt's decoder lets a lone surrogate through, and it would be
// written as "?").
void fromUtf16(std::string_view bytes, bool littleEndian, DecodedText& decoded)
{
    std::string& out = decoded.storage;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t at) -> char16_t {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second);
    };
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t u = unit(2 * i);
        char32_t character = u;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(2 * i + 2) >= 0xDC00 && unit(2 * i + 2) <= 0xDFFF) {
            character = 0x10000 + ((u - 0xD800) << 10) + (unit(2 * i + 2) - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            character = replacement;
            ++decoded.damaged;
        }
        text::appendUtf8(character, out);
    }
    if (bytes.size() % 2 != 0) {
        text::appendUtf8(replacement, out);
        ++decoded.damaged;
    }
}

struct Utf8Count {
    std::size_t letters = 0;  // well-formed sequences above ASCII
    std::size_t bad = 0;      // bytes in none
};

Utf8Count countUtf8(std::string_view bytes)
{
    Utf8Count count;
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = text::utf8SequenceLength(bytes, at);
        if (length == 0) {
            ++count.bad;
            ++at;
        } else {
            ++count.letters;
            at += length;
        }
    }
    return count;
}

// UTF-8 with each byte that is in no well-formed sequence made U+FFFD.
void repairedUtf8(std::string_view bytes, DecodedText& decoded)
{
    std::string& out = decoded.storage;
    out.reserve(bytes.size() + 16);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = text::utf8SequenceLength(bytes, at);
        if (length == 0) {
            text::appendUtf8(replacement, out);
            ++decoded.damaged;
            ++at;
        } else {
            out.append(bytes.substr(at, length));
            at += length;
        }
    }
}

bool isSlovakLetter(char32_t c)
{
    return std::u32string_view(U"áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ").find(c) != std::u32string_view::npos;
}

// The characters of the bytes 0x80 to 0xFF in ISO-8859-2.
const std::array<char32_t, 128>& iso88592Upper()
{
    static const std::array<char32_t, 128> table = [] {
        std::array<char32_t, 128> characters{};
        QStringDecoder decoder("ISO-8859-2");
        for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
            const char c = static_cast<char>(byte);
            const QString text = decoder.isValid() ? decoder(QByteArrayView(&c, 1)) : QString();
            characters[byte - 0x80] = text.size() == 1 ? text[0].unicode() : text::decodeCp1250(static_cast<unsigned char>(byte));
        }
        return characters;
    }();
    return table;
}

std::size_t slovakLetters(std::string_view bytes, const std::array<char32_t, 128>& upper)
{
    std::size_t letters = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) letters += isSlovakLetter(upper[byte - 0x80]);
    }
    return letters;
}

const std::array<char32_t, 128>& cp1250Upper()
{
    static const std::array<char32_t, 128> table = [] {
        std::array<char32_t, 128> characters{};
        for (unsigned byte = 0x80; byte <= 0xFF; ++byte)
            characters[byte - 0x80] = text::decodeCp1250(static_cast<unsigned char>(byte));
        return characters;
    }();
    return table;
}

std::array<char32_t, 128> upperHalf(const EightBitEncoding& encoding)
{
    const std::array<char32_t, 256> all = charactersOf(encoding);
    std::array<char32_t, 128> upper{};
    std::copy(all.begin() + 128, all.end(), upper.begin());
    return upper;
}

bool readsAsIso88592(std::string_view bytes)
{
    return slovakLetters(bytes, iso88592Upper()) > slovakLetters(bytes, cp1250Upper());
}

// What libenca tells, when it reads the bytes as at least as many Slovak letters as
// code page 1250 and ISO-8859-2 do: on a short list it may guess. Where it reads as
// many as code page 1250 (a list whose only such letter is "ľ", which is "ž" in
// ISO-8859-2), the line ends decide: CR LF is a Windows file, in code page 1250.
std::optional<EightBitEncoding> toldEncoding(std::string_view bytes)
{
    auto told = tellEightBitEncoding(bytes);
    if (!told) return std::nullopt;
    if (isCodePage1250(*told)) return told;
    const std::size_t letters = slovakLetters(bytes, upperHalf(*told));
    const std::size_t cp1250 = slovakLetters(bytes, cp1250Upper());
    if (letters < cp1250 || letters < slovakLetters(bytes, iso88592Upper())) return std::nullopt;
    if (letters == cp1250 && bytes.find("\r\n") != std::string_view::npos) return std::nullopt;
    return told;
}

// encoding="..." of an XML declaration at the start, lower case; empty without one.
std::string declaredEncoding(std::string_view bytes)
{
    if (!bytes.starts_with("<?xml")) return {};
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    const std::size_t key = declaration.find("encoding");
    if (key == std::string_view::npos) return {};
    const std::size_t open = declaration.find_first_of("\"'", key);
    if (open == std::string_view::npos) return {};
    const std::size_t close = declaration.find(declaration[open], open + 1);
    if (close == std::string_view::npos) return {};
    return lowerCase(std::string(declaration.substr(open + 1, close - open - 1)));
}

// Which byte of a UTF-16 pair is zero, for text without a mark: an ASCII letter
// has a zero beside it, UTF-8 and the 8-bit encodings have no zero bytes at all.
std::optional<bool> utf16WithoutMark(std::string_view bytes)
{
    const std::size_t sample = std::min<std::size_t>(bytes.size(), 4096) & ~std::size_t{1};
    std::size_t evenZeros = 0;
    std::size_t oddZeros = 0;
    for (std::size_t i = 0; i < sample; ++i)
        if (bytes[i] == 0) ++(i % 2 == 0 ? evenZeros : oddZeros);
    const std::size_t units = sample / 2;
    if (units == 0) return std::nullopt;
    if (oddZeros * 4 > units && evenZeros * 8 < oddZeros) return true;
    if (evenZeros * 4 > units && oddZeros * 8 < evenZeros) return false;
    return std::nullopt;
}

void fromNamed(std::string_view bytes, const std::string& name, DecodedText& decoded)
{
    QStringDecoder decoder(name.c_str());
    const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    decoded.storage = text.toStdString();
    decoded.damaged = static_cast<std::uint64_t>(text.count(QChar(replacement)));
}

void decodeAs(std::string_view bytes, const std::string& name, DecodedText& decoded)
{
    const std::string lower = lowerCase(name);
    if (lower == "utf-8" || lower == "utf8") {
        if (text::isWellFormedUtf8(bytes)) decoded.utf8 = bytes;
        else repairedUtf8(bytes, decoded);
        decoded.encoding = "UTF-8";
    } else if (lower == "utf-16le" || lower == "utf-16be" || lower == "utf-16") {
        fromUtf16(bytes, lower != "utf-16be", decoded);
        decoded.encoding = lower == "utf-16be" ? "UTF-16BE" : "UTF-16LE";
    } else if (lower == "cp1250" || lower == "windows-1250") {
        decoded.storage = text::utf8FromCp1250(bytes);
        decoded.encoding = tools::toolText("kvizor-import", "code page 1250");
    } else if (const auto eightBit = eightBitEncodingNamed(name)) {
        decoded.storage = utf8FromEightBit(*eightBit, bytes, decoded.damaged);
        decoded.encoding = eightBit->name;
    } else {
        fromNamed(bytes, name, decoded);
        decoded.encoding = name;
    }
    if (decoded.utf8.data() == nullptr) decoded.utf8 = decoded.storage;
}

}  // namespace

bool looksLikeUtf16(std::string_view bytes) { return utf16WithoutMark(bytes).has_value(); }

bool isKnownEncoding(const std::string& name)
{
    const std::string lower = lowerCase(name);
    return lower == "utf-8" || lower == "utf8" || lower.starts_with("utf-16") || lower == "cp1250" ||
           eightBitEncodingNamed(name) || QStringDecoder(name.c_str()).isValid();
}

DecodedText decodeText(std::string_view bytes, const std::optional<std::string>& encoding)
{
    DecodedText decoded;
    if (encoding) {
        decodeAs(bytes, *encoding, decoded);
        decoded.reason = tools::toolText("kvizor-import", "named by --encoding");
        return decoded;
    }
    if (bytes.starts_with(utf8Mark)) {
        decodeAs(bytes.substr(utf8Mark.size()), "UTF-8", decoded);
        decoded.encoding = tools::toolText("kvizor-import", "UTF-8 with a byte-order mark");
        decoded.reason = tools::toolText("kvizor-import", "the file begins with the byte-order mark of UTF-8");
        return decoded;
    }
    if (bytes.starts_with(utf16LittleEndianMark) || bytes.starts_with(utf16BigEndianMark)) {
        decodeAs(bytes.substr(2), bytes.starts_with(utf16LittleEndianMark) ? "UTF-16LE" : "UTF-16BE", decoded);
        decoded.reason = tools::toolText("kvizor-import", "the file begins with a byte-order mark of UTF-16");
        return decoded;
    }
    if (const auto littleEndian = utf16WithoutMark(bytes)) {
        decodeAs(bytes, *littleEndian ? "UTF-16LE" : "UTF-16BE", decoded);
        decoded.encoding =
            tools::withArgs(tools::toolText("kvizor-import", "%1 without a byte-order mark"), {decoded.encoding});
        decoded.reason = tools::toolText("kvizor-import", "a zero byte stands beside each letter of ASCII, as in UTF-16");
        return decoded;
    }
    const std::string declared = declaredEncoding(bytes);
    if (!declared.empty() && declared != "utf-8" && !declared.starts_with("utf-16") &&
        QStringDecoder(declared.c_str()).isValid()) {
        decodeAs(bytes, declared, decoded);
        decoded.reason = tools::toolText("kvizor-import", "the XML declaration names it");
        return decoded;
    }
    if (text::isWellFormedUtf8(bytes)) {
        decoded.utf8 = bytes;
        decoded.reason = tools::toolText("kvizor-import", "every byte is in a well-formed sequence of UTF-8");
        return decoded;
    }
    const Utf8Count count = countUtf8(bytes);
    // A UTF-8 file with a stray byte or two (a line pasted from elsewhere) still has
    // many more well-formed letters than bad bytes; text in an 8-bit code page forms a
    // well-formed pair only by chance ("čš"), far fewer than the bytes it leaves
    // alone. Twice as many letters as bad bytes tells the two apart on real lists.
    if (count.letters >= 2 * count.bad) {
        decodeAs(bytes, "UTF-8", decoded);
        decoded.reason = tools::toolText("kvizor-import", "most letters beyond ASCII are well-formed UTF-8, a stray byte or two not");
        return decoded;
    }
    if (const auto told = toldEncoding(bytes)) {
        const std::string why = tools::toolText("kvizor-import", "libenca tells it by the letters of Slovak text");
        if (isCodePage1250(*told)) {
            decodeAs(bytes, "cp1250", decoded);
            decoded.reason = why;
            return decoded;
        }
        decoded.storage = utf8FromEightBit(*told, bytes, decoded.damaged);
        decoded.encoding = told->name;
        decoded.utf8 = decoded.storage;
        decoded.reason = why;
        return decoded;
    }
    // libenca could not tell: the Slovak letters choose between the two most used.
    if (readsAsIso88592(bytes)) {
        fromNamed(bytes, "ISO-8859-2", decoded);
        decoded.encoding = "ISO-8859-2";
        decoded.utf8 = decoded.storage;
        decoded.reason = tools::toolText("kvizor-import", "it reads as more Slovak letters than code page 1250 does");
        return decoded;
    }
    decodeAs(bytes, "cp1250", decoded);
    decoded.reason = tools::toolText("kvizor-import", "no other encoding reads its bytes as more Slovak letters");
    return decoded;
}

}  // namespace kvizor::import
