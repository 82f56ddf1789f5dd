// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/import/entry_index.h"

#include <functional>

namespace kvizor::import {

namespace {

constexpr int offsetBits = 40;
constexpr std::uint64_t offsetMask = (std::uint64_t{1} << offsetBits) - 1;

std::uint64_t hashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }
std::uint64_t tagOf(std::uint64_t hash) { return hash >> offsetBits << offsetBits; }

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32 && c != '\n'; }

}  // namespace

EntryIndex::EntryIndex(const std::string& dictionary) : dictionary_(dictionary), slots_(1024, 0)
{
    // "N text": the text after the number and the blank that ends it.
    for (std::size_t line = 0; line < dictionary.size();) {
        const std::size_t end = std::min(dictionary.find('\n', line), dictionary.size());
        std::size_t at = line;
        while (at < end && isBlank(dictionary[at])) ++at;
        while (at < end && !isBlank(dictionary[at])) ++at;
        if (at < end) {
            std::size_t textEnd = end;
            if (textEnd > at + 1 && dictionary[textEnd - 1] == '\r') --textEnd;
            addOrFind(at + 1, textEnd - at - 1);
        }
        line = end + 1;
    }
}

std::string_view EntryIndex::textAt(std::uint64_t slot) const
{
    const std::size_t offset = static_cast<std::size_t>((slot & offsetMask) - 1);
    std::size_t end = std::min(dictionary_.find('\n', offset), dictionary_.size());
    if (end > offset && dictionary_[end - 1] == '\r') --end;
    return std::string_view(dictionary_).substr(offset, end - offset);
}

void EntryIndex::insert(std::uint64_t hash, std::size_t offset)
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        if (slots_[i] == 0) {
            slots_[i] = tagOf(hash) | (offset + 1);
            return;
        }
    }
}

void EntryIndex::grow()
{
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    for (const std::uint64_t slot : old)
        if (slot != 0) insert(hashOf(textAt(slot)), static_cast<std::size_t>((slot & offsetMask) - 1));
}

std::optional<std::string_view> EntryIndex::addOrFind(std::size_t offset, std::size_t length)
{
    const std::string_view text = std::string_view(dictionary_).substr(offset, length);
    const std::uint64_t hash = hashOf(text);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i] != 0; i = (i + 1) & mask) {
        if ((slots_[i] & ~offsetMask) != tagOf(hash) || textAt(slots_[i]) != text) continue;
        // The number before the earlier text: from its line's start.
        const std::size_t earlier = static_cast<std::size_t>((slots_[i] & offsetMask) - 1);
        const std::size_t lineStart = dictionary_.rfind('\n', earlier - 1);
        const std::size_t numberStart = lineStart == std::string::npos ? 0 : lineStart + 1;
        std::string_view number = std::string_view(dictionary_).substr(numberStart, earlier - 1 - numberStart);
        while (!number.empty() && isBlank(number.front())) number.remove_prefix(1);
        return number;
    }
    if (2 * (used_ + 1) > slots_.size()) grow();
    insert(hash, offset);
    ++used_;
    return std::nullopt;
}

}  // namespace kvizor::import
