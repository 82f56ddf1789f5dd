// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows of a text document in reading order, as its readers find them: each line of
// a paragraph is a row of one cell, each table row a row of its cells (a cell's
// paragraphs joined by line breaks, a table inside a cell part of that cell's text).
// A row's place is its number in reading order, a cell's column its place in the row.

#include "tools/word_import/table.h"
#include "tools/word_import/spreadsheet_text.h"

#include <QString>

namespace kvizor::import {

class DocumentRows {
public:
    // A paragraph's text, marks and all; in a table cell it is part of the cell.
    void paragraph(const QString& text);
    void beginTableRow();
    void beginCell();
    void endCell();
    void endTableRow();
    // The rows with text.
    Sheet finish();

private:
    Sheet sheet_;
    std::uint64_t row_ = 0;
    int tableRows_ = 0;  // how many table rows the reader is in: more than one inside a nested table
    std::uint64_t cell_ = 0;
    bool inCell_ = false;
    QString cellText_;
    bool cellHasParagraph_ = false;
    TableRow tableRow_;
    CellBudget budget_;
};

}  // namespace kvizor::import
