// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/zip_archive.h"

#include "tools/word_import/read_outcome.h"
#include "tools/shared/tool_text.h"

#include <zip.h>

namespace kvizor::import {

namespace {

using tools::toolText;
using tools::withArgs;

[[noreturn]] void damaged(const std::string& why)
{
    throw ImportError(withArgs(toolText("kvizor-import", "a damaged zip archive (%1): nothing is read from it"), {why}));
}

[[noreturn]] void tooLarge(std::string_view entry, const std::string& why)
{
    throw ImportError(withArgs(toolText("kvizor-import", "the zip archive's %1 %2: refused as a zip bomb"),
                               {std::string(entry), why}));
}

std::string mebibytes(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

}  // namespace

bool looksLikeZip(std::string_view bytes)
{
    return bytes.starts_with(std::string_view("PK\x03\x04", 4)) || bytes.starts_with(std::string_view("PK\x05\x06", 4));
}

ZipArchive::ZipArchive(std::string_view bytes, ZipLimits limits) : bytes_(bytes), limits_(limits)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source) archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive_) {
        if (source) zip_source_free(source);
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw UnreadableZip(
            withArgs(toolText("kvizor-import", "a zip archive that cannot be opened (%1): nothing is read from it"), {why}));
    }
    zip_error_fini(&error);
    const zip_int64_t entries = zip_get_num_entries(archive_, 0);
    if (entries < 0 || static_cast<std::uint64_t>(entries) > limits_.entries) {
        zip_discard(archive_);
        archive_ = nullptr;
        throw ImportError(withArgs(
            toolText("kvizor-import", "the zip archive holds %1 entries, more than %2: refused as a zip bomb"),
            {std::to_string(entries), std::to_string(limits_.entries)}));
    }
}

ZipArchive::~ZipArchive()
{
    if (archive_) zip_discard(archive_);
}

bool ZipArchive::has(std::string_view name) const
{
    return zip_name_locate(archive_, std::string(name).c_str(), 0) >= 0;
}

std::optional<std::string> ZipArchive::read(std::string_view name)
{
    const std::string entry(name);
    const zip_int64_t index = zip_name_locate(archive_, entry.c_str(), 0);
    if (index < 0) return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
        damaged(zip_strerror(archive_));
    const std::uint64_t limit = std::min(limits_.entryBytes, limits_.totalBytes - read_);
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > limit)
        tooLarge(entry, withArgs(toolText("kvizor-import", "would grow to %1, more than %2"),
                                 {mebibytes(stat.size), mebibytes(limit)}));
    zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!file) damaged(zip_strerror(archive_));
    const std::uint64_t compressed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : bytes_.size();
    std::string text;
    // The size the header gives is a hint for the room to make, never a promise.
    text.reserve(static_cast<std::size_t>((stat.valid & ZIP_STAT_SIZE) ? stat.size : 0));
    char block[1 << 16];
    for (;;) {
        const zip_int64_t got = zip_fread(file, block, sizeof block);
        if (got < 0) {
            const std::string why = zip_file_strerror(file);
            zip_fclose(file);
            damaged(why);
        }
        if (got == 0) break;
        text.append(block, static_cast<std::size_t>(got));
        if (text.size() > limit) {
            zip_fclose(file);
            tooLarge(entry, withArgs(toolText("kvizor-import", "grows past %1"), {mebibytes(limit)}));
        }
        if (text.size() > limits_.ratioFrom && text.size() / std::max<std::uint64_t>(compressed, 1) > limits_.ratio) {
            zip_fclose(file);
            tooLarge(entry, withArgs(toolText("kvizor-import", "grows more than %1 times its compressed size"),
                                     {std::to_string(limits_.ratio)}));
        }
    }
    zip_fclose(file);
    read_ += text.size();
    return text;
}

}  // namespace kvizor::import
