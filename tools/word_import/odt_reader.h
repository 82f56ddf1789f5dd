// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// OpenDocument text documents (.odt): the body's paragraphs, headings and table rows
// in reading order, a row each (a line break inside a paragraph begins a row of its
// own), with a list item's automatic number or bullet before its text as the
// document shows it, "1.\tdog - pes", for the list's decoration to be told and
// dropped. Places are the rows in reading order and the cells.

#include "tools/word_import/table.h"
#include "tools/word_import/zip_archive.h"

#include <vector>

namespace kvizor::import {

bool isOdt(ZipArchive& zip);

// Throws ImportError when it is damaged.
std::vector<Sheet> readOdt(ZipArchive& zip);

}  // namespace kvizor::import
