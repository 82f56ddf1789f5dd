// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/block_scan/block_scan.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/entry_syntax.h"
#include "dictionary/text_spans.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvizor {

// One entry as read: its number (none when the number is invalid) and, when the
// reader was asked to keep it, its text without the line end and without carriage
// returns.
struct Entry {
    std::optional<std::int32_t> number;
    char numberRun[maxNumberLength] = {};
    std::size_t numberRunLength = 0;
    std::string lineText;
    bool textKept = false;
    // Where the number stands, counted from 1; for messages about the file.
    std::uint64_t line = 0;
    std::uint64_t column = 0;

    // The bytes that stood where the number is read, valid or not, as messages quote them.
    std::string_view numberRunText() const { return {numberRun, numberRunLength}; }
};

// A Ctrl-Z that ended the file: where it stands. The bytes from it on are not read.
struct EndMark {
    std::uint64_t offset = 0;  // from the file's first byte, counted from 0
    std::uint64_t line = 0;    // counted from 1
    std::uint64_t column = 0;
};

// Where a lookup's kept texts go: their first and their second parts.
struct SplitParts {
    std::string* first;
    std::string* second;
};

// Whose texts the reader copies out: nobody's (counting), one number's (lookup), or
// everybody's (checking the file). Texts of other entries are passed over unread.
class TextSelection {
public:
    static TextSelection none() { return TextSelection(Kind::none, 0); }
    static TextSelection of(std::int32_t number) { return TextSelection(Kind::number, number); }
    static TextSelection all() { return TextSelection(Kind::all, 0); }

    bool keeps(std::optional<std::int32_t> number) const
    {
        return kind_ == Kind::all || (kind_ == Kind::number && number == number_);
    }

private:
    enum class Kind { none, number, all };
    TextSelection(Kind kind, std::int32_t number) : kind_(kind), number_(number) {}
    Kind kind_;
    std::int32_t number_;
};

// Reads the entries of an open dictionary file one after another, through the
// file's buffer. An entry is: blank bytes (codes 0 to 32, line ends included)
// passed over; a number run of bytes 33 to 255, at most 32 of them; the text, from
// the byte that ended the run up to the line feed. A Ctrl-Z (26) among the blank
// bytes ends the file, as does the last byte; blank bytes that run to the end form
// no entry.
class EntryReader {
public:
    explicit EntryReader(DictionaryFile& file) : file_(file) {}

    // Reads the next entry into `entry`; false at the end of the file. An invalid
    // number is returned as an entry without a number, for the caller to judge.
    // Throws InOutError when a read fails.
    bool next(Entry& entry, TextSelection selection);
    // The same, appending a kept text's two parts (splitEntryText) to `parts` instead
    // of keeping the text: each byte is copied once, straight to its part.
    bool next(Entry& entry, TextSelection selection, SplitParts parts);

    // The passes' fast ways over the plain entries of the buffer, a block of bytes at
    // a time (block_scan/block_scan.h). Each stops after a whole entry, where next() goes on,
    // before anything next() must judge itself. The counting pass's gives the number
    // of the last entry it passed; the lookup's appends the parts of those that carry
    // the lookup's number.
    std::optional<std::int32_t> passPlainEntriesForCount();
    void passPlainEntriesForLookup(scan::LookupTarget& lookup);

    // After next() returned false: the Ctrl-Z that ended the file, if one did rather
    // than the file's last byte.
    const std::optional<EndMark>& endMark() const { return endMark_; }

private:
    bool refill();
    bool skipBlanks();
    void readNumberRun(Entry& entry);
    bool nextEntry(Entry& entry, TextSelection selection, const SplitParts* parts);
    void readText(Entry& entry, const SplitParts* parts);
    void copyText(Entry& entry, const SplitParts* parts);
    void splitAsRead(const SplitParts& parts, std::optional<SplitAsRead>& asRead);

    // Whether the block scan may take over here: past the entries it handed back to
    // be read one by one.
    bool mayScanBlocks() const { return !ended_ && bufferOffset_ + pos_ >= entryByEntryUntil_; }
    void passedOver(const scan::ScanOutcome& outcome);

    DictionaryFile& file_;
    const unsigned char* data_ = nullptr;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t bufferOffset_ = 0;  // file offset of data_[0]
    std::uint64_t lineStart_ = 0;     // file offset of the current line's first byte
    std::uint64_t line_ = 1;
    bool ended_ = false;
    std::uint64_t entryByEntryUntil_ = 0;  // file offset before which entries are read by next()
    std::optional<EndMark> endMark_;
    HeldText text_;  // the kept text being read, until it is copied out
};

}  // namespace kvizor
