// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which column of a list is the Slovak one, when the list does not say: the first
// pairs are looked at before any is written, and a column with Slovak letters beside
// one with none is the Slovak column.

#include "tools/word_import/field_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kvizor::import {

// What the command line says of the columns.
enum class ColumnOrder { guessed, englishFirst, slovakFirst };

class ColumnSample : public PairSink {
public:
    bool pair(const RawPair& pair) override;
    void finding(const check::Diagnostic&) override {}

    // The lines looked at, and those of them read as two words.
    std::uint64_t lines() const { return lines_; }
    std::uint64_t paired() const { return pairs_; }
    // Whether most pairs carry a pronunciation or a part-of-speech mark.
    bool notWordsThroughout() const { return pairs_ > 0 && withNotWords_ * 3 >= pairs_ * 2; }
    // Only the first column has Slovak letters: it is the Slovak one.
    bool slovakFirst() const { return firstWithLetters_ > 0 && secondWithLetters_ == 0; }
    // The first word of the first column with Slovak letters, and where it is.
    const std::string& example() const { return example_; }
    Place examplePlace() const { return examplePlace_; }

private:
    std::uint64_t pairs_ = 0;
    std::uint64_t lines_ = 0;
    std::uint64_t firstWithLetters_ = 0;
    std::uint64_t secondWithLetters_ = 0;
    std::uint64_t withNotWords_ = 0;
    std::string example_;
    Place examplePlace_;
};

// Whether UTF-8 text holds a letter that Slovak has and English has not.
bool hasSlovakLetters(std::string_view utf8);

}  // namespace kvizor::import
