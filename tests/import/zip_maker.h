// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Zip archives made in memory for the tests of the office readers, through libzip:
// entries of given names and bytes, deflated or stored.

#include <string>
#include <utility>
#include <vector>

namespace kvizor::testing {

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool stored = false;  // not compressed
};

std::string makeZip(const std::vector<ZipEntry>& entries);

// A minimal workbook of one sheet: its <sheetData> content and its shared strings.
// The sheet is stored rather than deflated when `storedSheet`.
std::string makeXlsx(const std::string& sheetData, const std::vector<std::string>& sharedStrings = {},
                     bool storedSheet = false);

// A minimal text document: its <w:body> content and its numbering part (none when empty).
std::string makeDocx(const std::string& body, const std::string& numbering = {});

// A minimal OpenDocument file of the given type: its content.xml.
std::string makeOdf(const std::string& mimeType, const std::string& content);

}  // namespace kvizor::testing
