// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/import/pair_list_reader.h"

#include "tools/import/delimited_records.h"
#include "tools/import/language_names.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kvizor::import {

namespace {

// How many records the choice of the separator looks at.
constexpr std::size_t sampleRecords = 500;

// With `quotes` set, the records are read with CSV quoting; the separators made of a dash or an
// equals sign go without it.
struct Candidate {
    std::string_view separator;
    bool quotes;
};
// In this order where two are used equally often.
constexpr std::array<Candidate, 5> candidates{{
    {"\t", true}, {";", true}, {",", true}, {" = ", false}, {" - ", false},
}};

// The record's fields that hold words, into `columns`.
void wordColumns(const Record& record, const ListLayout& layout, std::vector<FieldText>& columns)
{
    columns.clear();
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        if (std::find(layout.skippedColumns.begin(), layout.skippedColumns.end(), i) != layout.skippedColumns.end())
            continue;
        columns.push_back(record.fields[i]);
        // The flag travels with each field, as the word cleaning decides field by field whether
        // "<" and "&" are markup.
        columns.back().html = layout.html;
    }
}

struct Columns {
    std::size_t english = 0;
    std::size_t slovak = 1;
};

// The columns a header row names, when the record is one.
std::optional<Columns> headerColumns(const std::vector<FieldText>& fields)
{
    // The first column that names a language wins, and both languages must be named.
    // "Slovak;English" gives english 1 and slovak 0, while a row with only one of the names is
    // read as a pair.
    std::optional<std::size_t> english;
    std::optional<std::size_t> slovak;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Language language = languageOfName(fields[i].raw);
        if (language == Language::english && !english) english = i;
        if (language == Language::slovak && !slovak) slovak = i;
    }
    if (!english || !slovak) return std::nullopt;
    return Columns{*english, *slovak};
}

}  // namespace

ListLayout detectListLayout(std::string_view text)
{
    // Text that no candidate splits keeps the defaults of ListLayout, a tab with quotes.
    ListLayout best;
    std::size_t bestCount = 0;
    for (const Candidate& candidate : candidates) {
        DelimitedRecords records(text, std::string(candidate.separator), candidate.quotes);
        Record record;
        std::size_t seen = 0;
        std::size_t split = 0;
        while (seen < sampleRecords && records.next(record)) {
            if (record.isBlank()) continue;
            ++seen;
            // Counts records that split at all, not how many fields they give, so a separator used
            // many times in a few lines does not win.
            if (record.fields.size() >= 2) ++split;
        }
        // Strictly greater, so that on a tie the earlier candidate stays: with 10 records split by
        // both ";" and ",", the ";" is chosen.
        if (split > bestCount) {
            bestCount = split;
            best.separator = candidate.separator;
            best.quotes = candidate.quotes;
        }
    }
    return best;
}

void readPairList(std::string_view text, Place start, const ListLayout& layout, bool swap, PairSink& sink,
                  ReadOutcome& outcome)
{
    DelimitedRecords records(text, layout.separator, layout.quotes, start);
    Record record;
    Columns columns;
    bool first = true;
    std::uint64_t widerRecords = 0;
    Place firstWider;
    std::vector<FieldText> fields;
    while (records.next(record)) {
        if (record.isBlank()) continue;
        wordColumns(record, layout, fields);
        // Only the first record that is not blank can be a header. Its indexes count the columns
        // left after the skipped ones, as `fields` does for every later record.
        if (first) {
            first = false;
            if (auto named = headerColumns(fields)) {
                columns = *named;
                outcome.columnsNamed = true;
                continue;
            }
            // Reached only without a header, and once, since the columns keep their order for the
            // whole list.
            if (swap) std::swap(columns.english, columns.slovak);
        }
        RawPair pair;
        pair.place = record.place;
        // The record must reach the farther of the two columns: with english 3 and slovak 0 it
        // needs 4 fields. A shorter one still goes to the sink, marked as having no second field,
        // so that it can be counted and reported.
        const std::size_t needed = std::max(columns.english, columns.slovak) + 1;
        if (fields.size() < needed) {
            pair.hasSecondField = false;
            if (!fields.empty()) pair.english = fields[0];
        } else {
            pair.english = fields[columns.english];
            pair.slovak = fields[columns.slovak];
        }
        // The increment comes last in the condition, so only wider records are counted, and the
        // place kept is that of the first.
        if (fields.size() > 2 && !outcome.columnsNamed && widerRecords++ == 0) firstWider = record.place;
        sink.pair(pair);
    }
    // One finding for the whole list, at the first such record, instead of a warning for each
    // line.
    if (widerRecords > 0) {
        const std::string records = widerRecords == 1 ? "1 line has" : std::to_string(widerRecords) + " lines have";
        outcome.findings.push_back({check::Severity::warning, firstWider.line, firstWider.column,
                                    records + " more than two fields: only the first two are read"});
    }
}

}  // namespace kvizor::import
