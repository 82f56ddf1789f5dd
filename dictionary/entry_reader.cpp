// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/entry_reader.h"

#include "dictionary/block_scan/block_scan.h"

#include <cstring>

namespace kvizor {

bool EntryReader::refill()
{
    bufferOffset_ += end_;
    pos_ = 0;
    end_ = file_.fill();
    data_ = file_.data();
    return end_ != 0;
}

// Passes over blank bytes; false when they run to the end of the file or to a Ctrl-Z.
// The few blank bytes between two entries go one by one; a longer run goes a block at
// a time, so that a file of blank bytes is read as fast as any other.
bool EntryReader::skipBlanks()
{
    constexpr std::size_t oneByOne = 16;
    for (;;) {
        if (pos_ == end_ && !refill()) return false;
        std::size_t passed = 0;
        while (pos_ < end_ && byte::isControlOrBlank(data_[pos_])) {
            if (++passed > oneByOne) {
                const scan::BlankRun run = scan::passBlankBlocks(data_, pos_, end_);
                pos_ = run.stop;
                line_ += run.lineFeeds;
                if (run.lastLineFeed != scan::none) lineStart_ = bufferOffset_ + run.lastLineFeed + 1;
                passed = 0;
                if (pos_ == end_ || !byte::isControlOrBlank(data_[pos_])) break;
            }
            unsigned char c = data_[pos_++];
            if (c == byte::ctrlZ) {
                const std::uint64_t offset = bufferOffset_ + pos_ - 1;
                endMark_ = EndMark{offset, line_, offset - lineStart_ + 1};
                return false;
            }
            if (c == byte::lineFeed) {
                ++line_;
                lineStart_ = bufferOffset_ + pos_;
            }
        }
        if (pos_ < end_) return true;
    }
}

void EntryReader::readNumberRun(Entry& entry)
{
    entry.line = line_;
    entry.column = bufferOffset_ + pos_ - lineStart_ + 1;
    std::size_t length = 0;
    for (;;) {
        while (pos_ < end_ && length < maxNumberLength && !byte::isControlOrBlank(data_[pos_]))
            entry.numberRun[length++] = static_cast<char>(data_[pos_++]);
        if (length == maxNumberLength || pos_ < end_ || !refill()) break;
    }
    entry.numberRunLength = length;
    entry.number = parseEntryNumber(entry.numberRunText());
}

namespace {

// A text split into parts that has filled this many buffers goes on into its parts as
// it is read: held until its end it would take twice its size, each byte of it
// written to fresh memory twice.
constexpr std::size_t buffersHeldAtMost = 4;

}  // namespace

// A kept text is gathered as spans of the buffers it lies in; a buffer it runs past
// is held, not copied, and the text is copied out once at its end, unless it runs so
// long that it goes into its parts as it is read. A read failing on the way leaves
// `entry.lineText` with what was read, as the failure found it, and the parts as
// they were.
void EntryReader::readText(Entry& entry, const SplitParts* parts)
{
    text_.clear([this](PageAlignedBuffer buffer) { file_.giveBack(std::move(buffer)); });
    std::optional<SplitAsRead> asRead;
    try {
        for (;;) {
            if (pos_ == end_ && !refill()) break;
            const void* found = std::memchr(data_ + pos_, byte::lineFeed, end_ - pos_);
            std::size_t stop = found ? static_cast<std::size_t>(static_cast<const unsigned char*>(found) - data_) : end_;
            const bool keptHere = entry.textKept && stop > pos_;
            if (keptHere && asRead) {
                asRead->append(data_ + pos_, data_ + stop);
            } else if (keptHere) {
                text_.add(data_ + pos_, data_ + stop);
            }
            pos_ = stop;
            if (found) {
                ++pos_;
                ++line_;
                lineStart_ = bufferOffset_ + pos_;
                break;
            }
            if (keptHere && !asRead) {
                text_.hold(file_.takeBuffer());
                if (parts && text_.heldBuffers() == buffersHeldAtMost) splitAsRead(*parts, asRead);
            }
        }
    } catch (const InOutError&) {
        if (asRead) asRead->abandon();
        if (!parts) copyText(entry, nullptr);
        throw;
    } catch (...) {
        if (asRead) asRead->abandon();
        throw;
    }
    if (asRead) {
        asRead->finish();
    } else {
        copyText(entry, parts);
    }
}

// The rest of the text is at most the rest of the file, after the buffer read last.
void EntryReader::splitAsRead(const SplitParts& parts, std::optional<SplitAsRead>& asRead)
{
    std::optional<std::uint64_t> more = file_.size();
    const std::uint64_t read = bufferOffset_ + end_;
    if (more) more = *more > read ? *more - read : 0;
    asRead.emplace(text_.spans(), more, *parts.first, *parts.second);
    text_.clear([this](PageAlignedBuffer buffer) { file_.giveBack(std::move(buffer)); });
}

void EntryReader::copyText(Entry& entry, const SplitParts* parts)
{
    if (!entry.textKept) return;
    if (parts) {
        appendSplitSpans(text_.spans(), *parts->first, *parts->second);
    } else {
        appendSpansWithoutCarriageReturns(entry.lineText, text_.spans());
    }
    text_.clear([this](PageAlignedBuffer buffer) { file_.giveBack(std::move(buffer)); });
}

bool EntryReader::next(Entry& entry, TextSelection selection) { return nextEntry(entry, selection, nullptr); }

bool EntryReader::next(Entry& entry, TextSelection selection, SplitParts parts)
{
    return nextEntry(entry, selection, &parts);
}

bool EntryReader::nextEntry(Entry& entry, TextSelection selection, const SplitParts* parts)
{
    if (ended_ || !skipBlanks()) {
        ended_ = true;
        return false;
    }
    readNumberRun(entry);
    entry.lineText.clear();
    entry.textKept = selection.keeps(entry.number);
    if (entry.number) {
        readText(entry, parts);
    } else {
        // The invalid number is the entry's first failure; a read failing later in
        // the same entry does not replace it.
        try {
            readText(entry, parts);
        } catch (const InOutError&) {
            ended_ = true;
        }
    }
    return true;
}

void EntryReader::passedOver(const scan::ScanOutcome& outcome)
{
    pos_ = outcome.resumeAt;
    line_ += outcome.lineFeeds;
    if (outcome.lineStart != scan::none) lineStart_ = bufferOffset_ + outcome.lineStart;
    entryByEntryUntil_ = bufferOffset_ + outcome.entryByEntryUntil;
}

std::optional<std::int32_t> EntryReader::passPlainEntriesForCount()
{
    if (!mayScanBlocks()) return std::nullopt;
    const scan::ScanOutcome outcome = scan::scanForCount(data_, pos_, end_);
    passedOver(outcome);
    if (outcome.lastEntry == scan::none) return std::nullopt;
    // A plain run of digits with at most nine significant ones, ended by a blank byte
    // before the line feed; a run longer than a number is a number and then its text.
    std::size_t length = 0;
    while (length < maxNumberLength && !byte::isControlOrBlank(data_[outcome.lastEntry + length])) ++length;
    return parseEntryNumber({reinterpret_cast<const char*>(data_ + outcome.lastEntry), length});
}

void EntryReader::passPlainEntriesForLookup(scan::LookupTarget& lookup)
{
    if (!mayScanBlocks()) return;
    passedOver(scan::scanForLookup(data_, pos_, end_, lookup));
}

}  // namespace kvizor
