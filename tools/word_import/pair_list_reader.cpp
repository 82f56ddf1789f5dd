// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/pair_list_reader.h"

#include "text/blanks.h"
#include "text/lines.h"
#include "text/utf8.h"
#include "tools/word_import/column_order.h"
#include "tools/word_import/field_characters.h"
#include "tools/word_import/language_names.h"
#include "tools/word_import/separators.h"
#include "tools/shared/tool_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kvizor::import {

namespace {

// How many records the choice of the separators looks at.
constexpr std::size_t sampleRecords = 500;

// The separators a list is looked at for, in the order of the table.
const std::vector<Separator>& candidates()
{
    static const std::vector<Separator> separators = [] {
        std::vector<Separator> found;
        for (const SeparatorKind& kind : separatorKinds())
            if (kind.lookedFor) found.push_back({std::string(kind.text), kind.quotes, kind.run});
        return found;
    }();
    return separators;
}

// The record's fields that hold words, into `columns`; returns how many of them count
// (up to the last that is not empty).
std::uint64_t wordColumns(const Record& record, const ListLayout& layout, std::vector<FieldText>& columns)
{
    columns.clear();
    std::uint64_t skippedUsed = 0;
    if (layout.tabsAlign) {
        // Columns aligned by tabs: the empty fields between words are no fields.
        for (const FieldText& field : record.fields) {
            if (text::isBlankText(field.raw)) continue;
            columns.push_back(field);
            columns.back().html = layout.html;
        }
        return columns.size();
    }
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        if (std::find(layout.skippedColumns.begin(), layout.skippedColumns.end(), i) != layout.skippedColumns.end()) {
            skippedUsed += i < record.usedFieldCount;
            continue;
        }
        columns.push_back(record.fields[i]);
        columns.back().html = layout.html;
    }
    return record.usedFieldCount - skippedUsed;
}

struct Columns {
    std::size_t english = 0;
    std::size_t slovak = 1;
};

}  // namespace

std::optional<std::pair<std::size_t, std::size_t>> headerColumns(const std::vector<FieldText>& fields)
{
    std::optional<std::size_t> english;
    std::optional<std::size_t> slovak;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Language language = languageOfName(fields[i].raw);
        if (language == Language::english && !english) english = i;
        if (language == Language::slovak && !slovak) slovak = i;
    }
    if (!english || !slovak) return std::nullopt;
    return std::pair{*english, *slovak};
}

bool namesOtherColumns(const std::vector<FieldText>& fields, std::uint64_t used)
{
    if (used < 2) return false;
    for (std::size_t i = 0; i < used && i < fields.size(); ++i)
        if (!isColumnName(fields[i].raw)) return false;
    return true;
}

namespace {

std::string quotedNames(const std::vector<FieldText>& fields, std::uint64_t used)
{
    std::string names;
    for (std::size_t i = 0; i < used && i < fields.size(); ++i)
        names += (i == 0          ? ""
                  : i + 1 == used ? tools::toolText("kvizor-import", " and ")
                                  : ", ") +
                 "\"" + std::string(fields[i].raw) + "\"";
    return names;
}

// "a tab, \";\" or \" - \"" (`last` joins the last two).
std::string separatorList(const std::vector<Separator>& separators, const std::vector<bool>& which,
                          std::string_view last)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < separators.size(); ++i)
        if (which[i]) names.push_back(separatorName(separators[i].text));
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? std::string(last) : std::string(", ")) + names[i];
    return text;
}

bool holdsASeparator(std::string_view line)
{
    return std::any_of(candidates().begin(), candidates().end(),
                       [&](const Separator& s) { return line.find(s.text) != std::string_view::npos; });
}

}  // namespace

// Most lines must begin with a running number that the rest of the line follows as a
// pair ("1. dog - pes", "2)\tcat\tmačka", "3 horse - kôň"): a "1\tjeden" list is words,
// not numbers. A number and a blank would make the line the program's own format,
// whose reader drops the number too but keeps the separator in the English word.
Numbering listNumbering(std::string_view text)
{
    std::size_t lines = 0;
    std::size_t marked = 0;
    std::size_t blank = 0;
    text::Lines all(text);
    std::string_view line;
    while (lines < sampleRecords && all.next(line)) {
        if (text::isBlankText(line)) continue;
        ++lines;
        const std::size_t number = runningNumberLength(line, 0, true);
        if (number == 0 || !holdsASeparator(line.substr(number))) continue;
        ++(runningNumberLength(line, 0) == number ? marked : blank);
    }
    const std::size_t numbered = marked + blank;
    if (numbered == 0 || numbered * 3 < lines * 2) return Numbering::none;
    return blank > 0 ? Numbering::orBlank : Numbering::marked;
}

