// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/not_words.h"

#include "text/utf8.h"
#include "tools/shared/tool_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kvizor::import {

namespace {

// A pronunciation is short.
constexpr std::size_t longestPronunciation = 60;

// The marks of parts of speech, in English and Slovak dictionaries, lower case and
// without their dots.
constexpr std::array<std::string_view, 30> partsOfSpeech{
    "n",    "v",     "adj",  "adv",   "prep", "pron", "conj", "interj", "num",  "art",
    "vt",   "vi",    "phrv", "phr v", "aux",  "noun", "verb", "adjective", "adverb", "pl v",
    "podst", "pods", "prid", "prisl", "zam",  "predl", "spoj", "cit",    "cisl", "sl",
};

bool isIpa(char32_t c)
{
    return (c >= 0x0250 && c <= 0x02FF) || c == 0x00E6 || c == 0x00F0 || c == 0x03B8 || c == 0x014B ||
           c == 0x00F8 || c == 0x0153;
}

bool holdsIpa(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const text::Utf8Character read = text::wellFormedUtf8CharacterAt(text, at);
        if (isIpa(read.character)) return true;
        at += read.length;
    }
    return false;
}

bool endsWord(std::string_view raw, std::size_t at)
{
    return at >= raw.size() || raw[at] == ' ' || raw[at] == ',' || raw[at] == ';' || raw[at] == ')';
}

bool startsWord(std::string_view raw, std::size_t at) { return at == 0 || raw[at - 1] == ' ' || raw[at - 1] == '('; }

// "n.", "Adj", "phr. v." as a mark: lower case, without dots.
bool isPartOfSpeech(std::string_view text)
{
    std::string mark;
    for (const char c : text) {
        if (c == '.') continue;
        if (c >= 'A' && c <= 'Z') mark += static_cast<char>(c - 'A' + 'a');
        else mark += c;
    }
    while (!mark.empty() && mark.back() == ' ') mark.pop_back();
    while (!mark.empty() && mark.front() == ' ') mark.erase(mark.begin());
    return std::find(partsOfSpeech.begin(), partsOfSpeech.end(), mark) != partsOfSpeech.end();
}

struct Found {
    std::size_t begin;
    std::size_t end;
    unsigned kind;
};

std::optional<Found> findNotWord(std::string_view raw, std::size_t from)
{
    for (std::size_t at = from; at < raw.size(); ++at) {
        const char open = raw[at];
        if (open != '/' && open != '[' && open != '(') continue;
        if (!startsWord(raw, at)) continue;
        const char close = open == '/' ? '/' : open == '[' ? ']' : ')';
        const std::size_t end = raw.find(close, at + 1);
        if (end == std::string_view::npos || end == at + 1 || end - at > longestPronunciation || !endsWord(raw, end + 1))
            continue;
        const std::string_view inside = raw.substr(at + 1, end - at - 1);
        if (open == '(') {
            if (isPartOfSpeech(inside)) return Found{at, end + 1, partOfSpeech};
            continue;
        }
        if (inside.find(open) != std::string_view::npos) continue;
        // "/kæt/", "[rʌn]": the signs of phonetics.
        if (holdsIpa(inside))
            return Found{at, end + 1, pronunciation};
    }
    // "cat n.", "happy adj.": a mark after the last blank.
    const std::size_t blank = raw.rfind(' ');
    if (from == 0 && blank != std::string_view::npos && raw.back() == '.' && isPartOfSpeech(raw.substr(blank + 1)))
        return Found{blank + 1, raw.size(), partOfSpeech};
    return std::nullopt;
}

}  // namespace

unsigned markNotWords(const FieldText& field, SkippedParts& skipped)
{
    const std::string_view raw = field.raw;
    if (!mayHoldNotWord(raw) || raw.size() > std::uint32_t(-1)) return 0;
    unsigned kinds = 0;
    std::size_t from = 0;
    for (SkippedParts::Part& part : skipped.parts) {
        const auto found = findNotWord(raw, from);
        if (!found) break;
        std::size_t begin = found->begin;
        std::size_t end = found->end;
        // With the blank before it, or else the one after it.
        if (begin > 0 && raw[begin - 1] == ' ') --begin;
        else if (end < raw.size() && raw[end] == ' ') ++end;
        part = {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)};
        kinds |= found->kind;
        from = found->end;
    }
    // A word that is nothing but such a mark keeps it: "(n.)" alone is what the list says.
    if (skipped.parts[0].begin == 0 && skipped.parts[0].end == raw.size()) {
        skipped = {};
        return 0;
    }
    return kinds;
}

std::string notWordName(const FieldText& field, const SkippedParts::Part& part)
{
    std::string_view text = field.raw.substr(part.begin, part.end - part.begin);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const bool mark = text.front() == '(' || text.back() == '.' || isPartOfSpeech(text);
    return tools::withArgs(mark ? tools::toolText("kvizor-import", "the part-of-speech mark \"%1\"")
                                : tools::toolText("kvizor-import", "the pronunciation \"%1\""),
                           {text});
}

}  // namespace kvizor::import
