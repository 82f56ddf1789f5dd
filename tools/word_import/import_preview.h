// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A list imported into memory only, to show a person the pairs as the quiz will hold
// them: the import that kvizor-import runs, with the choices of how to read the list
// that the person is trying, and nothing written anywhere.

#include "tools/word_import/import_report.h"
#include "tools/word_import/read_choices.h"

#include <optional>
#include <string>
#include <vector>

namespace kvizor::import {

struct PreviewPair {
    // UTF-8, as the quiz asks them.
    std::string english;
    std::string slovak;
};

struct ImportPreview {
    int status = 2;  // the import's: 0 clean, 1 changed or left out, 2 nothing to quiz
    std::vector<PreviewPair> pairs;
    ImportReport report;
};

// Imports the list at `path` (its name's bytes) as `choices` and `encoding` say.
ImportPreview previewImport(const std::string& path, const ReadChoices& choices,
                            const std::optional<std::string>& encoding);

}  // namespace kvizor::import
