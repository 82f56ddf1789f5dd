// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/entry_index.h"

#include "dictionary/entry_syntax.h"
#include <algorithm>
#include <array>
#include <functional>

namespace kvizor::import {

namespace {

// The program's own blank, but the line end.
bool isBlankWithinALine(char c) { return byte::isControlOrBlank(static_cast<unsigned char>(c)) && c != '\n'; }

// Sorts hash << 32 | ordinal keys by their hash, keeping the ordinals' order among
// equal hashes: a radix sort of three 11-bit digits.
void sortByHash(std::vector<std::uint64_t>& keys)
{
    std::vector<std::uint64_t> sorted(keys.size());
    for (int shift = 32; shift < 64; shift += 11) {
        std::array<std::size_t, 2049> starts{};
        for (const std::uint64_t key : keys) ++starts[((key >> shift) & 0x7FF) + 1];
        for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
        for (const std::uint64_t key : keys) sorted[starts[(key >> shift) & 0x7FF]++] = key;
        keys.swap(sorted);
    }
}

// Calls `each(line)` for every entry line of the dictionary, in order.
template <typename Each>
void forEachEntryLine(std::string_view dictionary, Each each)
{
    for (std::size_t line = 0; line < dictionary.size();) {
        const std::size_t end = std::min(dictionary.find('\n', line), dictionary.size());
        const std::string_view text = dictionary.substr(line, end - line);
        if (text.find_first_not_of(" \t\r\x1A") != std::string_view::npos) each(text);
        line = end + 1;
    }
}

}  // namespace

EntryLine entryLine(std::string_view line)
{
    std::size_t at = 0;
    while (at < line.size() && isBlankWithinALine(line[at])) ++at;
    std::size_t end = at;
    while (end < line.size() && !isBlankWithinALine(line[end])) ++end;
    EntryLine entry{line.substr(at, end - at), line.substr(std::min(end + 1, line.size()))};
    if (entry.text.ends_with('\r')) entry.text.remove_suffix(1);
    return entry;
}

EntryIndex::EntryIndex(const std::string& dictionary) : dictionary_(dictionary)
{
    forEachEntryLine(dictionary, [&](std::string_view line) { add(entryLine(line).text); });
    firstEntries_ = keys_.size();
}

void EntryIndex::add(std::string_view text)
{
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(text) >> 32);
    keys_.push_back(std::uint64_t{hash} << 32 | keys_.size());
}

std::vector<EntryIndex::Repeat> EntryIndex::repeats()
{
    sortByHash(keys_);
    // The entries whose hash another has: only their texts are looked at.
    std::vector<std::size_t> suspects;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const bool same = (i > 0 && keys_[i] >> 32 == keys_[i - 1] >> 32) ||
                          (i + 1 < keys_.size() && keys_[i] >> 32 == keys_[i + 1] >> 32);
        if (same) suspects.push_back(keys_[i] & 0xFFFFFFFF);
    }
    std::vector<Repeat> found;
    if (suspects.empty()) return found;
    std::sort(suspects.begin(), suspects.end());
    std::vector<std::string_view> texts(suspects.size());
    std::size_t ordinal = 0;
    std::size_t next = 0;
    forEachEntryLine(dictionary_, [&](std::string_view line) {
        if (next < suspects.size() && suspects[next] == ordinal) texts[next++] = entryLine(line).text;
        ++ordinal;
    });
    auto textOf = [&](std::size_t entry) {
        return texts[static_cast<std::size_t>(std::lower_bound(suspects.begin(), suspects.end(), entry) - suspects.begin())];
    };
    for (std::size_t run = 0; run < keys_.size();) {
        std::size_t end = run + 1;
        while (end < keys_.size() && keys_[end] >> 32 == keys_[run] >> 32) ++end;
        // Equal hashes, the earliest entry first: each is a repeat of the first
        // before it with the same text.
        for (std::size_t i = run + 1; i < end; ++i) {
            const std::size_t entry = keys_[i] & 0xFFFFFFFF;
            for (std::size_t j = run; j < i; ++j) {
                const std::size_t earlier = keys_[j] & 0xFFFFFFFF;
                if (textOf(earlier) == textOf(entry)) {
                    found.push_back({entry, earlier});
                    break;
                }
            }
        }
        run = end;
    }
    std::sort(found.begin(), found.end(), [](const Repeat& a, const Repeat& b) { return a.entry < b.entry; });
    return found;
}

}  // namespace kvizor::import