namespace {

// Whether the list's words are marked up: an HTML tag that cards use, or a named or
// numeric character reference.
bool holdsHtml(std::string_view text)
{
    constexpr std::array<std::string_view, 19> tags{"b",  "i",  "u",  "em", "strong", "br",   "p",    "div", "span", "font",
                                                    "sup", "sub", "li", "ul", "ol",    "td",   "tr",   "small", "big"};
    // Cards marked up say so in their first lines; 64 KiB is hundreds of them, and a
    // list of a million plain lines is not searched to its end for a tag it lacks.
    text = text.substr(0, std::size_t{1} << 16);
    for (std::size_t at = text.find_first_of("<&"); at != std::string_view::npos; at = text.find_first_of("<&", at + 1)) {
        std::size_t end = at + 1;
        if (text[at] == '<' && end < text.size() && text[end] == '/') ++end;
        if (text[at] == '&' && end < text.size() && text[end] == '#') ++end;
        const std::size_t nameStart = end;
        while (end < text.size() && end - nameStart < 32 &&
               ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= 'A' && text[end] <= 'Z') ||
                (text[end] >= '0' && text[end] <= '9')))
            ++end;
        if (end == nameStart || end == text.size()) continue;
        const std::string_view name = text.substr(nameStart, end - nameStart);
        if (text[at] == '&') {
            if (text[end] == ';' && (text[nameStart - 1] == '#' || isHtmlEntityName(name))) return true;
        } else if (text[end] == '>' || text[end] == ' ' || text[end] == '/') {
            std::string lower(name);
            for (char& c : lower) c = static_cast<char>(c | 0x20);
            if (std::find(tags.begin(), tags.end(), lower) != tags.end()) return true;
        }
    }
    return false;
}

}  // namespace

std::string separatorName(const std::string& separator)
{
    if (separator == "\t") return tools::toolText("kvizor-import", "a tab");
    if (const SeparatorKind* kind = separatorKindOf(separator); kind && kind->run)
        return tools::toolText("kvizor-import", "blanks that align columns");
    return "\"" + separator + "\"";
}

namespace {

// The non-blank lines of the sample that hold a field each side of the inner
// separator in every piece the outer one parts, and those of them with two pieces
// or more.
struct PiecesCount {
    std::size_t lines = 0;
    std::size_t paired = 0;
    std::size_t several = 0;
};

PiecesCount countPieces(std::string_view text, const Separator& outer, const Separator& inner,
                        const std::vector<const Decoration*>& decorations)
{
    const std::vector<Separator> one{outer};
    DelimitedRecords records(text, one, decorations);
    Record record;
    PiecesCount count;
    while (count.lines < sampleRecords && records.next(record)) {
        if (record.isBlank()) continue;
        ++count.lines;
        std::size_t pieces = 0;
        bool paired = true;
        for (std::size_t i = 0; i < record.fields.size() && i < record.usedFieldCount; ++i) {
            const std::string_view raw = record.fields[i].raw;
            if (text::isBlankText(raw)) continue;
            const std::size_t at = raw.find(inner.text);
            paired = paired && at != std::string_view::npos && raw.find(inner.text, at + 1) == std::string_view::npos;
            ++pieces;
        }
        if (!paired) continue;
        ++count.paired;
        count.several += pieces >= 2;
    }
    return count;
}

// Several pairs a line, when most lines hold them: the outer and the inner separator.
std::optional<std::pair<Separator, Separator>> pairsOnALine(std::string_view text,
                                                            const std::vector<const Decoration*>& decorations)
{
    std::optional<std::pair<Separator, Separator>> best;
    std::size_t bestSeveral = 0;
    for (const Separator& outer : candidates()) {
        for (const Separator& inner : candidates()) {
            if (inner.text == outer.text || inner.run || outer.text.find(inner.text) != std::string::npos ||
                inner.text.find(outer.text) != std::string::npos)
                continue;
            const PiecesCount count = countPieces(text, outer, inner, decorations);
            if (count.paired * 3 < count.lines * 2 || count.several * 2 < count.lines) continue;
            if (count.several > bestSeveral) {
                bestSeveral = count.several;
                best = std::pair{outer, inner};
            }
        }
    }
    return best;
}

bool holdsALetter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
    });
}

