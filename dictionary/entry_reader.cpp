#include "entry_reader.h"

#include "number_syntax.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <immintrin.h>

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

// The fast way over plain entries.
//
// A block of 64 bytes becomes bit masks (bit i for its byte i): blank bytes, line
// feeds, Ctrl-Z, non-digits. Sums of masks then find every entry's number at once: a
// line feed added to the blank mask carries through the blank bytes after it and
// lands on the first byte of the next number, and that start added to the non-blank
// mask carries through the number's run. Carries cross from block to block, so no
// step waits on where the last line ended, which is what bounds a memchr per line.
// A block that holds anything but plain numbers (a sign, a hexadecimal prefix, an
// invalid byte, ten digits or more, a leading zero in a lookup, a Ctrl-Z before a
// number) stops the scan after the last whole line before it, and next() reads on.
namespace {

struct BlockMasks {
    std::uint64_t blank = 0;     // bytes 0 to 32
    std::uint64_t lineFeed = 0;
    std::uint64_t ctrlZ = 0;
    std::uint64_t nonDigit = 0;  // bytes other than "0" to "9"
    std::uint64_t zero = 0;      // "0", and the first and second digits sought:
    std::uint64_t first = 0;     // only in a lookup
    std::uint64_t second = 0;
};

constexpr std::size_t blockSize = 64;
constexpr std::size_t maxBlocksAtOnce = 64;

// The number sought as the digits of a plain run; none when negative, since only a
// sign or a hexadecimal prefix gives a run that value.
struct SoughtDigits {
    char digits[16] = {};
    int length = 0;
};

SoughtDigits soughtDigitsOf(std::int32_t number)
{
    SoughtDigits sought;
    if (number < 0) return sought;
    std::string text = std::to_string(number);
    std::memcpy(sought.digits, text.data(), text.size());
    sought.length = static_cast<int>(text.size());
    return sought;
}

__attribute__((target("avx2"))) std::uint64_t bits(__m256i mask)
{
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(mask))};
}

std::uint64_t bits(__m128i mask) { return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(mask))}; }

// What the masks of a run of blocks say as a whole: the line feeds in all blocks but
// the last (which is only looked ahead into), and whether any byte is a Ctrl-Z.
struct MaskSummary {
    std::uint64_t lineFeeds = 0;
    bool ctrlZ = false;
};

// Masks of `blocks` blocks into `out`. The Ctrl-Z masks are only made with
// `withCtrlZ`, for the rare blocks that hold one; the line feeds are counted in
// byte counters, as the processor has no population count we may assume.
template <bool lookup, bool withCtrlZ>
__attribute__((target("avx2"))) MaskSummary masksAvx2(const unsigned char* bytes, std::size_t blocks,
                                                      const SoughtDigits& sought, BlockMasks* out)
{
    const __m256i blank = _mm256_set1_epi8(32), lineFeed = _mm256_set1_epi8(10), ctrlZ = _mm256_set1_epi8(26);
    const __m256i zero = _mm256_set1_epi8('0'), nine = _mm256_set1_epi8(9);
    const __m256i first = _mm256_set1_epi8(sought.digits[0]), second = _mm256_set1_epi8(sought.digits[1]);
    __m256i lineFeeds = _mm256_setzero_si256(), anyCtrlZ = _mm256_setzero_si256();
    for (std::size_t block = 0; block < blocks; ++block) {
        BlockMasks masks;
        for (unsigned half = 0; half < 2; ++half) {
            __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + block * blockSize + half * 32));
            unsigned shift = half * 32;
            masks.blank |= bits(_mm256_cmpeq_epi8(_mm256_max_epu8(x, blank), blank)) << shift;
            __m256i isLineFeed = _mm256_cmpeq_epi8(x, lineFeed);
            masks.lineFeed |= bits(isLineFeed) << shift;
            if (block + 1 < blocks) lineFeeds = _mm256_sub_epi8(lineFeeds, isLineFeed);
            __m256i isCtrlZ = _mm256_cmpeq_epi8(x, ctrlZ);
            if constexpr (withCtrlZ) masks.ctrlZ |= bits(isCtrlZ) << shift;
            anyCtrlZ = _mm256_or_si256(anyCtrlZ, isCtrlZ);
            __m256i digit = _mm256_sub_epi8(x, zero);
            masks.nonDigit |= (bits(_mm256_cmpeq_epi8(_mm256_min_epu8(digit, nine), digit)) ^ 0xFFFFFFFF) << shift;
            if constexpr (lookup) {
                masks.zero |= bits(_mm256_cmpeq_epi8(x, zero)) << shift;
                masks.first |= bits(_mm256_cmpeq_epi8(x, first)) << shift;
                masks.second |= bits(_mm256_cmpeq_epi8(x, second)) << shift;
            }
        }
        out[block] = masks;
    }
    __m256i sums = _mm256_sad_epu8(lineFeeds, _mm256_setzero_si256());
    MaskSummary summary;
    summary.lineFeeds = static_cast<std::uint64_t>(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                                   _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
    summary.ctrlZ = bits(anyCtrlZ) != 0;
    return summary;
}

