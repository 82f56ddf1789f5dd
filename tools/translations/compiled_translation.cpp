// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/translations/compiled_translation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvizor {

namespace {

// The file's first 16 bytes, as Qt writes and checks them.
constexpr std::array<unsigned char, 16> magic{0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                              0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The blocks lrelease writes for our translations; Qt knows two more (a table of
// contexts, and dependencies: other files it would load), which ours never have.
enum Block : unsigned char { language = 0xa7, hashes = 0x42, messages = 0x69, numerusRules = 0x88 };

// The items of a message; Qt knows older ones that lrelease no longer writes.
enum Item : unsigned char { end = 1, translation = 3, sourceText = 6, context = 7, comment = 8 };

// A translation's length is even (UTF-16), or all ones for one that is null.
constexpr std::uint32_t nullTranslation = 0xffffffff;

std::uint32_t read32(std::span<const unsigned char> bytes, std::size_t at)
{
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           std::uint32_t{bytes[at + 3]};
}

// Where each message of the block begins, or the fault.
std::string messageStarts(std::span<const unsigned char> block, std::vector<std::size_t>& starts)
{
    std::size_t at = 0;
    while (at < block.size()) {
        const std::string which = "message " + std::to_string(starts.size() + 1);
        starts.push_back(at);
        for (;;) {
            if (at >= block.size()) return which + " has no end mark";
            const unsigned char item = block[at++];
            if (item == Item::end) break;
            if (item != Item::translation && item != Item::sourceText && item != Item::context &&
                item != Item::comment)
                return which + " holds an item of an unknown kind";
            if (block.size() - at < 4) return which + " runs past the end of its block";
            const std::uint32_t length = read32(block, at);
            at += 4;
            if (item == Item::translation && length == nullTranslation) continue;
            if (item == Item::translation && length % 2 != 0) return which + " has a translation of an odd length";
            if (block.size() - at < length) return which + " runs past the end of its block";
            at += length;
        }
    }
    return {};
}

std::string hashTableFault(std::span<const unsigned char> table, const std::vector<std::size_t>& starts)
{
    if (table.size() % 8 != 0) return "the hash table's length is no whole number of entries";
    std::optional<std::uint32_t> last;
    for (std::size_t at = 0; at < table.size(); at += 8) {
        const std::uint32_t hash = read32(table, at);
        const std::uint32_t offset = read32(table, at + 4);
        if (last && hash < *last) return "the hash table is out of order";
        last = hash;
        if (!std::binary_search(starts.begin(), starts.end(), std::size_t{offset}))
            return "the hash table points where no message begins";
    }
    return {};
}

}  // namespace

std::string compiledTranslationFault(std::span<const unsigned char> bytes)
{
    if (bytes.size() < magic.size() || !std::equal(magic.begin(), magic.end(), bytes.begin()))
        return "not a compiled translation (its first bytes are not Qt's)";
    std::optional<std::span<const unsigned char>> hashTable, messageBlock;
    bool seen[256] = {};
    std::size_t at = magic.size();
    while (at < bytes.size()) {
        if (bytes.size() - at < 5) return "a block's head runs past the end of the file";
        const unsigned char kind = bytes[at];
        const std::uint32_t length = read32(bytes, at + 1);
        at += 5;
        if (bytes.size() - at < length) return "a block runs past the end of the file";
        if (kind != Block::language && kind != Block::hashes && kind != Block::messages && kind != Block::numerusRules)
            return "a block of a kind our translations do not have";
        if (seen[kind]) return "a block comes twice";
        seen[kind] = true;
        const std::span<const unsigned char> block = bytes.subspan(at, length);
        if (kind == Block::hashes) hashTable = block;
        if (kind == Block::messages) messageBlock = block;
        at += length;
    }
    std::vector<std::size_t> starts;
    if (messageBlock)
        if (std::string fault = messageStarts(*messageBlock, starts); !fault.empty()) return fault;
    if (hashTable)
        if (std::string fault = hashTableFault(*hashTable, starts); !fault.empty()) return fault;
    return {};
}

}  // namespace kvizor
