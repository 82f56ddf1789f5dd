// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/huge_pages.h"

namespace kvizor::memory {

// Windows backs with large pages only memory allocated for them (VirtualAlloc with
// MEM_LARGE_PAGES), and only for a user who holds the privilege to lock pages in
// memory, which an ordinary user does not: there is nothing to ask for a block the
// allocator has made.
void adviseHugePages(void*, std::size_t) {}

}  // namespace kvizor::memory
