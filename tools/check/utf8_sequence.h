#pragma once

// Spotting text that was saved as UTF-8: the program reads code page 1250, one byte a
// letter, so a UTF-8 "č" (C4 8D) comes out as two wrong letters and can never be
// typed as an answer.

#include <cstddef>
#include <optional>
#include <string_view>

namespace kvizor::check {

// The offset of the first well-formed UTF-8 sequence of two to four bytes in `bytes`
// (no overlong forms, no surrogates, nothing above U+10FFFF); none when there is none.
// Plain ASCII is not such a sequence: it reads the same in both encodings.
std::optional<std::size_t> findUtf8Sequence(std::string_view bytes);

// Whether every byte of 0x80 or above in `bytes` is part of such a sequence. Code page
// 1250 letters form one now and then ("ÚŽ" is DA 8E), but a text's worth of them
// hardly ever all pair up, while UTF-8 always does.
bool isWellFormedUtf8(std::string_view bytes);

// Whether `bytes` are UTF-8 through and through, with at least one such sequence:
// text that was saved as UTF-8 and is best shown as it was written.
bool isUtf8Text(std::string_view bytes);

}  // namespace kvizor::check
