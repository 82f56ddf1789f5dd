// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the program stops reading a dictionary's bytes that a tool holds already: at
// the Ctrl-Z that ends the file, as the program's reader finds it, or at the last byte.
// A tool that reads the program's format asks here rather than judging a Ctrl-Z itself.

#include "dictionary/entry_reader.h"

#include <optional>
#include <string_view>

namespace kvizor::tools {

// The Ctrl-Z at which the program stops reading `bytes`, if one ends them.
std::optional<EndMark> findEndMark(std::string_view bytes);

// The bytes the program reads: all of them, or those before the Ctrl-Z that ends them.
std::string_view bytesBeforeEndMark(std::string_view bytes);

}  // namespace kvizor::tools
