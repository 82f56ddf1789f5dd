// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The findings about how a whole file is written, rather than about one entry: its
// encoding, its line ends, a list that has no numbers. Each says what the program
// makes of the file and gives the command that mends it; the commands write a new
// file and never replace the user's.

#include "tools/shared/byte_survey.h"
#include "tools/shared/diagnostic.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kvizor::check {

// `path` is the file's name as the user gave it, for the suggested commands.
Diagnostic utf16Finding(std::string_view path, std::string_view encoding);
Diagnostic loneCarriageReturnFinding(std::string_view path, const ByteSurvey& survey);
// `lines` lines with no number, the first at `line`:`column`, in the shape `shape`.
Diagnostic unnumberedListFinding(std::string_view path, std::string_view shape, std::uint64_t lines,
                                 std::uint64_t line, std::uint64_t column);
// A UTF-8 byte-order mark; `utf8Text` when the text is UTF-8 as well, whose finding
// then gives the one command that mends both.
Diagnostic byteOrderMarkFinding(std::string_view path, bool utf8Text);
Diagnostic utf8Finding(std::string_view path, std::uint64_t lines, std::uint64_t line, std::uint64_t column);

}  // namespace kvizor::check
