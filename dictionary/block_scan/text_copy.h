// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The copy of an entry's text out of the read buffer, 16 bytes at a time.

#include <string>

namespace kvizor {

// Appends the bytes [from, to) to `text`, leaving out carriage returns: before a line
// feed one belongs to the line end, anywhere else it is dropped.
void appendWithoutCarriageReturns(std::string& text, const unsigned char* from, const unsigned char* to);

}  // namespace kvizor
