#include "bench/bench_dictionaries.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace kvizor::bench {

namespace {

// Lines like "123 ice cream zmrzlina" with code page 1250 letters and CR LF: about
// 25 bytes each at a million entries.
void writeDictionary(const std::filesystem::path& path, std::int64_t entries)
{
    static const std::array<const char*, 8> pairs = {
        "ice cream zmrzlina", "cat ma\xe8ka",   "teacher u\xe8ite\xbe", "school \x9akola",
        "bread chlieb",       "dog pes",        "light \xbeiarovka",     "house dom",
    };
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + path.string());
    for (std::int64_t number = 1; number <= entries; ++number) {
        const char* pair = pairs[static_cast<std::size_t>(number) % pairs.size()];
        std::fprintf(out, "%lld %s\r\n", static_cast<long long>(number), pair);
    }
    if (std::fclose(out) != 0) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

BenchDictionaries::BenchDictionaries()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kvizor-bench.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
}

BenchDictionaries::~BenchDictionaries()
{
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

const std::filesystem::path& BenchDictionaries::folderOf(std::int64_t entries)
{
    lastFolder_ = root_ / std::to_string(entries);
    if (!std::filesystem::exists(lastFolder_ / "slovnik.txt")) {
        std::filesystem::create_directories(lastFolder_);
        writeDictionary(lastFolder_ / "slovnik.txt", entries);
    }
    return lastFolder_;
}

BenchDictionaries& benchDictionaries()
{
    static BenchDictionaries dictionaries;
    return dictionaries;
}

}  // namespace kvizor::bench
