// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The read buffer starts a memory page whatever its size and whatever the allocator
// did before: where it starts decides how fast the kernel copies into it.

#include "dictionary/dictionary_file.h"
#include "dictionary/page_aligned_buffer.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace kvizor {
namespace {

bool startsAPage(const void* address)
{
    return reinterpret_cast<std::uintptr_t>(address) % PageAlignedBuffer::pageSize == 0;
}

TEST(PageAlignedBuffer, StartsAPageAtEverySize)
{
    // Small blocks first, so that the allocator's next large block would not start a
    // page by chance.
    std::vector<std::unique_ptr<char[]>> clutter;
    for (std::size_t size : {17, 1000, 4097, 100000, 300000}) {
        clutter.push_back(std::make_unique<char[]>(size));
        PageAlignedBuffer buffer(size);
        EXPECT_TRUE(startsAPage(buffer.data())) << "size " << size;
        EXPECT_EQ(buffer.size(), size);
    }
}

TEST(DictionaryFileBuffer, StartsAPage)
{
    testing::TempFolder folder;
    auto clutter = std::make_unique<char[]>(DictionaryFile::bufferSize);
    DictionaryFile file(folder.write("slovnik.txt", "1 cat ma\xe8ka\n").string());
    file.open();
    EXPECT_TRUE(startsAPage(file.data()));
    file.close();
}

}  // namespace
}  // namespace kvizor
