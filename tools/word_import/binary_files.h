// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files that are not text: an archive, a picture, a document of a format the import
// does not read. They are refused as a whole, never read as text in some 8-bit
// encoding, which would make garbage entries of their bytes.

#include <optional>
#include <string>
#include <string_view>

namespace kvizor::import {

// What the bytes are ("a zip archive", "a PDF document", "a binary file") when they are
// not text; none for text in any encoding the import reads (UTF-16 included).
std::optional<std::string> binaryKind(std::string_view bytes);

}  // namespace kvizor::import
