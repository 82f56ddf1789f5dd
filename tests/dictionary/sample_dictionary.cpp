// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/dictionary/sample_dictionary.h"

#include <array>

namespace kvizor::testing {

std::string sampleDictionary(std::size_t bytes)
{
    static const std::array<const char*, 6> pairs = {
        "ice cream zmrzlina", "cat ma\xe8ka", "teacher u\xe8ite\xbe", "school \x9akola", "bread chlieb",
        "light bulb \xbeiarovka",
    };
    std::string text;
    for (std::size_t number = 1; text.size() < bytes; ++number)
        text += std::to_string(number) + " " + pairs[number % pairs.size()] + "\r\n";
    return text;
}

}  // namespace kvizor::testing
