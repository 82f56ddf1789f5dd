// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/dictionary/reference_reader.h"

#include <cerrno>

namespace kvizor::reference {

namespace {

struct ReadFailure {
    int error;
};

// The file's bytes with a look at the next one; each byte is its own read.
class ByteSource {
public:
    ByteSource(FileAccess& access, int fd) : access_(access), fd_(fd) {}

    // The next byte, or -1 at the end of the file.
    int peek()
    {
        if (!looked_) {
            unsigned char byte = 0;
            ssize_t got = -1;
            do {
                got = access_.read(fd_, &byte, 1);
            } while (got < 0 && errno == EINTR);
            if (got < 0) throw ReadFailure{errno};
            next_ = got == 0 ? -1 : byte;
            looked_ = true;
        }
        return next_;
    }

    int take()
    {
        int byte = peek();
        looked_ = false;
        if (byte == '\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
        return byte;
    }

    std::uint64_t line() const { return line_; }
    std::uint64_t column() const { return column_; }

private:
    FileAccess& access_;
    int fd_;
    int next_ = -1;
    bool looked_ = false;
    std::uint64_t line_ = 1;
    std::uint64_t column_ = 1;
};

constexpr int ctrlZ = 26;

bool isBlank(int byte) { return byte >= 0 && byte <= 32; }

// Reads the next entry; false when the file ends before one begins.
bool readEntry(ByteSource& source, Entry& entry, bool& numberRead)
{
    numberRead = false;
    for (;;) {
        int byte = source.peek();
        if (byte == -1 || byte == ctrlZ) return false;
        if (!isBlank(byte)) break;
        source.take();
    }
    entry.line = source.line();
    entry.column = source.column();
    while (entry.run.size() < 32) {
        int byte = source.peek();
        if (byte == -1 || isBlank(byte)) break;
        entry.run.push_back(static_cast<char>(source.take()));
    }
    entry.number = parseNumber(entry.run);
    numberRead = true;
    for (;;) {
        int byte = source.peek();
        if (byte == -1) break;
        source.take();
        if (byte == '\n') break;
        if (byte != '\r') entry.text.push_back(static_cast<char>(byte));
    }
    return true;
}

int digitValue(char c, int base)
{
    int value = 99;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

std::optional<std::int32_t> parseHex(const std::string& digits)
{
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        int digit = digitValue(c, 16);
        if (digit < 0) return std::nullopt;
        if (significant > 0 || digit > 0) ++significant;
        if (significant > 8) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parseDecimal(const std::string& run)
{
    std::size_t first = 0;
    bool negative = false;
    if (!run.empty() && (run[0] == '+' || run[0] == '-')) {
        negative = run[0] == '-';
        first = 1;
    }
    if (first == run.size()) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = first; i < run.size(); ++i) {
        int digit = digitValue(run[i], 10);
        if (digit < 0) return std::nullopt;
        value = value * 10 + digit;
        if (value > 2147483648) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < -2147483648LL || value > 2147483647) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void appendSplit(const std::string& text, std::string& first, std::string& second)
{
    // Positions count from 1; position 1 belongs to neither part.
    std::size_t length = text.size();
    std::size_t split = 0;
    for (std::size_t position = 2; position <= length; ++position)
        if (text[position - 1] == ' ') split = position;
    if (split == 0) {
        for (std::size_t position = 2; position <= length; ++position) first.push_back(text[position - 1]);
        return;
    }
    for (std::size_t position = 2; position < split; ++position) first.push_back(text[position - 1]);
    for (std::size_t position = split + 1; position <= length; ++position) second.push_back(text[position - 1]);
}

}  // namespace

std::optional<std::int32_t> parseNumber(const std::string& run)
{
    if (run.size() >= 2 && run[0] == '0' && (run[1] == 'x' || run[1] == 'X')) return parseHex(run.substr(2));
    if (!run.empty() && (run[0] == '$' || run[0] == 'x' || run[0] == 'X')) return parseHex(run.substr(1));
    return parseDecimal(run);
}

int failureCode(int error)
{
    switch (error) {
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM: return 5;
    default: return error;
    }
}

Reading readDictionary(FileAccess& access, const char* path)
{
    Reading reading;
    int fd = access.openForReading(path);
    if (fd < 0) {
        reading.openErrno = errno;
        return reading;
    }
    ByteSource source(access, fd);
    Entry entry;
    bool numberRead = false;
    try {
        for (;;) {
            entry = Entry{};
            if (!readEntry(source, entry, numberRead)) break;
            reading.entries.push_back(entry);
        }
    } catch (const ReadFailure& failure) {
        reading.readErrno = failure.error;
        if (numberRead && !entry.number) {
            reading.entries.push_back(entry);
            reading.failedInsideInvalidEntry = true;
        }
    }
    access.close(fd);
    return reading;
}

CountOutcome countEntries(const Reading& reading, std::int32_t entryCountBefore)
{
    CountOutcome outcome{entryCountBefore, 0};
    if (reading.openErrno != 0) {
        outcome.failure = failureCode(reading.openErrno);
        return outcome;
    }
    for (const Entry& entry : reading.entries) {
        if (!entry.number) {
            outcome.failure = invalidNumberCode;
            return outcome;
        }
        outcome.entryCount = *entry.number;
    }
    if (reading.readErrno != 0) outcome.failure = failureCode(reading.readErrno);
    return outcome;
}

LookupOutcome lookupEntry(const Reading& reading, std::int32_t number)
{
    LookupOutcome outcome;
    if (reading.openErrno != 0) {
        outcome.failure = failureCode(reading.openErrno);
        return outcome;
    }
    for (const Entry& entry : reading.entries) {
        if (!entry.number) {
            outcome.failure = invalidNumberCode;
            return outcome;
        }
        if (*entry.number == number) appendSplit(entry.text, outcome.questionWord, outcome.answerWord);
    }
    if (reading.readErrno != 0) outcome.failure = failureCode(reading.readErrno);
    return outcome;
}

}  // namespace kvizor::reference
