// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/separators.h"

#include "tools/shared/tool_text.h"

#include <array>
#include <vector>

namespace kvizor::import {

namespace {

constexpr std::array<SeparatorKind, 17> kinds{{
    {"\t", "tab", true, true},
    {";", "semicolon", true, true},
    {",", "comma", true, true},
    {" = ", "equals", false, true},
    {" \u2013 ", "en-dash", false, true},
    {" \u2014 ", "em-dash", false, true},
    {" - ", "dash", false, true},
    {" \u2192 ", "arrow", false, true},
    {" -> ", "ascii-arrow", false, true},
    {" => ", "double-arrow", false, true},
    {" : ", "spaced-colon", false, true},
    {": ", "colon-blank", false, true},
    {" | ", "spaced-pipe", false, true},
    {"  ", "blanks", false, true, true},
    {"|", "pipe", true, false},
    {":", "colon", true, false},
    {" ", "space", true, false},
}};

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

std::span<const SeparatorKind> separatorKinds() { return kinds; }

std::optional<std::string> separatorNamed(std::string_view name)
{
    const std::string lower = lowerCase(name);
    for (const SeparatorKind& kind : kinds)
        if (lower == kind.name) return std::string(kind.text);
    if (name.size() == 1 || (!name.empty() && name.front() == ' ' && name.back() == ' ')) return std::string(name);
    return std::nullopt;
}

const SeparatorKind* separatorKindOf(std::string_view text)
{
    for (const SeparatorKind& kind : kinds)
        if (kind.text == text) return &kind;
    return nullptr;
}

std::string_view withSeparatorBlanks(std::string_view text, std::string& storage)
{
    constexpr std::string_view noBreak = "\xC2\xA0";
    auto blankAt = [&](std::size_t at) {
        return at < text.size() && (text[at] == ' ' || text.substr(at, 2) == noBreak);
    };
    auto blankLength = [&](std::size_t at) { return text[at] == ' ' ? 1 : 2; };
    // The mark of a spaced separator at `at` ("-", "\u2013", "=", ...): its length.
    auto markAt = [&](std::size_t at) -> std::size_t {
        for (const SeparatorKind& kind : kinds) {
            if (kind.run || kind.text.size() < 3 || kind.text.front() != ' ' || kind.text.back() != ' ') continue;
            const std::string_view mark = kind.text.substr(1, kind.text.size() - 2);
            if (text.substr(at, mark.size()) == mark) return mark.size();
        }
        return 0;
    };
    std::vector<std::size_t> replaced;
    for (std::size_t at = text.find(noBreak); at != std::string_view::npos; at = text.find(noBreak, at + 2)) {
        // A no-break space, then a mark, then a blank.
        if (const std::size_t mark = markAt(at + 2); mark > 0 && blankAt(at + 2 + mark)) {
            replaced.push_back(at);
            continue;
        }
        // A blank, a mark, then this no-break space.
        for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
            const std::size_t markStart = at - back;
            if (markAt(markStart) != back || markStart == 0) continue;
            const std::size_t before = text[markStart - 1] == ' ' ? markStart - 1 : markStart >= 2 ? markStart - 2 : markStart;
            if (before < markStart && blankAt(before) && before + blankLength(before) == markStart) {
                replaced.push_back(at);
                break;
            }
        }
    }
    if (replaced.empty()) return text;
    storage.clear();
    storage.reserve(text.size());
    std::size_t from = 0;
    for (const std::size_t at : replaced) {
        storage.append(text.substr(from, at - from));
        storage += ' ';
        from = at + 2;
    }
    storage.append(text.substr(from));
    return storage;
}

std::string separatorNames()
{
    std::string names;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        names += (i == 0 ? "" : i + 1 == kinds.size() ? tools::toolText("kvizor-import", " and ") : ", ") +
                 std::string(kinds[i].name);
    return names;
}

}  // namespace kvizor::import
