// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/separators.h"

#include "tools/shared/tool_text.h"

#include <array>

namespace kvizor::import {

namespace {

constexpr std::array<SeparatorKind, 13> kinds{{
    {"\t", "tab", true, true},
    {";", "semicolon", true, true},
    {",", "comma", true, true},
    {" = ", "equals", false, true},
    {" \u2013 ", "en-dash", false, true},
    {" \u2014 ", "em-dash", false, true},
    {" - ", "dash", false, true},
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

std::string separatorNames()
{
    std::string names;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        names += (i == 0 ? "" : i + 1 == kinds.size() ? tools::toolText("kvizor-import", " and ") : ", ") +
                 std::string(kinds[i].name);
    return names;
}

}  // namespace kvizor::import
