// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bench_dictionaries.h"

#include "bench/baselines.h"
#include "bench/dictionary_lines.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>

namespace kvizor::bench {

namespace {

// Owns one file being written. Call close() when done, since only it reports a failure; the
// destructor closes silently and is there for when an exception cuts the writing short.
class Output {
public:
    explicit Output(const std::filesystem::path& path) : path_(path), file_(std::fopen(path.c_str(), "wb"))
    {
        if (!file_) throw std::runtime_error("cannot write " + path.string());
    }
    ~Output()
    {
        if (file_) std::fclose(file_);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    std::FILE* get() { return file_; }
    void close()
    {
        // fclose writes out what is still buffered, so a full disk may show only here. file_ is
        // emptied first, so that the destructor does not close it a second time when this throws.
        if (std::fclose(std::exchange(file_, nullptr)) != 0) throw std::runtime_error("cannot write " + path_.string());
    }

private:
    std::filesystem::path path_;
    std::FILE* file_;
};

void writeLongTexts(const std::filesystem::path& path, std::int64_t entries)
{
    Output out(path);
    // Built once, outside the loop: 165 times the 6 bytes of "slovo " makes 990.
    const std::string words = [] {
        std::string text;
        while (text.size() < 990) text += "slovo ";
        return text;
    }();
    for (std::int64_t number = 1; number <= entries; ++number)
        std::fprintf(out.get(), "%lld %sword\r\n", static_cast<long long>(number), words.c_str());
    out.close();
}

// One entry of about `bytes` bytes: words, the last blank near its end.
void writeOneEntry(const std::filesystem::path& path, std::uint64_t bytes)
{
    Output out(path);
    std::fputs("1 ", out.get());
    for (std::uint64_t written = 0; written < bytes; written += 6) std::fputs("slovo ", out.get());
    std::fputs("word\r\n", out.get());
    out.close();
}

// A hole between two entries: the file system stores no blocks for it and reads it
// as NUL bytes.
void writeBlankRun(const std::filesystem::path& path, std::uint64_t blankBytes)
{
    Output out(path);
    std::fputs("1 cat ma\xe8ka\r\n", out.get());
    std::fflush(out.get());
    // Seeking past the end does not lengthen the file yet; the write after it does, and so leaves
    // the hole.
    if (std::fseek(out.get(), static_cast<long>(blankBytes), SEEK_CUR) != 0)
        throw std::runtime_error("cannot seek in " + path.string());
    // The leading CR LF ends the line of NUL bytes, so that entry 2 starts on a line of its own.
    std::fputs("\r\n2 dog pes\r\n", out.get());
    out.close();
}

}  // namespace

BenchDictionaries::BenchDictionaries()
{
    // mkdtemp replaces the six X's in place, so it needs a writable string, and root_ takes the
    // name only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "kvizor-bench.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
}

BenchDictionaries::~BenchDictionaries()
{
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

const std::vector<BenchFile>& BenchDictionaries::files()
{
    if (!files_.empty()) return files_;
    const auto folderFor = [this](const std::string& name) {
        std::filesystem::create_directories(root_ / name);
        return root_ / name;
    };
    for (auto [name, entries] : {std::pair{"1e3", 1'000}, {"1e5", 100'000}, {"1e6", 1'000'000}, {"5e6", 5'000'000}}) {
        BenchFile file{name, folderFor(name), entries, entries / 2 + 1};
        writeLines(file.path(), entries, "\r\n");
        files_.push_back(file);
    }
    BenchFile blank{"blank-256MiB", folderFor("blank-256MiB"), 2, 2};
    writeBlankRun(blank.path(), std::uint64_t{256} << 20);
    files_.push_back(blank);
    BenchFile carriageReturns{"cr-only-1e6", folderFor("cr-only-1e6"), 1, 1};
    writeLines(carriageReturns.path(), 1'000'000, "\r");
    files_.push_back(carriageReturns);
    BenchFile longTexts{"long-texts-25e3", folderFor("long-texts-25e3"), 25'000, 12'501};
    writeLongTexts(longTexts.path(), 25'000);
    files_.push_back(longTexts);
    BenchFile zeroPadded{"zero-padded-1e6", folderFor("zero-padded-1e6"), 1'000'000, 500'001};
    writeLines(zeroPadded.path(), 1'000'000, "\r\n", 30);
    files_.push_back(zeroPadded);
    BenchFile oneEntry{"one-entry-200MB", folderFor("one-entry-200MB"), 1, 1};
    writeOneEntry(oneEntry.path(), 200'000'000);
    files_.push_back(oneEntry);
    // Into the page cache before anything is measured (a hole's pages are made at
    // its first read).
    for (const BenchFile& file : files_) readFloor(file.path().c_str());
    return files_;
}

BenchDictionaries& benchDictionaries()
{
    // Made at the first call and destroyed at normal program exit, which is when the temporary
    // folder goes.
    static BenchDictionaries dictionaries;
    return dictionaries;
}

}  // namespace kvizor::bench
