// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/spreadsheet_text.h"

#include "tools/word_import/read_outcome.h"
#include "tools/shared/tool_text.h"

#include <charconv>
#include <cmath>

namespace kvizor::import {

std::optional<std::uint64_t> referenceColumn(std::string_view reference)
{
    std::uint64_t column = 0;
    std::size_t at = 0;
    if (at < reference.size() && reference[at] == '$') ++at;
    const std::size_t lettersStart = at;
    while (at < reference.size() && at - lettersStart < 4) {
        const char c = reference[at];
        if (c >= 'A' && c <= 'Z') column = column * 26 + static_cast<std::uint64_t>(c - 'A' + 1);
        else if (c >= 'a' && c <= 'z') column = column * 26 + static_cast<std::uint64_t>(c - 'a' + 1);
        else break;
        ++at;
    }
    if (at == lettersStart) return std::nullopt;
    return column;
}

std::string generalNumber(std::string_view stored)
{
    double value = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    if (error != std::errc() || end != stored.data() + stored.size() || !std::isfinite(value)) return std::string(stored);
    return generalNumber(value);
}

std::string generalNumber(double value)
{
    if (!std::isfinite(value)) return {};
    char text[64];
    // A spreadsheet shows fifteen significant digits; the rest is binary noise
    // ("0.30000000000000004").
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    std::string shown(text, written.ptr);
    if (shown.find('e') == std::string::npos && shown.find('.') != std::string::npos) {
        while (shown.back() == '0') shown.pop_back();
        if (shown.back() == '.') shown.pop_back();
    }
    return shown;
}

void CellBudget::spend(std::uint64_t cells)
{
    spent_ += cells;
    if (spent_ > maxSheetCells)
        throw ImportError(tools::withArgs(
            tools::toolText("kvizor-import", "the file holds more than %1 cells: refused"),
            {std::to_string(maxSheetCells)}));
}

void placeCell(TableRow& row, TableCell cell, CellBudget& budget)
{
    budget.spend(1);
    row.cells.push_back(std::move(cell));
}

}  // namespace kvizor::import
