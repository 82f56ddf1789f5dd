// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The containers the import reads, told by their bytes (a zip of an office file, an
// old Excel file) or by their text (a web page, an XML export), and read into sheets.

#include "tools/word_import/container_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::import {

enum class Container { xlsx, ods, docx, odt, xls, html, xml };

// The container the bytes are, told before any decoding; nothing for text. A zip or
// compound file that is none the import reads is an ImportError.
std::optional<Container> containerOfBytes(std::string_view bytes);

// A page or an XML export that is not KVTML, told by the decoded text.
std::optional<Container> containerOfText(std::string_view utf8);

// Reads `input`: the bytes for the binary containers, the UTF-8 text for a page or
// an XML export. Throws ImportError.
std::vector<Sheet> readContainer(Container container, std::string_view input);

// "an .xlsx workbook", for the note.
std::string containerName(Container container);

}  // namespace kvizor::import
