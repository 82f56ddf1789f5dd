// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A word list's bytes as UTF-8 text, whatever they were saved in. Everything after
// this step reads UTF-8 only. Bytes that the encoding cannot read become U+FFFD, and
// the pair that holds one is left out with a warning at its place.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvizor::import {

struct DecodedText {
    std::string encoding = "UTF-8";  // its name, for the note, in the user's language
    std::string storage;             // the converted text, when it had to be converted
    std::string_view utf8;           // the text: a view of `storage` or of the bytes themselves
    std::uint64_t damaged = 0;       // the places that became U+FFFD
    std::string reason;              // why this encoding, for --explain
};

// Without `encoding`, told by the bytes:
// - UTF-8 or UTF-16 after a byte-order mark;
// - UTF-16 without one by its zero bytes (an ASCII letter has a zero beside it);
// - the encoding an XML declaration names;
// - UTF-8 when the bytes are, or when their UTF-8 letters are at least twice the
//   bytes that are not (a stray Latin-1 byte in a UTF-8 list);
// - otherwise code page 1250 or ISO-8859-2, whichever reads more Slovak letters
//   (they differ in š, ť, ž and ľ, and ISO-8859-2 has no characters at 0x80 to 0x9F).
// With `encoding` (a name Qt knows: "UTF-8", "windows-1250", "ISO-8859-2", ...) that
// one. The result may point into `bytes`, which must outlive it.
DecodedText decodeText(std::string_view bytes, const std::optional<std::string>& encoding = std::nullopt);

// Whether the bytes are UTF-16 without a byte-order mark: an ASCII letter has a zero
// byte beside it.
bool looksLikeUtf16(std::string_view bytes);

// Whether decodeText can read `name`.
bool isKnownEncoding(const std::string& name);

}  // namespace kvizor::import
