// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/last_byte.h"

#include <algorithm>
#include <iterator>

namespace kvizor::text {

// The Windows C run time has no memrchr. The reader searches back only over the
// few bytes since a line's start, so a plain search from the end is enough.
const unsigned char* lastByte(const void* begin, unsigned char byte, std::size_t size)
{
    const auto* const first = static_cast<const unsigned char*>(begin);
    const std::reverse_iterator<const unsigned char*> from(first + size), to(first);
    const auto found = std::find(from, to, byte);
    return found == to ? nullptr : std::prev(found.base());
}

}  // namespace kvizor::text