template <bool lookup, bool withCtrlZ>
MaskSummary masksSse2(const unsigned char* bytes, std::size_t blocks, const SoughtDigits& sought, BlockMasks* out)
{
    const __m128i blank = _mm_set1_epi8(32), lineFeed = _mm_set1_epi8(10), ctrlZ = _mm_set1_epi8(26);
    const __m128i zero = _mm_set1_epi8('0'), nine = _mm_set1_epi8(9);
    const __m128i first = _mm_set1_epi8(sought.digits[0]), second = _mm_set1_epi8(sought.digits[1]);
    __m128i lineFeeds = _mm_setzero_si128(), anyCtrlZ = _mm_setzero_si128();
    for (std::size_t block = 0; block < blocks; ++block) {
        BlockMasks masks;
        for (unsigned quarter = 0; quarter < 4; ++quarter) {
            __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + block * blockSize + quarter * 16));
            unsigned shift = quarter * 16;
            masks.blank |= bits(_mm_cmpeq_epi8(_mm_max_epu8(x, blank), blank)) << shift;
            __m128i isLineFeed = _mm_cmpeq_epi8(x, lineFeed);
            masks.lineFeed |= bits(isLineFeed) << shift;
            if (block + 1 < blocks) lineFeeds = _mm_sub_epi8(lineFeeds, isLineFeed);
            __m128i isCtrlZ = _mm_cmpeq_epi8(x, ctrlZ);
            if constexpr (withCtrlZ) masks.ctrlZ |= bits(isCtrlZ) << shift;
            anyCtrlZ = _mm_or_si128(anyCtrlZ, isCtrlZ);
            __m128i digit = _mm_sub_epi8(x, zero);
            masks.nonDigit |= (bits(_mm_cmpeq_epi8(_mm_min_epu8(digit, nine), digit)) ^ 0xFFFF) << shift;
            if constexpr (lookup) {
                masks.zero |= bits(_mm_cmpeq_epi8(x, zero)) << shift;
                masks.first |= bits(_mm_cmpeq_epi8(x, first)) << shift;
                masks.second |= bits(_mm_cmpeq_epi8(x, second)) << shift;
            }
        }
        out[block] = masks;
    }
    __m128i sums = _mm_sad_epu8(lineFeeds, _mm_setzero_si128());
    MaskSummary summary;
    summary.lineFeeds = static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums) + _mm_extract_epi16(sums, 4));
    summary.ctrlZ = bits(anyCtrlZ) != 0;
    return summary;
}

using MaskFunction = MaskSummary (*)(const unsigned char*, std::size_t, const SoughtDigits&, BlockMasks*);

template <bool lookup, bool withCtrlZ>
MaskFunction maskFunction()
{
    static const MaskFunction chosen =
        __builtin_cpu_supports("avx2") ? masksAvx2<lookup, withCtrlZ> : masksSse2<lookup, withCtrlZ>;
    return chosen;
}

