// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The separators a list splits its pairs by: one table, for the detection, for the
// names that --separator and a flash-card header use, and for the messages.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kvizor::import {

struct SeparatorKind {
    std::string_view text;
    std::string_view name;  // as --separator and "#separator:" name it
    bool quotes;            // CSV quoting around the fields
    bool lookedFor;         // found in a list by itself, without being named
    bool run = false;       // any run of blanks from two on (columns aligned by blanks)
};

// In the order the detection prefers where two are used equally often.
std::span<const SeparatorKind> separatorKinds();

// The separator that a name (any case: "tab", "Semicolon") or the character itself
// names; none for another name.
std::optional<std::string> separatorNamed(std::string_view name);

// The row of that separator's text, if it has one.
const SeparatorKind* separatorKindOf(std::string_view text);

// The text with each no-break space that is a blank of a spaced separator ("dog\u00A0- pes",
// as a web page or a word processor writes it) made a plain blank, in `storage`; the
// text itself when it has none. Columns stay as they were: one character for one.
std::string_view withSeparatorBlanks(std::string_view text, std::string& storage);

// "tab, semicolon, comma, ...", for the message about an unknown name.
std::string separatorNames();

}  // namespace kvizor::import