// Pairs side by side: most lines have the same even number of fields from four on,
// and in each pair of columns one has the Slovak letters, the same one each time.
std::size_t columnGroups(std::string_view text, const ListLayout& layout)
{
    DelimitedRecords records(text, layout.separators, layout.decorations);
    Record record;
    std::size_t lines = 0;
    std::vector<std::size_t> widths(maxKeptFields + 1, 0);
    std::vector<std::size_t> lettered(maxKeptFields, 0);
    std::vector<std::size_t> wordy(maxKeptFields, 0);
    while (lines < sampleRecords && records.next(record)) {
        if (record.isBlank()) continue;
        ++lines;
        const std::size_t used = std::min<std::size_t>(record.usedFieldCount, maxKeptFields);
        ++widths[used];
        for (std::size_t i = 0; i < used && i < record.fields.size(); ++i) {
            lettered[i] += hasSlovakLetters(record.fields[i].raw);
            wordy[i] += holdsALetter(record.fields[i].raw);
        }
    }
    std::size_t width = 0;
    for (std::size_t w = 4; w < widths.size(); w += 2)
        if (widths[w] > widths[width]) width = w;
    if (width == 0 || widths[width] * 3 < lines * 2) return 1;
    // Words in every column (no numbers, lessons or pages), and no pair of columns
    // turned the other way round than another.
    std::optional<bool> slovakSecond;
    for (std::size_t g = 0; g < width / 2; ++g) {
        const std::size_t first = lettered[2 * g];
        const std::size_t second = lettered[2 * g + 1];
        if (wordy[2 * g] * 3 < lines * 2 || wordy[2 * g + 1] * 3 < lines * 2) return 1;
        if (first == 0 && second == 0) continue;
        const std::optional<bool> order = second > 0 && first * 4 <= second   ? std::optional<bool>(true)
                                          : first > 0 && second * 4 <= first ? std::optional<bool>(false)
                                                                              : std::nullopt;
        if (!order || (slovakSecond && *slovakSecond != *order)) return 1;
        slovakSecond = order;
    }
    return width / 2;
}

// Columns aligned by tabs ("dog\t\tpes", "horse\tkôň"): split by tabs, a line in
// three or more has an empty field between two words.
bool tabsAlignColumns(std::string_view text, const ListLayout& layout)
{
    if (layout.separators.empty() || layout.separators[0].text != "\t") return false;
    const std::vector<Separator> tab{layout.separators[0]};
    DelimitedRecords records(text, tab, layout.decorations);
    Record record;
    std::size_t lines = 0;
    std::size_t gaps = 0;
    while (lines < sampleRecords && records.next(record)) {
        if (record.isBlank()) continue;
        ++lines;
        bool word = false;
        bool gap = false;
        for (std::size_t i = 0; i < record.fields.size() && i < record.usedFieldCount; ++i) {
            const bool blank = text::isBlankText(record.fields[i].raw);
            if (blank && word) gap = true;
            word = word || !blank;
        }
        gaps += gap;
    }
    return gaps > 0 && gaps * 3 >= lines;
}

// A column of running numbers before the words ("1;dog;pes"): most lines' first field
// is a number, and two fields follow it.
bool numberColumnFirst(std::string_view text, const ListLayout& layout)
{
    DelimitedRecords records(text, layout.separators, layout.decorations);
    Record record;
    std::size_t lines = 0;
    std::size_t numbered = 0;
    while (lines < sampleRecords && records.next(record)) {
        if (record.isBlank()) continue;
        ++lines;
        if (record.usedFieldCount < 3) continue;
        std::string_view first = record.fields[0].raw;
        while (!first.empty() && text::isLineBlank(first.back())) first.remove_suffix(1);
        if (first.ends_with('.') || first.ends_with(')')) first.remove_suffix(1);
        numbered += !first.empty() && first.size() <= 6 &&
                    std::all_of(first.begin(), first.end(), [](char c) { return c >= '0' && c <= '9'; });
    }
    return numbered > 0 && numbered * 3 >= lines * 2;
}

// A field "dog - pes" parted by the inner separator into its two words.
std::optional<std::pair<FieldText, FieldText>> splitPiece(const FieldText& piece, const std::string& inner)
{
    const std::size_t at = piece.raw.find(inner);
    if (at == std::string_view::npos) return std::nullopt;
    FieldText english = piece;
    english.raw = piece.raw.substr(0, at);
    FieldText slovak = piece;
    slovak.raw = piece.raw.substr(at + inner.size());
    const std::string_view before = piece.raw.substr(0, at + inner.size());
    slovak.start.column += static_cast<std::uint64_t>(std::count_if(before.begin(), before.end(), text::startsCharacter));
    return std::pair{english, slovak};
}

}  // namespace

