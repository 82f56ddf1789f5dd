// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/import/random_lists.h"

#include "tests/import/import_fixture.h"
#include "text/code_page_1250.h"

#include <QString>

#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kvizor::testing {

namespace {

// Makes random lists and dictionaries for the property tests, drawing only on the caller's
// generator, so that a seed gives the same text again within one build. An added, removed or moved
// draw changes everything drawn after it, and with it what a noted seed stands for. Clean
// dictionaries are put together directly as code page 1250 bytes. Lists are built as UTF-8 text
// from awkward pieces, laid out in one of several formats and then, except for the XML one, put
// into a random encoding.
std::size_t below(std::mt19937& random, std::size_t bound)
{
    // The distribution includes both its ends: a bound of 3 gives 0, 1 or 2. The bound must be at
    // least 1, since 0 - 1 wraps round to the largest value.
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
}

// Returns a reference into the array, so the array has to outlive its use.
template <typename T, std::size_t N>
const T& pick(std::mt19937& random, const std::array<T, N>& items)
{
    return items[below(random, N)];
}

// Printable code page 1250 bytes: what a clean word is made of.
std::string cleanWord(std::mt19937& random)
{
    std::string word;
    const std::size_t length = 1 + below(random, 8);
    while (word.size() < length) {
        const auto byte = static_cast<unsigned char>(33 + below(random, 256 - 33));
        const char32_t character = text::decodeCp1250(byte);
        // Not the bytes that stand for no character or are invisible (the soft
        // hyphen), nor a non-breaking space, nor DEL: a clean dictionary has none.
        // Nor the typographic marks, which the import writes as a keyboard types them.
        if (byte == 0x7F || byte == 0xA0 || byte == 0xAD || (character >= 0x80 && character <= 0x9F)) continue;
        if (std::u32string_view(U"\u2018\u2019\u201A\u201C\u201D\u201E\u2013\u2014\u2026").find(character) !=
            std::u32string_view::npos)
            continue;
        word += static_cast<char>(byte);
    }
    return word;
}

// Pieces of the words in a random list, in UTF-8.
constexpr std::array<std::string_view, 53> pieces{
    "cat", "ice", "cream", "mačka", "ďaleko", "ŽĽŤ", "a", "Q", "x1", "ô", "ä",
    " ", "  ", "\t", "\u00A0", "\u2003", "\u200B", "\u00AD", "\x07", "\x1A", "\x7F", "\u0085",
    "ñ", "\u2010", "\u2212", "\uFB01", "ø", "c\u030C", "\u0301", "\U0001F600", "\u732B", "\uFFFD",
    ",", ";", "\"", "\"\"", " - ", "&amp;", "<b>", "\r\n",
    " \u2013 ", " \u2014 ", "\u2019", "\u201E", "\u2026", "&scaron;", "&hellip;", "&shy;", "&NotEqualTilde;",
    "1. ", "2)\t", "šťž", "ľ"};

// The first lines that name the columns, or name them not.
constexpr std::array<std::string_view, 6> headerNames{
    "slovak|english", "en|sk", "Anglický|Slovenský", "AJ|SJ", "Slovo|Preklad", "Front|Back"};
// The running numbers of a numbered list, before the number and after it.
constexpr std::array<std::string_view, 5> numbering{". ", ") ", ".\t", "\t", " "};

// 0 to 4 pieces, so a word may be empty, and may hold separators, quotes or line breaks that upset
// the list around it.
std::string randomWord(std::mt19937& random)
{
    std::string word;
    const std::size_t count = below(random, 5);
    for (std::size_t i = 0; i < count; ++i) word += pick(random, pieces);
    return word;
}

// Two words in three stay bare, so a comma or quote in them acts on the list as it stands. The
// third is quoted with inner quotes doubled: a"b becomes "a""b".
std::string csvField(const std::string& word, std::mt19937& random)
{
    if (below(random, 3) != 0) return word;
    std::string quoted = "\"";
    for (const char c : word) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Keeps the document well-formed whatever the word holds. XML 1.0 allows no control characters
// except tab and the line ends, not even as references, so the others become a reference to
// U+2010. The piece "&amp;" turns into "&amp;amp;" and reads back as typed. The cast matters where
// char is signed: the bytes of "č" would be negative there and be taken for control characters.
std::string xmlText(const std::string& word)
{
    std::string text;
    for (const char c : word) {
        if (c == '<') text += "&lt;";
        else if (c == '&') text += "&amp;";
        else if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') text += "&#x2010;";
        else text += c;
    }
    return text;
}

std::string delimitedList(std::mt19937& random, std::size_t pairs, bool flashCards)
{
    constexpr std::array<std::string_view, 7> separators{"\t", ";", ",", " - ", " = ", " \u2013 ", " \u2014 "};
    const std::string separator(pick(random, separators));
    std::string list;
    if (flashCards) list += std::string("#separator:") + (separator == "\t" ? "Tab" : "semicolon") + "\n#html:true\n";
    const std::string sep = flashCards ? (separator == "\t" ? "\t" : ";") : separator;
    if (below(random, 3) == 0) {
        std::string header(pick(random, headerNames));
        header.replace(header.find('|'), 1, sep);
        list += header + "\n";
    }
    // Some lists mix their separators, some number their lines.
    const bool mixed = !flashCards && below(random, 4) == 0;
    const std::string_view numbered = !flashCards && below(random, 4) == 0 ? pick(random, numbering) : "";
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::string lineSeparator = mixed ? std::string(pick(random, separators)) : sep;
        if (!numbered.empty()) list += std::to_string(i + 1) + std::string(numbered);
        const std::size_t fields = below(random, 8) == 0 ? below(random, 4) : 2;
        for (std::size_t f = 0; f < fields; ++f) list += (f ? lineSeparator : "") + csvField(randomWord(random), random);
        list += below(random, 4) == 0 ? "\r\n" : "\n";
    }
    if (below(random, 8) == 0) list += "\x1A";  // a DOS editor's end of the file
    return list;
}

// Numbers from 0 to 49 drawn freely, so they repeat, jump and run backwards, and either word may
// be empty.
std::string ownFormat(std::mt19937& random, std::size_t pairs)
{
    std::string list;
    for (std::size_t i = 0; i < pairs; ++i)
        list += std::to_string(below(random, 50)) + " " + randomWord(random) + " " + randomWord(random) + "\n";
    return list;
}

// Identifier 0 is Slovak and 1 English, so the Slovak side comes first in each entry. Each side is
// missing one time in ten, which leaves some entries with one side or none.
std::string kvtml(std::mt19937& random, std::size_t pairs)
{
    std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><identifiers>"
                       "<identifier id=\"0\"><locale>sk</locale></identifier>"
                       "<identifier id=\"1\"><locale>en</locale></identifier></identifiers><entries>\n";
    for (std::size_t i = 0; i < pairs; ++i) {
        list += "<entry id=\"" + std::to_string(i) + "\">";
        for (int side = 0; side < 2; ++side)
            if (below(random, 10) != 0)
                list += "<translation id=\"" + std::to_string(side) + "\"><text>" + xmlText(randomWord(random)) +
                        "</text></translation>";
        list += "</entry>\n";
    }
    return list + "</entries></kvtml>\n";
}

// The list in one of the encodings the import tells apart, or damaged in one.
std::string encoded(const std::string& utf8, std::mt19937& random)
{
    switch (below(random, 10)) {
    case 0: return "\xEF\xBB\xBF" + utf8;
    case 1: return utf16LittleEndian(utf8);
    case 2: return utf16BigEndian(utf8);
    case 3: {
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        const auto bytes = text::encodeCp1250(text.toStdU32String());
        if (bytes.unencodable.empty()) return bytes.bytes;
        return utf8;
    }
    case 4:
        try {
            return iso88592(utf8);
        } catch (const std::invalid_argument&) {
            return utf8;
        }
    case 5: return utf16LittleEndian(utf8).substr(2);  // no byte-order mark
    case 6: return utf16BigEndian(utf8).substr(2) + (below(random, 2) ? "x" : "");  // and an odd last byte
    case 7: {
        // A stray Latin-1 byte in UTF-8.
        std::string damaged = utf8;
        damaged.insert(below(random, damaged.size() + 1), "\xE9");
        return damaged;
    }
    default: return utf8;
    }
}

}  // namespace

