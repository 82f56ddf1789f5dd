// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A field of a CSV file as RFC 4180 writes it.

#include <string>
#include <string_view>

namespace kvizor::exporting {

// Appends `text` as one field: in double quotes, with "" for each quote, when it holds
// a comma, a quote or a line break, or when blanks at its ends would otherwise be
// trimmed by the program that opens it; as it is otherwise.
void appendCsvField(std::string_view text, std::string& out);

}  // namespace kvizor::exporting
