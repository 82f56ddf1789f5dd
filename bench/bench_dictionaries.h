// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kvizor::bench {

// One dictionary the benchmark reads, in a folder of its own as "slovnik.txt".
struct BenchFile {
    std::string name;              // e.g. "1e6" or "blank-256MiB"
    std::filesystem::path folder;
    std::int32_t entryCount = 0;   // what the counting pass gives
    std::int32_t sought = 0;       // the number a lookup looks for: one the file has

    std::filesystem::path path() const { return folder / "slovnik.txt"; }
    std::uint64_t bytes() const { return std::filesystem::file_size(path()); }
};

// The dictionaries, written into a fresh temporary folder on first use and removed
// with it at the end:
// - 10^3 to 5 x 10^6 entries of realistic lines ("123 ice cream zmrzlina", code
//   page 1250 letters, CR LF, about 25 bytes each);
// - "blank-256MiB": one entry, then 256 MiB of NUL bytes (a sparse file), then another;
// - "cr-only-1e6": 10^6 such lines ended by bare carriage returns, so one entry
//   whose text is the whole file;
// - "long-texts-25e3": 25,000 entries whose texts are 1,000 bytes long.
class BenchDictionaries {
public:
    BenchDictionaries();
    ~BenchDictionaries();
    BenchDictionaries(const BenchDictionaries&) = delete;
    BenchDictionaries& operator=(const BenchDictionaries&) = delete;

    const std::vector<BenchFile>& files();

private:
    std::filesystem::path root_;
    std::vector<BenchFile> files_;
};

BenchDictionaries& benchDictionaries();

}  // namespace kvizor::bench
