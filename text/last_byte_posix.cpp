// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/last_byte.h"

#include <cstring>

namespace kvizor::text {

const unsigned char* lastByte(const void* begin, unsigned char byte, std::size_t size)
{
    return static_cast<const unsigned char*>(::memrchr(begin, byte, size));
}

}  // namespace kvizor::text
