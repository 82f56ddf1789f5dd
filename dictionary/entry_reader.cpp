#include "dictionary/entry_reader.h"

#include "dictionary/number_syntax.h"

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
    std::uint64_t zero = 0;      // only in a lookup: "0",
    std::uint64_t soughtPair = 0;  // and the number's first two digits (one if it has one)
};

constexpr std::size_t blockSize = 64;
constexpr std::size_t none = static_cast<std::size_t>(-1);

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

struct ScanOutcome {
    std::size_t handover;         // where next() goes on: after the last line feed passed
    std::uint64_t lineFeeds = 0;  // the line feeds passed
    std::size_t lastEntry = none; // where the number of the last entry passed begins
    std::size_t oneByOneUntil;    // next() reads the entries before this place itself
};

// What the scan carries from one block to the next; where it hands over is worked
// out once it stops.
struct ScanState {
    std::uint64_t skipCarry = 1;  // the blank bytes before a number run on from the start
    std::uint64_t runCarry = 0;
    std::uint64_t previousStarts = 0;
    std::uint64_t lineFeeds = 0;
    std::size_t pending = none;  // a lookup's match whose line feed is still to come
    // A lookup's candidates near the end of the last block, at `deferredBase`, whose
    // number ends in this one.
    std::uint64_t deferred = 0;
    std::size_t deferredBase = 0;
};

// a + b + carryIn, with the carry out of bit 63 (carryIn is 0 or 1).
[[gnu::always_inline]] inline std::uint64_t addWithCarry(std::uint64_t a, std::uint64_t b, std::uint64_t carryIn,
                                                         std::uint64_t& carryOut)
{
    const std::uint64_t partial = a + b;
    const std::uint64_t sum = partial + carryIn;
    carryOut = static_cast<std::uint64_t>(partial < a) | static_cast<std::uint64_t>(sum < partial);
    return sum;
}

// Appends the parts of the entry whose number ends at numberEnd and whose line feed
// is at lineFeed.
void appendParts(const unsigned char* data, std::size_t numberEnd, std::size_t lineFeed, std::string& lineText,
                 std::string& firstPart, std::string& secondPart)
{
    lineText.clear();
    std::copy_if(data + numberEnd, data + lineFeed, std::back_inserter(lineText),
                 [](unsigned char c) { return c != carriageReturn; });
    appendSplitText(lineText, firstPart, secondPart);
}

// Where the processor has no population count instruction, std::popcount is a call.
template <bool hasPopcount>
[[gnu::always_inline]] inline std::uint64_t populationCount(std::uint64_t bits)
{
    if constexpr (hasPopcount) {
        return static_cast<std::uint64_t>(std::popcount(bits));
    } else {
        bits -= bits >> 1 & 0x5555555555555555;
        bits = (bits & 0x3333333333333333) + (bits >> 2 & 0x3333333333333333);
        bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0f;
        return bits * 0x0101010101010101 >> 56;
    }
}

struct Lookup {
    SoughtDigits sought;
    std::string* firstPart = nullptr;
    std::string* secondPart = nullptr;
    std::string lineText;
};

