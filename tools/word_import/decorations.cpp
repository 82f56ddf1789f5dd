// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/decorations.h"

#include "text/blanks.h"
#include "text/lines.h"
#include "text/utf8.h"
#include "tools/word_import/delimited_records.h"
#include "tools/shared/tool_text.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace kvizor::import {

namespace {

// How many lines the detection looks at, and how many layers it peels at most.
constexpr std::size_t sampleLines = 500;
constexpr std::size_t maxLayers = 3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The blanks after a mark: at least one, which is part of the decoration.
std::size_t withBlanksAfter(std::string_view line, std::size_t at)
{
    const std::size_t mark = at;
    while (at < line.size() && text::isLineBlank(line[at])) ++at;
    return at == mark ? 0 : at;
}

// A character that marks a list item and is no part of a word: a bullet, a dash, an
// arrow, a check mark, an emoji (and what joins or colours one).
bool isListMark(char32_t c)
{
    switch (c) {
    case '"':
    case '\'':
    case '(':
    case '[':
    case '{':
    case '<':
    case '&':
    case '?':
    case '!':
    case '.':
    case ',':
    case ';':
    case ':':
        return false;
    default: break;
    }
    if (c < 0x80) return c == '-' || c == '*' || c == '+' || c == '>' || c == '#' || c == '~' || c == '=' || c == '|';
    if (c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF)) return true;
    switch (QChar::category(c)) {
    case QChar::Symbol_Math:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Other:
        return true;
    default: return false;
    }
}

// "•", "-", "→", "✔️", "🐱": up to eight characters of list marks, then a blank.
std::size_t bulletLength(std::string_view line)
{
    std::size_t at = 0;
    std::size_t characters = 0;
    while (at < line.size() && characters < 8) {
        const auto [c, length] = text::utf8CharacterAt(line, at);
        if (length == 0 || !isListMark(c)) break;
        at += length;
        ++characters;
    }
    return characters == 0 ? 0 : withBlanksAfter(line, at);
}

// "[ ]", "[x]", "[✓]", "( )": a box of one character, then a blank.
std::size_t checkBoxLength(std::string_view line)
{
    if (line.size() < 3 || (line[0] != '[' && line[0] != '(')) return 0;
    const char close = line[0] == '[' ? ']' : ')';
    const std::size_t inside = text::utf8SequenceLength(line, 1);
    if (inside == 0 || 1 + inside >= line.size() || line[1 + inside] != close) return 0;
    if (line[0] == '(' && !(line[1] == ' ' || line[1] == 'x' || line[1] == 'X')) return 0;
    return withBlanksAfter(line, 2 + inside);
}

// "1.", "2)", "(3)", "4\t", "a)": a running number or letter, then blanks.
std::size_t markedNumberLength(std::string_view line)
{
    if (const std::size_t number = runningNumberLength(line, 0)) return number;
    std::size_t at = 0;
    if (line.size() > 2 && line[0] == '(' && isDigit(line[1])) {
        at = 1;
        while (at < line.size() && isDigit(line[at]) && at < 7) ++at;
        if (at < line.size() && line[at] == ')') return withBlanksAfter(line, at + 1);
        return 0;
    }
    if (line.size() > 2 && line[0] >= 'a' && line[0] <= 'z' && line[1] == ')') return withBlanksAfter(line, 2);
    return 0;
}

// Also "5 " before a pair: in a list whose pairs have separators a number and a blank
// number its lines too.
std::size_t numberLength(std::string_view line)
{
    if (const std::size_t marked = markedNumberLength(line)) return marked;
    return runningNumberLength(line, 0, true);
}

bool isTimeByte(char c)
{
    return isDigit(c) || c == '.' || c == '/' || c == ':' || c == ',' || c == ' ' || c == '-' || c == '[' || c == ']';
}

// "AM", "pm": the half of the day in a time.
std::size_t halfOfDay(std::string_view line, std::size_t at)
{
    for (const std::string_view half : {"AM", "PM", "am", "pm"})
        if (line.substr(at, 2) == half) return 2;
    return 0;
}

