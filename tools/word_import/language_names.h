// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which language a column holds, by its name in a header row or by a locale.

#include <string_view>

namespace kvizor::import {

enum class Language { unknown, english, slovak };

// "english", "en", "AJ", "Anglický", "Slovo" and the Slovak ones ("SJ", "Preklad",
// "Význam"), in any case, with or without diacritics, with blanks around them.
Language languageOfName(std::string_view utf8);

// Whether a header cell names a column: English, Slovak, another language, or a side
// of a card ("Front", "Otázka", "Column 1").
bool isColumnName(std::string_view utf8);

// A locale or language tag: "en", "en_GB", "en-US", "sk", "sk_SK".
Language languageOfLocale(std::string_view locale);

}  // namespace kvizor::import
