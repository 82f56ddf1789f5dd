// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One side of a pair as a reader found it in its file: the UTF-8 text still in its
// markup, and where it begins, so that every change to it can be reported at its
// place as FILE:LINE:COLUMN.

#include <cstdint>
#include <string_view>

namespace kvizor::import {

// Lines and columns counted from 1; a column counts characters, not bytes.
struct Place {
    std::uint64_t line = 1;
    std::uint64_t column = 1;
};

struct FieldText {
    std::string_view raw;
    Place start;
    bool quoted = false;  // inside CSV double quotes: "" stands for one "
    bool html = false;    // tags are dropped and entities read
};

// One line (or record, or entry) of a list: two sides, or one when the second field
// is missing.
struct RawPair {
    FieldText english;
    FieldText slovak;
    Place place;  // where the record begins
    bool hasSecondField = true;
};

// Where the readers hand their pairs, in the order of the file.
class PairSink {
public:
    virtual ~PairSink() = default;
    virtual void pair(const RawPair& pair) = 0;
};

}  // namespace kvizor::import
