// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/dictionary_lines.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace kvizor::bench {

namespace {

const std::array<const char*, 8> pairs = {
    "ice cream zmrzlina", "cat ma\xe8ka",   "teacher u\xe8ite\xbe", "school \x9akola",
    "bread chlieb",       "dog pes",        "light \xbeiarovka",     "house dom",
};

}  // namespace

void writeLines(const std::filesystem::path& path, std::int64_t entries, const char* lineEnd, int width)
{
    std::FILE* out = std::fopen(path.string().c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + path.string());
    for (std::int64_t number = 1; number <= entries; ++number) {
        const char* pair = pairs[static_cast<std::size_t>(number) % pairs.size()];
        std::fprintf(out, "%0*lld %s%s", width, static_cast<long long>(number), pair, lineEnd);
    }
    if (std::string(lineEnd) != "\r\n") std::fputs("\n", out);
    if (std::fclose(out) != 0) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace kvizor::bench
