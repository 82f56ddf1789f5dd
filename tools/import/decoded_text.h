// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A word list's bytes as UTF-8 text, whatever they were saved in. Everything after
// this step reads UTF-8 only.

#include <string>
#include <string_view>

namespace kvizor::import {

enum class Encoding { utf8, utf8WithMark, utf16LittleEndian, utf16BigEndian, cp1250 };

struct DecodedText {
    Encoding encoding = Encoding::utf8;
    std::string storage;    // the converted text, when it had to be converted
    std::string_view utf8;  // the text: a view of `storage` or of the bytes themselves
};

// UTF-8 with or without a byte-order mark, UTF-16 in either order after its mark
// (what spreadsheets save as "Unicode text"); bytes that are not well-formed UTF-8
// are code page 1250. The result may point into `bytes`, which must outlive it.
DecodedText decodeText(std::string_view bytes);

// "UTF-8", "UTF-16LE", ..., for messages.
std::string_view encodingName(Encoding encoding);

}  // namespace kvizor::import
