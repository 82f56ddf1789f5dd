// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// kvizor-import's command line.

#include "tools/word_import/list_format.h"
#include "tools/word_import/read_choices.h"

#include <optional>
#include <string>
#include <vector>

namespace kvizor::import {

struct ImportOptions {
    std::vector<std::string> inputs;  // "-" is standard input
    const ListFormat* format = nullptr;  // none: told by the file
    ReadChoices choices;
    std::optional<std::string> encoding;  // none: told by the bytes
    std::optional<std::string> output;  // none: standard output
    // The name the findings and the summary give the output, when `output` is a
    // file of the caller's that becomes it later (the launcher's, renamed to its
    // folder's slovnik.txt when the quiz starts); none: `output` itself.
    std::optional<std::string> outputName;
    bool force = false;
    bool append = false;
    bool toUserFolder = false;  // the output is slovnik.txt in the user's Kvizor folder
    bool explain = false;  // a note on each choice the import made, and why
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    ImportOptions options;
    std::string error;  // empty when the command line is sound
};

ParsedOptions parseImportOptions(const std::vector<std::string>& arguments);

// The usage, in the user's language.
std::string importUsage();

}  // namespace kvizor::import
