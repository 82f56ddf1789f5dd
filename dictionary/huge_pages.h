// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Memory for a text of many megabytes is touched page by page as it is first written,
// and each 4 KiB page costs a fault; the kernel's transparent huge pages of 2 MiB cut
// the faults 512 times where they are asked for, which is what Debian's default
// ("madvise") wants.

#include <cstddef>
#include <cstdint>
#include <sys/mman.h>

namespace kvizor {

inline constexpr std::size_t hugePageSize = std::size_t{2} << 20;

// Asks for huge pages for the whole huge pages inside [bytes, bytes + size); a hint
// only, so its failure is no failure.
inline void adviseHugePages(void* bytes, std::size_t size)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t first = (begin + hugePageSize - 1) & ~(hugePageSize - 1);
    const std::uintptr_t last = (begin + size) & ~(hugePageSize - 1);
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace kvizor
