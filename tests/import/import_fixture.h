// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Running kvizor-import and kvizor-export in a temporary folder, on word lists written
// inline, and the encodings the lists come in.

#include "tests/support/temp_folder.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvizor::testing {

struct ToolRun {
    std::string out;               // standard output
    std::vector<std::string> err;  // standard error, a line each
    int status = -1;
};

// kvizor-import with `arguments`, in `folder` as the current folder.
ToolRun runImportIn(const TempFolder& folder, const std::vector<std::string>& arguments);

// The code page 1250 bytes of UTF-8 text whose characters the code page has.
std::string cp1250(std::string_view utf8);

// UTF-16 with its byte-order mark, from UTF-8 text.
std::string utf16LittleEndian(std::string_view utf8);
std::string utf16BigEndian(std::string_view utf8);

// The ISO-8859-2 bytes of UTF-8 text whose characters it has.
std::string iso88592(std::string_view utf8);

// UTF-8 text in another encoding, as iconv names it ("IBM852", "MAC-CENTRALEUROPE").
std::string inEncoding(std::string_view utf8, const char* encoding);

// The file's bytes.
std::string readBytes(const std::filesystem::path& path);

}  // namespace kvizor::testing
