// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace kvizor::text {

// The last byte equal to `byte` in [begin, begin + size), or nullptr when there is
// none: memrchr, where the C library has it (last_byte_posix.cpp), and a search of
// its own where it has not (last_byte_windows.cpp).
const unsigned char* lastByte(const void* begin, unsigned char byte, std::size_t size);

}  // namespace kvizor::text
