// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the readers of containers (workbooks, text documents, web pages) make of a
// file: sheets of rows of cells, each cell's text as the document shows it and its
// place. The pairs are then found in it as in any list: a header row, the two word
// columns, which one is Slovak (for each sheet), and a sheet whose rows have one cell
// each (the paragraphs of a document) is read as lines of text.

#include "tools/word_import/field_text.h"
#include "tools/word_import/list_reader.h"
#include "tools/word_import/read_choices.h"

#include <memory>
#include <string>
#include <vector>

namespace kvizor::import {

struct TableCell {
    std::string text;  // UTF-8
    // A sheet's row and column (A is 1), or a paragraph's number and 1: the place of
    // every finding about the cell.
    Place place;
};

struct TableRow {
    std::vector<TableCell> cells;  // in column order; empty cells may be left out
    Place place;
};

struct Sheet {
    std::string name;  // as the file names it; findings name it when there are several
    std::vector<TableRow> rows;
};

// A reader of the sheets that `choices` (which must outlive it) amend.
std::unique_ptr<ListReader> tableReader(std::vector<Sheet> sheets, const ReadChoices& choices);

}  // namespace kvizor::import
