// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What spreadsheet readers share: a cell's column from its reference ("B7"), a number
// shown as a spreadsheet shows it in a cell of general format, and a bound on how
// many cells a file may make (repeated rows and columns can ask for billions).

#include "tools/word_import/table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::import {

// The column of a cell reference, A being 1; nothing when it is not one.
std::optional<std::uint64_t> referenceColumn(std::string_view reference);

// "3", "2.5", "-0.125": the shortest text that reads back as the same number.
std::string generalNumber(std::string_view stored);
std::string generalNumber(double value);

// How many cells with text a file may hold.
inline constexpr std::uint64_t maxSheetCells = 10'000'000;

// Counts the cells made from one file; throws ImportError past the bound.
class CellBudget {
public:
    void spend(std::uint64_t cells);

private:
    std::uint64_t spent_ = 0;
};

// Adds `cell` to `row`, counted against `budget`.
void placeCell(TableRow& row, TableCell cell, CellBudget& budget);

}  // namespace kvizor::import