// One block at `base`; false, with the state as it was, when it holds anything unusual.
template <bool lookup, bool hasPopcount>
[[gnu::always_inline]] inline bool passBlock(ScanState& state, const BlockMasks& m, std::size_t base,
                                             const unsigned char* data, Lookup* wanted)
{
    const std::uint64_t nonBlank = ~m.blank;
    std::uint64_t skipOut = 0, runOut = 0;
    const std::uint64_t skipSum = addWithCarry(m.blank, m.lineFeed, state.skipCarry, skipOut);
    const std::uint64_t numberStart = skipSum & nonBlank;
    const std::uint64_t runSum = addWithCarry(nonBlank, numberStart, state.runCarry, runOut);
    const std::uint64_t inRun = (runSum ^ nonBlank) & nonBlank;
    // A run still going nine bytes after a number began is ten bytes long or more
    // (or, rarely, the next line's): left to next() to judge.
    const std::uint64_t ninthAfterStart = numberStart << 9 | state.previousStarts >> 55;
    const std::uint64_t skipped = skipSum ^ m.blank ^ m.lineFeed;  // the bytes a carry reached

    std::uint64_t unusual = (inRun & (m.nonDigit | ninthAfterStart)) | (m.ctrlZ & skipped);
    // A number that begins with "0" and goes on (at the block's end: may go on).
    if constexpr (lookup) unusual |= numberStart & m.zero & ~(m.blank >> 1);
    if (unusual != 0) return false;
    state.skipCarry = skipOut;
    state.runCarry = runOut;
    state.previousStarts = numberStart;
    state.lineFeeds += populationCount<hasPopcount>(m.lineFeed);

    if constexpr (lookup) {
        const int length = wanted->sought.length;
        if (length > 0) {
            const auto size = static_cast<std::size_t>(length);
            // A match ends its line at the first line feed after its number, here or later.
            const auto matched = [&](std::size_t start, std::uint64_t lineFeedsAfter) {
                if (lineFeedsAfter == 0) {
                    state.pending = start;
                } else {
                    appendParts(data, start + size, base + static_cast<std::size_t>(std::countr_zero(lineFeedsAfter)),
                                wanted->lineText, *wanted->firstPart, *wanted->secondPart);
                }
            };
            if (state.pending != none && m.lineFeed != 0) {
                appendParts(data, state.pending + size, base + static_cast<std::size_t>(std::countr_zero(m.lineFeed)),
                            wanted->lineText, *wanted->firstPart, *wanted->secondPart);
                state.pending = none;
            }
            for (std::uint64_t deferred = state.deferred; deferred != 0; deferred &= deferred - 1) {
                const auto bit = static_cast<unsigned>(std::countr_zero(deferred));
                const std::size_t start = state.deferredBase + bit;
                if ((m.blank >> (bit + size - 64) & 1) == 0) continue;
                if (std::memcmp(data + start, wanted->sought.digits, size) != 0) continue;
                matched(start, m.lineFeed);
            }
            const std::uint64_t candidates = numberStart & m.soughtPair;
            state.deferred = candidates & ~(~std::uint64_t{0} >> size);
            state.deferredBase = base;
            for (std::uint64_t here = candidates & m.blank >> size; here != 0; here &= here - 1) {
                const auto bit = static_cast<unsigned>(std::countr_zero(here));
                const std::size_t start = base + bit;
                if (std::memcmp(data + start, wanted->sought.digits, size) != 0) continue;
                matched(start, m.lineFeed >> (bit + 1) << (bit + 1));
            }
        }
    }

    return true;
}

// Where a scan of data[begin, passed) hands over, and the last entry it passed: the
// first non-blank byte of the last line before the last line feed that holds one.
ScanOutcome outcomeOf(const ScanState& state, const unsigned char* data, std::size_t begin, std::size_t passed,
                      std::size_t oneByOneUntil)
{
    ScanOutcome outcome{begin, 0, none, oneByOneUntil};
    if (state.lineFeeds == 0) return outcome;
    const auto* lastLineFeed = static_cast<const unsigned char*>(::memrchr(data + begin, lineFeed, passed - begin));
    outcome.handover = static_cast<std::size_t>(lastLineFeed - data) + 1;
    outcome.lineFeeds = state.lineFeeds;
    for (std::size_t lineEnd = outcome.handover - 1;;) {
        const auto* found = static_cast<const unsigned char*>(::memrchr(data + begin, lineFeed, lineEnd - begin));
        const std::size_t lineStart = found ? static_cast<std::size_t>(found - data) + 1 : begin;
        for (std::size_t at = lineStart; at < lineEnd; ++at) {
            if (!isBlankByte(data[at])) {
                outcome.lastEntry = at;
                return outcome;
            }
        }
        if (!found) return outcome;
        lineEnd = lineStart - 1;
    }
}

__attribute__((target("avx2"), always_inline)) inline std::uint64_t bits(__m256i mask)
{
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(mask))};
}

__attribute__((target("avx2"), always_inline)) inline std::uint64_t both(__m256i lowMask, __m256i highMask)
{
    return bits(lowMask) | bits(highMask) << 32;
}

