// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One word list as a row of a table: its file, the options, and the dictionary and
// the messages the import gives for it. The rows live in more than one file, by kind
// of list; the test that runs them is list_formats_test.cpp's.

#include "tests/import/import_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kvizor::testing {

struct ListCase {
    const char* name;
    std::string fileName;
    std::string bytes;
    std::vector<std::string> options;
    std::string expectedDictionary;  // UTF-8 here, code page 1250 in the file
    std::vector<std::string> expectedErr;
    int expectedStatus = 0;
};

inline void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class ListFormats : public ::testing::TestWithParam<ListCase> {};

inline std::string caseName(const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; }

}  // namespace kvizor::testing
