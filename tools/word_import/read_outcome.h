// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a reader of one list format tells besides its pairs, and how it fails.

#include "tools/shared/diagnostic.h"
#include "tools/word_import/field_text.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace kvizor::import {

struct ReadOutcome {
    // The file said which column is which language (a header row, KVTML's locales):
    // then --swap is not applied, and no guess is warned about.
    bool columnsNamed = false;
    // The reader put the English side first itself (the program's own format, the
    // columns the person chose, a sheet whose letters it looked at): no guess then.
    bool sidesDecided = false;
    // How the list was read, for the note ("pairs split by \" - \""), when the format's
    // name does not say it all.
    std::string description;
    // What the reader chose, and why, a line each, for --explain.
    std::vector<std::string> explained;
};

// A list that cannot be read at all; nothing is written.
class ImportError : public std::runtime_error {
public:
    explicit ImportError(const std::string& message, Place place = {0, 0})
        : std::runtime_error(message), place_(place)
    {
    }
    // Line 0 when the error is about the file as a whole.
    Place place() const { return place_; }

private:
    Place place_;
};

}  // namespace kvizor::import