[[gnu::always_inline]] inline std::uint64_t bits(__m128i mask)
{
    return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(mask))};
}

// The bytes compared with, made once per scan. A digit test in one comparison: adding
// 0x50 moves "0" to "9" to 0x80 to 0x89, the lowest signed bytes, so any byte that
// comes out above 0x89 as a signed byte is no digit.
struct Avx2Constants {
    __attribute__((target("avx2"))) explicit Avx2Constants(const SoughtDigits& sought)
        : first(_mm256_set1_epi8(sought.digits[0])), second(_mm256_set1_epi8(sought.digits[1])),
          oneDigit(sought.length == 1)
    {
    }
    __m256i blank = _mm256_set1_epi8(32), lineFeed = _mm256_set1_epi8(10), ctrlZ = _mm256_set1_epi8(26);
    __m256i zero = _mm256_set1_epi8('0'), toDigits = _mm256_set1_epi8(0x50);
    __m256i lastDigit = _mm256_set1_epi8(static_cast<char>(0x89));
    __m256i first, second;
    bool oneDigit;
};

struct Sse2Constants {
    explicit Sse2Constants(const SoughtDigits& sought)
        : first(_mm_set1_epi8(sought.digits[0])), second(_mm_set1_epi8(sought.digits[1])),
          oneDigit(sought.length == 1)
    {
    }
    __m128i blank = _mm_set1_epi8(32), lineFeed = _mm_set1_epi8(10), ctrlZ = _mm_set1_epi8(26);
    __m128i zero = _mm_set1_epi8('0'), toDigits = _mm_set1_epi8(0x50);
    __m128i lastDigit = _mm_set1_epi8(static_cast<char>(0x89));
    __m128i first, second;
    bool oneDigit;
};

// A Ctrl-Z is rare, so its mask is only made for a block that holds one.
template <bool lookup>
__attribute__((target("avx2"), always_inline)) inline BlockMasks masksAvx2(const unsigned char* bytes,
                                                                           const Avx2Constants& c)
{
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32));
    BlockMasks masks;
    masks.blank = both(_mm256_cmpeq_epi8(_mm256_max_epu8(low, c.blank), c.blank),
                       _mm256_cmpeq_epi8(_mm256_max_epu8(high, c.blank), c.blank));
    masks.lineFeed = both(_mm256_cmpeq_epi8(low, c.lineFeed), _mm256_cmpeq_epi8(high, c.lineFeed));
    masks.nonDigit = both(_mm256_cmpgt_epi8(_mm256_add_epi8(low, c.toDigits), c.lastDigit),
                          _mm256_cmpgt_epi8(_mm256_add_epi8(high, c.toDigits), c.lastDigit));
    const __m256i lowCtrlZ = _mm256_cmpeq_epi8(low, c.ctrlZ), highCtrlZ = _mm256_cmpeq_epi8(high, c.ctrlZ);
    const __m256i anyCtrlZ = _mm256_or_si256(lowCtrlZ, highCtrlZ);
    if (!_mm256_testz_si256(anyCtrlZ, anyCtrlZ)) masks.ctrlZ = both(lowCtrlZ, highCtrlZ);
    if constexpr (lookup) {
        masks.zero = both(_mm256_cmpeq_epi8(low, c.zero), _mm256_cmpeq_epi8(high, c.zero));
        __m256i lowFirst = _mm256_cmpeq_epi8(low, c.first), highFirst = _mm256_cmpeq_epi8(high, c.first);
        if (!c.oneDigit) {
            // The byte after each: the same bytes one further on.
            const __m256i lowNext = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 1));
            const __m256i highNext = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 33));
            lowFirst = _mm256_and_si256(lowFirst, _mm256_cmpeq_epi8(lowNext, c.second));
            highFirst = _mm256_and_si256(highFirst, _mm256_cmpeq_epi8(highNext, c.second));
        }
        masks.soughtPair = both(lowFirst, highFirst);
    }
    return masks;
}

