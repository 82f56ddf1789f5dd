// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Code page 1250 at the edge of the Windows controls, which hold UTF-16. The
// conversion names the code page itself, so the texts are right whatever the
// system's own ANSI code page is.

#include <string>
#include <string_view>

namespace kvizor::windows {

std::wstring fromCp1250(std::string_view bytes);
// A character the code page lacks becomes "?", one for each character (a pair of
// surrogates is one character); no "best fit" stands in for it, so a typed "ñ" is
// not taken for an "n".
std::string toCp1250(std::wstring_view text);

}  // namespace kvizor::windows
