// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace kvizor::memory {

inline constexpr std::uintptr_t hugePageSize = std::uintptr_t{2} << 20;

struct AddressRange {
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
};

// The whole huge pages inside [begin, begin + size): none, from == to, when the block
// holds no whole one.
constexpr AddressRange wholeHugePages(std::uintptr_t begin, std::size_t size)
{
    const std::uintptr_t from = (begin + hugePageSize - 1) & ~(hugePageSize - 1);
    const std::uintptr_t to = (begin + size) & ~(hugePageSize - 1);
    return to > from ? AddressRange{from, to} : AddressRange{from, from};
}

// Asks the kernel to back the block's whole huge pages with huge pages
// (huge_pages_linux.cpp; Windows gives large pages only to memory allocated for
// them, by a privilege the user lacks, so there it does nothing). A text of many
// megabytes is written once into memory the process has never touched, and each 4 KiB
// page of it would cost a fault of its own, which is most of the time such a text
// takes. Where the kernel gives huge pages to every large block anyway, or to none,
// the advice changes nothing. Only for memory that is used again from draw to draw or
// written whole: the kernel may compact memory to find a huge page at the first fault
// in each.
void adviseHugePages(void* begin, std::size_t size);

}  // namespace kvizor::memory
