// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/import/flash_card_reader.h"

#include "tools/import/pair_list_reader.h"

#include <array>
#include <charconv>

namespace kvizor::import {

namespace {

// Turns the header lines above the notes into a ListLayout and leaves the notes themselves to
// readPairList. readFlashCards walks the lines from the top and readHeader applies each one to the
// layout; the first line that is not a header ends the walk. The place counted on the way is
// handed on with the rest of the text, so that the notes keep their line numbers in the whole
// file.
struct SeparatorName {
    std::string_view name;
    std::string_view separator;
};
constexpr std::array<SeparatorName, 6> separatorNames{{
    {"tab", "\t"}, {"comma", ","}, {"semicolon", ";"}, {"space", " "}, {"pipe", "|"}, {"colon", ":"},
}};

// The header keys whose value is the column (from 1) of something other than words.
constexpr std::array<std::string_view, 4> columnKeys{"notetype column", "deck column", "tags column", "guid column"};

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

bool isHeaderLine(std::string_view line) { return line.starts_with('#') && line.find(':') != std::string_view::npos; }

void readHeader(std::string_view key, std::string_view value, Place place, ListLayout& layout)
{
    if (key == "separator") {
        for (const SeparatorName& name : separatorNames)
            if (value == name.name) {
                layout.separator = std::string(name.separator);
                return;
            }
        // A separator may also stand for itself: "#separator:!" splits the fields at "!".
        if (value.size() == 1) {
            layout.separator = std::string(value);
            return;
        }
        throw ImportError("unknown separator \"" + std::string(value) + "\"", place);
    }
    if (key == "html") {
        layout.html = value == "true";
        return;
    }
    for (std::string_view columnKey : columnKeys) {
        if (key != columnKey) continue;
        std::size_t column = 0;
        // The whole value must be a number from 1: "3" skips index 2, while "0", "3x" and an empty
        // value are ignored.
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
    return text.starts_with("#separator:") || text.starts_with("#html:") || text.starts_with("#notetype") ||
           text.starts_with("#deck") || text.starts_with("#tags") || text.starts_with("#guid") ||
           text.starts_with("#columns:");
}

void readFlashCards(std::string_view text, bool swap, PairSink& sink, ReadOutcome& outcome)
{
    ListLayout layout;
    // Tabs split the fields unless a header line names something else.
    layout.separator = "\t";
    Place place;
    std::size_t offset = 0;
    while (offset < text.size()) {
        // The last line may have no line break: find() then gives npos, which min() turns into the
        // end of the text.
        const std::size_t end = std::min(text.find('\n', offset), text.size());
        const std::string_view line = text.substr(offset, end - offset);
        if (!isHeaderLine(line)) break;
        const std::size_t colon = line.find(':');
        readHeader(line.substr(1, colon - 1), trimmed(line.substr(colon + 1)), place, layout);
        offset = end + 1;
        ++place.line;
    }
    // When the text ends in a header line without a line break, offset is one past the size, and
    // substr() would throw std::out_of_range.
    offset = std::min(offset, text.size());
    readPairList(text.substr(offset), place, layout, swap, sink, outcome);
}

}  // namespace kvizor::import
