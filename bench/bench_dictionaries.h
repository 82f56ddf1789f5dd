#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace kvizor::bench {

// Dictionaries of realistic lines written into a fresh temporary folder, one folder
// per size holding its "slovnik.txt"; all removed with the object.
class BenchDictionaries {
public:
    BenchDictionaries();
    ~BenchDictionaries();
    BenchDictionaries(const BenchDictionaries&) = delete;
    BenchDictionaries& operator=(const BenchDictionaries&) = delete;

    // The folder whose slovnik.txt holds `entries` entries, written on first use.
    const std::filesystem::path& folderOf(std::int64_t entries);
    std::string fileOf(std::int64_t entries) { return (folderOf(entries) / "slovnik.txt").string(); }
    std::uint64_t bytesOf(std::int64_t entries) { return std::filesystem::file_size(fileOf(entries)); }

private:
    std::filesystem::path root_;
    std::filesystem::path lastFolder_;
};

BenchDictionaries& benchDictionaries();

}  // namespace kvizor::bench
