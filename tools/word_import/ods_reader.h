// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// OpenDocument spreadsheets (.ods): every table of content.xml, each cell's text as
// its paragraphs show it, repeated rows and cells counted as the rows and columns they
// stand for. Places are the sheet's rows and cell columns.

#include "tools/word_import/table.h"
#include "tools/word_import/zip_archive.h"

#include <string_view>
#include <vector>

namespace kvizor::import {

// The archive's mimetype entry, "application/vnd.oasis.opendocument.text" and the like.
std::string odfMimeType(ZipArchive& zip);

bool isOds(ZipArchive& zip);

// Throws ImportError when it is damaged.
std::vector<Sheet> readOds(ZipArchive& zip);

}  // namespace kvizor::import
