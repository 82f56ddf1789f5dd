// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/huge_pages.h"

#include <sys/mman.h>

namespace kvizor::memory {

void adviseHugePages(void* begin, std::size_t size)
{
    const AddressRange pages = wholeHugePages(reinterpret_cast<std::uintptr_t>(begin), size);
    if (pages.to > pages.from) ::madvise(reinterpret_cast<void*>(pages.from), pages.to - pages.from, MADV_HUGEPAGE);
}

}  // namespace kvizor::memory
