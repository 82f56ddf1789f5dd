// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Office Open XML workbooks (.xlsx): every worksheet, in the workbook's order, its
// cells' text from the shared strings, inline strings, or the value a formula or a
// number shows. Places are the sheet's rows and cell columns.

#include "tools/word_import/table.h"
#include "tools/word_import/zip_archive.h"

#include <vector>

namespace kvizor::import {

// Whether the archive is a workbook.
bool isXlsx(ZipArchive& zip);

// Throws ImportError when it is damaged.
std::vector<Sheet> readXlsx(ZipArchive& zip);

}  // namespace kvizor::import
