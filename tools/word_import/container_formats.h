// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The containers the import reads, rows of the table of formats: told by their bytes
// (an office file's zip, an old Excel file) or by their text (a web page, an XML
// export), opened into sheets once, and read by the table reader.

#include "tools/word_import/list_format.h"
#include "tools/word_import/table.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::import {

enum class Container { xlsx, ods, docx, odt, xls, html, xml };

// The container the bytes are, told before any decoding; nothing for text and for a
// zip or compound file of no kind the import reads, or a zip that cannot be opened
// (the binary files refused whole). A zip over a limit counts as a workbook, whose
// reading then says so.
std::optional<Container> containerOfBytes(std::string_view bytes);

// A page, or an XML export that is not KVTML, told by the decoded text.
std::optional<Container> containerOfText(std::string_view utf8);

// The sheets of `input`: the bytes of the binary containers, the UTF-8 text of a page
// or an XML export. Throws ImportError.
std::vector<Sheet> readContainer(Container container, std::string_view input);

// "an Excel workbook (.xlsx)", for the note.
std::string containerName(Container container);

bool tellsContainer(const ListInput& input, Container container);
std::unique_ptr<ListReader> openContainer(const ListInput& input, Container container);
std::string describeContainer(const ListInput& input, Container container);

// The row of the table of formats for a container.
template <Container container>
constexpr ListFormat containerFormat(std::string_view name)
{
    const bool byBytes = container != Container::html && container != Container::xml;
    return ListFormat{name, byBytes ? Told::byBytes : Told::byText,
                      [](const ListInput& input) { return tellsContainer(input, container); },
                      [](const ListInput& input) { return openContainer(input, container); },
                      [](const ListInput& input, const ReadOutcome&) { return describeContainer(input, container); }};
}

}  // namespace kvizor::import
