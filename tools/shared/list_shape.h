// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Word lists that are not yet dictionaries: lines with no number at all, as a
// spreadsheet or another vocabulary program saves them ("cat;mačka", "cat,mačka",
// "cat<tab>mačka", "cat - mačka"). The checker names the shape it sees and points at
// kvizor-import, which makes a dictionary of any of them.

#include <string>
#include <string_view>

namespace kvizor::check {

// Whether a run of non-blank bytes at the start of a line begins as a number does: a
// digit, a sign before a digit, or a hexadecimal prefix before a hexadecimal digit.
// "2x" does, as a number with a typo; "cat;mačka" does not.
bool startsLikeNumber(std::string_view run);

// The shape of a line of a list for a message, by the separator it holds:
// "a tab-separated list", "a list separated by \";\"", "a comma-separated (CSV)
// list", "a list of \"word - word\" pairs" (or "="), else "a list of words".
std::string listShape(std::string_view line);

}  // namespace kvizor::check
