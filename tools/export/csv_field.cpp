// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/export/csv_field.h"

namespace kvizor::exporting {

// Copies a plain field through unchanged and wraps the others in quotes, so that a"b becomes
// "a""b". Separators and line ends between fields are left to the caller; empty text appends
// nothing.
void appendCsvField(std::string_view text, std::string& out)
{
    const bool blankAtEnd = !text.empty() && (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' ||
                                              text.back() == '\t');
    if (text.find_first_of(",\"\r\n") == std::string_view::npos && !blankAtEnd) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace kvizor::exporting