template <bool lookup>
[[gnu::always_inline]] inline BlockMasks masksSse2(const unsigned char* bytes, const Sse2Constants& c)
{
    BlockMasks masks;
    __m128i anyCtrlZ = _mm_setzero_si128();
    for (unsigned quarter = 0; quarter < 4; ++quarter) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + quarter * 16));
        unsigned shift = quarter * 16;
        masks.blank |= bits(_mm_cmpeq_epi8(_mm_max_epu8(x, c.blank), c.blank)) << shift;
        masks.lineFeed |= bits(_mm_cmpeq_epi8(x, c.lineFeed)) << shift;
        masks.nonDigit |= bits(_mm_cmpgt_epi8(_mm_add_epi8(x, c.toDigits), c.lastDigit)) << shift;
        anyCtrlZ = _mm_or_si128(anyCtrlZ, _mm_cmpeq_epi8(x, c.ctrlZ));
        if constexpr (lookup) {
            masks.zero |= bits(_mm_cmpeq_epi8(x, c.zero)) << shift;
            __m128i pair = _mm_cmpeq_epi8(x, c.first);
            if (!c.oneDigit) {
                const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + quarter * 16 + 1));
                pair = _mm_and_si128(pair, _mm_cmpeq_epi8(after, c.second));
            }
            masks.soughtPair |= bits(pair) << shift;
        }
    }
    if (bits(anyCtrlZ) != 0) {
        for (unsigned quarter = 0; quarter < 4; ++quarter) {
            __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + quarter * 16));
            masks.ctrlZ |= bits(_mm_cmpeq_epi8(x, c.ctrlZ)) << quarter * 16;
        }
    }
    return masks;
}

// Scans data[begin, end), where an entry begins at `begin`; with a lookup, appends
// the parts of the entries with its number. The same loop for both instruction sets.
// A lookup reads a few bytes past a block, for numbers that end in the next one, so it
// leaves the last block to next().
template <bool lookup, bool hasPopcount, class Constants, class Masks>
[[gnu::always_inline]] inline ScanOutcome scanBlocks(const unsigned char* data, std::size_t begin, std::size_t end,
                                                     Lookup* wanted, const Constants& constants, Masks masksOf)
{
    constexpr std::size_t ahead = lookup ? blockSize : 0;
    ScanState state;
    std::size_t base = begin;
    for (; base + blockSize + ahead <= end; base += blockSize) {
        if (!passBlock<lookup, hasPopcount>(state, masksOf(data + base, constants), base, data, wanted))
            return outcomeOf(state, data, begin, base, base + blockSize);
    }
    return outcomeOf(state, data, begin, base, end);
}

template <bool lookup>
__attribute__((target("avx2,popcnt,bmi"))) ScanOutcome scanAvx2(const unsigned char* data, std::size_t begin,
                                                                        std::size_t end, Lookup* wanted)
{
    return scanBlocks<lookup, true>(data, begin, end, wanted, Avx2Constants(wanted ? wanted->sought : SoughtDigits{}),
                                    masksAvx2<lookup>);
}

template <bool lookup>
ScanOutcome scanSse2(const unsigned char* data, std::size_t begin, std::size_t end, Lookup* wanted)
{
    return scanBlocks<lookup, false>(data, begin, end, wanted, Sse2Constants(wanted ? wanted->sought : SoughtDigits{}),
                                     masksSse2<lookup>);
}

template <bool lookup>
ScanOutcome scan(const unsigned char* data, std::size_t begin, std::size_t end, Lookup* wanted)
{
#ifdef KVIZOR_SCAN_WITH_SSE2_ONLY
    // For the tests of the fallback on processors that have AVX2.
    static const bool avx2 = false;
#else
    static const bool avx2 =
        __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
#endif
    return avx2 ? scanAvx2<lookup>(data, begin, end, wanted) : scanSse2<lookup>(data, begin, end, wanted);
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
    ScanOutcome outcome = scan<false>(data_, pos_, end_, nullptr);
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
    Lookup wanted{soughtDigitsOf(number), &firstPart, &secondPart, {}};
    ScanOutcome outcome = scan<true>(data_, pos_, end_, &wanted);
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