// The part of a list its layout is told from: its first lines, and no more than a
// megabyte of them, so that a line of millions of fields is not read once for every
// separator the detection tries.
std::string_view layoutSample(std::string_view text)
{
    constexpr std::size_t mostBytes = std::size_t{1} << 20;
    text::Lines lines(text.substr(0, mostBytes));
    std::string_view line;
    std::size_t count = 0;
    while (count < sampleRecords && lines.next(line)) count += !text::isBlankText(line);
    return text.substr(0, lines.offset());
}

ListLayout detectListLayout(std::string_view whole, const std::optional<std::string>& decoration)
{
    const std::string_view text = layoutSample(whole);
    ListLayout layout;
    layout.decorations = decoration ? chosenDecorations(text, *decoration, holdsASeparator)
                                    : detectDecorations(text, holdsASeparator);
    layout.html = holdsHtml(text);
    std::vector<std::size_t> splits(candidates().size(), 0);
    for (std::size_t c = 0; c < candidates().size(); ++c) {
        const std::vector<Separator> one{candidates()[c]};
        DelimitedRecords records(text, one, layout.decorations);
        Record record;
        std::size_t seen = 0;
        while (seen < sampleRecords && records.next(record)) {
            if (record.isBlank()) continue;
            ++seen;
            if (record.fieldCount >= 2) ++splits[c];
        }
    }
    std::vector<std::size_t> order(candidates().size());
    for (std::size_t c = 0; c < order.size(); ++c) order[c] = c;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return splits[a] > splits[b]; });
    layout.separators.clear();
    for (const std::size_t c : order)
        if (splits[c] > 0) layout.separators.push_back(candidates()[c]);
    std::size_t lines = 0;
    {
        const std::vector<Separator> none{{"\n", false}};
        DelimitedRecords records(text, none, layout.decorations);
        Record record;
        while (lines < sampleRecords && records.next(record)) lines += !record.isBlank();
    }
    for (const std::size_t c : order) {
        if (splits[c] == 0) break;
        layout.separatorsExplained.push_back(tools::withArgs(
            tools::toolText("kvizor-import", "separator: %1 splits %2 of the %3 lines looked at"),
            {separatorName(candidates()[c].text), std::to_string(splits[c]), std::to_string(lines)}));
    }
    for (const Decoration* decoration : layout.decorations)
        layout.explained.push_back(
            tools::withArgs(tools::toolText("kvizor-import", "decoration: %1, as two lines in three or more have it"),
                            {std::string_view(tools::toolText("kvizor-import", decoration->note)).substr(2)}));
    // None used: every line is reported with all that was looked for.
    if (layout.separators.empty()) layout.separators.assign(candidates().begin(), candidates().end());
    if (const auto several = pairsOnALine(text, layout.decorations)) {
        layout.separators = {several->first};
        layout.innerSeparator = several->second;
        layout.explained.push_back(tools::withArgs(
            tools::toolText("kvizor-import",
                            "several pairs on a line: most lines part into pieces at %1, each of them a pair split "
                            "by %2"),
            {separatorName(several->first.text), separatorName(several->second.text)}));
    } else if (tabsAlignColumns(text, layout)) {
        layout.tabsAlign = true;
        layout.explained.push_back(tools::toolText(
            "kvizor-import", "columns aligned by tabs: lines have empty fields between their words, so more tabs "
                             "than one part two words"));
    } else if (numberColumnFirst(text, layout)) {
        layout.skippedColumns.push_back(0);
        layout.numberColumn = true;
        layout.explained.push_back(
            tools::toolText("kvizor-import", "a column of running numbers: most lines begin with a number field"));
    } else {
        layout.columnGroups = columnGroups(text, layout);
        if (layout.columnGroups > 1)
            layout.explained.push_back(tools::withArgs(
                tools::toolText("kvizor-import",
                                "%1 pairs side by side: most lines have %2 fields, and the Slovak letters are in "
                                "every second one"),
                {std::to_string(layout.columnGroups), std::to_string(2 * layout.columnGroups)}));
    }
    return layout;
}

