// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Office Open XML text documents (.docx): the body's paragraphs and table rows in
// reading order, a row each (a line break inside a paragraph begins a row of its own),
// with a list paragraph's automatic number or bullet before its text as Word shows
// it, "1.\tdog - pes", for the list's decoration to be told and dropped. A table row's
// cells are its row's cells. Places are the rows in reading order and the cells.

#include "tools/word_import/table.h"
#include "tools/word_import/zip_archive.h"

#include <vector>

namespace kvizor::import {

bool isDocx(ZipArchive& zip);

// Throws ImportError when it is damaged.
std::vector<Sheet> readDocx(ZipArchive& zip);

}  // namespace kvizor::import
