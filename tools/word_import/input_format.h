// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kinds of word list the import reads, and which one a file is.

#include <optional>
#include <string_view>

namespace kvizor::import {

enum class InputFormat { pairs, kvtml, flashCards, kvizor };

// Recognised by content: XML is KVTML; "#separator:" and the like open a flash-card
// export; numbered lines are the program's own format, unless most hold a pair's
// separator after the number ("1 dog - pes"); anything else is pairs.
InputFormat detectFormat(std::string_view utf8);

// The text before a Ctrl-Z that stands alone on the last line, the old end-of-file
// mark of DOS editors; the text itself when there is none.
std::string_view withoutEndOfFileMark(std::string_view text);

// The --format names: "pairs" (or "csv"), "kvtml", "flashcards", "kvizor".
std::optional<InputFormat> formatNamed(std::string_view name);

}  // namespace kvizor::import
