// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor {

// A line of output that could not be written; it ends the run, as nobody would see
// what follows.
struct WriteError {
    int error = 0;
};

// One line of the driver's output, gathered in pieces and handed to the system in
// one write with its line end, so that everything printed before the process is
// killed or aborts is kept and a reader of a pipe gets whole lines. Short pieces and
// escapes are copied into the line's own bytes, blocks that are never moved as the
// line grows; a long run of bytes that stand for themselves is written from where it
// lies, so that a word as long as the dictionary is never copied to be printed. The
// texts added must outlive print().
class OutputLine {
public:
    // Bytes as they are.
    OutputLine& add(std::string_view bytes);
    // The parts joined, as one quoted text (quoted_text.h).
    OutputLine& addQuoted(std::initializer_list<std::string_view> parts);
    // Writes the line and its line end to standard output, retrying EINTR and going
    // on after a short write; throws WriteError.
    void print();

    // A run at least this long is written from where it lies.
    static constexpr std::size_t longRun = 4096;

private:
    struct Piece {
        const char* from;
        std::size_t size;
        bool own;
    };
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size;
        std::size_t used;
    };
    void addOwn(std::string_view bytes);
    void addEscapedByte(char byte);

    std::vector<Block> blocks_;
    std::size_t owned_ = 0;  // bytes copied into the blocks
    std::vector<Piece> pieces_;
};

}  // namespace kvizor