// Numbers run from 1 without gaps, with single blanks between words. The English side has one to
// three words and the Slovak side one, so the last blank of a line is where the two sides part.
std::string randomCleanDictionary(std::mt19937& random, std::size_t entries)
{
    std::string dictionary;
    for (std::size_t i = 1; i <= entries; ++i) {
        std::string english = cleanWord(random);
        for (std::size_t words = below(random, 3); words > 0; --words) english += " " + cleanWord(random);
        dictionary += std::to_string(i) + " " + english + " " + cleanWord(random) + "\n";
    }
    return dictionary;
}

std::string randomDictionary(std::mt19937& random, std::size_t entries)
{
    constexpr std::array<std::string_view, 18> texts{
        " cat ma\xE8ka", " ice cream zmrzlina", " tree", "  a b", " a b ", " a  ", " ", "", " a\tb c", " x\x07y z",
        " dog\tpes", " \xC4\x8D\xC5\xA1 utf", "\ttab first", " a,b \"q\"", " end\x1A", " two  blanks", "x y",
        " \x9A\x9D\x9E z"};
    constexpr std::array<std::string_view, 9> invalidNumbers{"2x", "abc", "99999999999", "-0x", "+3",
                                                            "0x1", "\xEF\xBB\xBF", "1.", "-2147483649"};
    constexpr std::array<std::string_view, 6> lineEnds{"\n", "\r\n", "\n\n", "\r", " \n", "\n\t"};
    const auto count = static_cast<std::int64_t>(entries);
    std::string dictionary;
    std::string previous = "1";
    const bool mixedEnds = below(random, 3) == 0;
    for (std::int64_t i = 1; i <= count; ++i) {
        std::string number;
        switch (below(random, 8)) {
        case 0: case 1: case 2: number = std::to_string(i); break;
        case 3: number = std::to_string(std::uniform_int_distribution<std::int64_t>(-2, count + 3)(random)); break;
        case 4: number = previous; break;
        case 5: number = std::string(pick(random, invalidNumbers)); break;
        case 6: number = std::to_string(count + 1 - i); break;
        default: number = std::to_string(std::uniform_int_distribution<std::int64_t>(1, count)(random)); break;
        }
        previous = number;
        dictionary += number + std::string(pick(random, texts)) + std::string(mixedEnds ? pick(random, lineEnds) : "\n");
    }
    if (below(random, 8) == 0) dictionary += "\x1A";
    if (below(random, 8) == 0) dictionary += "7 after the end\n";
    return dictionary;
}

// Half of the lists are plain pairs; the other three formats share the rest equally. The XML
// format is not re-encoded, because its first line declares UTF-8. With 0 pairs, what is left is a
// header, the XML frame or nothing.
std::string randomList(std::mt19937& random, std::size_t pairs)
{
    switch (below(random, 6)) {
    case 0: return kvtml(random, pairs);
    case 1: return encoded(delimitedList(random, pairs, true), random);
    case 2: return encoded(ownFormat(random, pairs), random);
    default: return encoded(delimitedList(random, pairs, false), random);
    }
}

}  // namespace kvizor::testing
