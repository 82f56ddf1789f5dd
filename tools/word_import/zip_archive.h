// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The zip container of an office file (.xlsx, .ods, .docx, .odt), read from memory
// through libzip. A zip can claim or hold far more than it looks: its entries are
// read with limits on how many there are, how large each one grows and how far it
// expands beyond its compressed size, measured as it is read rather than believed
// from the headers. A damaged archive (a bad checksum, a cut-off file) is an
// ImportError, as is an archive over a limit.

#include "tools/word_import/read_outcome.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace kvizor::import {

struct ZipLimits {
    std::uint64_t entries = 10000;
    std::uint64_t entryBytes = std::uint64_t{512} << 20;
    std::uint64_t totalBytes = std::uint64_t{1} << 30;
    // How many times its compressed size an entry may grow, once it is past `ratioFrom`
    // bytes: text compresses tens of times; a bomb a thousand.
    std::uint64_t ratio = 250;
    std::uint64_t ratioFrom = std::uint64_t{1} << 20;
};

// "PK\3\4" (or the end record of an empty archive) at the start.
bool looksLikeZip(std::string_view bytes);

// An archive libzip cannot open at all (no directory at its end: cut off, or no zip):
// nothing tells what it held.
class UnreadableZip : public ImportError {
public:
    using ImportError::ImportError;
};

class ZipArchive {
public:
    // Opens the archive over `bytes`, which must outlive it; throws UnreadableZip, or
    // ImportError when it holds more entries than allowed.
    explicit ZipArchive(std::string_view bytes, ZipLimits limits = {});
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool has(std::string_view name) const;
    // The entry's bytes, or nothing when the archive has no entry of that name;
    // throws ImportError when it is damaged or over a limit.
    std::optional<std::string> read(std::string_view name);

private:
    std::string_view bytes_;
    ZipLimits limits_;
    zip* archive_ = nullptr;
    std::uint64_t read_ = 0;
};

}  // namespace kvizor::import
