// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace kvizor {

// A byte buffer whose first byte starts a memory page. The kernel's copy into user
// space is much slower on some processors when its destination starts a few bytes
// into a page, and the allocator's large blocks start 16 bytes in; so the alignment
// is made here, not left to where the allocator happens to put the block.
class PageAlignedBuffer {
public:
    static constexpr std::size_t pageSize = 4096;

    explicit PageAlignedBuffer(std::size_t size)
        : bytes_(static_cast<unsigned char*>(::operator new[](size, std::align_val_t{pageSize}))), size_(size)
    {
    }

    unsigned char* data() { return bytes_.get(); }
    const unsigned char* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }

private:
    struct Release {
        void operator()(unsigned char* bytes) const noexcept { ::operator delete[](bytes, std::align_val_t{pageSize}); }
    };

    std::unique_ptr<unsigned char[], Release> bytes_;
    std::size_t size_;
};

}  // namespace kvizor
