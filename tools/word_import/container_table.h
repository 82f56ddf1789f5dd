// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the readers of containers (office files, HTML, XML exports) make of a file:
// sheets of rows of cells, each cell with its place, for the table reader to find the
// pairs in. A spreadsheet's place is its row and cell column (A is 1); a text
// document's is the paragraph or table row in reading order; a page's and an XML
// export's the line and column of the text in the file.

#include "tools/word_import/field_text.h"

#include <string>
#include <vector>

namespace kvizor::import {

struct TableCell {
    std::string text;  // UTF-8, as the document shows it
    Place place;
};

struct TableRow {
    std::vector<TableCell> cells;
    Place place;
};

struct Sheet {
    std::string name;  // empty when the file has only one
    std::vector<TableRow> rows;
};

}  // namespace kvizor::import