// "[12.03.24, 14:05:12] Jana: ", "12/03/2024, 14:05 - Jana: ", "[14:05] Jana: ": what a
// chat export puts before each message, its time and who wrote it.
std::size_t chatPrefixLength(std::string_view line)
{
    std::size_t at = 0;
    std::size_t digits = 0;
    bool colon = false;
    while (at < line.size() && at < 32) {
        if (const std::size_t half = halfOfDay(line, at)) {
            at += half;
            continue;
        }
        if (!isTimeByte(line[at])) break;
        digits += isDigit(line[at]);
        colon = colon || line[at] == ':';
        ++at;
    }
    if (digits < 4 || !colon) return 0;
    // The name, up to the colon after it.
    const std::size_t name = at;
    const std::size_t end = line.find(": ", name);
    if (end == std::string_view::npos || end == name || end - name > 48) return 0;
    if (line.substr(name, end - name).find_first_of("\t;") != std::string_view::npos) return 0;
    return withBlanksAfter(line, end + 1);
}

const std::array<Decoration, 5> table{{
    {"chat", tools::toolTextLater("kvizor-import", "; the time and name a chat export puts before each message left out"),
     chatPrefixLength},
    {"check-box", tools::toolTextLater("kvizor-import", "; the check box before each pair left out"), checkBoxLength},
    {"number", tools::toolTextLater("kvizor-import", "; the running number before each pair left out"), markedNumberLength, true},
    {"number", tools::toolTextLater("kvizor-import", "; the running number before each pair left out"), numberLength, true},
    {"bullet", tools::toolTextLater("kvizor-import", "; the bullet or mark before each pair left out"), bulletLength},
}};

}  // namespace

std::span<const Decoration> decorations() { return table; }

std::size_t decorationLength(std::string_view line, const std::vector<const Decoration*>& layers)
{
    std::size_t at = 0;
    for (const Decoration* layer : layers) at += layer->length(line.substr(at));
    return at;
}

std::vector<const Decoration*> detectDecorations(std::string_view text, bool (*holdsPair)(std::string_view rest))
{
    // The lines that hold more than blanks, and how much of each is peeled so far.
    std::vector<std::string_view> lines;
    text::Lines all(text);
    std::string_view line;
    while (lines.size() < sampleLines && all.next(line))
        if (!text::isBlankText(line)) lines.push_back(line);
    std::vector<const Decoration*> layers;
    while (layers.size() < maxLayers && !lines.empty()) {
        const Decoration* best = nullptr;
        std::size_t bestCount = 0;
        for (const Decoration& decoration : table) {
            if (!layers.empty() && layers.back()->isNumber && decoration.isNumber) continue;
            std::size_t count = 0;
            for (const std::string_view line : lines) {
                const std::size_t length = decoration.length(line);
                count += length > 0 && holdsPair(line.substr(length));
            }
            if (count > bestCount) {
                best = &decoration;
                bestCount = count;
            }
        }
        // What most lines carry: two in three, as a list with a title line or two has.
        if (best == nullptr || bestCount * 3 < lines.size() * 2) break;
        layers.push_back(best);
        for (std::string_view& line : lines) line.remove_prefix(best->length(line));
    }
    return layers;
}

std::vector<const Decoration*> chosenDecorations(std::string_view text, std::string_view name,
                                                 bool (*holdsPair)(std::string_view rest))
{
    const Decoration* best = nullptr;
    std::size_t bestCount = 0;
    for (const Decoration& decoration : table) {
        if (name != decoration.name) continue;
        std::size_t count = 0;
        std::size_t lines = 0;
        for (std::size_t offset = 0; offset < text.size() && lines < sampleLines;) {
            const std::size_t end = std::min(text.find_first_of("\r\n", offset), text.size());
            const std::string_view line = text.substr(offset, end - offset);
            offset = end + 1;
            if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
            ++lines;
            const std::size_t length = decoration.length(line);
            count += length > 0 && holdsPair(line.substr(length));
        }
        if (count > bestCount) {
            best = &decoration;
            bestCount = count;
        }
    }
    if (best == nullptr) return {};
    return {best};
}

std::vector<std::string_view> decorationNames()
{
    std::vector<std::string_view> names;
    for (const Decoration& decoration : table)
        if (std::find(names.begin(), names.end(), decoration.name) == names.end()) names.push_back(decoration.name);
    return names;
}

}  // namespace kvizor::import
