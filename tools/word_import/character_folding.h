// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plain form of a character that code page 1250 lacks: "-" for a typographic
// hyphen, the base letter for a letter whose diacritic the code page has not, "fi"
// for the ligature. Unicode's own decompositions do the work (through Qt); a small
// table adds the dashes, quotes and letters that have no decomposition.

#include <optional>
#include <string>
#include <string_view>

namespace kvizor::import {

// The code page 1250 bytes of `cluster` (a character and the combining marks after
// it) when it has a form in the code page, exactly or plain; none when it has none
// (emoji, CJK, private use). `changed` tells whether the form is a plain one.
std::optional<std::string> cp1250Form(std::u32string_view cluster, bool& changed);

// The form a keyboard types of a typographic mark that a word processor puts in
// (’ ‘ ‚ “ ” „ – — …), which code page 1250 has but no one types when asked: none
// for any other character.
std::optional<std::string_view> typedForm(char32_t character);

// Whether a word may hold the character as it is: no blank, no control character,
// no invisible one (the C1 controls, the non-breaking space, the soft hyphen).
bool isVisible(char32_t character);

// Whether the character is a combining mark, which belongs to the character before it.
bool isCombiningMark(char32_t character);

}  // namespace kvizor::import