namespace {

// Each piece of a line of several pairs, as a pair; false when the sink wants no more.
bool readPieces(const Record& record, const std::vector<FieldText>& fields, const Separator& inner, PairSink& sink)
{
    for (FieldText piece : fields) {
        if (text::isBlankText(piece.raw)) continue;
        // The blanks around a piece ("dog - pes, cat - mačka") part the pairs.
        while (text::isLineBlank(piece.raw.front())) {
            piece.raw.remove_prefix(1);
            ++piece.start.column;
        }
        while (text::isLineBlank(piece.raw.back())) piece.raw.remove_suffix(1);
        RawPair pair;
        pair.place = piece.start;
        if (const auto words = splitPiece(piece, inner.text)) {
            pair.english = words->first;
            pair.slovak = words->second;
        } else {
            pair.english = piece;
            pair.hasSecondField = false;
        }
        pair.unclosedQuote = record.unclosedQuote;
        pair.unclosedQuotePlace = record.unclosedQuotePlace;
        if (!sink.pair(pair)) return false;
    }
    return true;
}

// Each pair of columns of a line of pairs side by side.
bool readGroups(const Record& record, const std::vector<FieldText>& fields, std::size_t groups, PairSink& sink)
{
    for (std::size_t g = 0; g < groups && 2 * g < fields.size(); ++g) {
        const bool hasSecond = 2 * g + 1 < fields.size();
        if (text::isBlankText(fields[2 * g].raw) && (!hasSecond || text::isBlankText(fields[2 * g + 1].raw))) continue;
        RawPair pair;
        pair.place = fields[2 * g].start;
        pair.english = fields[2 * g];
        if (hasSecond) pair.slovak = fields[2 * g + 1];
        pair.hasSecondField = hasSecond;
        pair.unclosedQuote = record.unclosedQuote;
        pair.unclosedQuotePlace = record.unclosedQuotePlace;
        if (!sink.pair(pair)) return false;
    }
    return true;
}

}  // namespace

