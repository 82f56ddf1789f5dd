// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table of whole-file checks: a dictionary written into a folder of its own, and
// the lines and exit status that kvizor-check gives for it.

#include "tools/shared/dictionary_check.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kvizor::check {

struct CheckCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> expectedLines;
    int expectedStatus = 0;
};

inline void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class CheckDictionary : public ::testing::TestWithParam<CheckCase> {};

inline auto caseName = [](const auto& info) { return std::string(info.param.name); };

inline const std::string count2 = "slovnik.txt:2:1: note: count 2: the program draws numbers 1 to 2";
inline const std::string count3 = "slovnik.txt:3:1: note: count 3: the program draws numbers 1 to 3";

}  // namespace kvizor::check
