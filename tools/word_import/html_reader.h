// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Web pages (.html), parsed by libgumbo as a browser parses them: entities read,
// comments, scripts and styles left out, and the page's frame and titles (navigation,
// header, footer, headings), the malformed markup browsers accept accepted. A table row's cells are a row's cells; a list item, a paragraph, a
// heading and each line a <br> ends are a row of one cell, for the text's structure
// to be found in; a <pre>'s lines are rows; a glossary's term and definition
// (<dt>dog<dd>pes) are a row of two cells. Places are the rows in reading order, as
// the page shows them (a page's source may hold all of them on one line), and the
// cells' columns.

#include "tools/word_import/table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::import {

// Whether the text is a page: a document type of HTML, or a first element that only
// pages begin with (<html>, <head>, <body>, <table>, ...).
bool looksLikeHtml(std::string_view utf8);

// The character set a page's <meta> names in its first kilobytes, if it names one.
std::optional<std::string> htmlDeclaredEncoding(std::string_view bytes);

// The page's rows, as one sheet.
std::vector<Sheet> readHtml(std::string_view utf8);

}  // namespace kvizor::import
