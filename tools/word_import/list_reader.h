// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A list opened by the reader of its format, ready to hand its pairs over. The import
// reads a list twice, a first look deciding which column is Slovak before the reading
// that writes the pairs, so a reader that parses a container does so once, when it is
// opened, and keeps what it found.

#include "tools/word_import/field_text.h"
#include "tools/word_import/read_outcome.h"

namespace kvizor::import {

class ListReader {
public:
    virtual ~ListReader() = default;
    // Hands every pair to `sink` in the order of the file; throws ImportError.
    virtual void read(PairSink& sink, ReadOutcome& outcome) const = 0;
};

}  // namespace kvizor::import
