// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvizor {

// Text in double quotes as the driver reads and writes it: printable ASCII stands
// for itself, `"` and `\` are escaped with `\`, every other byte is `\xHH`.
std::string quotedText(std::string_view bytes);
// The same, appended to `out`, which grows once; and its size.
void appendQuotedText(std::string& out, std::string_view bytes);
std::size_t quotedSize(std::string_view bytes);
// How many of the first bytes stand for themselves.
std::size_t plainPrefixLength(std::string_view bytes);
// Writes the escape of a byte that does not stand for itself to `out`; returns its
// length, 2 or 4.
std::size_t escapeByte(char byte, char* out);

// The bytes of a quoted text that makes up the whole of `text`; none when it is not
// one. Accepts upper- and lowercase hexadecimal digits.
std::optional<std::string> unquotedText(std::string_view text);

}  // namespace kvizor
