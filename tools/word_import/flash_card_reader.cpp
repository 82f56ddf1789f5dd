// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/flash_card_reader.h"

#include "text/blanks.h"
#include "text/lines.h"
#include "tools/word_import/pair_list_reader.h"
#include "tools/shared/tool_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace kvizor::import {

namespace {

struct SeparatorName {
    std::string_view name;
    std::string_view separator;
};
constexpr std::array<SeparatorName, 6> separatorNames{{
    {"tab", "\t"}, {"comma", ","}, {"semicolon", ";"}, {"space", " "}, {"pipe", "|"}, {"colon", ":"},
}};

// The header keys whose value is the column (from 1) of something other than words.
constexpr std::array<std::string_view, 4> columnKeys{"notetype column", "deck column", "tags column", "guid column"};
// Every key a header line of a flash-card export may have. A note's line can begin
// with "#" and hold a ":" as well ("#1: dog<TAB>pes"): it is a note, not a header.
constexpr std::array<std::string_view, 10> headerKeys{
    "separator", "html", "tags", "columns", "notetype", "deck",
    "notetype column", "deck column", "tags column", "guid column"};

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text::isLineBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && text::isLineBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A line shaped as a header, "#key:value": the key as it is compared, in lower case;
// none for any other line.
std::optional<std::string> headerKeyOf(std::string_view line)
{
    const std::size_t colon = line.find(':');
    if (!line.starts_with('#') || colon == std::string_view::npos) return std::nullopt;
    return lowerCase(trimmed(line.substr(1, colon - 1)));
}

bool isKnownHeaderKey(std::string_view key)
{
    return std::find(headerKeys.begin(), headerKeys.end(), key) != headerKeys.end();
}

void readHeader(const std::string& key, std::string_view value, Place place, ListLayout& layout)
{
    if (key == "separator") {
        const std::string lower = lowerCase(value);
        for (const SeparatorName& name : separatorNames)
            if (lower == name.name) {
                layout.separators = {{std::string(name.separator), true}};
                return;
            }
        if (value.size() == 1) {
            layout.separators = {{std::string(value), true}};
            return;
        }
        std::string names;
        for (std::size_t i = 0; i < separatorNames.size(); ++i)
            names += (i == 0                           ? ""
                      : i + 1 == separatorNames.size() ? tools::toolText("kvizor-import", " and ")
                                                       : ", ") +
                     std::string(separatorNames[i].name);
        throw ImportError(
            tools::withArgs(tools::toolText("kvizor-import",
                                            "unknown separator \"%1\": the names are %2, in any case, or the character "
                                            "itself"),
                            {value, names}),
            place);
    }
    if (key == "html") {
        layout.html = lowerCase(value) == "true";
        return;
    }
    for (std::string_view columnKey : columnKeys) {
        if (key != columnKey) continue;
        std::size_t column = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), column);
        if (error == std::errc() && end == value.data() + value.size() && column >= 1)
            layout.skippedColumns.push_back(column - 1);
        return;
    }
    // Other keys ("#columns:", "#deck:", ...) say nothing about the words.
}

}  // namespace

bool looksLikeFlashCards(std::string_view text)
{
    const std::string start = lowerCase(text.substr(0, 12));
    for (const std::string_view key : {"#separator:", "#html:", "#notetype", "#deck", "#tags", "#guid", "#columns:"})
        if (start.starts_with(key)) return true;
    return false;
}

void readFlashCards(std::string_view text, PairSink& sink, ReadOutcome& outcome)
{
    ListLayout layout;
    Place place;
    std::size_t offset = 0;
    text::Lines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        const std::optional<std::string> key = headerKeyOf(line);
        if (!key) break;
        if (!isKnownHeaderKey(*key)) {
            // The first note, shaped as a header: read as what it is, and said.
            sink.finding({check::Severity::warning, place.line, 1,
                          tools::withArgs(tools::toolText("kvizor-import",
                                                          "\"%1\" names no header of a flash-card export: the "
                                                          "line is read as a pair"),
                                          {line.substr(0, line.find(':') + 1)})});
            break;
        }
        readHeader(*key, trimmed(line.substr(line.find(':') + 1)), place, layout);
        offset = lines.offset();
        ++place.line;
    }
    readPairList(text.substr(offset), place, layout, sink, outcome);
    outcome.description.clear();  // the format's name says it
}

}  // namespace kvizor::import
