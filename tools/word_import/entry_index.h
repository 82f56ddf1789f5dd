// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The entries of a dictionary being written, to find the repeats among them: a 32-bit
// hash of each entry's text ("english slovak") is kept as the entry is written, eight
// bytes an entry with its ordinal, and the hashes are sorted once all are in. A table
// looked up entry by entry would read memory at random for each one, which costs more
// than all the rest of a line's work; the sort reads it in order. No text is copied:
// the few entries whose hashes meet are compared in the dictionary itself. A
// dictionary has fewer than 2^31 entries, its numbers being 32-bit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::import {

// An entry line's number and its text (after the number and the blank that ends it).
struct EntryLine {
    std::string_view number;
    std::string_view text;
};
EntryLine entryLine(std::string_view line);

class EntryIndex {
public:
    // Takes in the entries `dictionary` holds already ("N text" lines).
    explicit EntryIndex(const std::string& dictionary);

    // The next entry, whose text is `text`.
    void add(std::string_view text);

    struct Repeat {
        std::size_t entry;    // the ordinal of the repeat, from 0 in the order added
        std::size_t earlier;  // the ordinal of the first entry with its text
    };
    // Every entry whose text an earlier one has, in the order added. The dictionary
    // must hold every entry added, one a line, after those it held at the start.
    std::vector<Repeat> repeats();

    // How many entries the dictionary held at the start.
    std::size_t firstEntries() const { return firstEntries_; }
    std::size_t size() const { return keys_.size(); }

private:
    const std::string& dictionary_;
    std::vector<std::uint64_t> keys_;  // hash << 32 | ordinal
    std::size_t firstEntries_ = 0;
};

}  // namespace kvizor::import
