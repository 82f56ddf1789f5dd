// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// XML exports other than KVTML (a vocabulary program's, a database's), read as a
// table: the record is the element that repeats most often with fields of text in it
// (its child elements with text, and its attributes), and the two fields are the
// ones that name English and Slovak (by their names or a language attribute such as
// lang="sk"), or else the first two that most records have and that are not numbers.
// Places are the line of each field's text in the file and which of the two it is.
// The same guards as for KVTML: no entity declarations, no unknown entities, no
// deeper nesting than documents need.

#include "tools/word_import/table.h"

#include <string_view>
#include <vector>

namespace kvizor::import {

// Whether the XML's root element is not <kvtml> (nor a page's <html>).
bool isOtherXml(std::string_view utf8);

// Throws ImportError when the file is not well-formed or has no repeated record.
std::vector<Sheet> readXmlTable(std::string_view utf8);

}  // namespace kvizor::import
