// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/table.h"

#include "text/blanks.h"
#include "tools/word_import/column_order.h"
#include "tools/word_import/pair_list_reader.h"
#include "tools/shared/tool_text.h"

#include <algorithm>
#include <optional>

namespace kvizor::import {

namespace {

using text::isBlankText;

// The row's cells by column, from column A on, as fields at the cells' own places.
std::vector<FieldText> fieldsByColumn(const TableRow& row, std::size_t columns)
{
    std::vector<FieldText> fields(columns);
    for (std::size_t i = 0; i < columns; ++i) fields[i].start = Place{row.place.line, i + 1};
    for (const TableCell& cell : row.cells) {
        if (cell.place.column == 0 || cell.place.column > columns) continue;
        FieldText& field = fields[cell.place.column - 1];
        field.raw = cell.text;
        field.start = cell.place;
        field.atCell = true;
    }
    return fields;
}

std::string columnName(std::size_t column)  // from 0: "A", "B", ... "AA"
{
    std::string name;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), char('A' + (n - 1) % 26));
    return name;
}

// How many rows (titles, a date) may stand above the row that names the columns.
constexpr std::size_t rowsBeforeAHeader = 4;

// "1", "12.", "3)": a running number, no word.
bool isRunningNumber(std::string_view text)
{
    while (!text.empty() && text::isLineBlank(text.back())) text.remove_suffix(1);
    while (!text.empty() && text::isLineBlank(text.front())) text.remove_prefix(1);
    if (text.ends_with('.') || text.ends_with(')')) text.remove_suffix(1);
    return !text.empty() && text.size() <= 6 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class TableReader : public ListReader {
public:
    TableReader(std::vector<Sheet> sheets, const ReadChoices& choices) : sheets_(std::move(sheets)), choices_(choices)
    {
    }

    void read(PairSink& sink, ReadOutcome& outcome) const override
    {
        bool any = false;
        for (std::size_t i = 0; i < sheets_.size(); ++i) {
            const Sheet& sheet = sheets_[i];
            if (choices_.sheet && *choices_.sheet != sheet.name && *choices_.sheet != std::to_string(i + 1)) continue;
            any = true;
            if (sheets_.size() > 1) sink.startSheet(sheet.name);
            if (!readSheet(sheet, sink, outcome)) return;
        }
        if (!any && choices_.sheet) {
            std::string names;
            for (const Sheet& sheet : sheets_) names += (names.empty() ? "\"" : ", \"") + sheet.name + "\"";
            throw ImportError(tools::withArgs(tools::toolText("kvizor-import", "no sheet %1: the sheets are %2"),
                                              {*choices_.sheet, names}));
        }
        outcome.sidesDecided = true;
    }

private:
    // False when the sink wants no more pairs.
    bool readSheet(const Sheet& sheet, PairSink& sink, ReadOutcome& outcome) const
    {
        std::size_t columns = 0;
        std::size_t widest = 0;
        for (const TableRow& row : sheet.rows) {
            std::size_t used = 0;
            for (const TableCell& cell : row.cells) {
                if (isBlankText(cell.text)) continue;
                ++used;
                columns = std::max<std::size_t>(columns, cell.place.column);
            }
            widest = std::max(widest, used);
        }
        if (widest == 0) return true;
        if (widest == 1) return readAsLines(sheet, sink, outcome);
        return readColumns(sheet, columns, sink, outcome);
    }

    // Paragraphs, or a sheet of one column: lines of text that the separators split.
    bool readAsLines(const Sheet& sheet, PairSink& sink, ReadOutcome& outcome) const
    {
        std::string text;
        std::uint64_t line = 1;
        for (const TableRow& row : sheet.rows) {
            for (; line < row.place.line; ++line) text += '\n';
            for (const TableCell& cell : row.cells) {
                if (isBlankText(cell.text)) continue;
                std::string one = cell.text;
                std::replace(one.begin(), one.end(), '\n', ' ');
                std::replace(one.begin(), one.end(), '\r', ' ');
                text += one;
            }
        }
        text += '\n';
        const std::unique_ptr<ListReader> lines = openPairList(text, choices_);
        bool more = true;
        StopAware stop(sink, more);
        lines->read(stop, outcome);
        return more;
    }

    bool readColumns(const Sheet& sheet, std::size_t columns, PairSink& sink, ReadOutcome& outcome) const
    {
        std::vector<std::size_t> filled(columns, 0);
        for (const TableRow& row : sheet.rows)
            for (const TableCell& cell : row.cells)
                if (cell.place.column >= 1 && cell.place.column <= columns && !isBlankText(cell.text))
                    ++filled[cell.place.column - 1];
        // Columns of running numbers hold no words.
        std::vector<std::size_t> numbered(columns, 0);
        for (const TableRow& row : sheet.rows)
            for (const TableCell& cell : row.cells)
                if (cell.place.column >= 1 && cell.place.column <= columns && isRunningNumber(cell.text))
                    ++numbered[cell.place.column - 1];
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < columns; ++i)
            if (filled[i] > 0 && numbered[i] * 3 < filled[i] * 2) order.push_back(i);
        if (order.size() < 2)
            for (std::size_t i = 0; i < columns && order.size() < 2; ++i)
                if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
        // The two columns that hold the most words, in their order.
        std::size_t first = 0;
        std::size_t second = 1;
        if (choices_.englishColumn) {
            first = *choices_.englishColumn;
            second = choices_.slovakColumn.value_or(first == 0 ? 1 : 0);
        } else {
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return filled[a] > filled[b]; });
            first = std::min(order[0], order[1]);
            second = std::max(order[0], order[1]);
        }
        const std::size_t width = std::max({columns, first + 1, second + 1});

        bool slovakFirst = false;
        bool header = false;
        bool sheetNamesColumns = false;
        std::size_t start = 0;
        while (start < sheet.rows.size() && rowIsBlank(sheet.rows[start])) ++start;
        if (start < sheet.rows.size() && choices_.header != false) {
            // The row that names the columns may stand below a title or two.
            std::size_t looked = 0;
            for (std::size_t r = start; r < sheet.rows.size() && looked < rowsBeforeAHeader; ++r) {
                if (rowIsBlank(sheet.rows[r])) continue;
                ++looked;
                const auto named = headerColumns(fieldsByColumn(sheet.rows[r], width));
                if (!named || choices_.englishColumn) continue;
                for (std::size_t title = start; title < r; ++title) {
                    if (rowIsBlank(sheet.rows[title])) continue;
                    RawPair pair;
                    pair.place = sheet.rows[title].place;
                    pair.notAnItem = true;
                    if (!sink.pair(pair)) return false;
                }
                first = named->first;
                second = named->second;
                header = true;
                start = r;
                sheetNamesColumns = true;
                outcome.columnsNamed = true;
                break;
            }
            const std::vector<FieldText> names = fieldsByColumn(sheet.rows[start], width);
            if (!header && (choices_.header == true || namesOtherColumns(names, width))) header = true;
        }
        if (!sheetNamesColumns && !choices_.englishColumn) {
            if (choices_.columnOrder == ColumnOrder::guessed) {
                std::size_t firstLetters = 0;
                std::size_t secondLetters = 0;
                for (std::size_t r = header ? start + 1 : start; r < sheet.rows.size(); ++r) {
                    const std::vector<FieldText> fields = fieldsByColumn(sheet.rows[r], width);
                    firstLetters += hasSlovakLetters(fields[first].raw);
                    secondLetters += hasSlovakLetters(fields[second].raw);
                }
                slovakFirst = firstLetters > 0 && secondLetters == 0;
            } else {
                slovakFirst = choices_.columnOrder == ColumnOrder::slovakFirst;
            }
        }
        outcome.description = tools::withArgs(tools::toolText("kvizor-import", "the words of columns %1 and %2"),
                                              {columnName(first), columnName(second)});
        const std::string sheetName = sheet.name.empty() ? std::string() : "\"" + sheet.name + "\": ";
        outcome.explained.push_back(
            sheetName +
            (sheetNamesColumns
                 ? tools::withArgs(tools::toolText("kvizor-import", "columns: %1 and %2, as row %3 names them"),
                                   {columnName(first), columnName(second), std::to_string(sheet.rows[start].place.line)})
             : choices_.englishColumn
                 ? tools::withArgs(tools::toolText("kvizor-import", "columns: %1 and %2, as --columns says"),
                                   {columnName(first), columnName(second)})
                 : tools::withArgs(tools::toolText("kvizor-import", "columns: %1 and %2 hold the most words"),
                                   {columnName(first), columnName(second)})));
        if (slovakFirst)
            outcome.explained.push_back(
                sheetName + tools::withArgs(tools::toolText("kvizor-import", "direction: column %1 has the Slovak letters"),
                                            {columnName(first)}));
        if (slovakFirst)
            outcome.description += tools::withArgs(
                tools::toolText("kvizor-import", "; column %1 has the Slovak letters, so it is read as the Slovak one"),
                {columnName(first)});
        for (std::size_t r = header ? start + 1 : start; r < sheet.rows.size(); ++r) {
            const TableRow& row = sheet.rows[r];
            if (rowIsBlank(row)) continue;
            const std::vector<FieldText> fields = fieldsByColumn(row, width);
            RawPair pair;
            pair.place = row.place;
            pair.english = fields[slovakFirst ? second : first];
            pair.slovak = fields[slovakFirst ? first : second];
            if (!sink.pair(pair)) return false;
        }
        return true;
    }

    static bool rowIsBlank(const TableRow& row)
    {
        return std::all_of(row.cells.begin(), row.cells.end(), [](const TableCell& c) { return isBlankText(c.text); });
    }

    // Passes everything on, and remembers whether the sink wanted no more.
    class StopAware : public PairSink {
    public:
        StopAware(PairSink& sink, bool& more) : sink_(sink), more_(more) {}
        bool pair(const RawPair& pair) override { return more_ = sink_.pair(pair); }
        void finding(const check::Diagnostic& finding) override { sink_.finding(finding); }
        void startSheet(std::string_view name) override { sink_.startSheet(name); }

    private:
        PairSink& sink_;
        bool& more_;
    };

    std::vector<Sheet> sheets_;
    const ReadChoices& choices_;
};

}  // namespace

std::unique_ptr<ListReader> tableReader(std::vector<Sheet> sheets, const ReadChoices& choices)
{
    return std::make_unique<TableReader>(std::move(sheets), choices);
}

}  // namespace kvizor::import
