// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An entry's text as it lies in the read buffers: one span of bytes for a text inside
// one buffer, more for a text that runs on past a buffer's end. Its bytes are copied
// out once, when its whole length and its last blank are known, carriage returns left
// out on the way.

#include "dictionary/entry_syntax.h"
#include "dictionary/page_aligned_buffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kvizor {

// Appends the bytes of `spans` to `text`, without carriage returns, growing it once.
void appendSpansWithoutCarriageReturns(std::string& text, std::span<const ByteSpan> spans);

// Appends the two parts of the text the spans hold, as splitEntryText splits it
// without its carriage returns: each byte copied once, straight to its part.
void appendSplitSpans(std::span<const ByteSpan> spans, std::string& firstPart, std::string& secondPart);

// The spans of a text that runs past a buffer, with the buffers they lie in, held
// until the text has been copied out.
class HeldText {
public:
    void add(const unsigned char* from, const unsigned char* to) { spans_.push_back({from, to}); }
    void hold(PageAlignedBuffer buffer) { buffers_.push_back(std::move(buffer)); }
    std::span<const ByteSpan> spans() const { return spans_; }
    std::size_t heldBuffers() const { return buffers_.size(); }
    // Forgets the spans and hands each held buffer to `release`.
    template <class Release>
    void clear(Release release)
    {
        spans_.clear();
        for (PageAlignedBuffer& buffer : buffers_) release(std::move(buffer));
        buffers_.clear();
    }

private:
    std::vector<ByteSpan> spans_;
    std::vector<PageAlignedBuffer> buffers_;
};

// The two parts of a text too long to be held until its end: its bytes are appended
// to the first part as they are read, without carriage returns, and what follows the
// last blank is moved to the second part at the end. Each byte is written once, to
// memory reserved once, and no read buffer is held; only a last word after the last
// blank is copied twice.
class SplitAsRead {
public:
    // Goes on from the spans of the text read so far; `more` is the most bytes the
    // rest of the text can have, none when it is not known.
    SplitAsRead(std::span<const ByteSpan> spans, std::optional<std::uint64_t> more, std::string& firstPart,
                std::string& secondPart);
    void append(const unsigned char* from, const unsigned char* to);
    // The text has ended: splits it at its last blank.
    void finish();
    // The text is not to be kept (its reading failed): the first part is as it was.
    void abandon() { first_.resize(start_); }

private:
    std::string& first_;
    std::string& second_;
    std::size_t start_;
    bool wordsBegun_ = false;  // past the text's first byte, which ends the number
};

}  // namespace kvizor