void readPairList(std::string_view text, Place start, const ListLayout& layout, PairSink& sink,
                  ReadOutcome& outcome)
{
    DelimitedRecords records(text, layout.separators, layout.decorations, start);
    const std::string lookedFor = separatorList(layout.separators, std::vector<bool>(layout.separators.size(), true),
                                                tools::toolText("kvizor-import", " or "));
    std::vector<bool> used(layout.separators.size(), false);
    Record record;
    Columns columns;
    if (layout.englishColumn) {
        columns = Columns{*layout.englishColumn, layout.slovakColumn.value_or(*layout.englishColumn == 0 ? 1 : 0)};
        outcome.sidesDecided = true;
    }
    bool first = true;
    std::uint64_t namedFields = 0;
    std::vector<FieldText> fields;
    const RawPair blankPair;
    while (records.next(record)) {
        if (record.isBlank()) continue;
        const std::uint64_t count = wordColumns(record, layout, fields);
        if (first) {
            first = false;
            const auto named = layout.header == false ? std::nullopt : headerColumns(fields);
            if (named && !layout.englishColumn) {
                columns = Columns{named->first, named->second};
                outcome.columnsNamed = true;
                outcome.explained.push_back(
                    tools::withArgs(tools::toolText("kvizor-import", "header: the first line names the columns, %1"),
                                    {quotedNames(fields, count)}));
                namedFields = count;
                continue;
            }
            if (named) {
                namedFields = count;
                continue;
            }
            if (layout.header == true) continue;
            if (layout.header != false && namesOtherColumns(fields, count)) {
                sink.finding(
                    {check::Severity::warning, record.place.line, record.place.column,
                     tools::withArgs(
                         tools::toolText("kvizor-import",
                                         "the first line names its columns, %1, but no English and Slovak one: it is "
                                         "left out as a header; name them \"english\" and \"slovak\" to "
                                         "say which is which"),
                         {quotedNames(fields, count)})});
                continue;
            }
        }
        if (!record.decorated && !layout.decorationChosen) {
            RawPair pair;
            pair.place = record.place;
            pair.notAnItem = true;
            if (!sink.pair(pair)) break;
            continue;
        }
        if (record.fieldCount >= 2) used[record.separator] = true;
        if (layout.innerSeparator && !layout.englishColumn) {
            if (!readPieces(record, fields, *layout.innerSeparator, sink)) break;
            continue;
        }
        if (layout.columnGroups > 1 && !layout.englishColumn) {
            if (!readGroups(record, fields, layout.columnGroups, sink)) break;
            continue;
        }
        // Copied from one made once: a pair made anew for each of a million lines costs
        // a string store of its whole size.
        RawPair pair = blankPair;
        pair.place = record.place;
        const std::size_t needed = std::max(columns.english, columns.slovak) + 1;
        if (fields.size() < needed) {
            pair.hasSecondField = false;
            if (!fields.empty()) pair.english = fields[0];
            if (record.fieldCount < 2) pair.lookedFor = lookedFor;
        } else {
            pair.english = fields[columns.english];
            pair.slovak = fields[columns.slovak];
        }
        // The columns the person chose are the only ones that count.
        pair.fields = layout.englishColumn ? 2 : count;
        pair.namedFields = namedFields;
        const std::size_t firstExtra = namedFields > 0 ? namedFields : 2;
        if (firstExtra < fields.size()) pair.extraField = fields[firstExtra].start;
        pair.unclosedQuote = record.unclosedQuote;
        pair.unclosedQuotePlace = record.unclosedQuotePlace;
        if (!sink.pair(pair)) break;
    }
    if (std::none_of(used.begin(), used.end(), [](bool u) { return u; })) {
        outcome.description =
            tools::withArgs(tools::toolText("kvizor-import", "pairs, but no line holds %1"), {lookedFor});
    } else {
        const std::string split = separatorList(layout.separators, used, tools::toolText("kvizor-import", " and "));
        outcome.description = split == tools::toolText("kvizor-import", "a tab")
                                  ? tools::toolText("kvizor-import", "pairs split by tabs")
                                  : tools::withArgs(tools::toolText("kvizor-import", "pairs split by %1"), {split});
    }
    if (layout.innerSeparator && !layout.englishColumn)
        outcome.description = tools::withArgs(
            tools::toolText("kvizor-import", "several pairs on a line, parted by %1, their words split by %2"),
            {separatorName(layout.separators[0].text), separatorName(layout.innerSeparator->text)});
    if (layout.columnGroups > 1 && !layout.englishColumn)
        outcome.description += tools::withArgs(tools::toolText("kvizor-import", ", %1 pairs side by side on a line"),
                                               {std::to_string(layout.columnGroups)});
    if (layout.numberColumn)
        outcome.description += tools::toolText("kvizor-import", "; the running number before each pair left out");
    if (layout.tabsAlign) outcome.description += tools::toolText("kvizor-import", ", aligned by tabs");
    std::vector<std::string_view> said;
    for (const Decoration* decoration : layout.decorations) {
        if (std::find(said.begin(), said.end(), decoration->note) != said.end()) continue;
        said.push_back(decoration->note);
        outcome.description += tools::toolText("kvizor-import", decoration->note);
    }
}

namespace {

class PairListReader : public ListReader {
public:
    PairListReader(std::string_view text, const ReadChoices& choices)
        : text_(withSeparatorBlanks(text, storage_)), layout_(detectListLayout(text_, choices.decoration))
    {
        // The person's decoration is dropped where a line has it; a line without it is
        // a pair all the same.
        layout_.decorationChosen = choices.decoration.has_value();
        if (choices.separator) {
            // One character splits CSV, quotes and all; a longer one stands between words.
            const SeparatorKind* kind = separatorKindOf(*choices.separator);
            layout_.separators = {{*choices.separator, choices.separator->size() == 1, kind && kind->run}};
            layout_.separatorsExplained = {tools::withArgs(
                tools::toolText("kvizor-import", "separator: %1, as --separator says"), {separatorName(*choices.separator)})};
        }
        if (choices.englishColumn && layout_.numberColumn) {
            // The person counts the columns as the file has them.
            layout_.skippedColumns.clear();
            layout_.numberColumn = false;
        }
        layout_.header = choices.header;
        layout_.englishColumn = choices.englishColumn;
        layout_.slovakColumn = choices.slovakColumn;
    }
    void read(PairSink& sink, ReadOutcome& outcome) const override
    {
        outcome.explained = layout_.separatorsExplained;
        outcome.explained.insert(outcome.explained.end(), layout_.explained.begin(), layout_.explained.end());
        readPairList(text_, Place{}, layout_, sink, outcome);
    }

private:
    std::string storage_;  // the text, when its separators' blanks had to be made plain
    std::string_view text_;
    ListLayout layout_;
};

}  // namespace

std::unique_ptr<ListReader> openPairList(std::string_view text, const ReadChoices& choices)
{
    return std::make_unique<PairListReader>(text, choices);
}

}  // namespace kvizor::import
