#include "entry_reader.h"

#include "number_syntax.h"

#include <algorithm>
#include <cstring>

namespace kvizor {

namespace {

constexpr unsigned char lineFeed = 10;
constexpr unsigned char carriageReturn = 13;
constexpr unsigned char ctrlZ = 26;
constexpr unsigned char blank = 32;

bool isBlankByte(unsigned char c) { return c <= blank; }

}  // namespace

bool EntryReader::refill()
{
    bufferOffset_ += end_;
    pos_ = 0;
    end_ = file_.fill();
    data_ = file_.data();
    return end_ != 0;
}

// Passes over blank bytes; false when they run to the end of the file or to a Ctrl-Z.
bool EntryReader::skipBlanks()
{
    for (;;) {
        if (pos_ == end_ && !refill()) return false;
        while (pos_ < end_ && isBlankByte(data_[pos_])) {
            unsigned char c = data_[pos_++];
            if (c == ctrlZ) return false;
            if (c == lineFeed) {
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
        while (pos_ < end_ && length < maxNumberLength && !isBlankByte(data_[pos_]))
            entry.numberRun[length++] = static_cast<char>(data_[pos_++]);
        if (length == maxNumberLength || pos_ < end_ || !refill()) break;
    }
    entry.numberRunLength = length;
    entry.number = parseEntryNumber(entry.run());
}

void EntryReader::readText(Entry& entry)
{
    for (;;) {
        if (pos_ == end_ && !refill()) return;
        const void* found = std::memchr(data_ + pos_, lineFeed, end_ - pos_);
        std::size_t stop = found ? static_cast<std::size_t>(static_cast<const unsigned char*>(found) - data_) : end_;
        if (entry.textKept) {
            // A carriage return is never part of the text: before a line feed it
            // belongs to the line end, anywhere else it is dropped.
            const unsigned char* from = data_ + pos_;
            const unsigned char* to = data_ + stop;
            std::copy_if(from, to, std::back_inserter(entry.lineText),
                         [](unsigned char c) { return c != carriageReturn; });
        }
        pos_ = stop;
        if (found) {
            ++pos_;
            ++line_;
            lineStart_ = bufferOffset_ + pos_;
            return;
        }
    }
}

bool EntryReader::next(Entry& entry, TextSelection selection)
{
    if (ended_ || !skipBlanks()) {
        ended_ = true;
        return false;
    }
    readNumberRun(entry);
    entry.lineText.clear();
    entry.textKept = selection.keeps(entry.number);
    if (entry.number) {
        readText(entry);
    } else {
        // The invalid number is the entry's first failure; a read failing later in
        // the same entry does not replace it.
        try {
            readText(entry);
        } catch (const InOutError&) {
            ended_ = true;
        }
    }
    return true;
}

void appendSplitText(std::string_view lineText, std::string& firstPart, std::string& secondPart)
{
    if (lineText.size() < 2) return;
    std::string_view afterFirst = lineText.substr(1);
    std::size_t split = afterFirst.rfind(' ');
    if (split == std::string_view::npos) {
        firstPart.append(afterFirst);
        return;
    }
    firstPart.append(afterFirst.substr(0, split));
    secondPart.append(afterFirst.substr(split + 1));
}

}  // namespace kvizor
