#include "tools/check/utf8_sequence.h"

namespace kvizor::check {

namespace {

bool isContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

// The length of the well-formed sequence that starts at `at`, or 0. The ranges of the
// second byte follow the table of well-formed sequences in the Unicode standard.
std::size_t sequenceLength(std::string_view bytes, std::size_t at)
{
    auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byteAt(at);
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return 0;
    }
    if (bytes.size() - at < length) return 0;
    if (byteAt(at + 1) < secondLow || byteAt(at + 1) > secondHigh) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(byteAt(at + i))) return 0;
    return length;
}

}  // namespace

std::optional<std::size_t> findUtf8Sequence(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size(); ++at)
        if (sequenceLength(bytes, at) != 0) return at;
    return std::nullopt;
}

bool isWellFormedUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = sequenceLength(bytes, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

bool isUtf8Text(std::string_view bytes) { return isWellFormedUtf8(bytes) && findUtf8Sequence(bytes); }

}  // namespace kvizor::check
