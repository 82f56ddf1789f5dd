// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Old Excel workbooks (.xls, BIFF in an OLE2 compound file) through libfreexl: every
// worksheet, each cell's text or number. Places are the sheet's rows and cell columns.
// libfreexl reads in a process of its own, for it is not safe on every damaged file.

#include "tools/word_import/table.h"

#include <string_view>
#include <vector>

namespace kvizor::import {

// A compound file (D0 CF 11 E0 A1 B1 1A E1) with a workbook's stream in it; a .doc
// is a compound file too.
bool looksLikeExcelFile(std::string_view bytes);

// Throws ImportError when it is damaged or protected by a password.
std::vector<Sheet> readXls(std::string_view bytes);

}  // namespace kvizor::import