// The line feeds of the blocks of a run passed before the scan stopped in it.
std::uint64_t lineFeedsOf(const BlockMasks* masks, std::size_t blocks)
{
    std::uint64_t count = 0;
    for (std::size_t block = 0; block < blocks; ++block)
        for (std::uint64_t bits = masks[block].lineFeed; bits != 0; bits &= bits - 1) ++count;
    return count;
}

// Bits 0 to 63 of the 128 bits `high:low` shifted right by `by`, 1 to 63.
std::uint64_t shiftedIn(std::uint64_t low, std::uint64_t high, int by) { return low >> by | high << (64 - by); }

std::uint64_t highestBit(std::uint64_t bits) { return 63 - static_cast<unsigned>(std::countl_zero(bits)); }

constexpr std::size_t none = static_cast<std::size_t>(-1);

struct ScanOutcome {
    std::size_t handover;         // where next() goes on: after the last line feed passed
    std::uint64_t lineFeeds = 0;  // the line feeds passed
    std::size_t lastEntry = none; // where the number of the last entry passed begins
    std::size_t oneByOneUntil;    // next() reads the entries before this place itself
};

// The parts of the entry whose number's run is [numberStart, numberEnd) and whose
// line feed is at lineFeed.
void appendParts(const unsigned char* data, std::size_t numberEnd, std::size_t lineFeed, std::string& lineText,
                 std::string& firstPart, std::string& secondPart)
{
    lineText.clear();
    std::copy_if(data + numberEnd, data + lineFeed, std::back_inserter(lineText),
                 [](unsigned char c) { return c != carriageReturn; });
    appendSplitText(lineText, firstPart, secondPart);
}

