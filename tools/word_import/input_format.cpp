// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/input_format.h"

#include "tools/word_import/flash_card_reader.h"
#include "tools/word_import/kvtml_reader.h"
#include "tools/word_import/own_format_reader.h"
#include "tools/word_import/pair_list_reader.h"

namespace kvizor::import {

InputFormat detectFormat(std::string_view utf8)
{
    if (looksLikeXml(utf8)) return InputFormat::kvtml;
    if (looksLikeFlashCards(utf8)) return InputFormat::flashCards;
    // "1 dog - pes" and "1 dog;pes" are numbered pairs, "1 dog pes" the program's own.
    if (looksLikeOwnFormat(utf8) && listNumbering(utf8) == Numbering::none) return InputFormat::kvizor;
    return InputFormat::pairs;
}

std::string_view withoutEndOfFileMark(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos || text[last] != '\x1A') return text;
    // Only blanks before it on its line.
    std::size_t at = last;
    while (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\t')) --at;
    if (at > 0 && text[at - 1] != '\n' && text[at - 1] != '\r') return text;
    return text.substr(0, at);
}

std::optional<InputFormat> formatNamed(std::string_view name)
{
    if (name == "pairs" || name == "csv") return InputFormat::pairs;
    if (name == "kvtml") return InputFormat::kvtml;
    if (name == "flashcards") return InputFormat::flashCards;
    if (name == "kvizor") return InputFormat::kvizor;
    return std::nullopt;
}

}  // namespace kvizor::import
