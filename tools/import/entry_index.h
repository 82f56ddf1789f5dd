// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The entries a dictionary holds, by their text ("english slovak"), so that a pair
// written once is not written again: an index of offsets into the dictionary itself,
// eight bytes an entry, with no copy of any text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::import {

class EntryIndex {
public:
    // Indexes the entries `dictionary` holds already ("N text" lines); the index then
    // follows the entries appended to it through add().
    explicit EntryIndex(const std::string& dictionary);

    // The number of the entry whose text is the one at [offset, offset + length) of
    // the dictionary, when an earlier entry has it; none after remembering it.
    std::optional<std::string_view> addOrFind(std::size_t offset, std::size_t length);

private:
    std::string_view textAt(std::uint64_t slot) const;
    void grow();
    void insert(std::uint64_t hash, std::size_t offset);

    const std::string& dictionary_;
    std::vector<std::uint64_t> slots_;  // 0, or a hash tag above the offset + 1
    std::size_t used_ = 0;
};

}  // namespace kvizor::import