// Scans data[begin, end), where an entry begins at `begin`; with `sought`, appends
// the parts of the entries with that number.
template <bool lookup>
ScanOutcome scan(const unsigned char* data, std::size_t begin, std::size_t end, const SoughtDigits& sought,
                 std::string* firstPart, std::string* secondPart)
{
    ScanOutcome outcome{begin, 0, none, end};
    // Each block looks one block ahead, for numbers that end in the next one.
    if (end - begin < 2 * blockSize) return outcome;
    const std::size_t blocks = (end - begin) / blockSize - 1;
    const int soughtLength = sought.length;

    BlockMasks masks[maxBlocksAtOnce + 1];
    std::string lineText;
    unsigned char skipCarry = 1;  // the blank bytes before a number run on from `begin`
    unsigned char runCarry = 0;
    std::uint64_t previousStarts = 0;
    std::size_t lastLineFeed = none, lastStart = none, lastEntry = none, pending = none;
    std::uint64_t lineFeeds = 0;
    // A few blocks first, so that a file of unusual numbers costs little scanning.
    std::size_t atOnce = 2;
    for (std::size_t done = 0; done < blocks;) {
        const std::size_t count = std::min(atOnce, blocks - done);
        atOnce = std::min(atOnce * 2, maxBlocksAtOnce);
        const unsigned char* bytes = data + begin + done * blockSize;
        MaskSummary summary = maskFunction<lookup, false>()(bytes, count + 1, sought, masks);
        if (summary.ctrlZ) maskFunction<lookup, true>()(bytes, count + 1, sought, masks);
        for (std::size_t i = 0; i < count; ++i) {
            const BlockMasks& m = masks[i];
            const BlockMasks& next = masks[i + 1];
            const std::size_t base = begin + (done + i) * blockSize;
            const std::uint64_t nonBlank = ~m.blank;

            unsigned long long skipSum = 0, runSum = 0;
            const unsigned char skipOut = _addcarry_u64(skipCarry, m.blank, m.lineFeed, &skipSum);
            const std::uint64_t numberStart = skipSum & nonBlank;
            const unsigned char runOut = _addcarry_u64(runCarry, nonBlank, numberStart, &runSum);
            const std::uint64_t inRun = (runSum ^ nonBlank) & nonBlank;
            // A run still going nine bytes after a number began is ten bytes long or
            // more (or, rarely, the next line's): left to next() to judge.
            const std::uint64_t ninthAfterStart = numberStart << 9 | previousStarts >> 55;

            std::uint64_t unusual = (inRun & m.nonDigit) | (inRun & ninthAfterStart);
            if (summary.ctrlZ) unusual |= m.ctrlZ & (skipSum ^ m.blank ^ m.lineFeed);  // bytes a carry reached
            if constexpr (lookup) unusual |= numberStart & m.zero & ~shiftedIn(m.blank, next.blank, 1);
            if (unusual != 0) {
                outcome.oneByOneUntil = base + blockSize;
                lineFeeds += lineFeedsOf(masks, i);
                goto stop;
            }
            skipCarry = skipOut;
            runCarry = runOut;
            previousStarts = numberStart;

            if constexpr (lookup) {
                if (soughtLength > 0) {
                    std::uint64_t candidates = numberStart & m.first & shiftedIn(m.blank, next.blank, soughtLength);
                    if (soughtLength > 1) candidates &= shiftedIn(m.second, next.second, 1);
                    if (pending != none && m.lineFeed != 0) {
                        appendParts(data, pending + static_cast<std::size_t>(soughtLength),
                                    base + static_cast<std::size_t>(std::countr_zero(m.lineFeed)), lineText,
                                    *firstPart, *secondPart);
                        pending = none;
                    }
                    for (; candidates != 0; candidates &= candidates - 1) {
                        const auto bit = static_cast<unsigned>(std::countr_zero(candidates));
                        const std::size_t start = base + bit;
                        if (std::memcmp(data + start, sought.digits, static_cast<std::size_t>(soughtLength)) != 0)
                            continue;
                        const std::uint64_t lineFeedsAfter = bit == 63 ? 0 : m.lineFeed >> (bit + 1) << (bit + 1);
                        if (lineFeedsAfter == 0) {
                            pending = start;
                        } else {
                            appendParts(data, start + static_cast<std::size_t>(soughtLength),
                                        base + static_cast<std::size_t>(std::countr_zero(lineFeedsAfter)), lineText,
                                        *firstPart, *secondPart);
                        }
                    }
                }
            }

            if (m.lineFeed != 0) {
                const std::uint64_t last = highestBit(m.lineFeed);
                const std::uint64_t startsBefore = numberStart & ((std::uint64_t{1} << last) - 1);
                lastEntry = startsBefore != 0 ? base + highestBit(startsBefore) : lastStart;
                lastLineFeed = base + last;
            }
            if (numberStart != 0) lastStart = base + highestBit(numberStart);
        }
        done += count;
        lineFeeds += summary.lineFeeds;
    }
stop:
    if (lastLineFeed != none) {
        outcome.handover = lastLineFeed + 1;
        outcome.lineFeeds = lineFeeds;
        outcome.lastEntry = lastEntry;
    }
    return outcome;
}

}  // namespace

void EntryReader::passedOver(std::size_t handover, std::uint64_t lineFeeds, std::size_t oneByOneUntil)
{
    if (lineFeeds != 0) {
        pos_ = handover;
        line_ += lineFeeds;
        lineStart_ = bufferOffset_ + pos_;
    }
    oneByOneUntil_ = bufferOffset_ + oneByOneUntil;
}

std::optional<std::int32_t> EntryReader::passOverEntries()
{
    if (!mayPassOver()) return std::nullopt;
    ScanOutcome outcome = scan<false>(data_, pos_, end_, SoughtDigits{}, nullptr, nullptr);
    passedOver(outcome.handover, outcome.lineFeeds, outcome.oneByOneUntil);
    if (outcome.lastEntry == none) return std::nullopt;
    // A plain run of at most nine digits, ended by a blank byte before the line feed.
    std::size_t length = 0;
    while (!isBlankByte(data_[outcome.lastEntry + length])) ++length;
    return parseEntryNumber({reinterpret_cast<const char*>(data_ + outcome.lastEntry), length});
}

void EntryReader::passOverEntries(std::int32_t number, std::string& firstPart, std::string& secondPart)
{
    if (!mayPassOver()) return;
    ScanOutcome outcome = scan<true>(data_, pos_, end_, soughtDigitsOf(number), &firstPart, &secondPart);
    passedOver(outcome.handover, outcome.lineFeeds, outcome.oneByOneUntil);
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
