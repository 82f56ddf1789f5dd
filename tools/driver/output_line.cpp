// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/driver/output_line.h"

#include "dictionary/huge_pages.h"
#include "tools/driver/line_write.h"
#include "tools/driver/quoted_text.h"

#include <algorithm>
#include <cstring>

namespace kvizor {

namespace {

// One writev takes at most IOV_MAX (1024 on Linux) pieces: a line with more long runs
// than this copies the rest, and the few blocks and the line end fit in what is left.
constexpr std::size_t mostPieces = 960;

// Each block is as large as all before it, so that a line of any length takes few.
constexpr std::size_t firstBlockSize = 4096;

}  // namespace

void OutputLine::addOwn(std::string_view bytes)
{
    while (!bytes.empty()) {
        if (blocks_.empty() || blocks_.back().used == blocks_.back().size) {
            const std::size_t size = std::max(firstBlockSize, owned_);
            blocks_.push_back({std::unique_ptr<char[]>(new char[size]), size, 0});
            memory::adviseHugePages(blocks_.back().bytes.get(), size);
        }
        Block& block = blocks_.back();
        const std::size_t size = std::min(bytes.size(), block.size - block.used);
        char* const to = block.bytes.get() + block.used;
        std::memcpy(to, bytes.data(), size);
        if (!pieces_.empty() && pieces_.back().own && pieces_.back().from + pieces_.back().size == to) {
            pieces_.back().size += size;
        } else {
            pieces_.push_back({to, size, true});
        }
        block.used += size;
        owned_ += size;
        bytes.remove_prefix(size);
    }
}

OutputLine& OutputLine::add(std::string_view bytes)
{
    addOwn(bytes);
    return *this;
}

void OutputLine::addEscapedByte(char byte)
{
    char escape[4];
    addOwn({escape, escapeByte(byte, escape)});
}

OutputLine& OutputLine::addQuoted(std::initializer_list<std::string_view> parts)
{
    addOwn("\"");
    for (std::string_view rest : parts) {
        while (!rest.empty()) {
            const std::size_t plain = plainPrefixLength(rest);
            if (plain >= longRun && pieces_.size() < mostPieces) {
                pieces_.push_back({rest.data(), plain, false});
            } else {
                addOwn(rest.substr(0, plain));
            }
            rest.remove_prefix(plain);
            if (rest.empty()) break;
            addEscapedByte(rest.front());
            rest.remove_prefix(1);
        }
    }
    addOwn("\"");
    return *this;
}

void OutputLine::print()
{
    static constexpr char lineEnd = '\n';
    std::vector<LinePiece> parts;
    parts.reserve(pieces_.size() + 1);
    for (const Piece& piece : pieces_) parts.push_back({piece.from, piece.size});
    parts.push_back({&lineEnd, 1});
    writeLine(parts);
}

}  // namespace kvizor
